// Giving dittos another detail, and cutting external details from their originals.

#include <VYXDftModelToolbox.h>
#include <VYXIAlias.h>
#include <VYXIDescendants.h>
#include <VYXIDrawing.h>
#include <VYXIDrwElement.h>
#include <VYXIStandard.h>
#include <VYXJovDocumentServices.h>
#include <VYXJovMirrorContToolbox.h>
#include <VYXKzoDetailServices.h>
#include <VYXSpecObjServices.h>

#include "components/DittoSteps.h"
#include "components/Names.h"

using namespace dittos;

namespace {

// External means a detail with no father that is not standard either. One that has a father
// belongs to the drawing and is settled without asking for its status.
HRESULT _IsExternalDetail(const VYXISpecObject_var& detail, bool& external) {
  external = false;
  VYX_REQUIRE_HANDLE(detail);
  if (detail->GetFather()) return S_OK;
  const VYXIStandard_var status(detail);
  VYX_REQUIRE_HANDLE(status);
  external = !status->IsStandard();
  return S_OK;
}

// A check that fails counts as not external, so a detail in doubt is neither exposed nor deleted.
bool IsExternal(const VYXISpecObject_var& detail) {
  bool external = false;
  return SUCCEEDED(_IsExternalDetail(detail, external)) && external;
}

bool IsDetailSheet(const VYXISheet_var& sheet) {
  bool detail = false;
  return sheet && SUCCEEDED(sheet->IsDetail(&detail)) && detail;
}

/// The last detail sheet of the drawing that uses an external detail; null after a failed check.
VYXISheet_var LastDetailSheetFor(IUnknown* detail) {
  VYXIContainer_var container;
  VYX_REQUIRE_THAT(SUCCEEDED(VYXJovMirrorContToolbox::GetAssociatedDrwCont(detail, IID_VYXIContainer, container.Out())),
                   "GetAssociatedDrwCont FAILED", nullptr);
  VYXIDrawing_var drawing;
  VYX_REQUIRE_THAT(SUCCEEDED(VYXDftModelToolbox::FindDrawing(container, IID_VYXIDrawing, drawing.Out())),
                   "FindDrawing FAILED", nullptr);
  VYXISheet_var last;
  for (const VYXISheet_var sheet : drawing->GetSheetList()) {
    // Each match replaces the one before. With the sheets detail, plain, detail, the third is
    // taken.
    if (VYX_CHECK_HANDLE(sheet) && IsDetailSheet(sheet)) last = sheet;
  }
  // A drawing without a detail sheet is reported here but still gives null, which Exposes answers
  // with E_UNEXPECTED.
  VYX_CHECK(last);
  return last;
}

/// The last first.
VYXListValVYXISpecObject_var DescendantsOf(const VYXIDescendants_var& feature, const IID& iid) {
  VYXListValVYXISpecObject_var descendants;
  feature->GetAllChildren(iid, descendants);
  std::ranges::reverse(descendants);
  return descendants;
}

/// Replaces the dittos that came with the copy of a detail by the elements that those of the original show.
HRESULT ExplodeNestedDittos(const VYXISpecObject_var& original, const VYXISpecObject_var& copy) {
  for (const VYXISpecObject_var& descendant : DescendantsOf(copy, IID_VYXISpecObject)) {
    // A ditto is an instance of its detail, so the test on the detail's type finds it in the copy.
    if (descendant->IsAKindOf(kDetailType)) VYXDftModelToolbox::DeleteSpec(descendant);
  }
  // The list is fetched again because the first one still names what has just been deleted.
  _CheckAndCleanRefLinkList(List(DescendantsOf(copy, IID_VYXISpecObject)));
  // Works from the dittos of the original, since those of the copy are gone. Their matrices hold
  // for the copy as well, which shares the original's coordinates.
  for (const VYXISpecObject_var& ditto : DescendantsOf(original, IID_VYXI2DDitto)) {
    List copies;
    // The original keeps its dittos; Exposes deletes it as a whole once everything has succeeded.
    // S_FALSE passes, so copies that could not be freed do not stop the exposure.
    VYX_REQUIRE_OK(_InternalExplode(copy, ditto, 0, copies));
  }
  return S_OK;
}

HRESULT RepointDittos(const VYXISpecObject_var& from, const VYXISpecObject_var& to) {
  bool all = true;
  for (const VYXI2DDitto_var ditto : VYXSpecObjServices::ListInstances(from)) {
    // Each ditto is tried even after one has failed, and the failure is reported at the end.
    // Visualisation is not held here because Exposes has suspended it, and the old detail is not
    // deleted because Exposes does that itself.
    if (ditto) all &= SUCCEEDED(VYXJovDittoServices::ReplaceDetail(ditto, to, 0, 1, 1, 0));
  }
  VYX_REQUIRE(all);
  return S_OK;
}

/// The modifiable texts that are the feature's own. A ditto that was never synchronised shows its detail's.
VYXListValVYXISpecObject_var OwnModifiableTexts(const VYXISpecObject_var& feature) {
  const VYXAttrKey key = feature->GetAttrKey(VYXISketch::kModifiableElements);
  // Without this test _DeleteModifiableChildren could delete the texts of the detail, which all
  // its dittos show.
  return feature->IsLocallyValuated(key) ? feature->GetSpecObjects(key) : VYXListValVYXISpecObject_var();
}

void _DeleteModifiableChildren(const VYXISpecObject_var& ditto) {
  for (const VYXISpecObject_var& text : OwnModifiableTexts(ditto)) VYXDftModelToolbox::DeleteSpec(text);
  // With the local value gone, the ditto shows the modifiable texts of its detail again.
  ditto->Unset(ditto->GetAttrKey(VYXISketch::kModifiableElements));
}

// Pairs the texts by position, counting from 1, and expects the ditto to be plugged to the detail
// already. With three texts in the ditto and two in the detail, the first two are plugged and the
// third keeps its reference.
void _PlugModifiableTexts(const VYXISpecObject_var& ditto, const VYXISpecObject_var& detail) {
  const VYXListValVYXISpecObject_var texts = OwnModifiableTexts(ditto);
  const VYXListValVYXISpecObject_var models = OwnModifiableTexts(detail);
  for (int i = 1; i <= std::min(texts.Size(), models.Size()); ++i) {
    VYXSpecObjServices::PlugInstanceToReference(texts[i], models[i]);
  }
}

// Only an external detail can go this way, and only if it has no ditto left. When the dittos
// cannot be listed, the detail is kept.
void DeleteIfOrphan(const VYXISpecObject_var& detail) {
  VYXIUnknownListImpl dittos;
  if (!IsExternal(detail) || !VYX_CHECK_OK(VYXKzoDetailServices::GetTrueDittoList(detail, &dittos))) return;
  if (dittos.Items().IsEmpty()) VYXDftModelToolbox::DeleteSpec(detail);
}

// Takes the standard status from a detail without a father, so that IsExternal recognises it. A
// detail that has a father, or is not standard, is left as it is.
HRESULT EnsureLocalReferenceStatus(const VYXISpecObject_var& detail) {
  if (detail->GetFather()) return S_OK;
  const VYXIStandard_var status(detail);
  VYX_REQUIRE_HANDLE(status);
  if (!status->IsStandard()) return S_OK;
  const VYXIDescendants_var descendants(detail);
  VYX_REQUIRE_HANDLE(descendants);
  VYXListValVYXISpecObject_var features;
  descendants->GetSelfAndAllChildren(IID_VYXISpecObject, features);
  VYX_REQUIRE(!features.IsEmpty());
  // The status is forced on the detail and its descendants alike; the check after the loop makes
  // sure that it has taken hold on the detail.
  for (const VYXISpecObject_var& feature : features) VYXXebForceLocalRefStatus(feature);
  VYX_REQUIRE(!status->IsStandard());
  return S_OK;
}

}  // namespace

