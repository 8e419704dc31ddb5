#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIJovDelegatePosition2D, "9DB222AB-19CC-453C-9E73-AD635894FBFA");

/// Marks an object that leaves its 2D position to another. It is declared for other libraries; this one never asks.
class VYXIJovDelegatePosition2D : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovDelegatePosition2D)
};
