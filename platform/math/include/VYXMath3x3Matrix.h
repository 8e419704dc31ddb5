/*
 * Holds a 3 by 3 matrix as its three column vectors. Applying it to a vector is then a weighted
 * sum of the columns, and a product applies this matrix to each column of the other. The
 * row-by-row constructor sorts its arguments into that layout.
 */
#pragma once

#include <VYXMathPoint.h>

#include <array>

/// A linear map of space; it acts on column vectors. The default is the identity.
class VYXMath3x3Matrix {
 public:
  constexpr VYXMath3x3Matrix() = default;
  /// Row by row.
  constexpr VYXMath3x3Matrix(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                             double a32, double a33)
      : columns_{{{a11, a21, a31}, {a12, a22, a32}, {a13, a23, a33}}} {}
  /// Column by column.
  constexpr VYXMath3x3Matrix(const VYXMathVector& first, const VYXMathVector& second, const VYXMathVector& third)
      : columns_{first, second, third} {}

  const std::array<VYXMathVector, 3>& GetColumns() const { return columns_; }
  // Passes the columns to the constructor that expects rows. For an isometry the result is also
  // the inverse, which VYXMathTransformation relies on.
  VYXMath3x3Matrix Transposed() const {
    const auto& [u, v, w] = columns_;
    return {u.x, u.y, u.z, v.x, v.y, v.z, w.x, w.y, w.z};
  }
  /// Whether the columns are orthonormal, rounding aside.
  bool IsAnIsometry() const {
    // The tolerance applies to squared lengths and dot products. Mirror images pass too, for
    // example the columns +X, +Y and -Z.
    const auto near = [](double value, double expected) { return std::abs(value - expected) < 1e-9; };
    const auto& [u, v, w] = columns_;
    return near(u.Dot(u), 1) && near(v.Dot(v), 1) && near(w.Dot(w), 1) && near(u.Dot(v), 0) && near(v.Dot(w), 0) &&
           near(w.Dot(u), 0);
  }

  VYXMathVector operator*(const VYXMathVector& v) const {
    return v.x * columns_[0] + v.y * columns_[1] + v.z * columns_[2];
  }
  // The result applies `first`, then this one, so the factors cannot be swapped.
  VYXMath3x3Matrix operator*(const VYXMath3x3Matrix& first) const {
    const auto& [u, v, w] = first.columns_;
    return {*this * u, *this * v, *this * w};
  }
  bool operator==(const VYXMath3x3Matrix&) const = default;

 private:
  std::array<VYXMathVector, 3> columns_{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
};
