/*
 * Gives a drawing its sheets, texts and children on top of the feature's attributes. The sheets
 * are a list attribute counted from 1, and the current sheet is only a position in it, so whatever
 * changes the list must also correct that position. Removal is the longest path: Remove checks
 * that the child may go, RemoveVisibleSheet moves the current sheet out of the way, and
 * DispatchAndRemove tells the listeners before the base class removes the child.
 */
#include <VYXDftReorderToolbox.h>
#include <VYXDrawingAdapter.h>
#include <VYXIDftFormat.h>
#include <VYXIPatternMappingTable.h>
#include <VYXISheetPageManager.h>
#include <VYXIWyvSheetsContainer.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoPrivateSpecToolbox.h>
#include <VYXSpecObjServices.h>
#include <VYXWyvPrivateSheetServices.h>

namespace {

using Keys = VYXKeySetDraftCatalog;

VYXTrace trace("DI_DRWADAPT", "VYXDrawingAdapter");

bool IsHiddenSheet(const VYXBaseUnknown_var& child) {
  bool hidden = false;
  VYXWyvPrivateSheetServices::IsAHiddenSheet(child, hidden);
  return hidden;
}

}  // namespace

// Sheets.

VYXListValVYXISpecObject_var VYXDrawingAdapter::GetSheetList() const {
  return VYXISpecAttrAccess_var(this)->GetSpecObjects(Keys::GetKeyDrwDrawingSheetList());
}

int VYXDrawingAdapter::GetIndexFromSheet(VYXISheet* sheet) const {
  // Positions start at 1, so 0 is free to mean that there is no such sheet.
  if (sheet == nullptr) return 0;
  return VYXISpecAttrAccess_var(this)->LocateSpecObject(Keys::GetKeyDrwDrawingSheetList(), sheet);
}

VYXISheet_var VYXDrawingAdapter::GetCurrentSheet() const {
  const VYXISpecAttrAccess_var attributes(this);
  const int index = attributes->GetInteger(Keys::GetKeyDrwDrawingCurrent_Sheet());
  // A stored index below 1 means that no sheet is current, as after the removal of an only sheet.
  if (index < 1) return nullptr;
  return attributes->GetSpecObject(Keys::GetKeyDrwDrawingSheetList(), index);
}

// Nothing is returned, so a caller that needs to know about a failure has to use
// SetCurrentSheetImpl.
void VYXDrawingAdapter::SetCurrentSheet(VYXISheet_var sheet) { VYX_CHECK_OK(SetCurrentSheetImpl(sheet)); }

HRESULT VYXDrawingAdapter::SetCurrentSheetImpl(const VYXISheet_var& sheet) {
  // S_FALSE, for a sheet that is current already, passes as a success, so DoSetCurrentSheet runs
  // in that case too.
  VYX_REQUIRE_OK(SetAsCurrentSheetForDrawing(sheet), E_FAIL);
  VYX_REQUIRE_OK(DoSetCurrentSheet(sheet), E_FAIL);
  return S_OK;
}

HRESULT VYXDrawingAdapter::SetAsCurrentSheetForDrawing(const VYXISheet_var& sheet) {
  VYX_TRACE_SCOPE(trace, "[ADPT] VYXDrawingAdapter::SetAsCurrentSheetForDrawing.");
  VYX_REQUIRE_HANDLE(VYXISpecObject_var(sheet));
  if (sheet == GetCurrentSheet()) {
    VYX_TRACE_LINE(trace, "%s[ADPT] Sheet already current.");
    return S_FALSE;
  }

  const VYXISpecAttrAccess_var attributes(this);
  const VYXAttrKey sheets = Keys::GetKeyDrwDrawingSheetList();
  for (int index = 1; index <= attributes->GetListSize(sheets); ++index) {
    const VYXISpecObject_var entry = attributes->GetSpecObject(sheets, index);
    // A null entry is reported and passed over, and the search goes on; its position still counts.
    // A sheet that is not in the list ends in E_FAIL.
    if (VYX_CHECK_THAT(entry, "Corrupted model.") && entry == sheet) {
      return attributes->SetInteger(Keys::GetKeyDrwDrawingCurrent_Sheet(), index);
    }
  }
  return E_FAIL;
}

