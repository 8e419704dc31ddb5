#include <VYXJovViewBox.h>

#include <numbers>

#include "views/PrincipalViews.h"

VYX_IMPLEMENTATION(VYXJovViewBox);

namespace {

using Type = VYXDrwViewType;
using Side = VYXJovViewBox::Side;

constexpr Type kPrincipalTypes[] = {Type::Front, Type::Left, Type::Right, Type::Top, Type::Bottom, Type::Rear};

/// The turns that lead from a view to itself, to the views on its left, right, top and bottom, and to the opposite one.
constexpr VYXMath3x3Matrix AxisMatrices[] = {
    {1, 0, 0, 0, 1, 0, 0, 0, 1},  {0, 0, -1, 0, 1, 0, 1, 0, 0}, {0, 0, 1, 0, 1, 0, -1, 0, 0},
    {1, 0, 0, 0, 0, 1, 0, -1, 0}, {1, 0, 0, 0, 0, -1, 0, 1, 0}, {-1, 0, 0, 0, 1, 0, 0, 0, -1},
};
constexpr int kTurnToTop = 3;
/// By side: top, bottom, left, right.
constexpr int kTurnToSide[] = {kTurnToTop, 4, 1, 2};

/// By unfolding scheme, the position of each principal view.
constexpr int kPositions[4][6] = {{0, 1, 2, 3, 4, 5}, {0, 3, 4, 2, 1, 5}, {0, 4, 3, 1, 2, 5}, {0, 2, 1, 4, 3, 5}};

/// The turn from the view at one position to the view at another.
constexpr int kTurns[6][6] = {{0, 1, 2, 3, 4, 5}, {2, 0, 5, 3, 4, 1}, {1, 5, 0, 3, 4, 2},
                              {4, 1, 2, 0, 5, 3}, {3, 1, 2, 5, 0, 4}, {5, 2, 1, 3, 4, 0}};

/// By principal view, the dimension of the box along which it looks.
constexpr int kDimensions[] = {0, 1, 1, 2, 2, 0};

constexpr int IndexOf(Type type) { return static_cast<int>(type) - static_cast<int>(Type::Front); }

int TurnBetween(int scheme, Type from, Type to) {
  return kTurns[kPositions[scheme][IndexOf(from)]][kPositions[scheme][IndexOf(to)]];
}

bool IsDiagonal(Side side) { return side >= Side::TopLeft && side <= Side::BottomRight; }

VYXMath3x3Matrix SideMatrix(Side side) {
  VYX_REQUIRE_THAT(side >= Side::Top && side <= Side::Right, "Internal error.", {});
  return AxisMatrices[kTurnToSide[static_cast<int>(side)]];
}

VYXMath3x3Matrix DiagonalMatrix(Side side) {
  constexpr double s = 1 / std::numbers::sqrt2;
  constexpr double t = s * std::numbers::inv_sqrt3;
  constexpr double u = std::numbers::sqrt2 * std::numbers::inv_sqrt3;
  constexpr VYXMathVector kDirections[][2] = {
      {{s, 0, s}, {t, u, -t}}, {{s, 0, -s}, {-t, u, -t}}, {{s, 0, s}, {-t, u, t}}, {{s, 0, -s}, {t, u, t}}};
  const auto& [first, second] = kDirections[static_cast<int>(side) - static_cast<int>(Side::TopLeft)];
  return {first, second, first.Cross(second)};
}

}  // namespace

VYXJovViewBox::VYXJovViewBox(const VYXMathPoint& origin, double frontRear, double rightLeft, double topBottom,
                             Type primary, const VYXMath3x3Matrix& axis, AxisMode mode, const Type* top)
    : origin_(origin), dimensions_{frontRear, rightLeft, topBottom}, primary_(primary), mode_(mode) {
  ForceConsistency(top);
  if (VYX_CHECK_THAT(axis.IsAnIsometry(), "Matrix not isometry")) axis_ = axis;
}

