#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDftCacheCompAppUndo, "DE94A8AA-B246-433B-96BF-2B3C43DDD543");

/// Marks a cache that takes part in the applicative undo. It is declared for other libraries; this one never asks.
class VYXIDftCacheCompAppUndo : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftCacheCompAppUndo)
};
