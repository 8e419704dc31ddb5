/*
 * Implements the sketch itself, the factory of its elements, and what happens when something is
 * pasted into it. Everything that becomes an element goes through AddTo, which attaches it,
 * announces it to the display and then tells the application's plug; everything removed here goes
 * through SktSketch::Delete, which does the same in reverse. The factory completes an element's
 * attributes before it adds it, so that followers do not see it half made. Except for the paste
 * target, the sketch interfaces bound here under a condition are refused to dittos.
 */
#include <VYXI2DDitto.h>
#include <VYXI2DGeoVisu.h>
#include <VYXI2DWFFactory.h>
#include <VYXISketchApplPlug.h>
#include <VYXMathPoint.h>
#include <VYXMathTransformation2D.h>
#include <VYXSktPasteTarget.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "Sketcher.h"
#include "documents/src/Container.h"
#include "features/src/Feature.h"

using namespace platform;
using namespace platform::sketcher;

namespace {

const Keys& keys = Keys::Get();

// The type must be one that the sketcher's catalog registers, since the result is dereferenced
// unchecked.
Feature& StartUp(const char* type) { return *Feature::FindStartUp(type, kVYXSketcherCatalog); }

/// A feature without father in the sketch's container; null for a deleted sketch.
FeaturePtr NewFeature(const IUnknown* sketch, Feature& reference) {
  Container* container = Feature::From(sketch)->GetContainer();
  return container != nullptr ? Feature::Create(reference, *container, {}) : nullptr;
}

FeaturePtr NewGeometry(const IUnknown* sketch, Feature& startUp, std::vector<double> points) {
  // One infinite or NaN coordinate rejects the whole geometry, before any feature exists that
  // would have to be deleted again.
  if (!std::ranges::all_of(points, [](double coordinate) { return std::isfinite(coordinate); })) return nullptr;
  FeaturePtr geometry = NewFeature(sketch, startUp);
  if (geometry) geometry->Assign(keys.points, std::move(points));
  return geometry;
}

// Null both when the sketch's type binds no plug and when the plug does not want this callback, so
// callers need a single test.
VYXISketchApplPlug_var PlugFor(const IUnknown* sketch, VYXISketchApplPlug::Callback callback) {
  const VYXISketchApplPlug_var plug(sketch);
  return plug && plug->UsedCB(callback) == S_OK ? plug : nullptr;
}

HRESULT AddTo(const IUnknown* sketch, VYXAttrKey list, const VYXISpecObject_var& element) {
  Feature* owner = Feature::From(sketch);
  // A feature has one father, so one that already belongs somewhere is refused instead of being
  // moved.
  if (!element || element->GetFather()) return E_FAIL;
  VYX_PROPAGATE(owner->SetSpecObject(list, element));
  VYXWyvVisuEventsToolbox::Connect(owner, element);
  // The element is in the list and connected by now, so those who react to the event find it in
  // its place.
  VYXWyvVisuEventsToolbox::DispatchCreate(element, owner);
  if (const VYXISketchApplPlug_var plug = PlugFor(sketch, VYXISketchApplPlug::kAfterCreation)) {
    VYXListValVYXBaseUnknown_var created{element};
    // The result is ignored: the element stays added whatever the plug answers. The plug may
    // however delete it, which is why SktElementFactory::Add looks at it again.
    plug->AfterCreation(created);
  }
  return S_OK;
}

}  // namespace

namespace platform::sketcher {

class SktSketch final : public VYXISketch {
  VYX_CLASS(SktSketch, VYXISketch)
 public:
  HRESULT GetAbsoluteAxisData(VYXMathPoint& origin, VYXMathVector& first, VYXMathVector& second) const override;
  HRESULT SetAbsoluteAxisData(const VYXMathPoint& o, const VYXMathVector& u, const VYXMathVector& v) override {
    // Nine numbers, in the order in which GetAbsoluteAxisData reads them back. The directions are
    // kept as given, without being normalised.
    return Self().Assign(keys.plane, std::vector{o.x, o.y, o.z, u.x, u.y, u.z, v.x, v.y, v.z});
  }
  VYXI2DAxis_var GetAbsoluteAxis() override;
  VYXI2DAxis_var FindAbsoluteAxis() const override { return Self().GetSpecObject(keys.axis); }

