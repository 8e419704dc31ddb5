#pragma once

#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIKweInternalFactory);

/// Every container answers it.
class VYXIKweInternalFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIKweInternalFactory)
 public:
  /// Restores those of the features of an opened container that answer VYXIParmRestore.
  virtual void RestoreFeatures(const VYXListValVYXBaseUnknown_var& features) = 0;
};
