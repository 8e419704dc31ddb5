#pragma once

#include <VYXIDrawing.h>

/// Checks and applies a new order of a drawing's sheets or of a sheet's views. The current sheet or view stays the
/// same. It tells nobody: VYXIDrawing and VYXISheet do.
class VYX_TAVREL_EXPORT VYXDftReorderToolbox {
 public:
  /// Replaces the list by the design sheets, then the detail sheets. Gives the current sheet's position in it, or 0.
  static int GetSortedSheetsList(VYXIDrawing* drawing, VYXListValVYXISpecObject_var& sheets);

  /// S_OK for a permutation of the sheets that has the design sheets first, otherwise E_FAIL.
  static HRESULT ValidateSheetOrder(VYXIDrawing* drawing, const VYXListValVYXISpecObject_var& order);
  /// S_FALSE when that is the order already.
  static HRESULT ReorderSheets(VYXIDrawing* drawing, const VYXListValVYXISpecObject_var& order);

  /// S_OK for a permutation of the views that starts with the main and background views, otherwise E_FAIL.
  static HRESULT ValidateViewOrder(VYXISheet* sheet, const VYXListValVYXISpecObject_var& order);
  /// The make-ups follow their views. S_FALSE when that is the order already; a failure changes nothing.
  static HRESULT ReorderViews(VYXISheet* sheet, const VYXListValVYXISpecObject_var& order);
};