HRESULT VYXDrawingAdapter::ValidateSheetOrder(const VYXListValVYXISpecObject_var& order) {
  const VYXIDrawing_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing);
  return VYXDftReorderToolbox::ValidateSheetOrder(drawing, order);
}

HRESULT VYXDrawingAdapter::ReorderSheets(const VYXListValVYXISpecObject_var& order) {
  const VYXIDrawing_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing);
  VYX_PROPAGATE(VYXDftReorderToolbox::ValidateSheetOrder(drawing, order));
  const HRESULT moved = VYXDftReorderToolbox::ReorderSheets(drawing, order);
  VYX_REQUIRE_OK(moved);
  // When nothing has moved, the observers are not told and the pages stay as they are.
  if (moved == S_FALSE) return S_OK;

  const VYXIWyvSheetsContainerModification_var observers(this);
  VYX_REQUIRE_HANDLE(observers);
  // The new order is already committed at this point. A failure from here on is returned, but
  // nothing in this method puts the former order back.
  VYX_REQUIRE_OK(observers->NotifySheetsReordered());

  const VYXISheetPageManager_var pages(this);
  VYX_REQUIRE_HANDLE(pages);
  VYX_REQUIRE_OK(pages->UpdatePages(drawing));
  return S_OK;
}

// Texts.

VYXUnicodeString VYXDrawingAdapter::GetComment() const {
  return VYXISpecAttrAccess_var(this)->GetString(Keys::GetKeyDrwDrawingComment());
}

VYXUnicodeString VYXDrawingAdapter::GetResponsible() const {
  return VYXISpecAttrAccess_var(this)->GetString(Keys::GetKeyDrwDrawingResponsible());
}

void VYXDrawingAdapter::SetComment(const VYXUnicodeString& comment) {
  VYXISpecAttrAccess_var(this)->SetString(Keys::GetKeyDrwDrawingComment(), comment);
}

void VYXDrawingAdapter::SetResponsible(const VYXUnicodeString& responsible) {
  VYXISpecAttrAccess_var(this)->SetString(Keys::GetKeyDrwDrawingResponsible(), responsible);
}

// Children.

void VYXDrawingAdapter::Append(const VYXISpecObject_var& child) {
  const VYXISpecObject_var drawing(this);
  // The list is requested through EnsureAttribute on each call, so appending doesn't rely on an
  // earlier step having prepared it.
  drawing->SetSpecObject(drawing->EnsureAttribute("_FtrList", VYXAttrKind::List, VYXAttrKind::Component), child);
}

void VYXDrawingAdapter::GetDirectChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) {
  VYXKzoPrivateSpecToolbox::ListComponents(this, interfaceName, children);
}

void VYXDrawingAdapter::GetAllChildren(const char* interfaceName, VYXListValVYXISpecObject_var& children) {
  VYX_REQUIRE_POINTER(interfaceName, void());
  // The walk starts at the drawing itself, so the drawing is among the results if it answers to
  // the interface.
  SpecObjectIteration(this, interfaceName, children);
}

void VYXDrawingAdapter::SpecObjectIteration(const VYXISpecObject_var& feature, const IID& iid,
                                            VYXListValVYXISpecObject_var& found) {
  VYX_REQUIRE_HANDLE(feature, void());
  // A feature is added before its components are visited, so parents precede their children in the
  // result.
  if (VYXAnswers(feature, iid)) found.Append(feature);

  for (const VYXAttrKey key : feature->ListAttrKeys()) {
    // What an instance only reads through belongs to its reference.
    if (!key->HoldsComponents() || !feature->IsLocallyValuated(key)) continue;
    for (const VYXISpecObject_var& child : feature->GetSpecObjects(key)) {
      // Skipping a format or a child that is not iterable also skips everything below it, even
      // features that answer to the interface.
      if (!VYXAnswers(child, IID_VYXIDftFormat) && IsIterable(child) == 1) SpecObjectIteration(child, iid, found);
    }
  }
}

// Removal.

