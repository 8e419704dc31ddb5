// Creating, placing and walking dittos.

#include <VYXDrwBasicVisitor.h>
#include <VYXDrwUpdateToolbox.h>
#include <VYXI2DWFFactory.h>
#include <VYXIAlias.h>
#include <VYXIDescendants.h>
#include <VYXIDftExplode.h>
#include <VYXIDrwText.h>
#include <VYXJovDocumentServices.h>
#include <VYXJovPreconditions.h>
#include <VYXKzoDetailServices.h>
#include <VYXKzoFeatureServices.h>
#include <VYXMathTransformation2D.h>
#include <VYXModifyEmptyAndLock.h>
#include <VYXModifyFillAndUnLock.h>
#include <VYXSpecObjServices.h>
#include <VYXWyvProtectedServices.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "components/DittoSteps.h"

using namespace dittos;

/// Passes what it is shown on to another visitor, which it does not own.
class VYXCheckDittoVisitor final : public VYXVisitorAdapter {
  VYX_CLASS(VYXCheckDittoVisitor, VYXIVisitor)
 public:
  explicit VYXCheckDittoVisitor(VYXIVisitor* wrapped) : wrapped_(wrapped) {}

  // With no wrapped visitor the visit does nothing and reports success.
  HRESULT Visit(VYXBaseUnknown* object) override { return wrapped_ != nullptr ? wrapped_->Visit(object) : S_OK; }

 private:
  // Must outlive this object. VisitTrueDittoChildren builds the wrapper on its stack, so the
  // pointer is held for one walk only.
  VYXIVisitor* wrapped_;
};

VYX_IMPLEMENTATION(VYXCheckDittoVisitor);
VYX_BIND_BOA_IF(VYXIVisitor, VYXCheckDittoVisitor, VYXJovDummyPrecond);

namespace {

// Shows the visitor each live object of one list attribute, in list order. What Visit returns is
// dropped, so a visitor cannot end the walk early, and an owner without the attribute is left
// unvisited.
void VisitList(const VYXISpecObject_var& owner, const char* name, VYXIVisitor& visitor) {
  VYX_REQUIRE_THAT(!owner->IsNull(), "obj isNULL()", void());
  const VYXAttrKey key = owner->GetAttrKey(name);
  VYX_REQUIRE_HANDLE(key, void());
  for (const VYXISpecObject_var& item : owner->GetSpecObjects(key)) {
    if (item->IsNull()) continue;  // The visitor may have deleted it.
    VYX_TRACE_LINE(trace, "%sVisiting on key: %s : %s\n", name, __VYXJovAliasName(item));
    visitor.Visit(item);
  }
}

// BecomeModifiable calls this before it moves a text, because the move names this list as its
// destination.
HRESULT _EnsureListAttribute(VYXISpecObject& feature, const char* name) {
  VYX_REQUIRE_POINTER(feature.EnsureAttribute(name, VYXAttrKind::List, VYXAttrKind::Component));
  return S_OK;
}

/// Makes the update of each ditto depend on its copy of the text.
void _AddModifiableTextDependencies(const VYXISpecObject_var& detail, const VYXISpecObject_var& text) {
  for (const VYXISpecObject_var& copy : VYXSpecObjServices::ListInstances(text)) {
    const VYXISpecObject_var ditto = copy->GetFather();
    // An instance of the text may also lie outside a ditto, or in a ditto of another detail; both
    // are skipped. With dittos A and B of this detail holding copies Ta and Tb, A comes to depend
    // on Ta and B on Tb.
    if (ditto && ditto->GetReference() == detail) VYX_CHECK_OK(VYXDrwUpdateToolbox::AddDependency(ditto, copy));
  }
}

}  // namespace

// The result of GetDetail is not passed on: a null handle stands for a null ditto as well as for a
// ditto whose detail could not be had. Callers have to test it.
VYXI2DDetail_var dittos::DetailOf(const VYXI2DDitto_var& ditto) {
  VYXI2DDetail_var detail;
  if (ditto) ditto->GetDetail(IID_VYXI2DDetail, detail.Out());
  return detail;
}