  VYXListValVYXISpecObject_var GetElements() const override { return Self().GetSpecObjects(keys.elements); }
  HRESULT AddElement(const VYXISpecObject_var& element) override { return AddTo(this, keys.elements, element); }
  HRESULT RemoveElement(const VYXISpecObject_var& element) override {
    // Only direct elements pass: one inside a sub-sketch has the sub-sketch as its father and must
    // be removed there.
    if (!element || element->GetFather() != this) return E_FAIL;
    Delete({element}, false);
    // Delete reports nothing, so the element itself tells whether it is gone.
    return element->IsNull() ? S_OK : E_FAIL;
  }

  bool IsInEdition() const override { return inEdition_; }
  HRESULT OpenEdition() override { return std::exchange(inEdition_, true) ? S_FALSE : S_OK; }
  HRESULT CloseEdition(bool save) override {
    // The flag falls before the save, so those who react to the event see the sketch closed, and a
    // failing save does not reopen it.
    if (!std::exchange(inEdition_, false)) return S_FALSE;
    return save ? SaveEdition() : S_OK;
  }
  HRESULT Evaluate() override;
  HRESULT SaveEdition() override { return VYXWyvVisuEventsToolbox::DispatchModify(this, IID_VYXISketch); }

 private:
  Feature& Self() const { return *Feature::From(this); }
  void Delete(VYXListValVYXBaseUnknown_var elements, bool byEvaluation);

