#pragma once

#include <VYXIUpgrade.h>

/// The circumstances in which a view is upgraded. It knows nothing of releases.
class VYX_TAVREL_EXPORT VYXViewUpgradeContext : public VYXUpgradeContext {
 public:
  HRESULT LastSave(int*, int*) const override { return E_NOTIMPL; }
  HRESULT NextSave(int*, int*) const override { return E_NOTIMPL; }
  /// Always 2.
  HRESULT UpgradeControl(unsigned long* control) const override;
};
