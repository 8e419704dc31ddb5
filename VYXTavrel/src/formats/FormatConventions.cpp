/*
 * Handles the two ways of storing a format's sizes and the passage between them. StoresUpright
 * tells which way a format uses, TurnCopiedSizes compares two formats with it and swaps if they
 * differ, and ConvertSheetFormats applies a conversion to the sheets of a whole drawing.
 */
#include "FormatConventions.h"

#include <VYXDftStandardToolbox.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDrawing.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXRollbackScope.h>

HRESULT SwapFormatSizes(VYXIKzoPrivateDrwFormat& format) {
  double width = 0;
  double height = 0;
  VYX_PROPAGATE(format.GetFormatWidth(width));
  VYX_PROPAGATE(format.GetFormatHeight(height));
  // If the second write fails, the early return destroys the scope without a commit, which undoes
  // the first write.
  VYXRollbackScope rollback;
  VYX_PROPAGATE(format.SetFormatWidth(height));
  VYX_PROPAGATE(format.SetFormatHeight(width));
  rollback.Commit();
  return S_OK;
}

// A landscape format gives false under any standard, and so does one whose orientation cannot be
// read.
bool StoresUpright(VYXIKzoPrivateDrwFormat& format) {
  int orientation = VYXSheetLandscape;
  if (FAILED(format.GetOrientation(orientation)) || orientation != VYXSheetPortrait) return false;
  unsigned char newer = 0;
  VYXDftStandardToolbox::IsPostR14EmbededStandard(&format, newer);
  return !newer;
}

// For example, 297 x 210 copied from a landscape format into an older portrait copy becomes 210 x
// 297. Two formats that store alike need no swap.
HRESULT TurnCopiedSizes(VYXIKzoPrivateDrwFormat& source, VYXIKzoPrivateDrwFormat& copy) {
  return StoresUpright(source) == StoresUpright(copy) ? S_OK : SwapFormatSizes(copy);
}

HRESULT ConvertSheetFormats(const VYXISpecObject_var& root, HRESULT (VYXIKzoPrivateDrwFormat::*convert)()) {
  const VYXIDrawing_var drawing(root);
  VYX_REQUIRE_HANDLE(drawing);
  VYXListValVYXISpecObject_var sheets = drawing->GetSheetList();
  sheets.AppendAll(root->GetSpecObjects(VYXKeySetDraftCatalog::GetKeyDrwDrawingPrivateSheetList()));

  const auto convertSheet = [&](const VYXIDftSheetFormat_var& sheet) {
    VYX_REQUIRE_THAT(sheet, "Failed to retrieve itf VYXIDftSheetFormat.", false);
    VYXIKzoPrivateDrwFormat_var format;
    // A sheet without a format has nothing to convert and counts as done.
    if (FAILED(sheet->GetFormat(IID_VYXIKzoPrivateDrwFormat, format.Out()))) return true;
    return VYX_CHECK_THAT(SUCCEEDED(std::invoke(convert, *format)),
                          "Failed to upgrade the sheet's format caracteristics.");
  };
  // count_if visits every sheet, whereas all_of would stop at the first failure.
  return std::ranges::count_if(sheets, convertSheet) == sheets.Size() ? S_OK : E_FAIL;
}
