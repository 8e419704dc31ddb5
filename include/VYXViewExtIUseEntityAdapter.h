#pragma once

#include <VYXDrwViewType.h>
#include <VYXIWyvUseEntity.h>

/// Base of a view's answers to the editing commands. The main and background views are neither deleted nor copied.
class VYX_TAVREL_EXPORT VYXViewExtIUseEntityAdapter : public VYXWyvUseEntityAdapter {
 protected:
  VYXViewExtIUseEntityAdapter() = default;

  /// These two refuse while the view is locked.
  HRESULT CanDeleteWyvComponent(bool& canDelete) const override;
  HRESULT AllowWyvCCPAsTarget(const VYXListValVYXBaseUnknown_var& objects, const VYXBaseUnknown* source,
                              bool& allowed) const override;
  /// Only onto a design sheet of the late type that GetCopyTargetLateType names.
  HRESULT AllowWyvCCPAsSource(const VYXListValVYXBaseUnknown_var& objects, const VYXBaseUnknown* target,
                              bool& allowed) const override;

  HRESULT IsWyvUpToDate(bool& upToDate) const override = 0;
  HRESULT UpdateWyvComponent() override = 0;
  virtual VYXUnicodeString GetCopyTargetLateType() const = 0;

 private:
  VYXDrwViewType GetViewType() const;
};
