#include <VYXDictionary.h>
#include <VYXI2DWFGeometry.h>
#include <VYXMathPoint2D.h>

#include "Sketcher.h"

using namespace platform::sketcher;

namespace {

const Keys& keys = Keys::Get();

/// The first or the second of the points that a geometry stores.
VYXMathPoint2D StoredPoint(const VYXISpecObject_var& geometry, int number) {
  return {geometry->GetDouble(keys.points, 2 * number - 1), geometry->GetDouble(keys.points, 2 * number)};
}

}  // namespace

class VYXSktGeometry final : public VYXI2DWFGeometry {
  VYX_CLASS(VYXSktGeometry, VYXI2DWFGeometry)
};

VYX_CODE_EXTENSION(VYXSktGeometry, kGeometryType);
VYX_BIND_BOA(VYXI2DWFGeometry, VYXSktGeometry);

class VYXSktPoint final : public VYXI2DPoint {
  VYX_CLASS(VYXSktPoint, VYXI2DPoint)
 public:
  VYXMathPoint2D GetPosition() const override { return StoredPoint(this, 1); }
};

VYX_CODE_EXTENSION(VYXSktPoint, kPointType);
VYX_BIND_BOA(VYXI2DPoint, VYXSktPoint);

class VYXSktLine final : public VYXI2DLine {
  VYX_CLASS(VYXSktLine, VYXI2DLine)
 public:
  VYXMathPoint2D GetStart() const override { return StoredPoint(this, 1); }
  VYXMathPoint2D GetEnd() const override { return StoredPoint(this, 2); }

  HRESULT GetParamAtPoint(const VYXMathPoint2D& point, double& parameter) const override {
    if (IsNull()) return E_FAIL;
    const VYXMathVector2D span = GetEnd() - GetStart();
    const double squaredLength = span.Dot(span);
    parameter = squaredLength == 0.0 ? 0.0 : std::clamp((point - GetStart()).Dot(span) / squaredLength, 0.0, 1.0);
    return S_OK;
  }
  HRESULT GetPointAtParam(double parameter, VYXMathPoint2D& point) const override {
    if (IsNull()) return E_FAIL;
    point = GetStart() + parameter * (GetEnd() - GetStart());
    return S_OK;
  }
};

VYX_CODE_EXTENSION(VYXSktLine, kLineType);
VYX_BIND_BOA(VYXI2DLine, VYXSktLine);
VYX_BIND_BOA(IDMCurve2D, VYXSktLine);

class VYXSktCircle final : public VYXI2DCircle {
  VYX_CLASS(VYXSktCircle, VYXI2DCircle)
 public:
  VYXMathPoint2D GetCenter() const override { return StoredPoint(this, 1); }
  double GetRadius() const override { return VYXISpecObject_var(this)->GetDouble(keys.radius); }

  HRESULT GetParamAtPoint(const VYXMathPoint2D& point, double& parameter) const override {
    if (IsNull()) return E_FAIL;
    parameter = VYXMathVector2D{1.0, 0.0}.GetAngleTo(point - GetCenter());
    return S_OK;
  }
  HRESULT GetPointAtParam(double parameter, VYXMathPoint2D& point) const override {
    if (IsNull()) return E_FAIL;
    point = GetCenter() + GetRadius() * VYXMathVector2D{std::cos(parameter), std::sin(parameter)};
    return S_OK;
  }
};

VYX_CODE_EXTENSION(VYXSktCircle, kCircleType);
VYX_BIND_BOA(VYXI2DCircle, VYXSktCircle);
VYX_BIND_BOA(IDMCurve2D, VYXSktCircle);

class VYXSktAxis final : public VYXI2DAxis {
  VYX_CLASS(VYXSktAxis, VYXI2DAxis)
 public:
  VYXISpecObject_var GetOrigin() const override { return Part(keys.origin); }
  VYXISpecObject_var GetHDirection() const override { return Part(keys.hDirection); }
  VYXISpecObject_var GetVDirection() const override { return Part(keys.vDirection); }

 private:
  VYXISpecObject_var Part(VYXAttrKey key) const { return VYXISpecObject_var(this)->GetSpecObject(key); }
};

VYX_CODE_EXTENSION(VYXSktAxis, kAxisType);
VYX_BIND_BOA(VYXI2DAxis, VYXSktAxis);

class VYXSktConstraint final : public VYXI2DConstraint {
  VYX_CLASS(VYXSktConstraint, VYXI2DConstraint)
 public:
  VYX2DConstraintType GetConstraintType() const override {
    return static_cast<VYX2DConstraintType>(VYXISpecObject_var(this)->GetInteger(keys.constraintType));
  }
  VYXListValVYXISpecObject_var GetConstrainedElements() const override {
    return VYXISpecObject_var(this)->GetSpecObjects(keys.constrained);
  }
};

VYX_CODE_EXTENSION(VYXSktConstraint, kConstraintType);
VYX_BIND_BOA(VYXI2DConstraint, VYXSktConstraint);
