#include <VYXDftReorderToolbox.h>

#include "Reordering.h"

/// Moves the sheets of a drawing in the order in which the specification tree shows them. It serves design sheets and
/// detail sheets alike.
class VYXEDrawingReorderSheets final : public VYXBaseUnknown {
  VYX_CLASS(VYXEDrawingReorderSheets, VYXBaseUnknown)
 public:
  HRESULT ValidateObjectsOrder(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                               unsigned char after);
  HRESULT ReorderObjects(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                         unsigned char after);
  HRESULT GetSpecsTreeOrderedChildren(VYXListValVYXISpecObject_var& children);

 private:
  HRESULT ComputeOrder(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target, unsigned char after,
                       VYXListValVYXISpecObject_var& order);
};

VYX_CODE_EXTENSION(VYXEDrawingReorderSheets, "DrwDrawing", "Layout2DL");
VYX_BIND_TIE(VYXIDftReorderDesignSheets, VYXEDrawingReorderSheets);
VYX_BIND_TIE(VYXIDftReorderDetailSheets, VYXEDrawingReorderSheets);

HRESULT VYXEDrawingReorderSheets::ComputeOrder(const VYXListValVYXISpecObject_var& moved,
                                               const VYXBaseUnknown_var& target, unsigned char after,
                                               VYXListValVYXISpecObject_var& order) {
  VYXListValVYXISpecObject_var sheets;
  VYX_REQUIRE(VYXDftReorderToolbox::GetSortedSheetsList(VYXIDrawing_var(this), sheets) != 0);
  VYX_REQUIRE(sheets.Size() >= 2);
  order = MoveAround(sheets, moved, target, after);
  return S_OK;
}

HRESULT VYXEDrawingReorderSheets::ValidateObjectsOrder(const VYXListValVYXISpecObject_var& moved,
                                                       const VYXBaseUnknown_var& target, unsigned char after) {
  VYX_REQUIRE_HANDLE(target);
  const VYXIDrawing_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing);
  if (const HRESULT valid = ValidateTarget(moved, target, this); valid != S_OK) return valid;

  const VYXListValVYXISpecObject_var sheets = drawing->GetSheetList();
  VYX_REQUIRE(sheets.Size() >= 2);
  if (!ContainsAll(sheets, moved)) return S_FALSE;

  VYXListValVYXISpecObject_var order;
  VYX_REQUIRE_OK(ComputeOrder(moved, target, after, order));
  return SUCCEEDED(drawing->ValidateSheetOrder(order)) ? S_OK : E_UNEXPECTED;
}

HRESULT VYXEDrawingReorderSheets::ReorderObjects(const VYXListValVYXISpecObject_var& moved,
                                                 const VYXBaseUnknown_var& target, unsigned char after) {
  VYX_REQUIRE_THAT(ValidateObjectsOrder(moved, target, after) == S_OK, "Objects are not valid for reordering", E_FAIL);
  VYXListValVYXISpecObject_var order;
  VYX_REQUIRE_OK(ComputeOrder(moved, target, after, order));
  VYX_REQUIRE_OK(VYXIDrawing_var(this)->ReorderSheets(order));
  return S_OK;
}

HRESULT VYXEDrawingReorderSheets::GetSpecsTreeOrderedChildren(VYXListValVYXISpecObject_var& children) {
  const VYXIDrawing_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing);
  VYXListValVYXISpecObject_var sheets;
  VYXDftReorderToolbox::GetSortedSheetsList(drawing, sheets);
  AppendReorderable(sheets, children);
  return S_OK;
}
