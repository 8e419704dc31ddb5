#pragma once

#include <VYXDictionary.h>
#include <VYXMath3x3Matrix.h>

/// The sibling drafting framework's numbers for the principal views are those of VYXDrwViewType.
enum class QibViewType { Front = 1, Left = 2, Right = 3, Top = 4, Bottom = 5, Rear = 6 };

struct VYXWyvViewBoxDefs {
  enum class QibViewBoxDim { FrontRear = 0, RightLeft = 1, TopBottom = 2 };
  enum class QibViewBoxAxisMode { Centre = 0, Corner = 1 };
};

VYX_DECLARE_INTERFACE(VYXIWyvViewBox);

/// The views box as the sibling drafting framework sees it: VYXIJovViewBox with that framework's enumerations.
class VYXIWyvViewBox : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvViewBox)
 public:
  using Dim = VYXWyvViewBoxDefs::QibViewBoxDim;
  using AxisMode = VYXWyvViewBoxDefs::QibViewBoxAxisMode;

  virtual HRESULT SetViewBoxFromStandard(IUnknown* object) = 0;
  virtual HRESULT SetViewBoxAxis(const VYXMath3x3Matrix& axis) = 0;
  virtual HRESULT SetViewBoxAxisPos(const VYXMathPoint& origin) = 0;
  virtual HRESULT SetViewBoxDim(Dim dimension, double value) = 0;
  virtual HRESULT SetViewBoxRefViews(QibViewType primary, QibViewType top) = 0;
  virtual HRESULT SetViewBoxMode(AxisMode mode) = 0;
  virtual HRESULT GetViewBoxRefViews(QibViewType& primary, QibViewType& top) = 0;
  virtual HRESULT GetViewBoxDim(Dim dimension, double& value) = 0;
  virtual HRESULT GetViewBoxAxis(VYXMath3x3Matrix& axis) = 0;
  virtual HRESULT GetViewBoxAxisPos(VYXMathPoint& origin) = 0;
  virtual HRESULT GetViewBoxMode(AxisMode& mode) = 0;
};

/// The forwarder of both views-box interfaces.
template <class Interface, class ViewType, class C>
struct VYXViewBoxTie final : VYXTie<Interface, C> {
  using Dim = typename Interface::Dim;
  using AxisMode = typename Interface::AxisMode;

  HRESULT SetViewBoxFromStandard(IUnknown* object) override { return this->Tied().SetViewBoxFromStandard(object); }
  HRESULT SetViewBoxAxis(const VYXMath3x3Matrix& axis) override { return this->Tied().SetViewBoxAxis(axis); }
  HRESULT SetViewBoxAxisPos(const VYXMathPoint& origin) override { return this->Tied().SetViewBoxAxisPos(origin); }
  HRESULT SetViewBoxDim(Dim dimension, double value) override { return this->Tied().SetViewBoxDim(dimension, value); }
  HRESULT SetViewBoxRefViews(ViewType primary, ViewType top) override {
    return this->Tied().SetViewBoxRefViews(primary, top);
  }
  HRESULT SetViewBoxMode(AxisMode mode) override { return this->Tied().SetViewBoxMode(mode); }
  HRESULT GetViewBoxRefViews(ViewType& primary, ViewType& top) override {
    return this->Tied().GetViewBoxRefViews(primary, top);
  }
  HRESULT GetViewBoxDim(Dim dimension, double& value) override { return this->Tied().GetViewBoxDim(dimension, value); }
  HRESULT GetViewBoxAxis(VYXMath3x3Matrix& axis) override { return this->Tied().GetViewBoxAxis(axis); }
  HRESULT GetViewBoxAxisPos(VYXMathPoint& origin) override { return this->Tied().GetViewBoxAxisPos(origin); }
  HRESULT GetViewBoxMode(AxisMode& mode) override { return this->Tied().GetViewBoxMode(mode); }
};

template <class C>
using TIE_VYXIWyvViewBox = VYXViewBoxTie<VYXIWyvViewBox, QibViewType, C>;