VYXJovViewBox::VYXJovViewBox(const VYXMathPoint& origin, double frontRear, double rightLeft, double topBottom,
                             Type primary, VYX2DLPrimaryViewPlane orientation, AxisMode mode, const Type* top)
    : VYXJovViewBox(origin, frontRear, rightLeft, topBottom, primary, VYXMath3x3Matrix(), mode, top) {
  VYX_CHECK_THAT(SUCCEEDED(ValuePrimaryMatrix(orientation, axis_)), "Unable to map the pvmatrix to a real matrix.");
}

void VYXJovViewBox::ForceConsistency(const Type* top) {
  const bool unfolds =
      IsPrincipal(primary_) &&
      (top == nullptr || (IsPrincipal(*top) && SUCCEEDED(ComputeUnfoldingScheme(primary_, *top, scheme_))));
  if (!VYX_CHECK_THAT(unfolds, "Illegal primary/top view type.")) {
    primary_ = Type::Front;
    scheme_ = 0;
  }
  const bool hasSize = std::ranges::all_of(dimensions_, [](double dimension) { return dimension >= 0.0; });
  if (!VYX_CHECK_THAT(hasSize, "Illegal box dimensions.")) dimensions_ = {};
}

HRESULT VYXJovViewBox::ComputeUnfoldingScheme(Type primary, Type top, int& scheme) {
  VYX_REQUIRE(IsPrincipal(primary) && IsPrincipal(top));
  for (int candidate = 0; candidate < std::ssize(kPositions); ++candidate) {
    if (TurnBetween(candidate, primary, top) != kTurnToTop) continue;
    scheme = candidate;
    return S_OK;
  }
  VYX_FAIL("prim/topside types do not give an unfolding scheme");
  return E_FAIL;
}

