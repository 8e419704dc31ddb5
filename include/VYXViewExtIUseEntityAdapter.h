#pragma once

#include <VYXDrwViewType.h>
#include <VYXIWyvUseEntity.h>

/// Base of a view's answers to the editing commands. The main and background views are neither deleted nor copied.
class VYX_TAVREL_EXPORT VYXViewExtIUseEntityAdapter : public VYXWyvUseEntityAdapter {
 protected:
  VYXViewExtIUseEntityAdapter() = default;

  /// These two refuse while the view is locked.
  HRESULT CanDeleteWyvComponent(unsigned char& canDelete) const override;
  HRESULT AllowWyvCCPAsTarget(const VYXListValVYXBaseUnknown_var& objects, const VYXBaseUnknown* source,
                              unsigned char& allowed) const override;
  /// Only onto a design sheet of the late type that GetCopyTargetLateType names.
  HRESULT AllowWyvCCPAsSource(const VYXListValVYXBaseUnknown_var& objects, const VYXBaseUnknown* target,
                              unsigned char& allowed) const override;

  HRESULT IsWyvUpToDate(unsigned char& upToDate) const override = 0;
  HRESULT UpdateWyvComponent() override = 0;
  virtual VYXUnicodeString GetCopyTargetLateType() const = 0;

 private:
  VYXDrwViewType GetViewType() const;
};
