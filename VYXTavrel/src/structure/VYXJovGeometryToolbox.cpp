#include <VYXJovGeometryToolbox.h>
#include <VYXWyvGeometryToolbox.h>
#include <VYXWyvTolerances.h>

namespace {

/// Negative after a failed check.
double SquaredDistance(const IDMCurve2D& curve, const VYXMathPoint2D& point) {
  double parameter = 0.0;
  VYX_REQUIRE_OK(curve.GetParamAtPoint(point, parameter), -1.0);
  VYXMathPoint2D nearest;
  VYX_REQUIRE_OK(curve.GetPointAtParam(parameter, nearest), -1.0);
  const VYXMathVector2D gap = point - nearest;
  return gap.Dot(gap);
}

}  // namespace

HRESULT VYXJovGeometryToolbox::IsPointOnCurve(IDMCurve2D* curve, const VYXMathPoint2D& point, double scaleFactor) {
  VYX_REQUIRE_POINTER(curve);
  const double squaredDistance = SquaredDistance(*curve, point);
  VYX_REQUIRE(squaredDistance >= 0.0);
  const double tolerance = VYXWyvTolerances(scaleFactor).GetTolerance(WyvToleranceType::Coincidence);
  return tolerance * tolerance > squaredDistance ? S_OK : S_FALSE;
}

int VYXJovGeometryToolbox::TestPolygonEdgesIntersection(const VYXMathLine2D& a, const VYXMathLine2D& b,
                                                        double tolerance) {
  return VYXWyvGeometryToolbox::TestPolygonEdgesIntersection(a, b, tolerance);
}

int VYXJovGeometryToolbox::TestSimplePolygon(const VYXListValVYXMathPoint2D& corners, double tolerance) {
  return VYXWyvGeometryToolbox::TestSimplePolygon(corners, tolerance);
}
