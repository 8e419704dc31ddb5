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
  VYXRollbackScope rollback;
  VYX_PROPAGATE(format.SetFormatWidth(height));
  VYX_PROPAGATE(format.SetFormatHeight(width));
  rollback.Commit();
  return S_OK;
}

HRESULT TurnCopiedSizes(VYXIKzoPrivateDrwFormat& source, VYXIKzoPrivateDrwFormat& copy) {
  int from = VYXSheetLandscape;
  int to = VYXSheetLandscape;
  VYX_PROPAGATE(source.GetOrientation(from));
  VYX_PROPAGATE(copy.GetOrientation(to));
  if ((from == VYXSheetPortrait) == (to == VYXSheetPortrait)) return S_OK;

  bool newer = false;
  VYX_PROPAGATE(VYXDftStandardToolbox::IsPostR14EmbededStandard(&copy, newer));
  return newer ? S_OK : SwapFormatSizes(copy);
}

HRESULT ConvertSheetFormats(const VYXISpecObject_var& root, HRESULT (VYXIKzoPrivateDrwFormat::*convert)()) {
  const VYXIDrawing_var drawing(root);
  VYX_REQUIRE_HANDLE(drawing);
  VYXListValVYXISpecObject_var sheets = drawing->GetSheetList();
  sheets.AppendAll(root->GetSpecObjects(VYXKeySetDraftCatalog::GetKeyDrwDrawingPrivateSheetList()));

  const auto convertSheet = [&](const VYXIDftSheetFormat_var& sheet) {
    VYX_REQUIRE_THAT(sheet, "Failed to retrieve itf VYXIDftSheetFormat.", false);
    VYXIKzoPrivateDrwFormat_var format;
    if (FAILED(sheet->GetFormat(IID_VYXIKzoPrivateDrwFormat, format.Out()))) return true;
    return VYX_CHECK_THAT(SUCCEEDED(std::invoke(convert, *format)),
                          "Failed to upgrade the sheet's format caracteristics.");
  };
  return std::ranges::count_if(sheets, convertSheet) == sheets.Size() ? S_OK : E_FAIL;
}
