/*
 * Converts points and vectors between a view's own 2D coordinates, the sheet and 3D space.
 * ModifyBaseView takes a snapshot of the view: its placement gives the two sheet transformations,
 * and its sketch axes give the plane and the two space transformations. The conversions use only
 * that snapshot, so a view that moves later must be passed in again. The overloads on plain arrays
 * return a new array that the caller has to free with delete[].
 */
#include <VYXDrwCoordConverter.h>
#include <VYXISketch.h>

#include "views/MakeUps.h"

namespace {

template <class Derivation>
VYXIDftViewMakeUp_var MakeUpThrough(const VYXISpecObject_var& father) {
  const VYXHandle<Derivation> derivation(father);
  return derivation ? MakeUpOf(derivation->GetPlacedView()) : nullptr;
}

/// The view's own make-up, or else that of the section, detail or projection that it belongs to.
VYXIDftViewMakeUp_var FindPlacingMakeUp(const VYXIView_var& view) {
  VYXIDftViewMakeUp_var makeUp = MakeUpOf(view);
  const VYXISpecObject_var feature(view);
  if (makeUp || !feature) return makeUp;

  const VYXISpecObject_var father = feature->GetFather();
  for (const auto through : {MakeUpThrough<VYXISection>, MakeUpThrough<VYXIDetail>, MakeUpThrough<VYXIProjection>}) {
    // The first that yields a make-up wins: section, then detail, then projection. Only the direct
    // father is asked, not those above it.
    if (!makeUp) makeUp = through(father);
  }
  return makeUp;
}

VYXHandle<VYX3x3Matrix> ToMatrix(const VYXMathTransformation2D& transformation) {
  // Coefficients pair up as 0 with 2 and 1 with 3, so they cannot be copied in sequence. Narrowing
  // to float makes the matrix coarser than viewToSheet_.
  const auto c = [&](int index) { return static_cast<float>(transformation.GetCoef()[index]); };
  return VYXMake<VYX3x3Matrix>(VYXMathVector2Df{c(0), c(2)}, VYXMathVector2Df{c(1), c(3)}, VYXMathPoint2Df{c(4), c(5)});
}

template <class T>
T Apply(const std::optional<VYXMathTransformation2D>& transformation, const T& value) {
  // Nothing captured means no change to the value. The array versions below give zeros in that
  // case instead.
  return transformation ? *transformation * value : value;
}

double* NewArray(const VYXMathPoint2D& point) { return new double[2]{point.x, point.y}; }

double* ApplyToArray(const std::optional<VYXMathTransformation2D>& transformation, const double* point) {
  if (!transformation || point == nullptr) return NewArray({});
  return NewArray(*transformation * VYXMathPoint2D{point[0], point[1]});
}

}  // namespace

VYXDrwCoordConverter::VYXDrwCoordConverter(VYXIView_var view) {
  if (view) ModifyBaseView(std::move(view));
}

VYXDrwCoordConverter::VYXDrwCoordConverter(const VYXDrwCoordConverter& other) { *this = other; }

VYXDrwCoordConverter& VYXDrwCoordConverter::operator=(const VYXDrwCoordConverter& other) {
  viewToSheet_ = other.viewToSheet_;
  // A copy of its own, because GetViewToSheetMatrix hands out the matrix itself, and a change made
  // through it would otherwise reach both converters.
  matrix_ = other.matrix_ ? VYXMake<VYX3x3Matrix>(*other.matrix_) : nullptr;
  sheetToView_ = other.sheetToView_;
  spaceToView_ = other.spaceToView_;
  viewToSpace_ = other.viewToSpace_;
  plane_ = other.plane_;
  return *this;
}

VYXDrwCoordConverter::~VYXDrwCoordConverter() = default;

void VYXDrwCoordConverter::ModifyBaseView(VYXIView_var view) {
  // A null view is refused before the reset, so the data of the former view stay in use.
  VYX_REQUIRE_HANDLE(view, void());
  *this = VYXDrwCoordConverter();
  // After the reset, a capture that stops halfway leaves defaults and not values of the former
  // view.
  CapturePlacement(view);
  CaptureFrame(view);
}

