#pragma once

#include <VYXEDftFamilyOwnerAdapter.h>

/// Base of the extension through which a view owns a family whose members lie anywhere below it.
class VYX_TAVREL_EXPORT VYXEViewFamilyOwnerAdapter : public VYXEDftFamilyOwnerAdapter {
 protected:
  /// Aggregates the members that the view holds already, up to the first that fails.
  void Init() override;
  /// The interface that the members answer, besides VYXIDftAggregatedObject.
  virtual const char* GetFamilyInterfaceName() = 0;
};
