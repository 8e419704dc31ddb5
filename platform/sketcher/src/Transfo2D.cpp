/*
 * Moves elements of a sketch by a plane transformation. Run works in two passes: it first gathers
 * the features that really move, opening sub-sketches on the way, and checks the transformation
 * against them; only then does it change anything. Each gathered feature moves in one of three
 * ways: by its own means, by its placement if it is a ditto, or by its stored points and radius.
 */
#include <VYXI2DDitto.h>
#include <VYXIDftExplode.h>
#include <VYXITransfo2D.h>
#include <VYXMathTransformation2D.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "Sketcher.h"
#include "features/src/Feature.h"

using namespace platform;
using namespace platform::sketcher;

namespace {

const Keys& keys = Keys::Get();

bool KeepsCircles(const VYXMathTransformation2D& transformation) {
  constexpr double kRelativeTolerance = 1e-9;
  const VYXMathVector2D u = transformation * VYXMathVector2D{1.0, 0.0};
  const VYXMathVector2D v = transformation * VYXMathVector2D{0.0, 1.0};
  // The images of the unit vectors must be equally long and perpendicular. Scaling both directions
  // by 2 passes with |4 - 4| + 0; scaling only x by 2 fails with |4 - 1| = 3. The tolerance grows
  // with the scale, so tiny and huge transformations are judged alike.
  return std::abs(u.Dot(u) - v.Dot(v)) + std::abs(u.Dot(v)) <= kRelativeTolerance * u.Dot(u);
}

bool IsRegular(const VYXMathTransformation2D& transformation) {
  // Finiteness is tested first because a NaN determinant would count as different from zero.
  return std::ranges::all_of(transformation.GetCoef(), [](double value) { return std::isfinite(value); }) &&
         transformation.Determinant() != 0.0;
}

class Transfo2D final : public VYXITransfo2D {
 public:
  void SetOperands(const VYXMathTransformation2D& transformation, VYXListValVYXBaseUnknown_var elements) override {
    transformation_ = transformation;
    elements_ = std::move(elements);
  }

  HRESULT Run() override {
    std::vector<FeaturePtr> moved;
    moved.reserve(elements_.Size());
    for (const VYXBaseUnknown_var& element : elements_) Gather(Feature::From(element), moved);

    const auto isCircle = [](const FeaturePtr& element) { return element->IsValuated(keys.radius); };
    if (!IsRegular(transformation_)) return E_FAIL;
    // Circles inside sub-sketches count as well, which is why this comes after the gathering.
    if (!KeepsCircles(transformation_) && std::ranges::any_of(moved, isCircle)) return E_FAIL;
    for (const FeaturePtr& element : moved) Move(element);
    return S_OK;
  }

 private:
  /// A sub-sketch moves with all that it holds, at any depth, but for its axis.
  static void Gather(Feature* element, std::vector<FeaturePtr>& moved, bool inSubSketch = false) {
    if (element == nullptr) return;
    // These move as a whole. A ditto must be caught here, before the test for sub-sketches,
    // because its placement already carries its contents along.
    if (element->IsValuated(keys.points) || VYXIsDitto(element) ||
        VYXAnswers(element, IID_VYXIDftEquivMatrixForExplode)) {
      moved.push_back(element);
    } else if (inSubSketch ? element->FatherKey() != keys.axis : VYXAnswers(element, IID_VYXISubSketch)) {
      // At the top only a sub-sketch is opened, so constraints and the like are passed over.
      // Further down everything is opened except what hangs on the axis attribute.
      for (const FeaturePtr& component : element->Components()) Gather(component, moved, true);
    }
  }

  void Move(const FeaturePtr& element) const {
    // Comes first, so that an element with its own way of moving uses it even if it is a ditto or
    // has points.
    if (const VYXIDftEquivMatrixForExplode_var selfMoving{element}) {
      selfMoving->BeginMove();
      selfMoving->ApplyMatrix(transformation_);
      selfMoving->EndMove();
    } else if (VYXIsDitto(element)) {
      MoveDitto(element);
    } else {
      MoveGeometry(*element);
    }
  }

  void MoveGeometry(Feature& geometry) const {
    // Gather lets a feature come this far only if it has points, so there is a list to read.
    std::vector<double> points = std::get<std::vector<double>>(*geometry.Find(keys.points));
    for (std::size_t x = 0; x + 1 < points.size(); x += 2) {
      const VYXMathPoint2D point = transformation_ * VYXMathPoint2D{points[x], points[x + 1]};
      points[x] = point.x;
      points[x + 1] = point.y;
    }
    geometry.Assign(keys.points, std::move(points));
    if (geometry.IsValuated(keys.radius)) {
      // The determinant is the factor for areas, its root the one for lengths: scaling by 2 gives
      // 4, hence 2, and a radius of 3 becomes 6. The absolute value serves mirrorings, whose
      // determinant is negative.
      const double ratio = std::sqrt(std::abs(transformation_.Determinant()));
      geometry.SetDouble(keys.radius, ratio * geometry.GetDouble(keys.radius));
    }
    VYXWyvVisuEventsToolbox::DispatchModify(&geometry, CLSID_VYXBaseUnknown);
  }

  void MoveDitto(const VYXI2DDitto_var& ditto) const {
    VYXMathTransformation2D::Coefficients placement;
    if (FAILED(ditto->GetMatrix(placement))) return;
    // The placement applies first, then the transformation. If the placement shifts by (1,0) and
    // the transformation doubles, the detail's origin lands on (2,0); the reverse order would
    // leave it on (1,0). SetMatrix announces the change itself.
    ditto->SetMatrix((transformation_ * VYXMathTransformation2D(placement)).GetCoef());
  }

  VYXMathTransformation2D transformation_;
  VYXListValVYXBaseUnknown_var elements_;
};

}  // namespace

const VYXSktFactory& VYXSktFactory::GetInstance() {
  static const VYXSktFactory factory;
  return factory;
}

VYXITransfo2D_var VYXSktFactory::CreateTransfo2D(const VYXISketch_var& sketch) const {
  // The sketch only decides whether there is an operator, which does not keep it.
  return sketch && !sketch->IsNull() ? VYXMake<Transfo2D>() : nullptr;
}
