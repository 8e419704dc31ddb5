#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIJovLinkViewObserver, "703ABFF7-1DFC-4C54-BF93-66B0E83B8562");

/// A view whose link must be computed again when its reference view changes.
class VYXIJovLinkViewObserver : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovLinkViewObserver)
 public:
  virtual void OnReferenceViewChanged() = 0;
};
