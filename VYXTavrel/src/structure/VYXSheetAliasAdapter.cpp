#include <VYXIHuxParm.h>
#include <VYXISpecObject.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXSheetAliasAdapter.h>

VYXUnicodeString VYXSheetAliasAdapter::GetAlias() {
  const VYXISpecObject_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet, {});
  if (const VYXISpecObject_var held = sheet->GetSpecObject(VYXKeySetDraftCatalog::GetKeySheetAlias())) {
    const VYXIHuxParm_var parameter(held);
    VYX_REQUIRE_HANDLE(parameter, {});
    const VYXIValue_var value = parameter->Value();
    VYX_REQUIRE_HANDLE(value, {});
    if (VYXUnicodeString alias = value->AsString(); !alias.Strip().IsEmpty()) return alias;
  }
  return sheet->GetName();
}

void VYXSheetAliasAdapter::SetAlias(const VYXUnicodeString& alias) {
  const VYXISpecAttrAccess_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet, void());
  const VYXIHuxParm_var parameter(sheet->GetSpecObject(VYXKeySetDraftCatalog::GetKeySheetAlias()));
  VYX_REQUIRE_HANDLE(parameter, void());
  parameter->Valuate(alias);
  VYX_CHECK_OK(OnAliasSet(alias));
}
