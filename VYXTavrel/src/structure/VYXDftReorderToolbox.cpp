/*
 * Validates and applies new orders for the sheets of a drawing and the views of a sheet. Both are
 * stored as list attributes with a separate integer for the current entry, so a reordering
 * rewrites the list and then corrects that integer. Views have a parallel list of make-ups, which
 * must follow the same order. The rewriting runs inside a rollback scope that is committed only
 * once all the writes have succeeded.
 */
#include <VYXDftReorderToolbox.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXRollbackScope.h>

#include "Reordering.h"

namespace {

using Keys = VYXKeySetDraftCatalog;
using Features = VYXListValVYXISpecObject_var;

constexpr const char* kMissingAttribute = "This feature doesnt have the requested attribute";

bool IsPermutation(const Features& order, const Features& present) {
  // Equal sizes are needed as well, since ContainsAll ignores duplicates. For A and B present, the
  // order A, A has the right size but fails because B is missing.
  return order.Size() == present.Size() && ContainsAll(order, present);
}

/// S_FALSE when the list has that order already.
HRESULT RewriteList(VYXISpecAttrAccess& owner, VYXAttrKey list, const Features& order) {
  VYX_REQUIRE(owner.HasAttribute(list));
  VYX_REQUIRE(owner.GetListSize(list) == order.Size());
  HRESULT result = S_FALSE;
  for (int position = 1; position <= order.Size(); ++position) {
    VYX_REQUIRE_MSG(order[position], "Internal error", E_FAIL);
    // Entries already in place are not written. Going from A, B, C to B, A, C writes positions 1
    // and 2, and one write is enough to turn the result into S_OK.
    if (owner.GetSpecObject(list, position) == order[position]) continue;
    VYX_REQUIRE_MSG(SUCCEEDED(owner.SetSpecObject(list, order[position], position)), "Internal error", E_FAIL);
    result = S_OK;
  }
  return result;
}

/// Makes the index designate the entry where it now stands in the list.
HRESULT PointIndexAt(VYXISpecAttrAccess& owner, VYXAttrKey index, VYXAttrKey list, const VYXISpecObject_var& entry) {
  const int position = owner.LocateSpecObject(list, entry);
  VYX_REQUIRE_THAT(position != 0, "Internal error", E_FAIL);
  // This check doesn't stop the method; the outcome of SetInteger below decides.
  VYX_CHECK_THAT(owner.HasAttribute(index), kMissingAttribute);
  VYX_REQUIRE_THAT(SUCCEEDED(owner.SetInteger(index, position)), "Internal error", E_FAIL);
  return S_OK;
}

/// Puts each make-up at the place of its view; false unless they match one to one.
bool MatchMakeUps(const Features& makeUps, const Features& viewOrder, Features& order) {
  // Empty slots are laid out first so that make-ups can be placed in any sequence. The order must
  // come in empty, or the positions would not match those of the views.
  for (int i = 0; i < viewOrder.Size(); ++i) order.Append(nullptr);
  for (const VYXIDftViewMakeUp_var makeUp : makeUps) {
    VYXIView_var view;
    if (makeUp) makeUp->GetView(view);
    const int position = view ? viewOrder.Locate(view) : 0;
    // Position 0 stands for a make-up with no view or with a view outside the list; a filled slot
    // means two make-ups for one view. With views V2, V1, the make-up of V1 goes to slot 2 and
    // that of V2 to slot 1.
    VYX_REQUIRE_THAT(position != 0 && !order[position], "Internal error", false);
    order[position] = makeUp;
  }
  // A slot still null belongs to a view without a make-up.
  return VYX_CHECK_THAT(!order.Contains(nullptr), "Internal error");
}

HRESULT ComputeMakeUpOrder(const VYXISpecAttrAccess& sheet, const Features& viewOrder, Features& order) {
  VYX_REQUIRE(VYX_CHECK_THAT(sheet.HasAttribute(Keys::GetKeySheetViewMU()), kMissingAttribute));
  VYX_REQUIRE_MSG(MatchMakeUps(sheet.GetSpecObjects(Keys::GetKeySheetViewMU()), viewOrder, order), "Internal error",
                  E_FAIL);
  return S_OK;
}

}  // namespace

