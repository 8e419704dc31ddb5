/*
 * Switches drawing views between active and inactive and decides which of them can be picked.
 * SetActivationState opens or closes the view's sketch, hands the drawing a coordinate converter
 * for the view and redraws it; for a background view with a make-up it also swaps the pick mode of
 * the whole sheet through SetPickMode. Pick state lives in two places, the stored visual
 * properties and what was last dispatched to the display. SetPickMode brings both in line, while
 * ForceVisuPick and ResetVisuPick work on the display alone.
 */
#include <VYXDrwCoordConverter.h>
#include <VYXIDftSheetViews.h>
#include <VYXIDrawingServices.h>
#include <VYXIExecLogEnv.h>
#include <VYXIRedrawEvent.h>
#include <VYXISheet.h>
#include <VYXISketch.h>
#include <VYXKzoViewActivationToolbox.h>
#include <VYXKzoVisuEventsToolbox.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "views/MakeUps.h"

namespace {

constexpr VYXVisPropertyType kPick = VYXVisPropertyType::VYXVPPick;

HRESULT HandConverterOver(const VYXIView_var& view) {
  const VYXISheet_var sheet = view->GetSheet();
  // A view on a sheet that is not current leaves the drawing's converter alone, so that it keeps
  // serving the current sheet.
  if (!sheet || !sheet->IsCurrent()) return S_OK;
  const VYXDrwCoordConverter converter(view);
  const VYXISpecObject_var feature(sheet);
  const VYXIDrawingServices_var drawing(feature ? feature->GetFather() : nullptr);
  VYX_REQUIRE_HANDLE(drawing);
  drawing->SetActiveViewConverter(&converter);
  return S_OK;
}

VYXVisPropertiesValues PickValues(bool pickable) {
  VYXVisPropertiesValues values;
  values.SetPickAttr(pickable ? VYXPickAttribut::Pickable : VYXPickAttribut::NotPickable);
  return values;
}

bool HaveSamePick(const VYXVisPropertiesValues& a, const VYXVisPropertiesValues& b) {
  VYXPickAttribut pickOfA{};
  VYXPickAttribut pickOfB{};
  // If either side has no readable pick attribute the answer is false, so that SetViewPick writes
  // the wanted value.
  return SUCCEEDED(a.GetPickAttr(pickOfA)) && SUCCEEDED(b.GetPickAttr(pickOfB)) && pickOfA == pickOfB;
}

HRESULT DispatchPick(IUnknown* object, const VYXVisPropertiesValues& values) {
  VYX_REQUIRE_OK(VYXWyvVisuEventsToolbox::DispatchModifyVisProperties(object, VYXVisGeomType::Global, kPick, values));
  return S_OK;
}

HRESULT SetViewPick(const VYXBaseUnknown_var& element, bool backgroundPickable, bool othersPickable) {
  const VYXIDftViewMakeUp_var makeUp = MakeUpOf(element);
  const VYXIVisProperties_var carrier = makeUp ? VYXIVisProperties_var(makeUp) : VYXIVisProperties_var(element);
  VYX_REQUIRE_HANDLE(carrier);

  // A background view without make-up is treated like any other view.
  const VYXIView_var view(element);
  const bool isBackground = makeUp && view && view->GetViewType() == VYXDrwViewType::Background;
  const VYXVisPropertiesValues wanted = PickValues(isBackground ? backgroundPickable : othersPickable);
  VYXVisPropertiesValues stored;
  if (makeUp) VYX_REQUIRE_OK(carrier->GetProperties(stored, kPick));
  if (!HaveSamePick(stored, wanted)) VYX_REQUIRE_OK(carrier->SetProperties(wanted, kPick));
  // Dispatched even if the stored value was right already, because ForceVisuPick may have made the
  // display differ from it.
  return DispatchPick(carrier, wanted);
}

/// The visual properties of a make-up, given as itself or by its view; null after a failed check.
VYXIVisProperties_var RequireMakeUpProperties(const VYXBaseUnknown_var& object) {
  VYXIDftViewMakeUp_var makeUp(object);
  if (!makeUp) makeUp = MakeUpOf(VYXIView_var(object));
  VYXIVisProperties_var properties(makeUp);
  VYX_CHECK_HANDLE(properties);
  return properties;
}

}  // namespace

