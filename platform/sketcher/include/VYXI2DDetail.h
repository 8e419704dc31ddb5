#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXI2DDetail);

/// Marks the definition of a 2D component: a sketch that dittos show elsewhere. A ditto answers it too, being an
/// instance of its detail.
class VYXI2DDetail : public VYXBaseUnknown {
  VYX_INTERFACE(VYXI2DDetail)
};
