#include <VYXIDrawing.h>
#include <VYXIWyvSheetsContainer.h>

#include "Lists.h"

/// Lists, numbers and counts the visible sheets of a drawing.
class VYXEWyvSheetsContainer final : public VYXIWyvSheetsContainer {
  VYX_CLASS(VYXEWyvSheetsContainer, VYXIWyvSheetsContainer)
 public:
  HRESULT GetSheets(VYXListValVYXBaseUnknown_var& sheets) override;
  HRESULT GetSheetIndex(const VYXBaseUnknown_var& sheet, unsigned& index) override;
  HRESULT GetNumberOfSheets(unsigned& count) override;
};

VYX_CODE_EXTENSION(VYXEWyvSheetsContainer, "DrwDrawing", "Layout2DL");
VYX_BIND_BOA(VYXIWyvSheetsContainer, VYXEWyvSheetsContainer);

HRESULT VYXEWyvSheetsContainer::GetSheets(VYXListValVYXBaseUnknown_var& sheets) {
  const VYXIDrawing_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing);
  AppendChecked(sheets, drawing->GetSheetList());
  return S_OK;
}

HRESULT VYXEWyvSheetsContainer::GetSheetIndex(const VYXBaseUnknown_var& sheet, unsigned& index) {
  VYX_REQUIRE_HANDLE(sheet);
  VYXListValVYXBaseUnknown_var sheets;
  VYX_REQUIRE_OK(GetSheets(sheets));
  for (int position = 1; position <= sheets.Size(); ++position) {
    VYX_REQUIRE_HANDLE(VYXAnswers(sheets[position], IID_VYXISheet));
    if (sheets[position] == sheet) {
      index = position;
      return S_OK;
    }
  }
  return S_FALSE;
}

HRESULT VYXEWyvSheetsContainer::GetNumberOfSheets(unsigned& count) {
  VYXListValVYXBaseUnknown_var sheets;
  VYX_REQUIRE_OK(GetSheets(sheets));
  count = sheets.Size();
  return S_OK;
}