// Turns the answer of VYXCheckForDetailCycle into a result code, so that callers can simply
// propagate it. A null host means that the place lies in no detail, where any detail may be put.
HRESULT dittos::CheckNesting(const VYXI2DDetail_var& host, const VYXI2DDetail_var& detail) {
  unsigned char cycle = 0;
  if (host) VYX_REQUIRE_OK(VYXJovDittoServices::VYXCheckForDetailCycle(host, detail, &cycle));
  return cycle != 0 ? E_FAIL : S_OK;
}

// Has to be followed by _ResumeSketchEvents and then FillVisualisation, as RefreshMode::Resume
// does. A ditto without an events holder has still been emptied and locked, so it needs the fill
// as well.
void dittos::SuspendVisualisation(IUnknown* ditto) {
  VYXWyvVisuEventsToolbox::DispatchNotification(ditto, VYXModifyEmptyAndLock(VYXBaseUnknown_var(ditto)));
  const VYXISktEventsHolder_var holder(ditto);
  if (VYX_CHECK_THAT(holder, "Hold Not Possible")) holder->HoldEvents();
}

// Does not ask whether the events are held. ReplaceDetail therefore checks beforehand that the
// hold is its own.
void dittos::_ResumeSketchEvents(IUnknown* ditto) {
  const VYXISktEventsHolder_var holder(ditto);
  if (VYX_CHECK_THAT(holder, "Resume Not Possible")) holder->ResumeEvents();
}

void dittos::FillVisualisation(IUnknown* ditto) {
  VYXWyvVisuEventsToolbox::DispatchNotification(ditto, VYXModifyFillAndUnLock(VYXBaseUnknown_var(ditto)));
}

// Takes either a detail or a model whose main detail is then used. The detail is checked for
// nesting, copied if it lies in another document, checked again, and only then handed to the
// sketch's factory. The out pointer is nulled first, so a refusal leaves no stale ditto with the
// caller.
HRESULT VYXJovDittoServices::CreateDitto(VYXISketch* sketch, VYXBaseUnknown* source, VYXI2DDitto** ditto) {
  VYX_REQUIRE_POINTER(sketch && source && ditto);
  *ditto = nullptr;

  VYXI2DDetail_var detail(source);
  if (!detail) {
    const VYXIWyvTemplateGetMain_var model(source);
    if (!model) return E_FAIL;
    detail = model->GetMain();
    VYX_REQUIRE_HANDLE(detail);
  }
  // An object can answer as a detail and still be a ditto. Such a source is refused, here as in
  // ReplaceDetail.
  VYX_REQUIRE(!VYXAnswers(detail, IID_VYXI2DDitto));

  // Null when no detail is found from the sketch; CheckNesting then lets the detail pass.
  const VYXI2DDetail_var host(VYXWyvProtectedServices::SearchInterface(sketch, IID_VYXI2DDetail));
  VYX_PROPAGATE(CheckNesting(host, detail));
  const HRESULT sameDocument = VYXJovDocumentServices::IsSameDocument(sketch, detail);
  // Only failures may stop here: S_FALSE has to reach the next test, where it means another
  // document.
  VYX_REQUIRE_OK(sameDocument);
  if (sameDocument == S_FALSE) {
    // Keeps hold of the external detail while the copy is written into the handle that held it.
    const VYXI2DDetail_var original = detail;
    VYX_REQUIRE_OK(VYXKzoDetailServices::CopyExternalDetail(original, sketch, IID_VYXI2DDetail, detail.Out()));
    VYX_PROPAGATE(CheckNesting(host, detail));  // The host may be that copy, or lie in it.
  }

  const VYXI2DWFFactory_var factory(sketch);
  VYX_REQUIRE_HANDLE(factory);
  VYX_REQUIRE_OK(factory->CreateDitto(detail, IID_VYXI2DDitto, reinterpret_cast<void**>(ditto)));
  // The sketch's update now depends on the new ditto, just as a ditto's update depends on its
  // modifiable texts.
  VYX_REQUIRE_OK(VYXDrwUpdateToolbox::AddDependency(sketch, *ditto));
  return S_OK;
}