// S_OK if the detail is external, S_FALSE if it is not, and E_FAIL if the ditto has no detail.
HRESULT VYXJovDittoServices::IsDittoExposable(VYXI2DDitto* ditto) {
  if (ditto == nullptr) return E_INVALIDARG;
  const VYXI2DDetail_var detail = DetailOf(ditto);
  if (!detail) return E_FAIL;
  return IsExternal(detail) ? S_OK : S_FALSE;
}

// Brings an external detail into the drawing: a copy is pasted on a detail sheet, its nested
// dittos are replaced by plain elements, the dittos of the original are moved over to it, and the
// original is deleted. If a step fails, the original stays, together with the dittos that still
// use it.
HRESULT VYXJovDittoServices::Exposes(VYXI2DDetail* detail, const IID& iid, IUnknown** exposed, VYXISheet* sheet) {
  VYX_REQUIRE_POINTER(detail && exposed);
  const VYXISpecObject_var external(detail);
  VYX_REQUIRE_HANDLE(external);
  VYX_TRACE_SCOPE(trace, "VYXKzoDittoServices::Exposes");
  VYX_TRACE_LINE(trace, "%siDetail %s iSheet %s\n", __VYXJovAliasName(detail), __VYXJovAliasName(sheet));
  VYX_REQUIRE(IsExternal(external));
  // A sheet that is null or no detail sheet is passed over without an error, and the last detail
  // sheet of the drawing is used.
  const VYXISheet_var target = IsDetailSheet(sheet) ? VYXISheet_var(sheet) : LastDetailSheetFor(detail);
  if (!target) return E_UNEXPECTED;

  VYXI2DDetail_var copy;
  {
    RefreshDittosVisu(detail, RefreshMode::Suspend);
    // The inner block makes this run before the original is deleted, while its remaining dittos
    // can still be listed.
    const VYXScopeExit showAgain([&] {
      RefreshDittosVisu(detail, RefreshMode::Rebuild);  // Those that a failure has left with it.
      // Dittos that have changed over are instances of the copy by now and are no longer found
      // through the original.
      if (copy) RefreshDittosVisu(copy, RefreshMode::Rebuild);
    });
    _PlugListOnStartup({external}, {.replugTopDetail = true, .mergeModifiableTexts = true});
    const List pasted = _CCPList(target, {external});
    // The list counts from 1, and the copy of the one source is its first entry.
    if (VYX_CHECK_THAT(!pasted.IsEmpty(), "count is invalid")) copy = pasted[1];
    VYX_REQUIRE_HANDLE(copy);
    // The copy has to be complete before the dittos come to it, because each is synchronised with
    // it on arrival.
    VYX_PROPAGATE(ExplodeNestedDittos(external, copy));
    VYX_PROPAGATE(RepointDittos(external, copy));
  }
  // Reached only when every ditto has been moved over.
  VYXDftModelToolbox::DeleteSpec(external);
  return VYXQueryInto(copy, iid, exposed);
}

