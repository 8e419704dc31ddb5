#include <VYXI2DDetail.h>
#include <VYXIDrawing.h>
#include <VYXSheetExtIUseEntityAdapter.h>

HRESULT VYXSheetExtIUseEntityAdapter::CanDeleteWyvComponent(unsigned char& canDelete) const {
  canDelete = 0;
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  const VYXIDrawing_var drawing = sheet->GetDrawing();
  VYX_REQUIRE_HANDLE(drawing);
  const int sheets = drawing->GetSheetList().Size();
  VYX_REQUIRE(sheets > 0);
  canDelete = sheets > 1;
  return S_OK;
}

HRESULT VYXSheetExtIUseEntityAdapter::AllowWyvCCPAsTarget(const VYXListValVYXBaseUnknown_var& objects,
                                                          const VYXBaseUnknown* source, unsigned char& allowed) const {
  allowed = 0;
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  bool isDetailSheet = false;
  VYX_REQUIRE_OK(sheet->IsDetail(&isDetailSheet));
  VYXListValVYXBaseUnknown_var details;
  VYXListValVYXBaseUnknown_var rest;
  VYX_REQUIRE_OK(FilterLateType(objects, "DrwDetail", details, rest));
  if (!isDetailSheet) return details.IsEmpty() ? AllowDesignSheetCCPAsTarget(objects, source, allowed) : S_OK;

  for (const char* type : {"RelationExp", "VYXSpecNewLitt", "Literal", "EquivalentDimensions", "DesignTable"}) {
    VYXListValVYXBaseUnknown_var welcome;
    VYX_REQUIRE_OK(FilterLateType(std::exchange(rest, {}), type, welcome, rest));
  }
  allowed =
      rest.IsEmpty() && std::ranges::all_of(details, [](const auto& d) { return VYXAnswers(d, IID_VYXI2DDetail); });
  return S_OK;
}
