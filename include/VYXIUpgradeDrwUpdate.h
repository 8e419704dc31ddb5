#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIUpgradeDrwUpdate, "1AFCFC99-2445-4AF3-88F1-13B074D1709A");

/// Answered by a view that has to be updated after its upgrade.
class VYXIUpgradeDrwUpdate : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIUpgradeDrwUpdate)
 public:
  virtual HRESULT UpdateAfterUpgrade() = 0;
};
