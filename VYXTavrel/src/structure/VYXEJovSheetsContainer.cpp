#include <VYXIDrawing.h>
#include <VYXIJovSheetFactory.h>
#include <VYXIJovSheetsContainer.h>

/// Creates the sheets of a drawing through the drawing's sheet factory.
class VYXEJovSheetsContainer final : public VYXIJovSheetsContainer {
  VYX_CLASS(VYXEJovSheetsContainer, VYXIJovSheetsContainer)
 public:
  HRESULT CreateSheet(VYXBaseUnknown_var& sheet) override {
    return CreateAndAppend(&VYXIJovSheetFactory::CreateSheet, sheet);
  }
  HRESULT CreateDetailSheet(VYXBaseUnknown_var& sheet) override {
    return CreateAndAppend(&VYXIJovSheetFactory::CreateDetailSheet, sheet);
  }
  HRESULT GetSheets(VYXListValVYXISpecObject_var& sheets) override;

 private:
  HRESULT CreateAndAppend(HRESULT (VYXIJovSheetFactory::*create)(VYXISheet_var&), VYXBaseUnknown_var& result);
};

VYX_CODE_EXTENSION(VYXEJovSheetsContainer, "DrwDrawing", "Layout2DL");
VYX_BIND_BOA(VYXIJovSheetsContainer, VYXEJovSheetsContainer);

HRESULT VYXEJovSheetsContainer::CreateAndAppend(HRESULT (VYXIJovSheetFactory::*create)(VYXISheet_var&),
                                                VYXBaseUnknown_var& result) {
  const VYXIJovSheetFactory_var factory(this);
  VYX_REQUIRE_HANDLE(factory);
  VYXISheet_var sheet;
  VYX_REQUIRE_OK(std::invoke(create, *factory, sheet));
  VYX_REQUIRE_HANDLE(sheet);
  VYX_REQUIRE_OK(factory->AppendSheet(sheet));
  result = sheet;
  return S_OK;
}

HRESULT VYXEJovSheetsContainer::GetSheets(VYXListValVYXISpecObject_var& sheets) {
  const VYXIDrawing_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing);
  sheets = drawing->GetSheetList();
  return S_OK;
}
