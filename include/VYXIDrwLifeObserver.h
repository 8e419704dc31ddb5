#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwLifeObserver, "A043247B-4C11-4CE2-A14F-AF7A9FB5EF7B");

/// Follows the life of an object. The libraries that implement it define its operations.
class VYXIDrwLifeObserver : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwLifeObserver)
};
