#pragma once

#include <VYXExport.h>
#include <VYXMathPoint.h>

#include <optional>

struct VYXMathLine {
  VYXMathPoint origin;
  VYXMathDirection direction;
};

/// A plane with an orthonormal frame. The default is the XY plane.
class VYX_EXPORT VYXMathPlane {
 public:
  VYXMathPlane() = default;
  /// The second direction is straightened against the first; the two must not be parallel.
  VYXMathPlane(const VYXMathPoint& origin, const VYXMathVector& first, const VYXMathVector& second);

  /// Whether two directions are far enough from parallel to make a plane.
  static bool AreIndependent(const VYXMathDirection& first, const VYXMathDirection& second);

  const VYXMathPoint& GetOrigin() const { return origin_; }
  const VYXMathDirection& GetFirstDirection() const { return first_; }
  const VYXMathDirection& GetSecondDirection() const { return second_; }
  VYXMathVector GetNormal() const { return first_.Cross(second_); }

  VYXMathPoint EvalPoint(double u, double v) const { return origin_ + u * first_ + v * second_; }
  /// The nearest point of the plane.
  VYXMathPoint Project(const VYXMathPoint& point) const;
  /// The common line, directed along this normal times the other's; nothing for parallel planes.
  std::optional<VYXMathLine> Intersect(const VYXMathPlane& other) const;

 private:
  VYXMathPoint origin_;
  VYXMathDirection first_;
  VYXMathDirection second_{{0.0, 1.0, 0.0}};
};
