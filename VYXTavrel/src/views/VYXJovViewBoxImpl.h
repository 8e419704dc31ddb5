#pragma once

#include <VYXIJovViewBox.h>
#include <VYXJovViewBox.h>

/// A views box as a component. It answers VYXIJovViewBox and VYXIWyvViewBox.
class VYXJovViewBoxImpl final : public VYXBaseUnknown {
  VYX_CLASS(VYXJovViewBoxImpl, VYXBaseUnknown)
 public:
  using Dim = VYXIJovViewBox::Dim;
  using AxisMode = VYXIJovViewBox::AxisMode;

  HRESULT SetViewBoxFromStandard(IUnknown* object);
  HRESULT SetViewBoxAxis(const VYXMath3x3Matrix& axis);
  HRESULT SetViewBoxAxisPos(const VYXMathPoint& origin);
  HRESULT SetViewBoxDim(Dim dimension, double value);
  HRESULT SetViewBoxRefViews(VYXDrwViewType primary, VYXDrwViewType top);
  HRESULT SetViewBoxMode(AxisMode mode);
  HRESULT GetViewBoxRefViews(VYXDrwViewType& primary, VYXDrwViewType& top) const;
  HRESULT GetViewBoxDim(Dim dimension, double& value) const;
  HRESULT GetViewBoxAxis(VYXMath3x3Matrix& axis) const;
  HRESULT GetViewBoxAxisPos(VYXMathPoint& origin) const;
  HRESULT GetViewBoxMode(AxisMode& mode) const;

  // The sibling framework's enumerations have the same numbers.

  HRESULT SetViewBoxDim(VYXIWyvViewBox::Dim dimension, double value) {
    return SetViewBoxDim(static_cast<Dim>(dimension), value);
  }
  HRESULT SetViewBoxRefViews(QibViewType primary, QibViewType top) {
    return SetViewBoxRefViews(static_cast<VYXDrwViewType>(primary), static_cast<VYXDrwViewType>(top));
  }
  HRESULT SetViewBoxMode(VYXIWyvViewBox::AxisMode mode) { return SetViewBoxMode(static_cast<AxisMode>(mode)); }
  HRESULT GetViewBoxRefViews(QibViewType& primary, QibViewType& top) const;
  HRESULT GetViewBoxDim(VYXIWyvViewBox::Dim dimension, double& value) const {
    return GetViewBoxDim(static_cast<Dim>(dimension), value);
  }
  HRESULT GetViewBoxMode(VYXIWyvViewBox::AxisMode& mode) const;

 private:
  VYXJovViewBox box_;
};
