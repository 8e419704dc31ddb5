#include <VYXFormatText.h>

#include "documents/src/Container.h"
#include "features/src/Feature.h"

namespace platform {

/// The start-ups of all catalogs. Each is built on first use, when the libraries that define its bases are loaded.
struct Feature::Catalogs {
  struct Entry {
    VYXStartUpDefinition definition;
    Feature* startUp = nullptr;
    bool refused = false;  ///< For a definition that its features could not keep to, said once.
  };

  /// Never destroyed: features may outlive the platform's statics.
  static Catalogs& Get() {
    static Catalogs& catalogs = *new Catalogs;
    return catalogs;
  }

  Entry* Find(std::string_view name) {
    const auto found = entries.find(name);
    if (found == entries.end()) return nullptr;
    if (found->second.startUp == nullptr && !found->second.refused) Build(found->second);
    return found->second.startUp != nullptr ? &found->second : nullptr;
  }

  /// An attribute that the definition gives the name of one of its base's, or of another of its own, with another
  /// kind: its features would hold two attributes of one name. Null when there is none.
  static VYXAttrKey KindClash(const VYXStartUpDefinition& definition, const Feature* base) {
    for (auto declared = definition.attributes.begin(); declared != definition.attributes.end(); ++declared) {
      const std::string& name = declared->key->GetName().Utf8();
      const VYXAttrKey inherited = base != nullptr ? base->GetAttrKey(name) : nullptr;
      if (inherited != nullptr && inherited != declared->key) return declared->key;
      const auto sameName = [&](const VYXAttributeDefinition& other) {
        return other.key != declared->key && other.key->GetName().Utf8() == name;
      };
      if (std::any_of(definition.attributes.begin(), declared, sameName)) return declared->key;
    }
    return nullptr;
  }

  void Build(Entry& entry) {
    VYXStartUpDefinition& definition = entry.definition;
    const Entry* base = definition.superType != nullptr ? Find(definition.superType) : nullptr;
    if (definition.superType != nullptr && base == nullptr) return;
    if (const VYXAttrKey clash = KindClash(definition, base != nullptr ? base->startUp : nullptr)) {
      entry.refused = true;
      const auto quoted = [](const std::string& text) { return '"' + text + '"'; };
      VYX_FAIL(VYXFormatText("Start-up %s gives %s two kinds: no feature of it is made", quoted(definition.name),
                             quoted(clash->GetName().Utf8()))
                   .c_str());
      return;
    }

    const VYXMetaClass& root = VYXMetaClass::LateType("VYXSpecObject", VYXISpecObject::MetaObject());
    auto* startUp = new Feature(VYXMetaClass::LateType(definition.name, base ? *base->startUp->type_ : root), nullptr);
    startUp->name_ = definition.name;
    startUp->memberIndex_ = built.size();
    if (base != nullptr) {
      startUp->attributes_ = base->startUp->attributes_;
      std::ranges::copy(base->definition.instantiatedLists, std::back_inserter(definition.instantiatedLists));
      if (definition.fault == nullptr) definition.fault = base->definition.fault;
    }
    for (const auto& [key, initial] : definition.attributes) {
      Attribute* attribute = startUp->FindOwn(key);
      if (attribute == nullptr) attribute = &startUp->attributes_.emplace_back(key);
      std::visit([&](const auto& value) { attribute->value = value; }, initial);
    }
    startUp->Reindex();
    entry.startUp = startUp;
    built.push_back(&entry);
  }

  std::unordered_map<std::string_view, Entry> entries;
  std::vector<const Entry*> built;  ///< By the start-up's member index.
};

Feature* Feature::FindStartUp(std::string_view name, std::string_view catalog) {
  const Catalogs::Entry* entry = Catalogs::Get().Find(name);
  return entry != nullptr && (catalog.empty() || catalog == entry->definition.catalog) ? entry->startUp : nullptr;
}

std::span<const char* const> Feature::InstantiatedLists() const {
  return Catalogs::Get().built[startUp_->memberIndex_]->definition.instantiatedLists;
}

const char* Feature::Fault() const {
  const auto rule = Catalogs::Get().built[startUp_->memberIndex_]->definition.fault;
  return rule != nullptr ? rule(*this) : nullptr;
}

}  // namespace platform

using platform::Feature;

VYXStartUpRegistration::VYXStartUpRegistration(VYXStartUpDefinition definition) {
  const std::string_view name = definition.name;
  VYX_CHECK_THAT(Feature::Catalogs::Get().entries.emplace(name, std::move(definition)).second,
                 "Two start-ups of one name");
}

VYXXebSUHandler::VYXXebSUHandler(std::string_view name, std::string_view catalog)
    : startUp_(Feature::FindStartUp(name, catalog)) {}

VYXXebSUHandler::VYXXebSUHandler(std::string_view identifier) : startUp_(nullptr) {
  const auto takeQuoted = [&] {
    identifier.remove_prefix(std::min(identifier.find('`'), identifier.size() - 1) + 1);
    const std::string_view quoted = identifier.substr(0, identifier.find('`'));
    identifier.remove_prefix(std::min(quoted.size() + 1, identifier.size()));
    return quoted;
  };
  const std::string_view name = takeQuoted();
  const std::string_view catalog = takeQuoted();
  if (!catalog.empty()) startUp_ = Feature::FindStartUp(name, catalog);
}

HRESULT VYXXebSUHandler::RetrieveSU(VYXISpecObject_var& startUp) const {
  startUp = startUp_;
  return startUp ? S_OK : E_FAIL;
}

HRESULT VYXXebSUHandler::Instantiate(VYXISpecObject_var& feature, const VYXIContainer_var& container,
                                     const VYXUnicodeString& name) const {
  feature = startUp_ != nullptr ? startUp_->Instantiate(container, name) : nullptr;
  return feature ? S_OK : E_FAIL;
}
