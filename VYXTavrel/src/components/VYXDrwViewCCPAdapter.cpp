/*
 * Puts a pasted view in order once its copy exists. AdjustForPaste drives the helpers, and the
 * target decides how far it goes: away from a sheet only the callouts are adjusted, while on a
 * sheet the content is connected to the visualisation, the name is made distinct within the
 * drawing, the make-up joins the sheet and the annotations are checked. The hooks for specific
 * data run after the content is connected and before the name is treated; EndOfAdjustForPaste
 * closes both paths.
 */
#include <VYXDrwViewCCPAdapter.h>
#include <VYXI2DDitto.h>
#include <VYXI2DWFGeometry.h>
#include <VYXIDescendants.h>
#include <VYXIDrawing.h>
#include <VYXIHuxRelation.h>
#include <VYXIView.h>
#include <VYXJovProtectedServices.h>
#include <VYXSystem.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "views/MakeUps.h"
#include "views/PictureList.h"
#include "views/ViewNames.h"

VYX_IMPLEMENTATION(VYXDrwViewCCPAdapter);

namespace {

/// The main and the background view of every sheet have the same names.
bool IsRenamable(const VYXIView& view) {
  return view.GetViewType() != VYXDrwViewType::Background && view.GetViewType() != VYXDrwViewType::Main;
}

bool HasViewName(const VYXIViewNameOwner_var& view) { return view && view->GetViewName(); }

/// Empty, or a number of zero or more in square brackets.
bool IsAutomaticSuffix(const VYXUnicodeString& suffix) {
  if (suffix.IsEmpty()) return true;
  if (!suffix.Utf8().starts_with('[') || !suffix.Utf8().ends_with(']')) return false;
  // For "[12]" the length of 4 gives SubString(1, 2), the text between the brackets. Text that is
  // no integer becomes -1 and is refused like a negative number, so "[a]" counts as a suffix that
  // a user chose.
  return suffix.SubString(1, suffix.GetLengthInChar() - 2).ToInteger().value_or(-1) >= 0;
}

// Covers all sheets of the drawing, so a pasted view is also compared with views on other sheets.
// Null handles are reported and skipped.
VYXList<VYXIView_var> ListRenamableViews(const VYXIDrawing& drawing) {
  VYXList<VYXIView_var> views;
  for (const VYXISheet_var sheet : drawing.GetSheetList()) {
    if (!VYX_CHECK_HANDLE(sheet)) continue;
    for (const VYXIView_var view : sheet->GetViewList()) {
      if (VYX_CHECK_HANDLE(view) && IsRenamable(*view)) views.Append(view);
    }
  }
  return views;
}

HRESULT SetPastedViewSuffix(const VYXIView& view, const VYXUnicodeString& text) {
  const VYXIViewName_var name = view.GetViewName();
  VYX_REQUIRE_HANDLE(name);
  const VYXIHuxParm_var suffix(name->GetPart("Suffix"));
  VYX_REQUIRE_HANDLE(suffix);
  VYX_REQUIRE_OK(suffix->Valuate(text));
  return S_OK;
}

/// A pasted view whose automatic suffix another view of the same prefix and ident has takes the first of [2], [3]
/// and so on that none of them has. A suffix that a user chose is never replaced.
HRESULT RenamePastedView(const VYXIDrawing& drawing, const VYXIView_var& view) {
  VYX_REQUIRE_POINTER(view);
  if (!IsRenamable(*view) || !HasViewName(view)) return S_OK;
  ViewNameValues name;
  VYX_REQUIRE_OK(name.ReadFrom(view));
  if (!IsAutomaticSuffix(name.suffix)) return S_OK;

  VYXList<VYXUnicodeString> inUse;
  for (const VYXIView_var& other : ListRenamableViews(drawing)) {
    ViewNameValues otherName;
    // Without the first test a view that is already listed would find its own suffix in use and be
    // renamed for no reason. A view whose name cannot be read is reported and does not count.
    if (other == view || !HasViewName(other) || !VYX_CHECK_OK(otherName.ReadFrom(other))) continue;
    if (otherName.prefix == name.prefix && otherName.ident == name.ident && IsAutomaticSuffix(otherName.suffix)) {
      inUse.Append(otherName.suffix);
    }
  }
  // A suffix that is still free stays as it is, so a view pasted with "[5]" keeps it unless a
  // namesake has "[5]" too.
  if (!inUse.Contains(name.suffix)) return S_OK;

  // The n suffixes in use leave one of the n + 1 candidates free.
  const auto candidate = [](int k) { return VYXUnicodeString(VYXFormatText("[%d]", k)); };
  // With "", "[2]" and "[4]" in use and "" pasted, k passes 2 and stops at 3. The three entries
  // bound k at 5, so the loop ends even if 2, 3 and 4 are all taken.
  int k = 2;
  while (k < inUse.Size() + 2 && inUse.Contains(candidate(k))) ++k;
  VYX_REQUIRE_OK(SetPastedViewSuffix(*view, candidate(k)));
  return S_OK;
}

// Callouts that are drawing elements are adjusted with the view as their target; the modify event
// goes out for the others as well.
void AdjustCallouts(const VYXIView_var& view) {
  VYXISpecObject_var feature(view);
  for (const VYXIDrwCallout_var callout : view->GetCallouts()) {
    if (!callout) continue;
    if (const VYXIDrwElement_var element{callout}) element->AdjustForPaste(feature);
    VYXWyvVisuEventsToolbox::DispatchModify(callout, CLSID_VYXBaseUnknown);
  }
}

/// A background view can be picked only while the sheet is worked on through one.
void SetBackgroundPick(const VYXIVisProperties_var& makeUp, VYXISheet& sheet) {
  if (!makeUp) return;
  const VYXIView_var current = sheet.GetCurrentView();
  const bool pickable = current && current->GetViewType() == VYXDrwViewType::Background;
  VYXVisPropertiesValues values;
  values.SetPickAttr(pickable ? VYXPickAttribut::Pickable : VYXPickAttribut::NotPickable);
  // Only the pick attribute was set in `values`, and VYXVPPick names it as the one to write.
  makeUp->SetProperties(values, VYXVisPropertyType::VYXVPPick);
}

// Collects the geometry and dittos below the view, the features of its picture list and its
// embedded elements, then connects them in one pass. A view that lacks one of the queried
// interfaces merely contributes less.
void ConnectContent(const VYXIView_var& view) {
  VYXListValVYXISpecObject_var content;
  if (const VYXIDescendants_var descendants{view}) {
    descendants->GetAllChildren(IID_VYXI2DWFGeometry, content);
    descendants->GetAllChildren(IID_VYXI2DDitto, content);
  }
  if (const VYXISpecObject_var feature{view}) {
    content.AppendAll(feature->GetSpecObjects(feature->GetAttrKey(kPictureList)));
  }
  content.AppendAll(view->GetEmbeddedElements());
  for (const VYXISpecObject_var& element : content) VYXWyvVisuEventsToolbox::Connect(view, element);
}

void RestoreNameFormula(const VYXIView& view) {
  const VYXIViewName_var name = view.GetViewName();
  // A view without a name gives a null formula, and the restore is then skipped without a report.
  const VYXIHuxRelationExp_var formula(name ? name->GetPart("Formula") : nullptr);
  if (const VYXIParmRestore_var restorable{formula}) restorable->Restore();
}

void CheckAnnotations(const VYXIDrwDressUp_var& dressUp) {
  if (!dressUp) return;
  VYXJovProtectedServices::VYXDoVisuConnections(dressUp);
  VYXListValVYXISpecObject_var annotations;
  dressUp->ListComponents(IID_VYXISpecObject, annotations);
  for (VYXISpecObject_var& annotation : annotations) {
    // The check is found by name in another library at run time. Being static, the lookup happens
    // once and its result is kept, a null one included: each annotation is then reported and
    // skipped.
    static const auto check = reinterpret_cast<HRESULT (*)(VYXISpecObject_var*, int)>(
        VYXGetFunctionAddress("VYXAnnotationDftIntegration", "VYXDrwAnnDynServices_AfterCCPCheck"));
    if (!VYX_CHECK_THAT(check, "Internal error") || SUCCEEDED(check(&annotation, 0))) continue;
    // Reached only by an annotation that the check refused; one that passed is left as it is.
    annotation->Update();
    VYXJovProtectedServices::VYXDoVisuConnections(annotation);
  }
}

}  // namespace

