#pragma once

#include <VYXBaseUnknown.h>

/// Base of the add-ins that diagnostic builds put on the stack around a call through a forwarder.
class Tie_StackCtx {
 public:
  virtual ~Tie_StackCtx() = default;

  /// Chooses the object that serves the call: the one that the forwarder is tied to.
  virtual VYXBaseUnknown* Run([[maybe_unused]] VYXBaseUnknown* forwarder, VYXBaseUnknown* tied) { return tied; }
};