  bool inEdition_ = false;
};

VYX_DATA_EXTENSION(SktSketch, kVYXSketchStartUp);
// A ditto is an instance of a sketch and would otherwise answer as one too.
VYX_BIND_BOA_IF(VYXISketch, SktSketch, VYXIsNoDitto);

HRESULT SktSketch::GetAbsoluteAxisData(VYXMathPoint& origin, VYXMathVector& first, VYXMathVector& second) const {
  static const std::vector<double> xyPlane{0, 0, 0, 1, 0, 0, 0, 1, 0};
  const auto* stored = std::get_if<std::vector<double>>(Self().Find(keys.plane));
  // A plane that is missing or empty means the xy plane: origin (0,0,0), directions (1,0,0) and
  // (0,1,0).
  const std::vector<double>& plane = stored != nullptr && !stored->empty() ? *stored : xyPlane;
  // The size is checked before anything is written, so the caller's arguments keep their values on
  // failure.
  if (IsNull() || plane.size() != xyPlane.size()) return E_FAIL;
  origin = {plane[0], plane[1], plane[2]};
  first = {plane[3], plane[4], plane[5]};
  second = {plane[6], plane[7], plane[8]};
  return S_OK;
}

VYXI2DAxis_var SktSketch::GetAbsoluteAxis() {
  // A deleted sketch has no container to create features in; it is kept out here because the new
  // features are used unchecked below.
  if (!IsNull() && !FindAbsoluteAxis()) {
    const FeaturePtr axis = NewFeature(this, StartUp(kAxisType));
    axis->SetSpecObject(keys.origin, NewGeometry(this, StartUp(kPointType), {0, 0}));
    axis->SetSpecObject(keys.hDirection, NewGeometry(this, StartUp(kLineType), {0, 0, 1, 0}));
    axis->SetSpecObject(keys.vDirection, NewGeometry(this, StartUp(kLineType), {0, 0, 0, 1}));
    // Attached last, so that FindAbsoluteAxis does not find an axis that lacks its parts. Neither
    // the axis nor its parts go through AddTo: they are not among the elements, and the plug does
    // not hear of them.
    Self().SetSpecObject(keys.axis, axis);
  }
  return FindAbsoluteAxis();
}

HRESULT SktSketch::Evaluate() {
  // Collected first and deleted together, so that the plug gets one round of callbacks for the
  // whole batch, and none when nothing is broken.
  VYXListValVYXBaseUnknown_var broken;
  for (const VYXI2DConstraint_var constraint : GetElements()) {
    // Elements of other types give a null handle here and are passed over.
    if (constraint && constraint->GetConstrainedElements().Size() < 2) broken.Append(constraint);
  }
  if (!broken.IsEmpty()) Delete(std::move(broken), true);
  return S_OK;
}

void SktSketch::Delete(VYXListValVYXBaseUnknown_var elements, bool byEvaluation) {
  if (const VYXISketchApplPlug_var plug = PlugFor(this, VYXISketchApplPlug::kBeforeDeletion)) {
    // The plug is called while the elements still exist, and gets the very list that the loop
    // below runs over: what it takes out of the list survives. Its result is ignored, so it cannot
    // refuse by returning an error.
    plug->BeforeDeletion(elements, byEvaluation);
  }
  for (const VYXBaseUnknown_var& element : elements) {
    // Announced before the removal, while those who react can still identify the element.
    VYXWyvVisuEventsToolbox::DispatchDelete(element);
    Self().Remove(element);
  }
  if (const VYXISketchApplPlug_var plug = PlugFor(this, VYXISketchApplPlug::kAfterDeletion)) plug->AfterDeletion();
}

class SktElementFactory final : public VYXI2DWFFactory {
  VYX_CLASS(SktElementFactory, VYXI2DWFFactory)
 public:
  VYXISpecObject_var CreatePoint(const VYXMathPoint2D& position) override {
    static Feature& startUp = StartUp(kPointType);
    return Add(NewGeometry(this, startUp, {position.x, position.y}));
  }
  VYXISpecObject_var CreateLine(const VYXMathPoint2D& start, const VYXMathPoint2D& end) override {
    static Feature& startUp = StartUp(kLineType);
    return Add(NewGeometry(this, startUp, {start.x, start.y, end.x, end.y}));
  }
  VYXISpecObject_var CreateCircle(const VYXMathPoint2D& center, double radius) override;
  VYXISpecObject_var CreateConstraint(VYX2DConstraintType type, const VYXISpecObject_var& first,
                                      const VYXISpecObject_var& second) override;
  VYXISpecObject_var CreateSubSketch() override { return Add(NewFeature(this, StartUp(kSubSketchType))); }
  HRESULT CreateDitto(VYXI2DDetail* detail, const IID& iid, void** ditto) override;

