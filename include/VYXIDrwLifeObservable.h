#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwLifeObservable, "7A48CA67-02AB-4616-A544-ED7734186825");

/// An object whose life others follow. The libraries that implement it define its operations.
class VYXIDrwLifeObservable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwLifeObservable)
};
