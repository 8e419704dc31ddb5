#include <LifeCycleObject.h>
#include <VYXDocument.h>
#include <VYXIStandardManager.h>
#include <VYXLog.h>
#include <VYXRollbackScope.h>
#include <VYXXebSUHandler.h>

#include "standards/src/StandardFiles.h"

namespace platform {

constexpr const char* kContainerType = "VYXStdCont";
constexpr const char* kCatalog = "Standards.feat";
constexpr const char* kEntryType = "StdEntry";

const VYXAttrKey kKey = VYXISpecAttrKey::Intern("Key", VYXAttrKind::String);
const VYXAttrKey kContent = VYXISpecAttrKey::Intern("Content", VYXAttrKind::String);

const VYXStartUpRegistration entryStartUp({.catalog = kCatalog,
                                           .name = kEntryType,
                                           .attributes = {{kKey}, {kContent}}});

/// The parameters of an entry, parsed on first need. An entry is replaced, never rewritten, so they cannot go stale.
class ParsedEntry final : public VYXBaseUnknown {
  VYX_CLASS(ParsedEntry, VYXBaseUnknown)
 public:
  const std::shared_ptr<const VYXStandardData>& GetData() {
    if (!data_) data_ = Parse();
    return *data_;
  }

 private:
  std::shared_ptr<const VYXStandardData> Parse() {
    const VYXISpecObject_var entry(this);
    const std::string key = entry->GetString(kKey).Utf8();
    std::string fault;
    auto data = VYXStandardData::Parse(key.substr(0, key.find(':')), entry->GetString(kContent).Utf8(), fault);
    if (!data)
      VYXSysLogError(VYXFormatText("The embedded standard file %s is damaged: %s.\n", VYXPrintable(key), fault));
    return data;
  }

  std::optional<std::shared_ptr<const VYXStandardData>> data_;
};

VYX_CACHE_EXTENSION(ParsedEntry, kEntryType);

/// Keeps each entry as a feature, so that it is saved, undone and rolled back with the rest of the model.
class StandardManager final : public VYXIStandardManager {
  VYX_CLASS(StandardManager, VYXIStandardManager)
 public:
  HRESULT ImportFile(const VYXString& fileName, const VYXString& type) override {
    const std::optional<StandardFile> file = ReadStandardFile(type, fileName);
    return file ? Store(MakeKey(type, BaseName(fileName)), file->content) : E_FAIL;
  }

  HRESULT ListEntries(VYXListValVYXUnicodeString& keys) const override {
    keys.RemoveAll();
    for (const VYXISpecObject_var entry : ListEntryFeatures(this)) keys.Append(entry->GetString(kKey));
    return S_OK;
  }

  HRESULT RemoveEntry(const VYXString& key) override {
    const LifeCycleObject_var entry(FindEntry(this, key));
    if (!entry) return E_FAIL;
    entry->remove();
    return S_OK;
  }

  HRESULT CopyEntry(const VYXString& key, const VYXIStandardManager* source) override {
    if (source == nullptr || !source->GetEntry(key)) return E_FAIL;
    const VYXISpecObject_var original = FindEntry(source, key);
    return original ? Store(key, original->GetString(kContent)) : E_FAIL;
  }

  std::shared_ptr<const VYXStandardData> GetEntry(const VYXString& key) const override {
    const VYXISpecObject_var entry = FindEntry(this, key);
    return entry ? VYXHandle<ParsedEntry>::Adopt(VYXDictionary::Serve<ParsedEntry>(entry))->GetData() : nullptr;
  }

 private:
  static VYXIContainer_var FindContainer(const IUnknown* document) {
    VYXIContainer_var container;
    VYXGetApplicativeContainer(container.Out(), VYXDocument_var(document), IID_VYXIContainer, kContainerType);
    return container;
  }

  static VYXListValVYXBaseUnknown_var ListEntryFeatures(const IUnknown* document) {
    const VYXIContainer_var container = FindContainer(document);
    return container ? container->GetMembers(IID_VYXISpecObject) : VYXListValVYXBaseUnknown_var();
  }

  static VYXISpecObject_var FindEntry(const IUnknown* document, const VYXString& key) {
    for (const VYXISpecObject_var entry : ListEntryFeatures(document)) {
      if (entry->GetString(kKey) == key) return entry;
    }
    return nullptr;
  }

  HRESULT Store(const VYXString& key, const VYXUnicodeString& content) {
    VYXRollbackScope rollback;
    VYXIContainer_var container = FindContainer(this);
    if (!container) {
      VYX_PROPAGATE(VYXCreateApplicativeContainer(container.Out(), VYXDocument_var(this), kContainerType,
                                                  IID_VYXIContainer, "", kContainerType));
    }
    if (FindEntry(this, key)) VYX_PROPAGATE(RemoveEntry(key));

    VYXISpecObject_var entry;
    VYX_PROPAGATE(VYXXebSUHandler(kEntryType, kCatalog).Instantiate(entry, container));
    VYX_PROPAGATE(entry->SetString(kKey, key));
    VYX_PROPAGATE(entry->SetString(kContent, content));
    rollback.Commit();
    return S_OK;
  }
};

VYX_CODE_EXTENSION(StandardManager, "VYXDocument");
VYX_BIND_BOA(VYXIStandardManager, StandardManager);

}  // namespace platform