 private:
  /// The element, once it is in the sketch; one that cannot be is deleted.
  VYXISpecObject_var Add(const FeaturePtr& element) {
    // A feature that the sketch did not take would stay in the container without father, so it is
    // erased.
    if (element && FAILED(AddTo(this, keys.elements, element))) element->Erase();
    // Looks at the element once more because the plug, called within AddTo, may have deleted it.
    // Null from a failed creation passes straight through.
    return element && !element->IsNull() ? element : nullptr;
  }
  bool IsInDocument(const Feature* feature) const {
    return feature != nullptr && !feature->IsNull() && feature->GetDocument() == Feature::From(this)->GetDocument();
  }
};

VYX_CODE_EXTENSION(SktElementFactory, kVYXSketchStartUp);
VYX_BIND_BOA_IF(VYXI2DWFFactory, SktElementFactory, VYXIsNoDitto);

VYXISpecObject_var SktElementFactory::CreateCircle(const VYXMathPoint2D& center, double radius) {
  static Feature& startUp = StartUp(kCircleType);
  // The test for finiteness is what stops a NaN, since comparing it with zero is false.
  if (!std::isfinite(radius) || radius <= 0.0) return nullptr;
  const FeaturePtr circle = NewGeometry(this, startUp, {center.x, center.y});
  if (circle) circle->SetDouble(keys.radius, radius);
  return Add(circle);
}

VYXISpecObject_var SktElementFactory::CreateConstraint(VYX2DConstraintType type, const VYXISpecObject_var& first,
                                                       const VYXISpecObject_var& second) {
  Features elements{Feature::From(first), Feature::From(second)};
  // Both elements are checked before the constraint is created, so a refused call leaves nothing
  // behind. They need only share the document, not the sketch.
  if (!IsInDocument(elements[0]) || !IsInDocument(elements[1])) return nullptr;
  const FeaturePtr constraint = NewFeature(this, StartUp(kConstraintType));
  constraint->SetInteger(keys.constraintType, static_cast<int>(type));
  constraint->Assign(keys.constrained, std::move(elements));
  return Add(constraint);
}

HRESULT SktElementFactory::CreateDitto(VYXI2DDetail* detail, const IID& iid, void** ditto) {
  if (ditto == nullptr) return E_INVALIDARG;
  *ditto = nullptr;
  Feature* reference = Feature::From(detail);
  // A ditto cannot serve as a detail; only a plain sketch of this document can.
  if (!IsInDocument(reference) || VYXIsDitto(reference)) return E_INVALIDARG;

  // The detail itself is the instance's reference, which is how GetDetail finds it again.
  const FeaturePtr instance = NewFeature(this, *reference);
  instance->InstantiateComponents();
  const VYXMathTransformation2D identity;
  // This attribute is what turns the instance into a ditto. It must be there before Add, or the
  // display and the plug would meet the instance as a plain sketch.
  instance->Assign(keys.placement, std::vector(identity.GetCoef().begin(), identity.GetCoef().end()));
  return VYXQueryInto(Add(instance), iid, ditto);
}

class SktEditor final : public VYXISketchEditor {
  VYX_CLASS(SktEditor, VYXISketchEditor)
 public:
  // Both interfaces are bound under the same condition, so whatever answers this one also answers
  // VYXISketch.
  HRESULT SaveCurrentEdition() override { return VYXISketch_var(this)->SaveEdition(); }
};

VYX_CODE_EXTENSION(SktEditor, kVYXSketchStartUp);
VYX_BIND_BOA_IF(VYXISketchEditor, SktEditor, VYXIsNoDitto);

class SktGeoVisu final : public VYXI2DGeoVisu {
  VYX_CLASS(SktGeoVisu, VYXI2DGeoVisu)
 public:
  // A sketch counts as represented for as long as it exists.
  bool IsVisualized() const override { return !IsNull(); }
};

VYX_CODE_EXTENSION(SktGeoVisu, kVYXSketchStartUp);
VYX_BIND_BOA_IF(VYXI2DGeoVisu, SktGeoVisu, VYXIsNoDitto);

class SktSubSketch final : public VYXISubSketch {
  VYX_CLASS(SktSubSketch, VYXISubSketch)
};

VYX_CODE_EXTENSION(SktSubSketch, kSubSketchType);
VYX_BIND_BOA(VYXISubSketch, SktSubSketch);

}  // namespace platform::sketcher

VYX_CODE_EXTENSION(VYXSktPasteTarget, kVYXSketchStartUp);
// Bound without a condition, unlike the other interfaces of a sketch, so dittos answer it too and
// Receive has to turn them away itself.
VYX_BIND_BOA(VYXIPasteTarget, VYXSktPasteTarget);

HRESULT VYXSktPasteTarget::Receive(const VYXBaseUnknown_var& copy, std::string_view formerAttribute) {
  if (VYXIsDitto(this)) return E_FAIL;
  // Only the former list of OLE sites is kept. A copy that came from the modifiable elements, or
  // from an attribute of some other father, ends up among the plain elements.
  return AddTo(this, formerAttribute == VYXISketch::kOleSites ? keys.oleSites : keys.elements, copy);
}
