#pragma once

#include <VYXMathPoint2D.h>

#include <array>
#include <numbers>
#include <optional>
#include <span>

inline constexpr double VYXDegreeToRadian = std::numbers::pi / 180.0;

/// A frame of the plane, with orthonormal directions. The default is the canonical one.
struct VYXMathAxis2D {
  VYXMathPoint2D origin;
  VYXMathVector2D first{1.0, 0.0};
  VYXMathVector2D second{0.0, 1.0};
};

/// An affine map of the plane. The default is the identity.
class VYX_EXPORT VYXMathTransformation2D {
 public:
  /// The linear part row by row, then the translation.
  using Coefficients = std::array<double, 6>;

  VYXMathTransformation2D() = default;
  explicit VYXMathTransformation2D(const Coefficients& coefficients) : c_(coefficients) {}
  /// The motion that carries one axis onto the other.
  VYXMathTransformation2D(const VYXMathAxis2D& from, const VYXMathAxis2D& to);

  static VYXMathTransformation2D Translation(const VYXMathVector2D& vector);
  static VYXMathTransformation2D Rotation(const VYXMathPoint2D& centre, double angle);
  static VYXMathTransformation2D Scaling(const VYXMathPoint2D& centre, double ratio);

  const Coefficients& GetCoef() const { return c_; }
  double Determinant() const { return c_[0] * c_[3] - c_[1] * c_[2]; }
  /// Nothing for a map that flattens the plane.
  std::optional<VYXMathTransformation2D> Inverse() const;

  VYXMathVector2D operator*(const VYXMathVector2D& v) const {
    return {c_[0] * v.x + c_[1] * v.y, c_[2] * v.x + c_[3] * v.y};
  }
  VYXMathPoint2D operator*(const VYXMathPoint2D& p) const {
    return VYXMathPoint2D{c_[4], c_[5]} + *this * VYXMathVector2D{p.x, p.y};
  }
  /// The map that applies `first`, then this one.
  VYXMathTransformation2D operator*(const VYXMathTransformation2D& first) const;
  bool operator==(const VYXMathTransformation2D&) const = default;

 private:
  Coefficients c_{1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
};