void VYXDrwViewCCPAdapter::AdjustForPaste(VYXISpecObject_var& target) {
  const VYXIView_var view(this);
  VYX_REQUIRE_HANDLE(view, void());
  const VYXISheet_var sheet(target);
  // Without a sheet there is no current view to consult, no drawing to compare names in and no
  // list of views to join, so the rest does not apply.
  if (!sheet) {
    AdjustCallouts(view);
    return EndOfAdjustForPaste();
  }

  const VYXIDftViewMakeUp_var makeUp = MakeUpOf(view);
  if (view->GetViewType() == VYXDrwViewType::Background) SetBackgroundPick(makeUp, *sheet);
  ConnectContent(view);
  AdjustSpecificDataForPaste(target);
  // A failed check of the specific data is reported but does not stop the paste.
  VYX_CHECK_MSG(SUCCEEDED(CheckSpecificDataForPaste(target)), "Internal error");

  RestoreNameFormula(*view);
  if (IsRenamable(*view)) {
    const VYXIDrawing_var drawing(target->GetFather());
    VYX_REQUIRE_HANDLE(drawing, void());
    // The answer is not read: a view that could not be renamed keeps its suffix and still joins
    // the sheet.
    RenamePastedView(*drawing, view);
  }
  if (makeUp) sheet->AddView(makeUp, true);
  CheckAnnotations(view->GetDressUp());
  EndOfAdjustForPaste();
  // The view's own connections are made last, after its make-up is on the sheet and the closing
  // hook has run.
  VYXJovProtectedServices::VYXDoVisuConnections(view);
}
