#pragma once

#include <VYXHandle.h>

struct VYXMathPoint2D;

VYX_DECLARE_INTERFACE(IDMCurve2D);

/// A curve of a sketch. A line's parameter runs from 0 to 1; a circle's is the angle in radians.
class IDMCurve2D : public VYXBaseUnknown {
  VYX_INTERFACE(IDMCurve2D)
 public:
  /// The parameter of the curve's point that is nearest to the given one.
  virtual HRESULT GetParamAtPoint(const VYXMathPoint2D& point, double& parameter) const = 0;
  virtual HRESULT GetPointAtParam(double parameter, VYXMathPoint2D& point) const = 0;
};
