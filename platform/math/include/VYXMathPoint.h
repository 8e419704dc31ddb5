/*
 * Supplies the value types of 3D geometry and keeps positions apart from displacements: two points
 * subtract to a vector, and a point moves by a vector, but two points cannot be added. Arithmetic
 * on a VYXMathDirection gives a plain vector again, which takes an explicit conversion to be
 * brought back to length 1.
 */
#pragma once

#include <cmath>

struct VYXMathVector {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  double Dot(const VYXMathVector& other) const { return x * other.x + y * other.y + z * other.z; }
  // Perpendicular to both operands and right-handed: +X cross +Y is +Z, and swapping them gives
  // -Z.
  VYXMathVector Cross(const VYXMathVector& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  double Norm() const { return std::sqrt(Dot(*this)); }
  /// Right-handed about an axis that is perpendicular to both, from -pi to pi; 0 when either vector is zero.
  double GetAngleTo(const VYXMathVector& other, const VYXMathVector& axis) const {
    const VYXMathVector cross = Cross(other);
    // A norm has no sign, so the axis decides it: from +X to +Y is pi/2 about +Z, but -pi/2 about
    // -Z.
    const double sine = cross.Dot(axis) < 0.0 ? -cross.Norm() : cross.Norm();
    const double cosine = Dot(other);
    // A zero vector can make the cosine -0.0, for which atan2 alone would return pi.
    return sine == 0.0 && cosine == 0.0 ? 0.0 : std::atan2(sine, cosine);
  }

  VYXMathVector operator+(const VYXMathVector& other) const { return {x + other.x, y + other.y, z + other.z}; }
  VYXMathVector operator-(const VYXMathVector& other) const { return {x - other.x, y - other.y, z - other.z}; }
  friend VYXMathVector operator*(double factor, const VYXMathVector& v) {
    return {factor * v.x, factor * v.y, factor * v.z};
  }
  bool operator==(const VYXMathVector&) const = default;
};

/// A vector of length 1. The default, and the direction of a zero vector, is +X.
struct VYXMathDirection : VYXMathVector {
  VYXMathDirection() : VYXMathVector{1.0, 0.0, 0.0} {}
  // The default constructor runs first and sets +X, which is what remains when the norm is zero
  // and the division is skipped.
  explicit VYXMathDirection(const VYXMathVector& v) : VYXMathDirection() {
    if (const double norm = v.Norm(); norm != 0.0) VYXMathVector::operator=({v.x / norm, v.y / norm, v.z / norm});
  }
};

struct VYXMathPoint {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  VYXMathPoint operator+(const VYXMathVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
  VYXMathPoint operator-(const VYXMathVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
  VYXMathVector operator-(const VYXMathPoint& other) const { return {x - other.x, y - other.y, z - other.z}; }
  bool operator==(const VYXMathPoint&) const = default;
};
