/*
 * Serves the attributes of a sheet from a table that pairs each name with a reader and, for some,
 * a writer. GetValue looks the name up there, then tries SheetScale, then asks the base class,
 * while SetValue writes through the same table. A changed alias comes in through
 * AdviseAttributeChanged, which passes it to the drawing's page manager before the base class
 * hears of it.
 */
#include <VYXIDftSheet.h>
#include <VYXIDrawing.h>
#include <VYXISheetPageManager.h>
#include <VYXIWyvSheetFormat.h>
#include <VYXKeySetDraftCatalog.h>

#include "KnowledgeInstance.h"

/// A sheet in the knowledge language. Every read asks the model again.
class VYXDrwSheetInstanceExt final : public DrwPackageInstance {
  VYX_CLASS(VYXDrwSheetInstanceExt, VYXDrwInstanceAdapt)
 public:
  VYXUnicodeString GetTypeName() override { return "DrwSheet"; }
  VYXIValue_var GetValue(const VYXUnicodeString& name) override;
  HRESULT SetValue(const VYXUnicodeString& name, const VYXIValue_var& value) override;
  HRESULT AdviseAttributeChanged(const VYXUnicodeString& name, const VYXIValue_var& value) override;
};

VYX_DATA_EXTENSION(VYXDrwSheetInstanceExt, "Sheet", "Sheet2DL");
VYX_BIND_TIE(VYXIInstance, VYXDrwSheetInstanceExt);
VYX_BIND_TIE(VYXIInstanceAttributes, VYXDrwSheetInstanceExt);

namespace {

// Uses the sheet handle untested and relies on GetValue having checked it. A failed query gives
// null and not false.
VYXIValue_var ReadIsDetail(const VYXBaseUnknown_var& sheet, const VYXUnicodeString& name) {
  bool detail = false;
  VYX_REQUIRE_OK(VYXISheet_var(sheet)->IsDetail(&detail), nullptr);
  return MakeBoolean(name, detail);
}

VYXIValue_var ReadIsCurrent(const VYXBaseUnknown_var& sheet, const VYXUnicodeString& name) {
  return MakeBoolean(name, VYXISheet_var(sheet)->IsCurrent() != 0);
}

VYXIValue_var ReadFrameVisible(const VYXBaseUnknown_var& sheet, const VYXUnicodeString& name) {
  const VYXIWyvSheetFormat_var paper(sheet);
  VYX_REQUIRE_HANDLE(paper, nullptr);
  bool shown = false;
  VYX_REQUIRE_OK(paper->GetShow(shown), nullptr);
  return MakeBoolean(name, shown);
}

HRESULT WriteFrameVisible(const VYXBaseUnknown_var& sheet, const VYXIValue& value) {
  const VYXIWyvSheetFormat_var paper(sheet);
  VYX_REQUIRE_HANDLE(paper);
  // Reports each success of SetShow as plain S_OK.
  VYX_REQUIRE_OK(paper->SetShow(value.AsBoolean()));
  return S_OK;
}

VYXIValue_var ReadSize(const VYXBaseUnknown_var& sheet, const VYXUnicodeString& name) {
  const VYXIDftSheetFormat_var paper(sheet);
  VYX_REQUIRE_HANDLE(paper, nullptr);
  double width = 0.0;
  double height = 0.0;
  VYX_REQUIRE_OK(paper->GetSize(width, height), nullptr);

  const VYXIVolatileFactory_var factory = VYXParmDictionary::GetVolatileFactory();
  const VYXIList_var size = factory->CreateList(name);
  // Both items are passed position 0, so their order in the list depends on the order of these two
  // calls. If GetSize answers 420 and 297, the list holds Width 420 and Height 297.
  size->AddItem(0, factory->CreateReal("Width", width));
  size->AddItem(0, factory->CreateReal("Height", height));
  return size;
}

VYXIValue_var ReadProjectionMethod(const VYXBaseUnknown_var& sheet, const VYXUnicodeString& name) {
  const VYXIDftSheet_var published(sheet);
  VYX_REQUIRE_HANDLE(published, nullptr);
  VYXDftProjectionMethod method{};
  VYX_REQUIRE_OK(published->GetProjectionMethod(&method), nullptr);
  // The number handed out is the enumerator's own value, so renumbering VYXDftProjectionMethod
  // would change what the knowledge language reads.
  return MakeEnumeration(name, static_cast<int>(method));
}

// An entry with two members has no writer. IsSheetFrameVisible is the one attribute here that has
// both.
constexpr KnowledgeAttribute kAttributes[] = {
    {"IsDetailSheet", ReadIsDetail},
    {"IsCurrentSheet", ReadIsCurrent},
    {"IsSheetFrameVisible", ReadFrameVisible, WriteFrameVisible},
    {"SheetSize", ReadSize},
    {"SheetProjectionMethod", ReadProjectionMethod},
};

}  // namespace

VYXIValue_var VYXDrwSheetInstanceExt::GetValue(const VYXUnicodeString& name) {
  // Must stay ahead of the lookup, because ReadIsDetail and ReadIsCurrent use the sheet interface
  // without a test of their own.
  VYX_REQUIRE_HANDLE(VYXISheet_var(this), nullptr);
  if (const KnowledgeAttribute* attribute = FindAttribute(kAttributes, name)) return attribute->read(this, name);
  // Kept out of the table because a sheet may have no scale object. In that case the name falls
  // through to the base class.
  if (name == "SheetScale") {
    const VYXISpecAttrAccess_var attributes(this);
    VYX_REQUIRE_HANDLE(attributes, nullptr);
    if (const VYXISpecObject_var scale = attributes->GetSpecObject(VYXKeySetDraftCatalog::GetKeySheetScale()))
      return StoredValue(scale);
  }
  return BaseClass::GetValue(name);
}

HRESULT VYXDrwSheetInstanceExt::SetValue(const VYXUnicodeString& name, const VYXIValue_var& value) {
  VYX_REQUIRE_HANDLE(value);
  // An object that is not a sheet gets S_OK, and nothing is written.
  VYX_REQUIRE_HANDLE(VYXISheet_var(this), S_OK);
  return Write(kAttributes, name, value);
}

HRESULT VYXDrwSheetInstanceExt::AdviseAttributeChanged(const VYXUnicodeString& name, const VYXIValue_var& value) {
  if (name == "Alias") {
    VYX_REQUIRE_HANDLE(value);
    const VYXISheet_var sheet(this);
    VYX_REQUIRE_HANDLE(sheet);
    // A drawing without a page manager has no page to rename, and the change still goes on to the
    // base class. With an alias value of "Front", the page of this sheet is renamed to "Front".
    if (const VYXISheetPageManager_var pages(sheet->GetDrawing()); pages) pages->RenamePage(sheet, value->AsString());
  }
  return BaseClass::AdviseAttributeChanged(name, value);
}