// Gathers the details that can be reached from the content through dittos, and reports a cycle if
// the host is among them. If B shows C and C shows A, placing B in A makes the set grow from {B}
// to {B, C} to {B, C, A}, and the answer is 1. A detail placed in itself is found at once, because
// the set starts with the content. The result code is S_OK in both cases; the answer is in the
// flag.
HRESULT VYXJovDittoServices::VYXCheckForDetailCycle(VYXI2DDetail* host, VYXI2DDetail* content, unsigned char* cycle) {
  if (host == nullptr || content == nullptr || cycle == nullptr) return E_INVALIDARG;
  *cycle = 0;

  // Each detail is looked into once, so the walk also ends on a cycle that a file holds.
  std::unordered_set<const VYXBaseUnknown*> seen{content->GetImpl()};
  // Ends as soon as the host has been seen, or when no detail is left to look into. Objects are
  // compared by GetImpl, not by interface handle.
  for (std::vector<VYXI2DDetail_var> waiting{content}; !waiting.empty() && !seen.contains(host->GetImpl());) {
    VYXIDescendants_var descendants;
    VYX_PROPAGATE(waiting.back()->QueryInterface(IID_VYXIDescendants, descendants.Out()));
    // The descendants have to be fetched before this, since the entry they come from goes away
    // here.
    waiting.pop_back();
    VYXListValVYXISpecObject_var nested;
    descendants->GetAllChildren(IID_VYXI2DDitto, nested);
    for (const VYXISpecObject_var& ditto : nested) {
      const VYXI2DDetail_var detail = DetailOf(ditto);
      // The insertion succeeds for the first ditto of a detail only, so a detail shown by ten
      // dittos is queued once.
      if (detail && seen.insert(detail->GetImpl()).second) waiting.push_back(detail);
    }
  }
  *cycle = seen.contains(host->GetImpl()) ? 1 : 0;
  return S_OK;
}

// The rightmost factor acts first: the origin is moved to zero, then come mirror, rotation, scale
// and the move to (x, y). With origin (10, 0), target (100, 50), 90 degrees and scale 2, the point
// (11, 0) becomes (1, 0), (0, 1), (0, 2) and at last (100, 52). The origin itself lands on (100,
// 50) whatever the angle and scale.
HRESULT VYXJovDittoServices::Get2DMatrix(std::span<double, 6> coefficients, double x, double y, double degrees,
                                         double scale, double originX, double originY, bool mirror, bool flip) {
  constexpr double kHalfTurn = 180.0;
  // A flip negates y, which equals negating x and turning by 180 degrees, so it needs no factor of
  // its own. With the mirror already on, the two mirrors cancel and the half turn alone is left,
  // which negates both x and y.
  if (flip) {
    mirror = !mirror;
    degrees += kHalfTurn;
    // An angle of 270 becomes 450 and then 90. An angle of 180 becomes 360 and stays so, which is
    // the same rotation as 0.
    if (degrees > 2 * kHalfTurn) degrees -= 2 * kHalfTurn;
  }
  using Transformation = VYXMathTransformation2D;
  const Transformation placement = Transformation::Translation({x, y}) * Transformation::Scaling({}, scale) *
                                   Transformation::Rotation({}, degrees * VYXDegreeToRadian) *
                                   Transformation({mirror ? -1.0 : 1.0, 0.0, 0.0, 1.0, 0.0, 0.0}) *
                                   Transformation::Translation({-originX, -originY});
  std::ranges::copy(placement.GetCoef(), coefficients.begin());
  return S_OK;
}

