#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXI2DGeoVisu);

/// Every sketch answers it.
class VYXI2DGeoVisu : public VYXBaseUnknown {
  VYX_INTERFACE(VYXI2DGeoVisu)
 public:
  /// Whether the sketch has a representation, which must go when the sketch does.
  virtual bool IsVisualized() const = 0;
};
