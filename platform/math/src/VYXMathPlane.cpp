/*
 * Builds planes with an orthonormal frame, and projects onto and intersects them with the unit
 * normal which that frame yields.
 */
#include <VYXMathPlane.h>

// The first direction is normalized before the second uses it, since members are initialized in
// order of declaration. With (2, 0, 0) and (1, 1, 0), the part along +X is removed and (0, 1, 0)
// remains.
VYXMathPlane::VYXMathPlane(const VYXMathPoint& origin, const VYXMathVector& first, const VYXMathVector& second)
    : origin_(origin), first_(first), second_(second - second.Dot(first_) * first_) {}

bool VYXMathPlane::AreIndependent(const VYXMathDirection& first, const VYXMathDirection& second) {
  // For unit vectors the norm of the cross product is the sine of their angle, so opposite
  // directions count as parallel too.
  constexpr double kSmallestSine = 1e-12;
  return first.Cross(second).Norm() > kSmallestSine;
}

VYXMathPoint VYXMathPlane::Project(const VYXMathPoint& point) const {
  const VYXMathVector normal = GetNormal();
  return point - normal.Dot(point - origin_) * normal;
}

std::optional<VYXMathLine> VYXMathPlane::Intersect(const VYXMathPlane& other) const {
  const VYXMathDirection normal(GetNormal());
  const VYXMathDirection otherNormal(other.GetNormal());
  if (!AreIndependent(normal, otherNormal)) return std::nullopt;

  const VYXMathDirection along(normal.Cross(otherNormal));
  const VYXMathVector across = along.Cross(normal);
  // Walks from this origin, within this plane and square to the line, until the other plane is
  // met. For the XY plane and a plane with normal +X through (5, 0, 0), `across` is +X and the
  // distance is 5. The parallel test above keeps the divisor from being zero.
  const double distance = otherNormal.Dot(other.origin_ - origin_) / otherNormal.Dot(across);
  return VYXMathLine{origin_ + distance * across, along};
}