// Plugs a ditto to another detail, after copying that detail if it lies elsewhere. The texts that
// the ditto holds itself are either paired with those of the new detail or deleted. If the ditto
// has this detail already, nothing is done, whatever the flags say.
HRESULT VYXJovDittoServices::ReplaceDetail(IUnknown* ditto, IUnknown* newDetail, unsigned char holdVisualisation,
                                           unsigned char keepModifiableTexts, unsigned char synchronize,
                                           unsigned char deleteOldDetail) {
  VYX_REQUIRE_POINTER(ditto && newDetail, E_INVALIDARG);
  const VYXIDrwEltInView_var element(ditto);
  VYX_REQUIRE_HANDLE(element);
  VYXI2DDetail_var detail(newDetail);
  VYX_REQUIRE(detail && !VYXAnswers(detail, IID_VYXI2DDitto));
  const VYXISpecObject_var view = element->GetView();
  // A view that is not itself a detail gives a null host, and the check passes.
  VYX_PROPAGATE(CheckNesting(view, detail));
  const VYXI2DDetail_var oldDetail = DetailOf(ditto);
  VYX_REQUIRE_HANDLE(oldDetail, E_INVALIDARG);
  if (detail == oldDetail) return S_OK;

  if (VYXJovDocumentServices::IsSameDrwLogicalLocation(ditto, detail) == S_FALSE) {
    const VYXI2DDetail_var original = detail;
    VYX_CHECK_THAT(SUCCEEDED(VYXKzoDetailServices::CopyExternalDetail(original, ditto, IID_VYXI2DDetail, detail.Out())),
                   "CopyExternalDetail FAILED");
    VYX_REQUIRE_HANDLE(detail);
    VYX_PROPAGATE(CheckNesting(view, detail));  // The view may be that copy, or lie in it.
  }

  // A ditto that holds its events already is resumed by whoever held it.
  const VYXISktEventsHolder_var holder(ditto);
  // Has to be read before the suspension below, which would make the answer yes in any case.
  const bool wasHolding = VYX_CHECK_THAT(holder, "IsHolding Not Possible") && holder->IsHolding() == S_OK;
  if (holdVisualisation != 0) SuspendVisualisation(ditto);
  // Runs on each return from here on, so a failed plug does not leave the ditto locked.
  const VYXScopeExit resume([&] {
    if (holdVisualisation == 0 || wasHolding) return;
    _ResumeSketchEvents(ditto);
    if (view) FillVisualisation(ditto);
  });

  VYX_REQUIRE_OK(VYXSpecObjServices::PlugInstanceToReference(ditto, detail));
  // Comes after the plug, as the texts are matched with those of the new detail, and before the
  // synchronisation, which should find them settled.
  keepModifiableTexts != 0 ? _PlugModifiableTexts(ditto, detail) : _DeleteModifiableChildren(ditto);
  if (synchronize != 0) VYXSpecSmartSynchro(ditto);
  // Last, because the ditto must have left the old detail first. With two dittos on an external
  // detail, replacing the first keeps it and replacing the second deletes it.
  if (deleteOldDetail != 0) DeleteIfOrphan(oldDetail);
  return S_OK;
}

// Cuts an external detail, and what its dittos hold, from the document it came from. A detail that
// has a father fails the second test, as it is not external.
HRESULT VYXJovDittoServices::IsolateFromExternalReference(IUnknown* detail) {
  VYX_REQUIRE_POINTER(detail);
  const VYXISpecObject_var feature(detail);
  VYX_REQUIRE_HANDLE(feature);
  if (!VYXAnswers(feature, IID_VYXI2DDetail)) return E_FAIL;  // Forcing the status on anything else would spoil it.
  VYX_REQUIRE_OK(EnsureLocalReferenceStatus(feature));
  if (!IsExternal(feature)) return E_FAIL;
  return _PlugListOnStartup(
      {feature},
      {.replugTopDetail = true, .recurseOnDittos = true, .cleanLinks = true, .from = VYXReplugFrom::OtherDocument});
}
