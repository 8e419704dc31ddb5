/*
 * Declares a provider that pairs a source manager with the description of one standard in it; the
 * base class supplies the import rules and calls back into the two overrides.
 */
#pragma once

#include "VYXDftStandardProvider.h"

/// Provides the standard that some document embeds.
class VYXDftContStdProvider final : public VYXDftStandardProvider {
  VYX_CLASS(VYXDftContStdProvider, VYXDftStandardProvider)
 public:
  HRESULT InitFromContainer(VYXBaseUnknown* container);
  HRESULT InitFromDescription(VYXIStandardManager* source, DftStdDescription description);

  HRESULT GetDescription(DftStdDescription& description) override;

 private:
  HRESULT StoreInManager(VYXIStandardManager* target) override;

  VYXIStandardManager_var source_;
  std::optional<DftStdDescription> description_;  ///< Set once initialised.
};
