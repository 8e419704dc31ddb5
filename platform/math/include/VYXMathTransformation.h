#pragma once

#include <VYXMath3x3Matrix.h>

/// A frame of space: the columns of the matrix are its orthonormal directions. The default is the canonical one.
struct VYXMathAxis {
  VYXMathPoint origin;
  VYXMath3x3Matrix directions;
};

/// A motion of space. The default is the identity.
class VYXMathTransformation {
 public:
  VYXMathTransformation() = default;
  /// The motion that carries one axis onto the other.
  VYXMathTransformation(const VYXMathAxis& from, const VYXMathAxis& to)
      : linear_(to.directions * from.directions.Transposed()), from_(from.origin), to_(to.origin) {}

  VYXMathVector operator*(const VYXMathVector& vector) const { return linear_ * vector; }
  VYXMathPoint operator*(const VYXMathPoint& point) const { return to_ + linear_ * (point - from_); }

 private:
  VYXMath3x3Matrix linear_;
  VYXMathPoint from_;
  VYXMathPoint to_;
};
