/*
 * Builds and combines affine maps of the plane from six coefficients. Onto writes a frame into the
 * columns of a map, and From is its inverse; the axis-to-axis constructor chains the two, and the
 * product reuses Onto. Rotation and Scaling share About, which works out the translation that
 * keeps their centre fixed.
 */
#include <VYXMathTransformation2D.h>

namespace {

/// The map that carries the canonical axis onto this one.
VYXMathTransformation2D Onto(const VYXMathAxis2D& axis) {
  const auto& [origin, u, v] = axis;
  return VYXMathTransformation2D({u.x, v.x, u.y, v.y, origin.x, origin.y});
}

/// The map that carries the axis onto the canonical one.
VYXMathTransformation2D From(const VYXMathAxis2D& axis) {
  // The directions become rows here, which inverts the linear part only because they are
  // orthonormal.
  const auto& [origin, u, v] = axis;
  const VYXMathVector2D back = VYXMathPoint2D() - origin;
  return VYXMathTransformation2D({u.x, u.y, v.x, v.y, u.Dot(back), v.Dot(back)});
}

/// The linear map of those coefficients, moved so that it leaves the centre in place.
VYXMathTransformation2D About(const VYXMathPoint2D& centre, double a, double b, double c, double d) {
  const auto [x, y] = centre;
  // The translation is the centre minus its linear image. Scaling by 2 about (1, 0) gives 1 - 2 =
  // -1 in x, so (1, 0) maps to 2 - 1 = 1 and stays put.
  return VYXMathTransformation2D({a, b, c, d, x - a * x - b * y, y - c * x - d * y});
}

}  // namespace

VYXMathTransformation2D::VYXMathTransformation2D(const VYXMathAxis2D& from, const VYXMathAxis2D& to)
    : VYXMathTransformation2D(Onto(to) * From(from)) {}

VYXMathTransformation2D VYXMathTransformation2D::Translation(const VYXMathVector2D& vector) {
  return VYXMathTransformation2D({1.0, 0.0, 0.0, 1.0, vector.x, vector.y});
}

VYXMathTransformation2D VYXMathTransformation2D::Rotation(const VYXMathPoint2D& centre, double angle) {
  return About(centre, std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle));
}

VYXMathTransformation2D VYXMathTransformation2D::Scaling(const VYXMathPoint2D& centre, double ratio) {
  return About(centre, ratio, 0.0, 0.0, ratio);
}

std::optional<VYXMathTransformation2D> VYXMathTransformation2D::Inverse() const {
  const double det = Determinant();
  // Only an exact zero is refused; a tiny determinant still gives an inverse, with large
  // coefficients.
  if (det == 0.0) return std::nullopt;
  const VYXMathTransformation2D linear({c_[3] / det, -c_[1] / det, -c_[2] / det, c_[0] / det, 0.0, 0.0});
  // The translation is undone first, then the linear part, the reverse of the order in which the
  // map applies them.
  return linear * Translation({-c_[4], -c_[5]});
}

VYXMathTransformation2D VYXMathTransformation2D::operator*(const VYXMathTransformation2D& first) const {
  const Coefficients& f = first.c_;
  // Follows the origin and both unit vectors through `first` and then this map. The origin goes in
  // as a point, so it picks up this translation; the columns f[0], f[2] and f[1], f[3] go in as
  // vectors and do not. The resulting axis need not be orthonormal, which Onto does not require.
  return Onto(
      {*this * VYXMathPoint2D{f[4], f[5]}, *this * VYXMathVector2D{f[0], f[2]}, *this * VYXMathVector2D{f[1], f[3]}});
}
