#include <VYXISheet.h>
#include <VYXIView.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXSpecObjServices.h>
#include <VYXWyvPrivateSheetServices.h>

VYXUnicodeString VYXWyvPrivateSheetServices::GetExtensionId() { return "`PrivateSheet`@`DraftCatalogExtensions.feat`"; }

HRESULT VYXWyvPrivateSheetServices::IsAHiddenSheet(VYXBaseUnknown_var object, bool& hidden) {
  hidden = false;
  const VYXISpecObject_var feature(object);
  VYX_REQUIRE_HANDLE(feature);
  hidden = VYXSpecObjServices::GetOwningAttribute(feature) == VYXKeySetDraftCatalog::GetKeyDrwDrawingPrivateSheetList();
  return S_OK;
}

HRESULT VYXWyvPrivateSheetServices::IsAHiddenView(VYXBaseUnknown_var object, bool& hidden) {
  hidden = false;
  const VYXIView_var view(object);
  VYX_REQUIRE_HANDLE(view);
  const VYXISheet_var sheet = view->GetSheet();
  return sheet ? IsAHiddenSheet(sheet, hidden) : S_OK;
}
