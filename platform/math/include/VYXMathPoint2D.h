/*
 * Supplies the vector and point types of plane geometry. Points subtract to vectors and move by
 * vectors, and DistanceTo is built on that difference. Angles are in radians and
 * counter-clockwise, matching the signs of Cross and Perpendicular.
 */
#pragma once

#include <VYXList.h>

#include <cmath>

struct VYXMathVector2D {
  double x = 0.0;
  double y = 0.0;

  // Unlike a root of summed squares, hypot does not overflow or underflow on the way to a result
  // that fits.
  double Norm() const { return std::hypot(x, y); }
  /// The vector of length 1 in the same direction; a zero vector stays as it is.
  VYXMathVector2D Normalized() const {
    const double norm = Norm();
    return norm == 0.0 ? *this : VYXMathVector2D{x / norm, y / norm};
  }
  /// Turned a quarter turn counter-clockwise.
  VYXMathVector2D Perpendicular() const { return {-y, x}; }
  double Dot(const VYXMathVector2D& other) const { return x * other.x + y * other.y; }
  // Positive when the other vector lies counter-clockwise of this one: (1, 0) with (0, 1) gives 1,
  // the reverse gives -1, and parallel vectors give 0.
  double Cross(const VYXMathVector2D& other) const { return x * other.y - y * other.x; }
  /// Counter-clockwise, from -pi to pi; 0 when either vector is zero.
  double GetAngleTo(const VYXMathVector2D& other) const {
    const double sine = Cross(other);
    const double cosine = Dot(other);
    // Sine and cosine both carry the product of the two lengths, which cancels in atan2, so
    // neither vector has to be normalized first.
    return sine == 0.0 && cosine == 0.0 ? 0.0 : std::atan2(sine, cosine);
  }

  VYXMathVector2D operator+(const VYXMathVector2D& other) const { return {x + other.x, y + other.y}; }
  VYXMathVector2D operator-(const VYXMathVector2D& other) const { return {x - other.x, y - other.y}; }
  friend VYXMathVector2D operator*(double factor, const VYXMathVector2D& v) { return {factor * v.x, factor * v.y}; }
  bool operator==(const VYXMathVector2D&) const = default;
};

struct VYXMathPoint2D {
  double x = 0.0;
  double y = 0.0;

  double DistanceTo(const VYXMathPoint2D& other) const { return (other - *this).Norm(); }

  VYXMathPoint2D operator+(const VYXMathVector2D& v) const { return {x + v.x, y + v.y}; }
  VYXMathVector2D operator-(const VYXMathPoint2D& other) const { return {x - other.x, y - other.y}; }
  bool operator==(const VYXMathPoint2D&) const = default;
};

using VYXListValVYXMathPoint2D = VYXList<VYXMathPoint2D>;