int VYXDftReorderToolbox::GetSortedSheetsList(VYXIDrawing* drawing, Features& sheets) {
  VYX_REQUIRE_POINTER(drawing, 0);
  sheets.RemoveAll();
  int designSheets = 0;
  for (const VYXISheet_var sheet : drawing->GetSheetList()) {
    VYX_REQUIRE_HANDLE(sheet, 0);
    bool detail = false;
    VYX_REQUIRE_OK(sheet->IsDetail(&detail), 0);
    // Design sheets go in after the earlier design sheets and details go at the end, each group
    // keeping its order. For A, detail X, B: A takes 1, X takes 2, then B is inserted at 2, which
    // gives A, B, X.
    sheets.InsertAt(detail ? sheets.Size() + 1 : ++designSheets, sheet);
  }

  const VYXISheet_var current = drawing->GetCurrentSheet();
  VYX_REQUIRE_HANDLE(current, 0);
  // The position returned is the one in the sorted list, which can differ from the index stored in
  // the drawing.
  const int position = sheets.Locate(current);
  VYX_CHECK_MSG(position != 0, "Internal error");
  return position;
}

HRESULT VYXDftReorderToolbox::ValidateSheetOrder(VYXIDrawing* drawing, const Features& order) {
  VYX_REQUIRE_POINTER(drawing);
  if (!IsPermutation(order, drawing->GetSheetList())) return E_FAIL;
  const auto isDesignSheet = [](const VYXISheet_var& sheet) {
    bool detail = false;
    // A sheet that is null or can't tell its kind is reported and treated as a design sheet.
    return !VYX_CHECK_MSG(sheet && SUCCEEDED(sheet->IsDetail(&detail)), "Internal error") || !detail;
  };
  // All design sheets must precede all details: A, B, X passes and A, X, B does not.
  return std::is_partitioned(order.begin(), order.end(), isDesignSheet) ? S_OK : E_FAIL;
}

HRESULT VYXDftReorderToolbox::ReorderSheets(VYXIDrawing* drawing, const Features& order) {
  VYX_REQUIRE_POINTER(drawing);
  VYX_REQUIRE_OK(ValidateSheetOrder(drawing, order));
  const VYXISpecAttrAccess_var attributes(drawing);
  VYX_REQUIRE_HANDLE(attributes);
  // Read before the list changes, because the drawing stores only a position. If B is current at 2
  // and the order becomes B, A, C, position 2 would name A; PointIndexAt looks B up again and
  // writes 1.
  const VYXISheet_var current = drawing->GetCurrentSheet();
  VYX_REQUIRE_HANDLE(current);

  VYXRollbackScope rollback;
  const VYXAttrKey sheets = Keys::GetKeyDrwDrawingSheetList();
  const HRESULT result = RewriteList(*attributes, sheets, order);
  VYX_REQUIRE_THAT(SUCCEEDED(result), "Internal error", result);
  if (result == S_OK) VYX_PROPAGATE(PointIndexAt(*attributes, Keys::GetKeyDrwDrawingCurrent_Sheet(), sheets, current));
  rollback.Commit();
  return result;
}

HRESULT VYXDftReorderToolbox::ValidateViewOrder(VYXISheet* sheet, const Features& order) {
  VYX_REQUIRE_POINTER(sheet);
  if (!IsPermutation(order, sheet->GetViewList())) return E_FAIL;
  // Positions 1 and 2 are read next. They are reserved for the main and the background view, so
  // only the views from 3 on can change places.
  VYX_REQUIRE(order.Size() >= 2);
  const VYXIView_var first(order[1]);
  const VYXIView_var second(order[2]);
  VYX_REQUIRE(first && second);
  return first->GetViewType() == VYXDrwViewType::Main && second->GetViewType() == VYXDrwViewType::Background ? S_OK
                                                                                                             : E_FAIL;
}

HRESULT VYXDftReorderToolbox::ReorderViews(VYXISheet* sheet, const Features& order) {
  VYX_REQUIRE_POINTER(sheet);
  VYX_REQUIRE_OK(ValidateViewOrder(sheet, order));
  const VYXISpecAttrAccess_var attributes(sheet);
  VYX_REQUIRE_POINTER(attributes);
  const VYXIView_var current = sheet->GetCurrentView();
  VYX_REQUIRE_HANDLE(current);
  Features makeUpOrder;
  // The make-up order is worked out before anything is written, so a mismatch with the views
  // leaves the sheet as it was.
  VYX_REQUIRE_OK(ComputeMakeUpOrder(*attributes, order, makeUpOrder));

  VYXRollbackScope rollback;
  const VYXAttrKey views = Keys::GetKeySheetViewList();
  const HRESULT result = RewriteList(*attributes, views, order);
  VYX_REQUIRE_MSG(SUCCEEDED(result), "Internal error", result);
  // Make-ups are realigned even when the views were already in order, but the returned code speaks
  // of the view list alone.
  VYX_REQUIRE_MSG(SUCCEEDED(RewriteList(*attributes, Keys::GetKeySheetViewMU(), makeUpOrder)), "Internal error",
                  E_FAIL);
  if (result == S_OK) VYX_PROPAGATE(PointIndexAt(*attributes, Keys::GetKeySheetCurrent_View(), views, current));
  rollback.Commit();
  return result;
}