HRESULT VYXJovViewBox::ValuePrimaryMatrix(VYX2DLPrimaryViewPlane orientation, VYXMath3x3Matrix& matrix) {
  constexpr VYXMathVector kDirections[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  constexpr int kPerpendiculars = 4;
  const int index = static_cast<int>(orientation);
  if (index < 0 || index >= kPerpendiculars * std::ssize(kDirections)) return E_FAIL;

  // The two directions of the horizontal's own axis are not counted.
  const int horizontal = index / kPerpendiculars;
  const int rank = index % kPerpendiculars;
  const VYXMathVector& right = kDirections[horizontal];
  const VYXMathVector& up = kDirections[rank / 2 < horizontal / 2 ? rank : rank + 2];
  matrix = {right, up, right.Cross(up)};
  return S_OK;
}

VYXMath3x3Matrix VYXJovViewBox::GetPrimaryToProjectionViewMatrix(Type type) const {
  VYX_REQUIRE_THAT(IsPrincipal(type), "Illegal view type", {});
  return AxisMatrices[TurnBetween(scheme_, primary_, type)];
}

double VYXJovViewBox::GetDistanceCenterToPlane(Type type) const {
  if (type == Type::Isometric) return 0.0;
  VYX_REQUIRE_THAT(IsPrincipal(type), "Unknown view type.", 0.0);
  return dimensions_[kDimensions[IndexOf(type)]] / 2;
}

HRESULT VYXJovViewBox::GetBoxCenter(VYXMathPoint& centre) const {
  if (mode_ != AxisMode::Corner) {
    centre = origin_;
    return S_OK;
  }
  Type left{};
  Type bottom{};
  VYX_REQUIRE_THAT(GetRelatedViewType(primary_, Side::Left, left) == S_OK, "Failed to get left side view type", E_FAIL);
  VYX_REQUIRE_THAT(GetRelatedViewType(primary_, Side::Bottom, bottom) == S_OK, "Failed to get bottom side view type",
                   E_FAIL);
  centre = origin_ + axis_ * VYXMathVector{GetDistanceCenterToPlane(left), GetDistanceCenterToPlane(bottom),
                                           -GetDistanceCenterToPlane(primary_)};
  return S_OK;
}

/// Half the width and half the height of the face that a principal view sees.
HRESULT VYXJovViewBox::GetHalfExtents(Type type, double& halfWidth, double& halfHeight) const {
  const auto dimensionTowards = [&](Side side, Side opposite) -> std::optional<int> {
    Type neighbour{};
    const bool found =
        GetRelatedViewType(type, side, neighbour) == S_OK || GetRelatedViewType(type, opposite, neighbour) == S_OK;
    return found ? std::optional(kDimensions[IndexOf(neighbour)]) : std::nullopt;
  };
  const std::optional<int> vertical = dimensionTowards(Side::Top, Side::Bottom);
  const std::optional<int> horizontal = dimensionTowards(Side::Right, Side::Left);
  VYX_REQUIRE(vertical || horizontal);

  const auto remaining = [&](int known) { return 0 + 1 + 2 - kDimensions[IndexOf(type)] - known; };
  halfWidth = dimensions_[horizontal ? *horizontal : remaining(*vertical)] / 2;
  halfHeight = dimensions_[vertical ? *vertical : remaining(*horizontal)] / 2;
  return S_OK;
}

HRESULT VYXJovViewBox::ComputePlaneFromProjectionType(Type type, const VYXMath3x3Matrix& axis,
                                                      VYXMathPlane& plane) const {
  VYXMathPoint centre;
  VYX_REQUIRE_OK(GetBoxCenter(centre));
  double halfWidth = 0.0;
  double halfHeight = 0.0;
  if (mode_ == AxisMode::Corner && IsPrincipal(type)) VYX_PROPAGATE(GetHalfExtents(type, halfWidth, halfHeight));
  const VYXMathPoint origin = centre + axis * VYXMathVector{-halfWidth, -halfHeight, GetDistanceCenterToPlane(type)};
  plane = VYXMathPlane(origin, axis.GetColumns()[0], axis.GetColumns()[1]);
  return S_OK;
}

HRESULT VYXJovViewBox::GetPrimaryViewType(Type& type) const {
  type = primary_;
  return S_OK;
}

HRESULT VYXJovViewBox::GetPrimaryViewProp(Type& type, VYXMathPlane& plane) const {
  VYX_REQUIRE_THAT(SUCCEEDED(GetPlaneFromProjectionType(primary_, plane)), "Unable to get the plane.", E_FAIL);
  return GetPrimaryViewType(type);
}

HRESULT VYXJovViewBox::GetPlaneFromProjectionType(Type type, VYXMathPlane& plane) const {
  VYX_REQUIRE_THAT(IsPrincipal(type), "Illegal view type", E_FAIL);
  return ComputePlaneFromProjectionType(type, axis_ * GetPrimaryToProjectionViewMatrix(type), plane);
}

HRESULT VYXJovViewBox::GetRelatedViewType(Type type, Side side, Type& related) const {
  VYX_REQUIRE_THAT(IsPrincipal(type), "Illegal view type.", E_FAIL);
  if (IsDiagonal(side)) {
    related = Type::Isometric;
    return S_OK;
  }
  const VYXMath3x3Matrix wanted = GetPrimaryToProjectionViewMatrix(type) * SideMatrix(side);
  for (const Type candidate : kPrincipalTypes) {
    if (GetPrimaryToProjectionViewMatrix(candidate) != wanted) continue;
    related = candidate;
    return S_OK;
  }
  return S_FALSE;
}

HRESULT VYXJovViewBox::GetRelatedViewProp(Type type, Side side, Type& related, VYXMathPlane& plane) const {
  Type found{};
  const HRESULT result = GetRelatedViewType(type, side, found);
  VYX_REQUIRE_THAT(SUCCEEDED(result), "Unable to retrieve the related view type.", E_FAIL);
  if (result == S_FALSE) return S_FALSE;

  const VYXMath3x3Matrix turn = IsDiagonal(side) ? GetPrimaryToProjectionViewMatrix(type) * DiagonalMatrix(side)
                                                 : GetPrimaryToProjectionViewMatrix(found);
  VYX_PROPAGATE(ComputePlaneFromProjectionType(found, axis_ * turn, plane));
  related = found;
  return S_OK;
}
