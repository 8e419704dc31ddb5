// The feature that holds the standard of a drafting container. It stores the standard's name, and reads the parameters
// and styles from the copy that its document embeds under that name.

#include <VYXDftStandardServices.h>
#include <VYXDocument.h>
#include <VYXIDftStyle.h>
#include <VYXIDrwStandard.h>
#include <VYXIStandardManager.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXXebSUHandler.h>

namespace application {

using enum VYXAttrKind;

const VYXAttrKey kName = VYXISpecAttrKey::Intern("StandardName", String);
const VYXAttrKey kParentName = VYXISpecAttrKey::Intern("ParentName", String);
const VYXAttrKey kVersion = VYXISpecAttrKey::Intern("Version", Integer);  // The first import adds it.

const VYXStartUpRegistration standardStartUp({
    .catalog = kVYXDraftCatalog,
    .name = "DrwStandard",
    .attributes = {{kName}, {kParentName}, {VYXISpecAttrKey::Intern("StdPropsAssociations", List, Component)}},
});

const VYXStartUpRegistration associationStartUp({
    .catalog = kVYXDraftCatalog,
    .name = "StdPropsAssociation",
    .attributes = {{VYXISpecAttrKey::Intern("StdPropsName", String)},
                   {VYXISpecAttrKey::Intern("StdPropsType", String)},
                   {VYXISpecAttrKey::Intern("AssocComponents", List, Link)}},
});

/// Null when the document embeds no standard of the feature's name.
static std::shared_ptr<const VYXStandardData> FindEmbeddedData(const VYXISpecObject_var& standard) {
  const VYXIStandardManager_var document(VYXILinkableObject_var(standard)->GetDocument());
  if (!document) return nullptr;
  return document->GetEntry(
      VYXIStandardManager::MakeKey(VYXDftStdPersistence::VYXDftStdType, standard->GetString(kName)));
}

static HRESULT HandOut(const VYXUnicodeString& text, wchar_t** result) {
  if (result == nullptr) return E_INVALIDARG;
  *result = text.AllocateWide();
  return S_OK;
}

class Standard final : public VYXIDrwStandard {
  VYX_CLASS(Standard, VYXIDrwStandard)
 public:
  HRESULT GetName(wchar_t** name) const override { return HandOut(Feature()->GetString(kName), name); }
  HRESULT GetParentName(wchar_t** name) const override { return HandOut(Feature()->GetString(kParentName), name); }
  int GetVersion() const override { return Feature()->GetInteger(kVersion); }
  HRESULT SetName(const wchar_t* name) override { return Feature()->SetString(kName, VYXUnicodeString(name)); }
  HRESULT SetParentName(const wchar_t* name) override {
    return Feature()->SetString(kParentName, VYXUnicodeString(name));
  }
  HRESULT Update() override { return FindEmbeddedData(this) ? S_OK : E_FAIL; }

  HRESULT GetValueInfo(const VYXUnicodeString& name, VYXStdValueType& type, int& count) const override {
    const auto data = FindEmbeddedData(this);
    if (!data) return E_FAIL;
    const bool isValue = data->Find(name.Utf8()) != nullptr;
    const auto groups = data->GetGroups(isValue ? name.Utf8().substr(0, name.Utf8().rfind('.')) : name.Utf8());
    if (groups.empty()) return E_FAIL;
    type = isValue ? VYXStdValueType::Value : VYXStdValueType::Group;
    count = static_cast<int>(groups.size());
    return S_OK;
  }
  HRESULT GetString(const VYXUnicodeString& name, int index, VYXUnicodeString& value) const override {
    return Read(name, index, value);
  }
  HRESULT GetInteger(const VYXUnicodeString& name, int index, int& value) const override {
    return Read(name, index, value);
  }
  HRESULT GetReal(const VYXUnicodeString& name, int index, double& value) const override {
    return Read(name, index, value);
  }

 private:
  VYXISpecObject_var Feature() const { return this; }

  template <class Value>
  HRESULT Read(const VYXUnicodeString& name, int index, Value& value) const {
    const auto data = FindEmbeddedData(this);
    return data ? VYXReadStdValue(data->Find(name.Utf8(), index), value) : E_FAIL;
  }
};

VYX_CODE_EXTENSION(Standard, "DrwStandard");
VYX_BIND_BOA(VYXIDftStandard, Standard);
VYX_BIND_BOA(VYXIWyvStandard, Standard);
VYX_BIND_BOA(VYXIDrwStandard, Standard);

/// One "Style" group of a standard.
class Style final : public VYXIDftStyle {
 public:
  Style(std::shared_ptr<const VYXStandardData> data, int position) : data_(std::move(data)), position_(position) {}

  HRESULT GetName(wchar_t** name) const override { return HandOut(*Find("Name", 1), name); }
  HRESULT GetString(const VYXUnicodeString& name, int index, VYXUnicodeString& value) const override {
    return VYXReadStdValue(Find(name, index), value);
  }
  HRESULT GetReal(const VYXUnicodeString& name, int index, double& value) const override {
    return VYXReadStdValue(Find(name, index), value);
  }

 private:
  const VYXUnicodeString* Find(const VYXUnicodeString& name, int index) const {
    return index == 0 || index == 1 ? data_->Find("Style." + name.Utf8(), position_) : nullptr;
  }

  std::shared_ptr<const VYXStandardData> data_;
  int position_;
};

class StyleManager final : public VYXIDftStyleManager {
  VYX_CLASS(StyleManager, VYXIDftStyleManager)
 public:
  HRESULT GetStyles(const wchar_t* type, VYXIUnknownList** styles) override {
    if (type == nullptr || styles == nullptr) return E_INVALIDARG;
    *styles = nullptr;
    VYX_PROPAGATE(Refresh());  // An undo changes the standard without telling.
    *styles = VYXMake<VYXIUnknownListImpl>(stylesByType_[VYXUnicodeString(type)]).Detach();
    return S_OK;
  }

  HRESULT Refresh() override {
    if (const auto data = FindEmbeddedData(this); data != source_) {
      source_ = data;
      stylesByType_.clear();
      for (int position = 1; data && position <= std::ssize(data->GetGroups("Style")); ++position) {
        stylesByType_[*data->Find("Style.Type", position)].Append(VYXMake<Style>(data, position));
      }
    }
    return source_ ? S_OK : E_FAIL;
  }

 private:
  std::shared_ptr<const VYXStandardData> source_;
  std::map<VYXUnicodeString, VYXListValVYXBaseUnknown_var> stylesByType_;
};

VYX_CACHE_EXTENSION(StyleManager, "DrwStandard");
VYX_BIND_BOA(VYXIDftStyleManager, StyleManager);

}  // namespace application