void VYXDrwCoordConverter::CapturePlacement(const VYXIView_var& view) {
  // These defaults make view and sheet coordinates equal for a view that has no placing make-up.
  VYXMathPoint2D origin;
  double angle = 0.0;
  double scale = 1.0;
  if (const VYXIDftViewMakeUp_var makeUp = FindPlacingMakeUp(view)) {
    makeUp->GetPosition(origin.x, origin.y);
    makeUp->GetAngle(angle);
    makeUp->GetScale(scale);
  }

  const VYXMathVector2D u{std::cos(angle), std::sin(angle)};
  const VYXMathAxis2D axis{origin, u, u.Perpendicular()};
  // Scaling acts first, then the turn and shift. With origin (100, 50), angle 0 and scale 0.5, the
  // view point (10, 20) becomes (5, 10) and then (105, 60).
  viewToSheet_ = VYXMathTransformation2D({}, axis) * VYXMathTransformation2D::Scaling({}, scale);
  matrix_ = ToMatrix(*viewToSheet_);
  // A zero scale cannot be inverted. sheetToView_ then stays empty, while the transformation to
  // the sheet and its matrix are already set.
  VYX_REQUIRE(scale != 0.0, void());
  sheetToView_ = VYXMathTransformation2D::Scaling({}, 1.0 / scale) * VYXMathTransformation2D(axis, {});
}

void VYXDrwCoordConverter::CaptureFrame(const VYXIView_var& view) {
  const VYXISketch_var sketch(view);
  VYX_REQUIRE_THAT(sketch, "Could not get VYXISketch on view", void());
  VYXMathPoint origin;
  VYXMathVector first{0.0, 1.0, 0.0};
  VYXMathVector second{0.0, 0.0, 1.0};
  if (FAILED(sketch->GetAbsoluteAxisData(origin, first, second))) return;
  const VYXMathDirection u(first);
  const VYXMathDirection v(second);
  if (!VYXMathPlane::AreIndependent(u, v)) return;

  plane_ = VYXMathPlane(origin, u, v);
  // Built from the plane's directions rather than from u and v, so that spaceToView_ and the plane
  // used by ViewToSpace share one frame.
  const VYXMathAxis axis{origin, {plane_.GetFirstDirection(), plane_.GetSecondDirection(), plane_.GetNormal()}};
  spaceToView_ = VYXMathTransformation(axis, {});
  viewToSpace_ = VYXMathTransformation({}, axis);
}

// The caller gets a reference of its own to the shared matrix, or null if no view was captured.
VYX3x3Matrix* VYXDrwCoordConverter::GetViewToSheetMatrix() const { return VYXHandle<VYX3x3Matrix>(matrix_).Detach(); }

VYXMathPoint2D VYXDrwCoordConverter::ViewToSheet(const VYXMathPoint2D& point) const {
  return Apply(viewToSheet_, point);
}

VYXMathVector2D VYXDrwCoordConverter::ViewToSheet(const VYXMathVector2D& vector) const {
  return Apply(viewToSheet_, vector);
}

VYXMathPoint2D VYXDrwCoordConverter::SheetToView(const VYXMathPoint2D& point) const {
  return Apply(sheetToView_, point);
}

VYXMathVector2D VYXDrwCoordConverter::SheetToView(const VYXMathVector2D& vector) const {
  return Apply(sheetToView_, vector);
}

VYXMathPoint2D VYXDrwCoordConverter::SpaceToView(const VYXMathPoint& point) const {
  const VYXMathPoint inView = spaceToView_ * point;
  // Dropping z loses the distance from the view plane, so the way back through ViewToSpace ends on
  // the plane.
  return {inView.x, inView.y};
}

VYXMathVector2D VYXDrwCoordConverter::SpaceToView(const VYXMathVector& vector) const {
  const VYXMathVector inView = spaceToView_ * vector;
  return {inView.x, inView.y};
}

VYXMathPoint VYXDrwCoordConverter::ViewToSpace(const VYXMathPoint2D& point) const {
  return plane_.EvalPoint(point.x, point.y);
}

VYXMathVector VYXDrwCoordConverter::ViewToSpace(const VYXMathVector2D& vector) const {
  return viewToSpace_ * VYXMathVector{vector.x, vector.y, 0.0};
}

double* VYXDrwCoordConverter::ViewToSheet(const double* point) const { return ApplyToArray(viewToSheet_, point); }

double* VYXDrwCoordConverter::SheetToView(const double* point) const { return ApplyToArray(sheetToView_, point); }

double* VYXDrwCoordConverter::SpaceToView(const double* point) const {
  // Reads three numbers and returns two; ViewToSpace below does the reverse.
  return NewArray(point != nullptr ? SpaceToView(VYXMathPoint{point[0], point[1], point[2]}) : VYXMathPoint2D());
}

double* VYXDrwCoordConverter::ViewToSpace(const double* point) const {
  const VYXMathPoint inSpace = point != nullptr ? ViewToSpace(VYXMathPoint2D{point[0], point[1]}) : VYXMathPoint();
  return new double[3]{inSpace.x, inSpace.y, inSpace.z};
}
