#include "views/VYXJovViewBoxImpl.h"

#include <VYXIDftStandardManager.h>
#include <VYXISpecObject.h>
#include <VYXJovPreconditions.h>

#include "views/PrincipalViews.h"

VYX_IMPLEMENTATION(VYXJovViewBoxImpl);
VYX_BIND_TIE_IF(VYXIJovViewBox, VYXJovViewBoxImpl, VYXJovDummyPrecond);
VYX_BIND_TIE_IF(VYXIWyvViewBox, VYXJovViewBoxImpl, VYXJovDummyPrecond);

namespace {

using Orientation = VYXJovViewBox::VYX2DLPrimaryViewPlane;

/// A views box as a drafting standard describes it.
struct StandardBox {
  int primaryView = 0;  ///< Counted from 0.
  int horizontal = 0;
  int vertical = 0;
  int normal = 0;  ///< It follows from the other two, but a standard must give it.
  int position = 0;
  VYXMathPoint origin;
  double frontRear = 1.0;
  double rightLeft = 1.0;
  double topBottom = 1.0;

  /// Stops at the first parameter that is missing.
  bool Read(const VYXIDftStandard& standard, const VYXUnicodeString& node) {
    const auto integer = [&](const char* name, int& value) {
      return SUCCEEDED(standard.GetInteger(node + name, 0, value));
    };
    const auto real = [&](const char* name, double& value) {
      return SUCCEEDED(standard.GetReal(node + name, 0, value));
    };
    return integer("PrimaryView", primaryView) && integer("H", horizontal) && integer("V", vertical) &&
           integer("N", normal) && integer("Position", position) && real("X", origin.x) && real("Y", origin.y) &&
           real("Z", origin.z) && real("FrontRear", frontRear) && real("RightLeft", rightLeft) &&
           real("TopBottom", topBottom);
  }

  Orientation GetOrientation() const {
    return Orientation{4 * horizontal + (vertical > 1 && vertical >= horizontal ? vertical - 2 : vertical)};
  }
};

/// Standards number the six faces, and the six directions, from 0.
bool IsOneOfSix(int number) { return number >= 0 && number < 6; }

bool IsDimension(VYXIJovViewBox::Dim dimension) {
  return dimension >= VYXIJovViewBox::Dim::FrontRear && dimension <= VYXIJovViewBox::Dim::TopBottom;
}

VYXIContainer_var RequireContainerOf(IUnknown* object) {
  VYXIContainer_var container = VYXGetContainerOf(object);
  VYX_CHECK_HANDLE(container);
  return container;
}

}  // namespace

HRESULT VYXJovViewBoxImpl::SetViewBoxFromStandard(IUnknown* object) {
  VYX_REQUIRE_POINTER(object);
  const VYXIContainer_var container = RequireContainerOf(object);
  VYX_REQUIRE_HANDLE(container);
  const VYXIDftStandardManager_var manager(container);
  VYX_REQUIRE_THAT(manager, "Unable to retrieve itf VYXIDftStandardManager.", E_FAIL);
  VYXIDftStandard_var standard;
  VYX_REQUIRE_THAT(SUCCEEDED(manager->GetStandard(standard.Out())) && standard,
                   "Unable to retrieve the default standard.", E_FAIL);

  StandardBox read;
  if (!read.Read(*standard, "ViewsSet.ViewsBox.") && !read.Read(*standard, "ViewsBox.")) {
    VYX_FAIL("Unable to retrieve the required values from the standard.");
    box_ = VYXJovViewBox({}, read.frontRear, read.rightLeft, read.topBottom, VYXDrwViewType::Front, Orientation{},
                         AxisMode::Centre, nullptr);
    return S_OK;
  }

  const auto mode = static_cast<AxisMode>(read.position);
  const bool hasView = VYX_CHECK_THAT(IsOneOfSix(read.primaryView), "Incoherent View type.");
  const bool hasMode = VYX_CHECK_THAT(IsAxisMode(mode), "Incoherent position type.");
  if (!hasView || !hasMode) return E_FAIL;
  VYX_REQUIRE_THAT(IsOneOfSix(read.horizontal) && IsOneOfSix(read.vertical), "Internal computation error.", E_FAIL);
  VYXMath3x3Matrix axis;
  VYX_REQUIRE_THAT(SUCCEEDED(VYXJovViewBox::ValuePrimaryMatrix(read.GetOrientation(), axis)),
                   "Internal computation error.", E_FAIL);

  box_ = VYXJovViewBox(read.origin, read.frontRear, read.rightLeft, read.topBottom,
                       static_cast<VYXDrwViewType>(read.primaryView + 1), axis, mode, nullptr);
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::SetViewBoxAxis(const VYXMath3x3Matrix& axis) {
  VYX_REQUIRE(axis.IsAnIsometry());
  box_.axis_ = axis;
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::SetViewBoxAxisPos(const VYXMathPoint& origin) {
  box_.origin_ = origin;
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::SetViewBoxDim(Dim dimension, double value) {
  VYX_REQUIRE(value >= 0.0);
  VYX_REQUIRE_THAT(IsDimension(dimension), "Invalid arg", E_FAIL);
  box_.dimensions_[static_cast<int>(dimension)] = value;
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::SetViewBoxRefViews(VYXDrwViewType primary, VYXDrwViewType top) {
  VYX_REQUIRE(IsPrincipal(primary) && IsPrincipal(top));
  VYX_REQUIRE_OK(VYXJovViewBox::ComputeUnfoldingScheme(primary, top, box_.scheme_));
  box_.primary_ = primary;
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::SetViewBoxMode(AxisMode mode) {
  VYX_REQUIRE(IsAxisMode(mode));
  box_.mode_ = mode;
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::GetViewBoxRefViews(VYXDrwViewType& primary, VYXDrwViewType& top) const {
  primary = box_.primary_;
  VYX_REQUIRE_OK(box_.GetRelatedViewType(primary, VYXJovViewBox::Side::Top, top));
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::GetViewBoxRefViews(QibViewType& primary, QibViewType& top) const {
  VYXDrwViewType primaryType{};
  VYXDrwViewType topType{};
  VYX_REQUIRE_OK(GetViewBoxRefViews(primaryType, topType));
  primary = static_cast<QibViewType>(primaryType);
  top = static_cast<QibViewType>(topType);
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::GetViewBoxDim(Dim dimension, double& value) const {
  VYX_REQUIRE_THAT(IsDimension(dimension), "Invalid arg", E_FAIL);
  value = box_.dimensions_[static_cast<int>(dimension)];
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::GetViewBoxAxis(VYXMath3x3Matrix& axis) const {
  axis = box_.axis_;
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::GetViewBoxAxisPos(VYXMathPoint& origin) const {
  origin = box_.origin_;
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::GetViewBoxMode(AxisMode& mode) const {
  mode = box_.mode_;
  return S_OK;
}

HRESULT VYXJovViewBoxImpl::GetViewBoxMode(VYXIWyvViewBox::AxisMode& mode) const {
  mode = static_cast<VYXIWyvViewBox::AxisMode>(box_.mode_);
  return S_OK;
}
