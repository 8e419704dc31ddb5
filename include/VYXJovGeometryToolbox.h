#pragma once

#include <IDMCurve2D.h>
#include <VYXMathLine2D.h>

class VYX_TAVREL_EXPORT VYXJovGeometryToolbox {
 public:
  /// S_OK when the point is nearer to the curve than the coincidence tolerance at that scale factor, otherwise S_FALSE.
  static HRESULT IsPointOnCurve(IDMCurve2D* curve, const VYXMathPoint2D& point, double scaleFactor);
  /// Both as in VYXWyvGeometryToolbox.
  static int TestPolygonEdgesIntersection(const VYXMathLine2D& a, const VYXMathLine2D& b, double tolerance);
  static int TestSimplePolygon(const VYXListValVYXMathPoint2D& corners, double tolerance);
};
