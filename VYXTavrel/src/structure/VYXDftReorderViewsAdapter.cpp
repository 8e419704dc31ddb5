/*
 * Lets the views of a sheet be reordered through the specification tree. ValidateObjectsOrder
 * tries a move without applying it, and ReorderObjects applies one only after that trial answers
 * S_OK. Both get the resulting order from ComputeNewViewOrder, and the sheet has the last word on
 * it.
 */
#include <VYXDftReorderViewsAdapter.h>
#include <VYXIDftSheetViews.h>
#include <VYXISheet.h>

#include "Reordering.h"

namespace {

HRESULT ListViews(const VYXIDftSheetViews_var& sheet, VYXListValVYXISpecObject_var& features) {
  VYX_REQUIRE_HANDLE(sheet);
  VYXListValVYXBaseUnknown_var views;
  VYX_REQUIRE_OK(sheet->GetViewsForReordering(views));
  features.AppendAll(views);
  return S_OK;
}

}  // namespace

HRESULT VYXDftReorderViewsAdapter::GetSpecsTreeOrderedChildren(VYXListValVYXISpecObject_var& children) {
  VYXListValVYXISpecObject_var views;
  VYX_PROPAGATE(ListViews(this, views));
  AppendReorderable(views, children);
  return S_OK;
}

HRESULT VYXDftReorderViewsAdapter::ValidateObjectsOrder(const VYXListValVYXISpecObject_var& moved,
                                                        const VYXBaseUnknown_var& target, unsigned char after) {
  VYX_REQUIRE_HANDLE(target);
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  if (const HRESULT valid = ValidateTarget(moved, target, this); valid != S_OK) return valid;

  VYXListValVYXISpecObject_var views;
  VYX_PROPAGATE(ListViews(this, views));
  VYX_REQUIRE(views.Size() >= 2);
  // A moved object outside the sheet's views would be added to the order by MoveAround, so it is
  // refused beforehand.
  if (!ContainsAll(views, moved)) return S_FALSE;

  VYXListValVYXISpecObject_var order;
  VYX_REQUIRE_OK(ComputeNewViewOrder(moved, target, after, order));
  const HRESULT valid = sheet->ValidateViewOrder(order);
  // An order that the sheet rejects with an error becomes S_FALSE, so callers see a refused move
  // and not a failed call.
  return SUCCEEDED(valid) ? valid : S_FALSE;
}

HRESULT VYXDftReorderViewsAdapter::ReorderObjects(const VYXListValVYXISpecObject_var& moved,
                                                  const VYXBaseUnknown_var& target, unsigned char after) {
  // S_FALSE is refused here as well, and reaches the caller as E_FAIL.
  VYX_REQUIRE_THAT(ValidateObjectsOrder(moved, target, after) == S_OK, "Objects are not valid for reordering", E_FAIL);
  VYXListValVYXISpecObject_var order;
  // The validation keeps its trial order to itself, so it is computed again.
  VYX_REQUIRE_OK(ComputeNewViewOrder(moved, target, after, order));
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  VYX_REQUIRE_OK(sheet->ReorderViews(order));
  return S_OK;
}

HRESULT VYXDftReorderViewsAdapter::ReorderViewsAndSections(const VYXListValVYXISpecObject_var& moved,
                                                           const VYXBaseUnknown_var& target, unsigned char after,
                                                           VYXListValVYXISpecObject_var& order) {
  VYX_REQUIRE_HANDLE(target);
  // The result replaces the whole list, so the caller must hand in an empty one. Neither the moved
  // objects nor the target are checked against the views here.
  VYX_REQUIRE(order.IsEmpty());
  VYXListValVYXISpecObject_var views;
  VYX_PROPAGATE(ListViews(this, views));
  VYX_REQUIRE(views.Size() >= 2);
  order = MoveAround(views, moved, target, after);
  return S_OK;
}
