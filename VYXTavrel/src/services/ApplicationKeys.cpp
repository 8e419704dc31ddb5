// The application keys of a drawing, a sheet and a view.

#include <VYXIWyvAppKeys.h>
#include <VYXIWyvSheetsContainer.h>
#include <VYXIWyvViewsContainer.h>
#include <VYXMsgCatalog.h>
#include <VYXParmDictionary.h>

/// Offers one key, whose value is a number that the sheets container on the key's path knows. The name of the key that
/// is asked for is not looked at.
class SheetNumberKeys : public VYXWyvAppKeysFeatureAdapter {
 protected:
  // Only the pointer is kept, so the text must outlive the object; the derived classes pass string
  // literals.
  explicit SheetNumberKeys(const char* keyName) : keyName_(keyName) {}

  // The one step that differs between the derived classes. It gets the path of the key and the
  // sheets container found on it, and a failure ends GetAppKeyValue before the value is written.
  virtual HRESULT ComputeNumber(const VYXPathElement& path, VYXIWyvSheetsContainer& sheets, unsigned& number) = 0;

 private:
  HRESULT GetAppKeyList(std::vector<VYXIWyvAppKey_var>& keys) final;
  HRESULT GetAppKeyValue(const VYXIWyvAppKey_var& key, VYXIValue_var& value) final;
  HRESULT StartDescription(VYXAttributeInfos& description);

  const char* keyName_;
};

// Sets what the description has in common for listing and reading: the type of this object, and
// the marks that the key is computed and cannot be written.
HRESULT SheetNumberKeys::StartDescription(VYXAttributeInfos& description) {
  VYX_REQUIRE_OK(GetType(description.type));
  VYX_REQUIRE_HANDLE(description.type);
  description.readOnly = true;
  description.computed = true;
  return S_OK;
}

HRESULT SheetNumberKeys::GetAppKeyList(std::vector<VYXIWyvAppKey_var>& keys) {
  VYXAttributeInfos description;
  VYX_PROPAGATE(StartDescription(description));
  description.name = keyName_;
  // The key's name also serves as the message key in the catalog, so a new key needs a message of
  // the same name there.
  description.displayedName = VYXMsgCatalog::BuildMessage("DraftCatalogNLS", keyName_);
  const VYXIWyvAppSpecialKey_var key = VYXWyvAppKeyFactory::CreateAppSpecialKey(description.type, description);
  VYX_REQUIRE_HANDLE(key);
  // Added to the keys already in the list, which are kept.
  keys.emplace_back(key);
  return S_OK;
}

HRESULT SheetNumberKeys::GetAppKeyValue(const VYXIWyvAppKey_var& key, VYXIValue_var& value) {
  VYX_REQUIRE_HANDLE(key);
  VYXAttributeInfos description;
  VYX_PROPAGATE(StartDescription(description));
  VYX_REQUIRE_OK(key->GetAttributeInfos(description));
  VYXPathElement path;
  VYX_REQUIRE_OK(key->GetPath(path));
  // The container is taken from the key's path and not from this object, which lets the same code
  // serve a drawing and a sheet. A path without one is a failure.
  const VYXIWyvSheetsContainer_var sheets(path.FindElement(IID_VYXIWyvSheetsContainer));
  VYX_REQUIRE_HANDLE(sheets);

  unsigned number = 0;
  VYX_PROPAGATE(ComputeNumber(path, *sheets, number));
  const VYXIVolatileFactory_var factory = VYXParmDictionary::GetVolatileFactory();
  VYX_REQUIRE_HANDLE(factory);
  // The number travels as the value of a temporary integer parameter, named after the key.
  const VYXIHuxParm_var parameter = factory->CreateInteger(keyName_, static_cast<int>(number));
  VYX_REQUIRE_HANDLE(parameter);
  const VYXIValue_var answer(parameter);
  VYX_REQUIRE_HANDLE(answer);
  // Assigned last, so a failure on the way leaves the caller's value as it was.
  value = answer;
  return S_OK;
}

/// How many visible sheets the drawing has.
class VYXEWyvDrawingWyvAppKeys final : public SheetNumberKeys {
  VYX_CLASS(VYXEWyvDrawingWyvAppKeys, VYXWyvAppKeysFeatureAdapter)
 public:
  VYXEWyvDrawingWyvAppKeys() : SheetNumberKeys("nbSheet") {}

 private:
  // The path is not needed, because the count concerns the container as a whole.
  HRESULT ComputeNumber(const VYXPathElement&, VYXIWyvSheetsContainer& sheets, unsigned& number) override {
    VYX_REQUIRE_OK(sheets.GetNumberOfSheets(number));
    return S_OK;
  }
};

VYX_CODE_EXTENSION(VYXEWyvDrawingWyvAppKeys, "Layout2DL", "DrwDrawing");
VYX_BIND_BOA(VYXIWyvAppKeys, VYXEWyvDrawingWyvAppKeys);

/// The position of the sheet among them; 0 for a hidden sheet.
class VYXEWyvSheetWyvAppKeys final : public SheetNumberKeys {
  VYX_CLASS(VYXEWyvSheetWyvAppKeys, VYXWyvAppKeysFeatureAdapter)
 public:
  VYXEWyvSheetWyvAppKeys() : SheetNumberKeys("numSheet") {}

 private:
  HRESULT ComputeNumber(const VYXPathElement& path, VYXIWyvSheetsContainer& sheets, unsigned& number) override {
    // The sheet is the path element that answers VYXIWyvViewsContainer.
    const VYXBaseUnknown_var sheet = path.FindElement(IID_VYXIWyvViewsContainer);
    VYX_REQUIRE_HANDLE(sheet);
    // The key's path must lead to the very sheet this extension sits on. A key taken from another
    // sheet fails here and does not return that sheet's position.
    VYX_REQUIRE(IsEqual(sheet));
    VYX_REQUIRE_OK(sheets.GetSheetIndex(sheet, number));
    return S_OK;
  }
};

VYX_CODE_EXTENSION(VYXEWyvSheetWyvAppKeys, "Sheet2DL", "Sheet");
VYX_BIND_BOA(VYXIWyvAppKeys, VYXEWyvSheetWyvAppKeys);

/// A view offers none.
class VYXEWyvViewWyvAppKeys final : public VYXWyvAppKeysFeatureAdapter {
  VYX_CLASS(VYXEWyvViewWyvAppKeys, VYXWyvAppKeysFeatureAdapter)

  HRESULT GetAppKeyList(std::vector<VYXIWyvAppKey_var>&) override { return S_OK; }
  // Succeeds and leaves the value untouched, as the list method leaves its list, so the result
  // code alone does not tell a caller that there is no key.
  HRESULT GetAppKeyValue(const VYXIWyvAppKey_var&, VYXIValue_var&) override { return S_OK; }
};

VYX_CODE_EXTENSION(VYXEWyvViewWyvAppKeys, "View2DL", "View");
VYX_BIND_BOA(VYXIWyvAppKeys, VYXEWyvViewWyvAppKeys);