// The placement is built from the arguments alone: the ditto's present matrix is not read, so
// calls do not add up. A flip cannot be asked for here.
HRESULT VYXJovDittoServices::SetPosition(VYXI2DDitto* ditto, double x, double y, double degrees, double scale,
                                         double originX, double originY, bool mirror) {
  if (ditto == nullptr) return E_INVALIDARG;
  VYXMathTransformation2D::Coefficients coefficients;
  Get2DMatrix(coefficients, x, y, degrees, scale, originX, originY, mirror, false);
  ditto->SetMatrix(coefficients);
  return S_OK;
}

// Neither object is looked at; every pair is reported as compatible.
HRESULT VYXJovDittoServices::IsGeomCompatibleModel(IUnknown*, IUnknown*, unsigned char& compatible) {
  compatible = 1;
  return S_OK;
}

// Walks what the ditto holds itself, its modifiable elements, and not what it shows of its detail.
HRESULT VYXJovDittoServices::VisitTrueDittoChildren(VYXI2DDitto* ditto, VYXIVisitor* visitor) {
  VYX_REQUIRE_POINTER(ditto && visitor, E_INVALIDARG);
  VYX_TRACE_SCOPE(trace, "VYXJovDittoServices::VisitTrueDittoChildren");
  VYX_TRACE_LINE(trace, "%siDitto %s\n", __VYXJovAliasName(ditto));
  VYX_TRACE_LINE(trace, "%siVisitor %s\n", __VYXJovAliasName(visitor));

  const VYXISpecObject_var feature(ditto);
  // An object that is no feature has nothing to show, which counts as success.
  VYX_REQUIRE_THAT(feature, "Ditto Not a specobject", S_OK);
  VYXCheckDittoVisitor wrapper(visitor);
  VisitList(feature, VYXISketch::kModifiableElements, wrapper);
  return S_OK;
}

// Shows the ditto's own modifiable elements first, then the elements and OLE sites of its detail.
// The latter are the detail's own objects, not copies, so a visitor that changes one changes it
// for the other dittos of that detail too. Nested dittos are passed as they are and not entered.
HRESULT VYXJovDittoServices::VisitDittoChildren(VYXI2DDitto* ditto, VYXIVisitor* visitor) {
  VYX_REQUIRE_POINTER(ditto && visitor, E_INVALIDARG);
  VYX_TRACE_SCOPE(trace, "VYXJovDittoServices::VisitDittoChildren");
  VYX_TRACE_LINE(trace, "%siDitto %s\n", __VYXJovAliasName(ditto));
  VYX_TRACE_LINE(trace, "%siVisitor %s\n", __VYXJovAliasName(visitor));

  VYX_PROPAGATE(VisitTrueDittoChildren(ditto, visitor));
  const VYXISpecObject_var detail(DetailOf(ditto));
  // By now the ditto's own children have been visited, so a missing detail shortens the walk
  // without failing it.
  VYX_REQUIRE_THAT(detail, "No Detail for this ditto", S_OK);
  VisitList(detail, VYXISketch::kElements, *visitor);
  VisitList(detail, VYXISketch::kOleSites, *visitor);
  return S_OK;
}

HRESULT VYXJovDittoServices::GetTrueDittoChildrenList(VYXI2DDitto* ditto, VYXIUnknownList* children) {
  VYX_REQUIRE_POINTER(ditto && children);
  VYXDrwBasicVisitor collector(children);
  VYX_REQUIRE_OK(VisitTrueDittoChildren(ditto, &collector));
  return S_OK;
}

// The explode starts from this list. Any failure of the walk comes back as plain E_FAIL.
HRESULT VYXJovDittoServices::GetDittoChildrenList(VYXI2DDitto* ditto, VYXIUnknownList* children) {
  VYX_REQUIRE_POINTER(ditto && children);
  VYX_TRACE_SCOPE(trace, "GetDittoChildrenList");
  VYXDrwBasicVisitor collector(children);
  return FAILED(VisitDittoChildren(ditto, &collector)) ? E_FAIL : S_OK;
}

