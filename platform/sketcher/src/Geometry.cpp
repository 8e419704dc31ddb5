/*
 * Gives the sketcher's points, lines, circles, axes and constraints their interfaces. The objects
 * keep no state of their own: each call reads the attributes of the feature behind it, so a
 * changed attribute shows at once. Lines and circles also convert between a point and a curve
 * parameter, which is a fraction of the length for a line and an angle for a circle.
 */
#include <VYXDictionary.h>
#include <VYXI2DWFGeometry.h>
#include <VYXMathPoint2D.h>

#include "Sketcher.h"

namespace platform::sketcher {

namespace {

const Keys& keys = Keys::Get();

/// The first or the second of the points that a geometry stores.
VYXMathPoint2D StoredPoint(const VYXISpecObject_var& geometry, int number) {
  // Positions in the list count from 1: point 1 is read from entries 1 and 2, point 2 from entries
  // 3 and 4.
  return {geometry->GetDouble(keys.points, 2 * number - 1), geometry->GetDouble(keys.points, 2 * number)};
}

}  // namespace

class SktGeometry final : public VYXI2DWFGeometry {
  VYX_CLASS(SktGeometry, VYXI2DWFGeometry)
};

VYX_CODE_EXTENSION(SktGeometry, kGeometryType);
VYX_BIND_BOA(VYXI2DWFGeometry, SktGeometry);

class SktPoint final : public VYXI2DPoint {
  VYX_CLASS(SktPoint, VYXI2DPoint)
 public:
  VYXMathPoint2D GetPosition() const override { return StoredPoint(this, 1); }
};

VYX_CODE_EXTENSION(SktPoint, kPointType);
VYX_BIND_BOA(VYXI2DPoint, SktPoint);

class SktLine final : public VYXI2DLine {
  VYX_CLASS(SktLine, VYXI2DLine)
 public:
  VYXMathPoint2D GetStart() const override { return StoredPoint(this, 1); }
  VYXMathPoint2D GetEnd() const override { return StoredPoint(this, 2); }

  HRESULT GetParamAtPoint(const VYXMathPoint2D& point, double& parameter) const override {
    if (IsNull()) return E_FAIL;
    const VYXMathVector2D span = GetEnd() - GetStart();
    const double squaredLength = span.Dot(span);
    // Projects the point on the line and limits the result to the segment. From (0,0) to (4,0),
    // the point (1,3) gives 4 / 16 = 0.25, and (6,0) gives 1.5, cut to 1. A line of no length
    // gives 0 instead of dividing by zero.
    parameter = squaredLength == 0.0 ? 0.0 : std::clamp((point - GetStart()).Dot(span) / squaredLength, 0.0, 1.0);
    return S_OK;
  }
  HRESULT GetPointAtParam(double parameter, VYXMathPoint2D& point) const override {
    if (IsNull()) return E_FAIL;
    // Not limited to the segment, unlike GetParamAtPoint: a parameter of 1.5 gives a point beyond
    // the end.
    point = GetStart() + parameter * (GetEnd() - GetStart());
    return S_OK;
  }
};

VYX_CODE_EXTENSION(SktLine, kLineType);
VYX_BIND_BOA(VYXI2DLine, SktLine);
// Bound under the base interface too, so that code which knows only curves can work with a line.
VYX_BIND_BOA(IDMCurve2D, SktLine);

class SktCircle final : public VYXI2DCircle {
  VYX_CLASS(SktCircle, VYXI2DCircle)
 public:
  VYXMathPoint2D GetCenter() const override { return StoredPoint(this, 1); }
  double GetRadius() const override { return VYXISpecObject_var(this)->GetDouble(keys.radius); }

  HRESULT GetParamAtPoint(const VYXMathPoint2D& point, double& parameter) const override {
    if (IsNull()) return E_FAIL;
    // Only the direction from the centre counts, so a point off the circle gets the parameter of
    // the circle's point on the same ray.
    parameter = VYXMathVector2D{1.0, 0.0}.GetAngleTo(point - GetCenter());
    return S_OK;
  }
  HRESULT GetPointAtParam(double parameter, VYXMathPoint2D& point) const override {
    if (IsNull()) return E_FAIL;
    // The parameter is in radians. With centre (2,1) and radius 3, parameter 0 gives (5,1).
    point = GetCenter() + GetRadius() * VYXMathVector2D{std::cos(parameter), std::sin(parameter)};
    return S_OK;
  }
};

VYX_CODE_EXTENSION(SktCircle, kCircleType);
VYX_BIND_BOA(VYXI2DCircle, SktCircle);
VYX_BIND_BOA(IDMCurve2D, SktCircle);

class SktAxis final : public VYXI2DAxis {
  VYX_CLASS(SktAxis, VYXI2DAxis)
 public:
  VYXISpecObject_var GetOrigin() const override { return Part(keys.origin); }
  VYXISpecObject_var GetHDirection() const override { return Part(keys.hDirection); }
  VYXISpecObject_var GetVDirection() const override { return Part(keys.vDirection); }

 private:
  // SktSketch::GetAbsoluteAxis fills the three attributes before it attaches the axis to its
  // sketch.
  VYXISpecObject_var Part(VYXAttrKey key) const { return VYXISpecObject_var(this)->GetSpecObject(key); }
};

VYX_CODE_EXTENSION(SktAxis, kAxisType);
VYX_BIND_BOA(VYXI2DAxis, SktAxis);

class SktConstraint final : public VYXI2DConstraint {
  VYX_CLASS(SktConstraint, VYXI2DConstraint)
 public:
  VYX2DConstraintType GetConstraintType() const override {
    return static_cast<VYX2DConstraintType>(VYXISpecObject_var(this)->GetInteger(keys.constraintType));
  }
  // SktSketch::Evaluate takes a constraint for broken by the size of this list, so a deleted
  // element must not linger in it.
  VYXListValVYXISpecObject_var GetConstrainedElements() const override {
    return VYXISpecObject_var(this)->GetSpecObjects(keys.constrained);
  }
};

VYX_CODE_EXTENSION(SktConstraint, kConstraintType);
VYX_BIND_BOA(VYXI2DConstraint, SktConstraint);

}  // namespace platform::sketcher
