#include <VYXJovViewBoxToolbox.h>

#include "views/PrincipalViews.h"
#include "views/VYXJovViewBoxImpl.h"

using Type = VYXDrwViewType;

HRESULT VYXJovViewBoxToolbox::CreateJovViewBoxParam(VYXIJovViewBox** box) {
  VYX_REQUIRE_POINTER(box);
  return VYXQueryInto(VYXMake<VYXJovViewBoxImpl>(), IID_VYXIJovViewBox, box);
}

HRESULT VYXJovViewBoxToolbox::ExtractViewBox(VYXIJovViewBox* box, VYXJovViewBox& value) {
  VYX_REQUIRE_POINTER(box);
  double size[3] = {};
  for (int i = 0; i < std::ssize(size); ++i) {
    VYX_REQUIRE(SUCCEEDED(box->GetViewBoxDim(VYXIJovViewBox::Dim{i}, size[i])) && size[i] >= 0.0);
  }
  VYXMathPoint origin;
  VYX_REQUIRE_OK(box->GetViewBoxAxisPos(origin));
  Type primary{};
  Type top{};
  VYX_REQUIRE(SUCCEEDED(box->GetViewBoxRefViews(primary, top)) && IsPrincipal(primary) && IsPrincipal(top));
  VYXIJovViewBox::AxisMode mode{};
  VYX_REQUIRE(SUCCEEDED(box->GetViewBoxMode(mode)) && IsAxisMode(mode));
  VYXMath3x3Matrix axis;
  VYX_REQUIRE(SUCCEEDED(box->GetViewBoxAxis(axis)) && axis.IsAnIsometry());

  value = VYXJovViewBox(origin, size[0], size[1], size[2], primary, axis, mode, &top);
  return S_OK;
}

template <class Query>
HRESULT VYXJovViewBoxToolbox::Ask(VYXIJovViewBox* box, Query query) {
  VYX_REQUIRE_POINTER(box);
  VYXJovViewBox value;
  return SUCCEEDED(ExtractViewBox(box, value)) ? query(value) : E_FAIL;
}

HRESULT VYXJovViewBoxToolbox::GetPlaneFromProjectionType(VYXIJovViewBox* box, Type type, VYXMathPlane& plane) {
  return Ask(box, [&](const VYXJovViewBox& value) { return value.GetPlaneFromProjectionType(type, plane); });
}

HRESULT VYXJovViewBoxToolbox::GetPrimaryViewProp(VYXIJovViewBox* box, Type& type, VYXMathPlane& plane) {
  return Ask(box, [&](const VYXJovViewBox& value) { return value.GetPrimaryViewProp(type, plane); });
}

HRESULT VYXJovViewBoxToolbox::GetRelatedViewType(VYXIJovViewBox* box, Type type, Side side, Type& related) {
  return Ask(box, [&](const VYXJovViewBox& value) { return value.GetRelatedViewType(type, side, related); });
}

HRESULT VYXJovViewBoxToolbox::GetRelatedViewProp(VYXIJovViewBox* box, Type type, Side side, Type& related,
                                                 VYXMathPlane& plane) {
  return Ask(box, [&](const VYXJovViewBox& value) { return value.GetRelatedViewProp(type, side, related, plane); });
}

HRESULT VYXJovViewBoxToolbox::SelectPrimaryView(VYXIJovViewBox* box, Side side) {
  VYX_REQUIRE_POINTER(box);
  VYX_REQUIRE(side >= Side::Top && side <= Side::Right);
  Type primary = Type::Front;
  Type top = Type::Top;
  VYX_REQUIRE_OK(box->GetViewBoxRefViews(primary, top));
  Type newPrimary = Type::Front;
  VYXMathPlane plane;
  VYX_REQUIRE_OK(GetRelatedViewProp(box, primary, side, newPrimary, plane));

  if (side == Side::Top) {
    // Above the top view lies the one opposite the former primary view.
    Type left{};
    VYX_REQUIRE_OK(GetRelatedViewType(box, primary, Side::Left, left));
    VYX_REQUIRE_OK(GetRelatedViewType(box, left, Side::Left, top));
  } else if (side == Side::Bottom) {
    top = primary;
  }

  VYXIJovViewBox::AxisMode mode{};
  VYX_REQUIRE_OK(box->GetViewBoxMode(mode));
  VYXMathPoint origin = plane.GetOrigin();
  if (mode != VYXIJovViewBox::AxisMode::Corner) VYX_REQUIRE_OK(box->GetViewBoxAxisPos(origin));

  VYX_REQUIRE_OK(box->SetViewBoxRefViews(newPrimary, top));
  VYX_REQUIRE_OK(box->SetViewBoxAxisPos(origin));
  VYX_REQUIRE_OK(box->SetViewBoxAxis({plane.GetFirstDirection(), plane.GetSecondDirection(), plane.GetNormal()}));
  return S_OK;
}
