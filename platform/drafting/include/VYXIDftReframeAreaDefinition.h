#pragma once

#include <VYXMathPoint2D.h>

VYX_DECLARE_INTERFACE(VYXIDftReframeAreaDefinition);

/// The area that is brought into sight when a view is reframed.
class VYXIDftReframeAreaDefinition : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftReframeAreaDefinition)
 public:
  virtual HRESULT SetReframeArea(const VYXMathPoint2D& point, double width, double height) = 0;
  /// S_FALSE, leaving the outputs alone, when the view has none.
  virtual HRESULT GetReframeArea(VYXMathPoint2D& point, double* width, double* height) = 0;
  virtual HRESULT UnsetReframeArea() = 0;
};
