#pragma once

#include <VYXMathPoint2D.h>

/// The line through two points. Where an edge is meant, it is the segment between them.
class VYXMathLine2D {
 public:
  VYXMathLine2D(const VYXMathPoint2D& origin, const VYXMathPoint2D& end) : origin_(origin), span_(end - origin) {}
  static VYXMathLine2D Along(const VYXMathPoint2D& origin, const VYXMathVector2D& direction) {
    VYXMathLine2D line(origin, origin);
    line.span_ = direction;
    return line;
  }

  const VYXMathPoint2D& GetOrigin() const { return origin_; }
  VYXMathPoint2D GetEnd() const { return origin_ + span_; }
  /// Of length 1, unless the two points are one.
  VYXMathVector2D GetDirection() const { return span_.Normalized(); }

  /// The nearest point of the line.
  VYXMathPoint2D Project(const VYXMathPoint2D& point) const {
    const VYXMathVector2D direction = GetDirection();
    return origin_ + direction.Dot(point - origin_) * direction;
  }

 private:
  VYXMathPoint2D origin_;
  VYXMathVector2D span_;
};
