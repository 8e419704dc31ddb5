#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIJovApplicativeRemove, "A99B271F-0A50-4691-B407-DDC9C23B9025");

/// Marks an object that an application removes in its own way. It is declared for other libraries; this one never asks.
class VYXIJovApplicativeRemove : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovApplicativeRemove)
};
