#pragma once

#include <VYXIHuxParm.h>
#include <VYXMathPoint2D.h>

VYX_DECLARE_INTERFACE(VYXIDftViewPositioning);

/// Where a view lies on its sheet; the view and its make-up both answer it. A view without make-up lies at the origin,
/// unturned and at scale 1, has no parameters and refuses every change with E_FAIL.
class VYXIDftViewPositioning : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftViewPositioning)
 public:
  virtual VYXMathPoint2D GetOrigin() const = 0;
  virtual HRESULT SetOrigin(const VYXMathPoint2D& origin) = 0;
  virtual double GetAngle() const = 0;
  virtual HRESULT SetAngle(double radians) = 0;
  virtual double GetScale() const = 0;
  virtual HRESULT SetScale(double scale) = 0;

  virtual VYXIHuxParm_var GetAngleParameter() const = 0;
  virtual VYXIHuxParm_var GetScaleParameter() const = 0;
};