HRESULT VYXKzoViewActivationToolbox::SetActivationState(IUnknown* object, VYXKzoActivationMode mode,
                                                        VYXKzoActivationState state) {
  using enum VYXKzoActivationMode;
  using enum VYXKzoActivationState;

  VYX_REQUIRE_POINTER(object);
  const VYXIView_var view(object);
  VYX_REQUIRE_HANDLE(view);
  const VYXISketch_var sketch(view);
  VYX_REQUIRE_HANDLE(sketch);

  // In these two states deactivating does not close the sketch; the closing branch belongs to the
  // remaining states.
  if (state == Notifying || state == Silent) {
    if (mode == Activate && !sketch->IsInEdition()) {
      const VYXExecLogSuspension suspension;
      sketch->OpenEdition();
    }
    VYX_PROPAGATE(HandConverterOver(view));
  } else if (mode == Deactivate && sketch->IsInEdition()) {
    const VYXExecLogSuspension suspension;
    sketch->CloseEdition();
  }

  const VYXIDftViewMakeUp_var makeUp = MakeUpOf(view);
  if (!makeUp) return S_OK;
  if (state == Notifying) VYXKzoVisuEventsToolbox::DispatchModifyStatus(makeUp);
  if (view->GetViewType() == VYXDrwViewType::Background) {
    // Activating the background makes the other views unpickable, and leaving it makes them
    // pickable again.
    SetPickMode(view->GetSheet(), mode == Activate ? kPickBackground : kPickViews);
  }
  const VYXIRedrawEvent_var node(view);
  VYX_REQUIRE_HANDLE(node);
  node->Redraw();
  return S_OK;
}

HRESULT VYXKzoViewActivationToolbox::SetPickMode(IUnknown* sheet, const int& pickMode) {
  VYX_REQUIRE_POINTER(sheet);
  const VYXIDftSheetViews_var sheetViews(sheet);
  VYX_REQUIRE_HANDLE(sheetViews);
  VYXListValVYXBaseUnknown_var views;
  VYX_REQUIRE_OK(sheetViews->GetViews(views));

  const bool backgroundPickable = pickMode == kPickBackground;
  // kPickBackground gives true for the background and false for the rest, kPickNothing gives false
  // for both, and other modes give false and true.
  const bool othersPickable = pickMode != kPickBackground && pickMode != kPickNothing;
  for (const VYXBaseUnknown_var& view : views) VYX_PROPAGATE(SetViewPick(view, backgroundPickable, othersPickable));
  return S_OK;
}

HRESULT VYXKzoViewActivationToolbox::ForceVisuPick(const VYXBaseUnknown_var& object) {
  const VYXIVisProperties_var makeUp = RequireMakeUpProperties(object);
  // Nothing is stored here, so ResetVisuPick can bring the earlier state back.
  return makeUp ? DispatchPick(makeUp, PickValues(true)) : E_UNEXPECTED;
}

HRESULT VYXKzoViewActivationToolbox::ResetVisuPick(const VYXBaseUnknown_var& object) {
  const VYXIVisProperties_var makeUp = RequireMakeUpProperties(object);
  if (!makeUp) return E_UNEXPECTED;
  VYXVisPropertiesValues stored;
  // The make-up is also where SetViewPick stores the value for a view that has one, so this
  // restores what the last SetPickMode asked for.
  VYX_REQUIRE_OK(makeUp->GetProperties(stored, kPick));
  return DispatchPick(makeUp, stored);
}
