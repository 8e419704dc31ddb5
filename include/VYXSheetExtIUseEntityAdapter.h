#pragma once

#include <VYXIWyvUseEntity.h>

/// Base of a sheet's answers to the editing commands.
class VYX_TAVREL_EXPORT VYXSheetExtIUseEntityAdapter : public VYXWyvUseEntityAdapter {
 protected:
  VYXSheetExtIUseEntityAdapter() = default;

  /// Only while the drawing has another sheet.
  HRESULT CanDeleteWyvComponent(unsigned char& canDelete) const override;
  /// A detail sheet takes details, parameters and relations, and nothing else. A design sheet takes no detail.
  HRESULT AllowWyvCCPAsTarget(const VYXListValVYXBaseUnknown_var& objects, const VYXBaseUnknown* source,
                              unsigned char& allowed) const override;
  /// Whether a design sheet takes objects among which is no detail.
  virtual HRESULT AllowDesignSheetCCPAsTarget(const VYXListValVYXBaseUnknown_var& objects, const VYXBaseUnknown* source,
                                              unsigned char& allowed) const = 0;
};
