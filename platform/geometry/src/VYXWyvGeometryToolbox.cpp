/*
 * Tests whether polygon edges cross or come too close. A pair of edges meets when each straddles
 * the other, or when an end of one lies within the tolerance of the other. The polygon test
 * applies this to edges that are not neighbours and a narrower check to those that are.
 */
#include <VYXWyvGeometryToolbox.h>

namespace {

double Distance(const VYXMathPoint2D& point, const VYXMathLine2D& edge) {
  const VYXMathVector2D span = edge.GetEnd() - edge.GetOrigin();
  const double squaredLength = span.Dot(span);
  // The foot of the perpendicular as a fraction of the edge, clamped below to its ends: for
  // (0,0)-(10,0) and the point (12,0) it is 1.2, becomes 1 and gives distance 2. An edge of zero
  // length counts as its origin.
  const double along = squaredLength > 0 ? span.Dot(point - edge.GetOrigin()) / squaredLength : 0.0;
  return point.DistanceTo(edge.GetOrigin() + std::clamp(along, 0.0, 1.0) * span);
}

/// Whether the ends of the second edge lie on opposite sides of the first.
bool Straddles(const VYXMathLine2D& a, const VYXMathLine2D& b) {
  const VYXMathVector2D span = a.GetEnd() - a.GetOrigin();
  // An end exactly on the line gives 0 and does not straddle; the distance test catches such
  // touching.
  return span.Cross(b.GetOrigin() - a.GetOrigin()) * span.Cross(b.GetEnd() - a.GetOrigin()) < 0;
}

}  // namespace

int VYXWyvGeometryToolbox::TestPolygonEdgesIntersection(const VYXMathLine2D& a, const VYXMathLine2D& b,
                                                        double tolerance) {
  return (Straddles(a, b) && Straddles(b, a)) ||
         std::min({Distance(a.GetOrigin(), b), Distance(a.GetEnd(), b), Distance(b.GetOrigin(), a),
                   Distance(b.GetEnd(), a)}) <= tolerance;
}

int VYXWyvGeometryToolbox::TestSimplePolygon(const VYXListValVYXMathPoint2D& corners, double tolerance) {
  const int count = corners.Size();
  // Corners count from 1 and the index wraps: with four corners, edge 3 runs from corner 4 to
  // corner 1.
  const auto edge = [&](int i) { return VYXMathLine2D(corners[i % count + 1], corners[(i + 1) % count + 1]); };
  if (count < 3) return 0;
  for (int i = 0; i < count; ++i) {
    // Neighbours share a corner, so they only must not fold back onto each other.
    if (std::min(Distance(edge(i).GetOrigin(), edge(i + 1)), Distance(edge(i + 1).GetEnd(), edge(i))) <= tolerance) {
      return 0;
    }
    // Each pair is tested once. For edge 0 the last edge is left out, as it is a neighbour through
    // the closing corner.
    for (int j = i + 2; j < count - (i == 0); ++j) {
      if (TestPolygonEdgesIntersection(edge(i), edge(j), tolerance) != 0) return 0;
    }
  }
  return 1;
}
