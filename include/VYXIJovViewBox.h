#pragma once

#include <VYXDrwViewType.h>
#include <VYXIWyvViewBox.h>
#include <VYXJovViewBoxDefs.h>

VYX_DECLARE_INTERFACE(VYXIJovViewBox, "6D246C2C-21FA-4C3A-BEC3-CDA14AED4703");

/// A views box as a component; VYXJovViewBoxToolbox creates one and computes with it. A setter that fails changes
/// nothing.
class VYXIJovViewBox : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovViewBox)
 public:
  using Dim = VYXJovViewBoxDefs::VYXViewBoxDim;
  using AxisMode = VYXJovViewBoxDefs::VYXViewBoxAxisMode;

  /// Takes the box of the drafting standard of a container, or of a feature's. A standard that describes none gives the
  /// unit box and S_OK; one whose values make no box gives E_FAIL.
  virtual HRESULT SetViewBoxFromStandard(IUnknown* object) = 0;
  /// An isometry, whose columns point to the right, up and to the viewer in the primary view.
  virtual HRESULT SetViewBoxAxis(const VYXMath3x3Matrix& axis) = 0;
  virtual HRESULT SetViewBoxAxisPos(const VYXMathPoint& origin) = 0;
  /// The value must not be negative.
  virtual HRESULT SetViewBoxDim(Dim dimension, double value) = 0;
  /// Two principal views on different axes: the primary one, and the one on its top side.
  virtual HRESULT SetViewBoxRefViews(VYXDrwViewType primary, VYXDrwViewType top) = 0;
  virtual HRESULT SetViewBoxMode(AxisMode mode) = 0;

  virtual HRESULT GetViewBoxRefViews(VYXDrwViewType& primary, VYXDrwViewType& top) = 0;
  virtual HRESULT GetViewBoxDim(Dim dimension, double& value) = 0;
  virtual HRESULT GetViewBoxAxis(VYXMath3x3Matrix& axis) = 0;
  virtual HRESULT GetViewBoxAxisPos(VYXMathPoint& origin) = 0;
  virtual HRESULT GetViewBoxMode(AxisMode& mode) = 0;
};

template <class C>
using TIE_VYXIJovViewBox = VYXViewBoxTie<VYXIJovViewBox, VYXDrwViewType, C>;
