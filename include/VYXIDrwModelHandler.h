#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwModelHandler, "D8450872-811F-40C2-9D11-B508CF59C12C");

/// Handles a drawing's model. The libraries that implement it define its operations.
class VYXIDrwModelHandler : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwModelHandler)
};
