#pragma once

#include <VYXI2DDetail.h>
#include <VYXI2DWFGeometry.h>

VYX_DECLARE_INTERFACE(VYXI2DWFFactory);

/// Creates the elements of a sketch; every sketch answers it. An operation that fails gives null and creates nothing.
class VYXI2DWFFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXI2DWFFactory)
 public:
  virtual VYXISpecObject_var CreatePoint(const VYXMathPoint2D& position) = 0;
  virtual VYXISpecObject_var CreateLine(const VYXMathPoint2D& start, const VYXMathPoint2D& end) = 0;
  /// The radius must be positive.
  virtual VYXISpecObject_var CreateCircle(const VYXMathPoint2D& center, double radius) = 0;
  virtual VYXISpecObject_var CreateConstraint(VYX2DConstraintType type, const VYXISpecObject_var& first,
                                              const VYXISpecObject_var& second) = 0;
  virtual VYXISpecObject_var CreateSubSketch() = 0;
  /// Hands out a new ditto, placed by the identity, with a reference for the caller. The detail must lie in the
  /// sketch's document. Nothing here keeps a detail from containing itself.
  virtual HRESULT CreateDitto(VYXI2DDetail* detail, const IID& iid, void** ditto) = 0;
};
