#pragma once

#include <VYXMathLine2D.h>

class VYX_EXPORT VYXWyvGeometryToolbox {
 public:
  /// 1 when the two edges cross, or come within the tolerance of each other; otherwise 0.
  static int TestPolygonEdgesIntersection(const VYXMathLine2D& a, const VYXMathLine2D& b, double tolerance);
  /// 1 when the closed polygon has three corners or more and its edges meet only at those; otherwise 0.
  static int TestSimplePolygon(const VYXListValVYXMathPoint2D& corners, double tolerance);
};