int VYXDrawingAdapter::CanRemove(const VYXBaseUnknown_var& child) {
  VYX_REQUIRE_HANDLE(child, 0);
  // Starting from 0 makes a check that fails early count as a refusal.
  int canRemove = 0;
  // The removal is treated as one of several, so other sheets that are about to go are not counted
  // as remaining.
  VYX_CHECK_THAT(SUCCEEDED(CheckDrawingChildCanBeRemoved(child, canRemove, true)),
                 "CanRemove: Error during checking a child removal.");
  return canRemove;
}

HRESULT VYXDrawingAdapter::CheckDrawingChildCanBeRemoved(const VYXBaseUnknown_var& child, int& canRemove,
                                                         bool multiRemoval) {
  VYX_TRACE_SCOPE(trace, "[ADPT] VYXDrawingAdapter::CheckDrawingChildCanBeRemoved ",
                  "GetImpl= %#x iChild= %#x IsMultiremoveContext= %d\n", GetImpl(), child, multiRemoval);
  VYX_REQUIRE_HANDLE(child);
  // Removal is allowed unless a rule below forbids it: a mapping table must not be in use, and a
  // visible sheet must pass CanRemoveSheet. Hidden sheets and other children meet no further
  // condition.
  canRemove = 1;
  if (const VYXIPatternMappingTable_var table(child); table) {
    int users = 0;
    if (table->IsInUse(users) == S_OK) canRemove = 0;
  } else if (const VYXISheet_var sheet(child); sheet && !IsHiddenSheet(child)) {
    VYX_REQUIRE_THAT(SUCCEEDED(CanRemoveSheet(sheet, canRemove, multiRemoval)),
                     "Unable to check whether a Sheet can be removed or not.", E_FAIL);
  }
  return S_OK;
}

HRESULT VYXDrawingAdapter::CanRemoveSheet(VYXISheet* sheet, int& canRemove, bool multiRemoval) {
  VYX_REQUIRE_POINTER(sheet);
  // Set to a refusal first, so that an error on the way out never reads as permission.
  canRemove = 0;
  const VYXListValVYXISpecObject_var sheets = GetSheetList();
  const bool mayLoseLastSheet = CanBeRemoved() != 0;
  VYX_REQUIRE_THAT(!sheets.IsEmpty() || mayLoseLastSheet,
                   "Illegal call to CanRemove. Trying to remove a Sheet from a drawing which doesnt have any Sheets.",
                   E_FAIL);

  const auto goesToo = [&](const VYXISpecObject_var& other) {
    // The sheet in question is left out of the count, as its own departure is accounted for by the
    // subtraction below.
    return VYX_CHECK_THAT(other, "Null sheet detected.") && other != sheet && VYXSpecObjServices::WillBeRemoved(other);
  };
  const auto othersGoing = multiRemoval ? std::ranges::count_if(sheets, goesToo) : 0;
  // With three sheets, two others remain besides this one. If one of them is going, 1 < 2 and the
  // removal is allowed; if both are going, 2 < 2 fails and it is refused.
  const bool anotherStays = othersGoing < sheets.Size() - 1;
  // The exception for a drawing that may lose its last sheet applies only when the list holds
  // exactly one.
  canRemove = anotherStays || (sheets.Size() == 1 && mayLoseLastSheet);
  return S_OK;
}

void VYXDrawingAdapter::RemoveSheet(VYXISheet_var sheet) {
  VYX_TRACE_SCOPE(trace, "[ADPT] Warning: call to RemoveSheet.");
  Remove(sheet, 0);
}

void VYXDrawingAdapter::RemoveChild(const VYXISpecObject_var& child) {
  if (child) Remove(child, 0);
}

