#include <VYXDftModelToolbox.h>
#include <VYXIDrawing.h>
#include <VYXIHuxParmFactory.h>
#include <VYXJovSheetFactoryAdapter.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXXebSUHandler.h>

namespace application {

/// Makes the sheets of a drawing or of a 2D layout.
class SheetFactory final : public VYXJovSheetFactoryAdapter {
  VYX_CLASS(SheetFactory, VYXJovSheetFactoryAdapter)
 public:
  HRESULT CreateSheet(VYXISheet_var& sheet) override { return Create(false, sheet); }
  HRESULT CreateDetailSheet(VYXISheet_var& sheet) override { return Create(true, sheet); }

 private:
  HRESULT Create(bool detail, VYXISheet_var& result);
  VYXUnicodeString NextName();
};

VYX_CODE_EXTENSION(SheetFactory, "DrwDrawing", "Layout2DL");
VYX_BIND_BOA(VYXIJovSheetFactory, SheetFactory);

using Keys = VYXKeySetDraftCatalog;

HRESULT SheetFactory::Create(bool detail, VYXISheet_var& result) {
  const VYXIContainer_var container = VYXGetContainerOf(this);
  const VYXXebSUHandler startUp(VYXIsOfType(this, "Layout2DL") ? "Sheet2DL" : "Sheet", kVYXDraftCatalog);
  VYXISpecObject_var feature;
  VYX_REQUIRE_OK(startUp.Instantiate(feature, container, NextName()));

  const VYXIHuxParmFactory_var parameters(container);
  feature->SetSpecObject(Keys::GetKeySheetScale(), parameters->CreateReal("Scale", 1.0));
  feature->SetSpecObject(Keys::GetKeySheetAlias(), parameters->CreateString("Alias", ""));
  feature->SetBoolean(Keys::GetKeySheetDetail(), detail);

  VYXISheet_var sheet(feature);
  if (FAILED(InitSheetProperties(sheet))) {
    VYXDftModelToolbox::DeleteSpec(feature);
    return E_FAIL;
  }
  result = sheet;
  return S_OK;
}

/// One more than the number in the name of any visible sheet.
VYXUnicodeString SheetFactory::NextName() {
  const VYXUnicodeString prefix = "Sheet.";
  long long highest = 0;
  for (const VYXISpecObject_var& sheet : VYXIDrawing_var(this)->GetSheetList()) {
    if (const VYXUnicodeString name = sheet->GetName(); name.StartsWith(prefix)) {
      highest = std::max<long long>(highest, name.SubString(prefix.GetLengthInChar()).ToInteger().value_or(0));
    }
  }
  return prefix + std::to_string(highest + 1);
}

}  // namespace application