// Moves a text of a detail from the ordinary elements to the modifiable ones, of which each ditto
// gets a copy of its own. The text must lie directly in a detail. If synchronize is false, the
// dittos are not brought up to date here.
HRESULT VYXJovDittoServices::BecomeModifiable(VYXBaseUnknown* text, bool synchronize) {
  VYX_REQUIRE_POINTER(text);
  const VYXISpecObject_var feature(text);
  VYX_REQUIRE_HANDLE(feature && VYXAnswers(text, IID_VYXIDrwText));
  const VYXISpecObject_var father = feature->GetFather();
  const VYXI2DDetail_var detail(father);
  VYX_REQUIRE_HANDLE(detail);

  VYX_REQUIRE_OK(_EnsureListAttribute(*father, VYXISketch::kModifiableElements));
  VYX_REQUIRE_OK(VYXSpecMoveComponent(feature, VYXISketch::kElements, VYXISketch::kModifiableElements));
  if (synchronize) {
    // There must be no early return between this and the resume below, or the dittos would stay
    // locked with their events held.
    RefreshDittosVisu(detail, RefreshMode::Suspend);
    VYXSpecSmartSynchroAllInstances(father);
    // Has to follow the synchronisation, as it looks for the copies of the text in the dittos.
    _AddModifiableTextDependencies(father, feature);
    RefreshDittosVisu(detail, RefreshMode::Resume);
  }
  return S_OK;
}

// The flag is cleared before the null test, so it has a value even when E_INVALIDARG is returned.
// A text that is merely not in the list gives 0 with S_OK.
HRESULT VYXJovDittoServices::IsModifiable(VYXBaseUnknown* object, unsigned char& modifiable) {
  modifiable = 0;
  if (object == nullptr) return E_INVALIDARG;
  const HRESULT found = VYXKzoFeatureServices::IsObjectInAttribute(object, VYXISketch::kModifiableElements);
  modifiable = found == S_OK ? 1 : 0;
  return FAILED(found) ? E_FAIL : S_OK;
}

// The dittos are listed afresh at each call. A ditto that changes its detail between Suspend and
// Resume is therefore no longer reached through the old detail and must be resumed through the new
// one, as Exposes does.
HRESULT VYXJovDittoServices::RefreshDittosVisu(VYXI2DDetail* detail, RefreshMode mode) {
  VYX_REQUIRE_POINTER(detail);
  const VYXISpecObject_var feature(detail);
  VYX_REQUIRE_HANDLE(feature);

  for (const VYXI2DDitto_var ditto : VYXSpecObjServices::ListInstances(feature)) {
    // An instance of the detail need not be a ditto; others are skipped and the rest still
    // refreshed.
    if (!VYX_CHECK_HANDLE(ditto)) continue;
    switch (mode) {
      case RefreshMode::Modify:
        VYXWyvVisuEventsToolbox::DispatchModify(ditto, CLSID_VYXBaseUnknown);
        break;
      case RefreshMode::Suspend:
        SuspendVisualisation(ditto);
        break;
      // Empties and locks once more before resuming, so that the ditto is filled from nothing
      // after its content has changed.
      case RefreshMode::Rebuild:
        VYXWyvVisuEventsToolbox::DispatchNotification(ditto, VYXModifyEmptyAndLock(ditto->GetImpl()));
        [[fallthrough]];
      case RefreshMode::Resume:
        // The events are resumed before the fill, the same order as in ReplaceDetail.
        _ResumeSketchEvents(ditto);
        FillVisualisation(ditto);
        break;
      default:
        VYX_FAIL("case invalid");
    }
  }
  return S_OK;
}

unsigned char VYXJovDittoServices::IsInsideRefreshDittosVisu() {
  VYX_FAIL("methode deprecated, ne plus utiliser.");
  return 0;
}