void VYXDrawingAdapter::Remove(const VYXBaseUnknown_var& child, int onClose) {
  VYX_TRACE_SCOPE(trace, "[ADPT] VYXDrawingAdapter::Remove ", "GetImpl= %#x iChild= %#x\n", GetImpl(), child);
  VYX_REQUIRE_HANDLE(child, void());
  // On closing, the question is not even asked, since the checks and the choice of a new current
  // sheet are skipped then anyway.
  const bool hidden = !onClose && IsHiddenSheet(child);
  const VYXISpecObject_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing, void());
  // These cases go straight to the base class: no check, no notice to listeners and no change to
  // the current sheet index.
  if (hidden || SUCCEEDED(VYXSpecIsAStartUp(drawing))) {
    VYX_TRACE_LINE(trace, "%s[ADPT] This drawing is a startup?\?!!\n");
    VYXSpecObjectExt::Remove(child, onClose);
    return;
  }

  if (!onClose) {
    int canRemove = 0;
    // Only this child is going, so the other sheets all count as staying, even those marked for
    // removal.
    VYX_REQUIRE_THAT(SUCCEEDED(CheckDrawingChildCanBeRemoved(child, canRemove, false)),
                     "Unable to check whether a child can be removed. Aborting", void());
    if (!canRemove) {
      VYX_TRACE_LINE(trace, "%s[ADPT] WARNING WARNING WARNING Child SHALL *NOT* be removed\n");
      // The refusal shows only in the trace. A caller that must know the outcome has to ask
      // CanRemove or look at the sheets afterwards.
      return;
    }
  }
  VYX_TRACE_LINE(trace, "%s[ADPT] Child can be removed\n");

  // Only a sheet removed while the drawing lives on needs a successor as current sheet; other
  // children, and all children on closing, skip that step.
  if (const VYXISheet_var sheet(child); sheet && !onClose) {
    RemoveVisibleSheet(sheet);
  } else {
    DispatchAndRemove(child, onClose);
  }
}

void VYXDrawingAdapter::RemoveVisibleSheet(const VYXISheet_var& sheet) {
  const int removedIndex = GetIndexFromSheet(sheet);
  VYX_REQUIRE_INT(removedIndex, void());
  VYX_TRACE_LINE(trace, "%s[ADPT] Index of Sheet to Remove: %d\n", removedIndex);
  VYXISheet_var current = GetCurrentSheet();
  VYX_REQUIRE_HANDLE(current, void());
  VYX_REQUIRE_INT(GetIndexFromSheet(current), void());
  VYX_TRACE_LINE(trace, "%s[ADPT] Index of current Sheet before Remove: %d\n", GetIndexFromSheet(current));
  // On return, current holds the sheet that is to be current after the removal: a neighbour if the
  // removed sheet was current, otherwise the same one as before.
  VYX_REQUIRE_THAT(SUCCEEDED(SetNewCurrentSheetForRemoval(sheet, current)),
                   "Unable to activate the next current sheet.", void());

  const VYXISpecAttrAccess_var attributes(this);
  const VYXAttrKey currentSheet = Keys::GetKeyDrwDrawingCurrent_Sheet();
  if (!BypassCurrentSheetIndexUpdate()) {
    const int index = GetIndexFromSheet(current);
    // The two positions can coincide only for an only sheet, which has no neighbour to take over.
    // That is accepted just when the drawing can itself be removed.
    VYX_REQUIRE_THAT(index != removedIndex || CanBeRemoved(),
                     "The index of the current sheet after Remove cant be the index of the sheet to remove.", void());
    if (index < removedIndex) {
      VYX_TRACE_LINE(trace, "%s[ADPT] The current sheet index will not change.\n");
    } else {
      VYX_TRACE_LINE(trace, "%s[ADPT] Updating the current sheet index (BEFORE effective Remove) to: %d\n", index - 1);
      // Sheets behind the removed one move up by one. With A, B, C and B removed while current, C
      // takes over at 3 and the index is set to 2. Until B has left the list, that position still
      // names B, so the current sheet must not be read from the index in between.
      attributes->SetInteger(currentSheet, index - 1);
    }
  }

  // The successor is held in its own handle across this call, because positions change under it.
  DispatchAndRemove(sheet, 0);

  // Looked up afresh in the shortened list: C is now found at 2, which agrees with the value
  // written beforehand. This write also happens when BypassCurrentSheetIndexUpdate has suppressed
  // the earlier one. An only sheet is no longer found, which leaves 0 for no current sheet.
  const int index = GetIndexFromSheet(current);
  VYX_TRACE_LINE(trace, "%s[ADPT] Updating the current sheet index (AFTER effective Remove) to %d\n", index);
  attributes->SetInteger(currentSheet, index);
  DoAfterCurrentSheetUpdate();
}

