#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDftComponentWithGVSCCP, "3B5D4DAA-32D9-40A7-A965-BBAB51BA7C49");

/// Identifies the extension that carries a component's view style through cut, copy and paste. The libraries that
/// implement it define its operations.
class VYXIDftComponentWithGVSCCP : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftComponentWithGVSCCP)
};
