#pragma once

#include <VYXDrwViewEnum.h>
#include <VYXDrwViewType.h>
#include <VYXHandle.h>
#include <VYXJovViewBoxDefs.h>
#include <VYXMath3x3Matrix.h>
#include <VYXMathPlane.h>

/// The box around a 3D object from whose six faces the principal views (front to rear) are unfolded. It tells which
/// view lies on which side of another, and each view's projection plane.
///
/// A constructor never fails: it logs a failed check for what makes no sense, and takes the default for it. The default
/// is a box of size zero, centred on the origin along the canonical axis, with the top view above the primary front
/// view. An operation that fails leaves its outputs alone.
class VYX_TAVREL_EXPORT VYXJovViewBox : public VYXBaseUnknown {
  VYX_CLASS(VYXJovViewBox, VYXBaseUnknown)
 public:
  using AxisMode = VYXJovViewBoxDefs::VYXViewBoxAxisMode;
  using Side = VYXDrwViewEnum::VYXDrwViewSide;

  /// One of the 24 ways to lay the box along the model's axes. With +X, -X, +Y, -Y, +Z, -Z numbered from 0, the value
  /// 4 * H + k has direction H pointing right in the primary view, and the k-th of those perpendicular to it pointing
  /// up.
  enum class VYX2DLPrimaryViewPlane : int {};

  VYXJovViewBox() = default;
  /// The columns of `axis` point to the right, up and to the viewer in the primary view. `top`, which may be null, is
  /// the view on the top side of the primary one.
  VYXJovViewBox(const VYXMathPoint& origin, double frontRear, double rightLeft, double topBottom,
                VYXDrwViewType primary, const VYXMath3x3Matrix& axis, AxisMode mode, const VYXDrwViewType* top);
  VYXJovViewBox(const VYXMathPoint& origin, double frontRear, double rightLeft, double topBottom,
                VYXDrwViewType primary, VYX2DLPrimaryViewPlane orientation, AxisMode mode, const VYXDrwViewType* top);

  HRESULT GetPrimaryViewType(VYXDrwViewType& type) const;
  HRESULT GetPrimaryViewProp(VYXDrwViewType& type, VYXMathPlane& plane) const;
  /// The three that follow answer E_FAIL unless `type` is a principal view.
  HRESULT GetPlaneFromProjectionType(VYXDrwViewType type, VYXMathPlane& plane) const;
  /// S_FALSE when the view on that side would be a principal view turned in its plane.
  HRESULT GetRelatedViewType(VYXDrwViewType type, Side side, VYXDrwViewType& related) const;
  /// The plane of an isometric view goes through the centre of the box.
  HRESULT GetRelatedViewProp(VYXDrwViewType type, Side side, VYXDrwViewType& related, VYXMathPlane& plane) const;

 private:
  friend class VYXJovViewBoxImpl;

  static HRESULT ComputeUnfoldingScheme(VYXDrwViewType primary, VYXDrwViewType top, int& scheme);
  static HRESULT ValuePrimaryMatrix(VYX2DLPrimaryViewPlane orientation, VYXMath3x3Matrix& matrix);

  void ForceConsistency(const VYXDrwViewType* top);
  VYXMath3x3Matrix GetPrimaryToProjectionViewMatrix(VYXDrwViewType type) const;
  double GetDistanceCenterToPlane(VYXDrwViewType type) const;
  HRESULT GetBoxCenter(VYXMathPoint& centre) const;
  HRESULT GetHalfExtents(VYXDrwViewType type, double& halfWidth, double& halfHeight) const;
  HRESULT ComputePlaneFromProjectionType(VYXDrwViewType type, const VYXMath3x3Matrix& axis, VYXMathPlane& plane) const;

  VYXMathPoint origin_;
  std::array<double, 3> dimensions_{};  ///< By VYXViewBoxDim.
  VYXDrwViewType primary_ = VYXDrwViewType::Front;
  int scheme_ = 0;
  VYXMath3x3Matrix axis_;
  AxisMode mode_ = AxisMode::Centre;
};