HRESULT VYXDrawingAdapter::SetNewCurrentSheetForRemoval(const VYXISheet_var& sheet, VYXISheet_var& newCurrent) {
  VYX_TRACE_SCOPE(trace, "[ADPT] VYXDrawingAdapter::SetNewCurrentSheetForRemoval", "Sheet to Remove: %#x\n", sheet);
  VYX_REQUIRE_HANDLE(sheet);
  const VYXListValVYXISpecObject_var sheets = GetSheetList();
  const int index = sheets.Locate(sheet);
  VYX_REQUIRE_INT(index);
  // The output is set before the comparison, so the caller gets the current sheet even when
  // nothing has to change.
  newCurrent = GetCurrentSheet();
  VYX_REQUIRE_HANDLE(newCurrent);
  if (newCurrent != sheet) {
    VYX_TRACE_LINE(trace, "%s[ADPT] The current sheet remains current (index is %d)\n", sheets.Locate(newCurrent));
    // Still a success code, which the caller accepts like S_OK.
    return S_FALSE;
  }

  // An only sheet has no neighbour, and stays current until it is gone.
  const int newIndex = index < sheets.Size() ? index + 1 : std::max(index - 1, 1);
  VYX_TRACE_LINE(trace, "%s[ADPT] Trying to set the new current sheet (index is %d)\n", newIndex);
  // The next sheet takes over, or the previous one when the last is removed: of three sheets, 1
  // and 3 both hand over to 2. For an only sheet the index is max(0, 1) = 1, the sheet itself.
  newCurrent = sheets[newIndex];
  VYX_REQUIRE_THAT(SUCCEEDED(SetCurrentSheetImpl(newCurrent)), "Unable to set a new current sheet in the drawing.",
                   E_FAIL);
  return S_OK;
}

void VYXDrawingAdapter::DispatchAndRemove(const VYXBaseUnknown_var& child, int onClose) {
  if (const VYXISheet_var sheet(child); sheet) {
    VYX_TRACE_LINE(trace, "%s[ADPT] Dispatching sheet delete.\n");
    // Listeners are told while the sheet is still in the drawing, so they can still read it there.
    DoDispatchSheetDelete(sheet, onClose);
  }
  // The base method is named explicitly; an unqualified call would enter this class's Remove
  // again.
  VYXSpecObjectExt::Remove(child, onClose);
}

// Withdrawn and refused operations.

VYXUnicodeString VYXDrawingAdapter::GetFirstFreeViewIdent() const {
  // Reports the call and then returns an empty string, so a caller must not take the result for a
  // usable name.
  VYX_FAIL("GetFirstFreeViewIdent: this method is drafting and 2dl deprecated.");
  return {};
}

bool VYXDrawingAdapter::ExistingViewName(VYXIView_var, VYXUnicodeString) const {
  VYX_FAIL("ExistingViewName: this method is drafting and 2dl deprecated.");
  return false;
}

// Children can't be placed or found by position. From here on each method only reports the call
// and returns null or 0 where a value is due; Append is the way to add a child.
void VYXDrawingAdapter::Prepend(const VYXISpecObject_var&) { VYX_FAIL("Invalid call to VYXDrawingAdapter::Prepend\n"); }

void VYXDrawingAdapter::AddChild(const VYXISpecObject_var&, int) {
  VYX_FAIL("Invalid call to VYXDrawingAdapter::AddChild\n");
}

int VYXDrawingAdapter::GetPosition(const VYXISpecObject_var&) {
  VYX_FAIL("Invalid call to VYXDrawingAdapter::GetPosition\n");
  return 0;
}

void VYXDrawingAdapter::ChangePosition(const VYXISpecObject_var&, int) {
  VYX_FAIL("Invalid call to VYXDrawingAdapter::ChangePosition\n");
}

VYXISpecObject_var VYXDrawingAdapter::GetChildAtPosition(int) {
  VYX_FAIL("Invalid call to VYXDrawingAdapter::GetChildAtPosition\n");
  return nullptr;
}

int VYXDrawingAdapter::GetNumberOfChildren() {
  VYX_FAIL("Invalid call to VYXDrawingAdapter::GetNumberOfChildren\n");
  return 0;
}
