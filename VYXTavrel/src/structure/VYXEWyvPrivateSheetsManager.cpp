#include <VYXEWyvPrivateSheetsManager.h>
#include <VYXIAlias.h>
#include <VYXIDrawing.h>
#include <VYXIJovSheetFactory.h>
#include <VYXIXebExtendable.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXWyvPrivateSheetServices.h>

VYX_CODE_EXTENSION(VYXEWyvPrivateSheetsManager, "DrwDrawing", "Layout2DL");
VYX_BIND_BOA(VYXIWyvPrivateSheetsManager, VYXEWyvPrivateSheetsManager);

namespace {

/// The attribute of a hidden sheet's extension that names the partner.
struct PartnerTag {
  VYXISpecAttrAccess_var extension;
  VYXAttrKey key = nullptr;
};

HRESULT FindPartnerTag(const VYXIXebExtendable_var& sheet, PartnerTag& tag) {
  VYX_REQUIRE_HANDLE(sheet);
  VYX_REQUIRE_OK(
      sheet->GetExtension(VYXWyvPrivateSheetServices::GetExtensionId(), IID_VYXISpecAttrAccess, tag.extension.Out()));
  tag.key = tag.extension->GetAttrKey("PartnerId");
  VYX_REQUIRE_POINTER(tag.key);
  return S_OK;
}

HRESULT TagWithPartner(const VYXISheet_var& sheet, const VYXUnicodeString& partner) {
  if (partner == kVYXPrivateSheetPartner) {
    const VYXIAlias_var alias(sheet);
    VYX_REQUIRE_HANDLE(alias);
    alias->SetAlias(partner);
    return S_OK;
  }

  const VYXIXebExtendable_var extendable(sheet);
  VYX_REQUIRE_HANDLE(extendable);
  VYX_REQUIRE_OK(extendable->AddExtension(VYXWyvPrivateSheetServices::GetExtensionId()));
  PartnerTag tag;
  VYX_PROPAGATE(FindPartnerTag(extendable, tag));
  VYX_REQUIRE_OK(tag.extension->SetString(tag.key, partner));
  return S_OK;
}

HRESULT ReadPartner(const VYXIAlias_var& sheet, VYXUnicodeString& partner) {
  VYX_REQUIRE_HANDLE(sheet);
  partner = sheet->GetAlias();
  if (partner == kVYXPrivateSheetPartner) return S_OK;

  PartnerTag tag;
  VYX_PROPAGATE(FindPartnerTag(sheet, tag));
  partner = tag.extension->GetString(tag.key);
  VYX_REQUIRE(!partner.IsEmpty());
  return S_OK;
}

}  // namespace

VYXBaseUnknown_var VYXEWyvPrivateSheetsManager::CreatePrivateSheet(const VYXUnicodeString& partner, bool detail) {
  VYX_REQUIRE(!partner.IsEmpty(), nullptr);
  if (partner == kVYXPrivateSheetPartner) {
    VYX_REQUIRE(detail, nullptr);
    VYXListValVYXBaseUnknown_var existing;
    VYX_REQUIRE_OK(GetPrivateSheets(partner, existing), nullptr);
    if (!existing.IsEmpty()) {
      VYX_CHECK(existing.Size() == 1);
      VYX_REQUIRE_HANDLE(VYXISheet_var(existing[1]), nullptr);
      return existing[1];
    }
  }

  const VYXIJovSheetFactory_var factory(this);
  VYX_REQUIRE_HANDLE(factory, nullptr);
  VYXISheet_var sheet;
  VYX_REQUIRE_OK(detail ? factory->CreateDetailSheet(sheet) : factory->CreateSheet(sheet), nullptr);
  VYX_REQUIRE_HANDLE(sheet, nullptr);
  if (FAILED(TagWithPartner(sheet, partner))) return nullptr;
  VYX_REQUIRE_OK(factory->AppendPrivateSheet(sheet), nullptr);
  return sheet;
}

HRESULT VYXEWyvPrivateSheetsManager::GetPrivateSheets(const VYXUnicodeString& partner,
                                                      VYXListValVYXBaseUnknown_var& sheets) {
  VYX_REQUIRE(!partner.IsEmpty());
  VYX_REQUIRE(sheets.IsEmpty());
  const VYXISpecAttrAccess_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing);

  for (const VYXISpecObject_var& sheet :
       drawing->GetSpecObjects(VYXKeySetDraftCatalog::GetKeyDrwDrawingPrivateSheetList())) {
    VYXUnicodeString owner;
    VYX_PROPAGATE(ReadPartner(sheet, owner));
    if (owner != partner) continue;
    sheets.Append(sheet);
    if (partner == kVYXPrivateSheetPartner) break;
  }
  return S_OK;
}

HRESULT VYXEWyvPrivateSheetsManager::RemovePrivateSheet(const VYXUnicodeString& partner, VYXBaseUnknown_var sheet) {
  VYX_REQUIRE_HANDLE(sheet);
  VYXListValVYXBaseUnknown_var sheets;
  VYX_REQUIRE_OK(GetPrivateSheets(partner, sheets));
  if (!sheets.Contains(sheet)) return S_FALSE;

  const VYXIDrawing_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing);
  drawing->RemoveSheet(sheet);
  return S_OK;
}
