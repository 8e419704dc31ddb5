/*
 * Creates, lists and removes the sets of standard properties that a part or drawing embeds. The
 * entries in the document's standard manager are the record, and GetStdProperties builds a
 * run-time object from an entry on demand. Adding or removing a set then goes through the drafting
 * containers in use, so that associated components follow.
 */
#include <VYXDftXMLStdPropsProvider.h>
#include <VYXIStandardManager.h>
#include <VYXKzoPrivateSpecToolbox.h>
#include <VYXObject.h>

#include "VYXDftStdProperties.h"
#include "VYXDftStdPropsToolbox.h"

namespace {

VYXTrace trace("DI_STDPROPS", "StdProps management");

}  // namespace

class VYXExtIDftStdPropsManager final : public VYXIDftStdPropsManager {
  VYX_CLASS(VYXExtIDftStdPropsManager, VYXIDftStdPropsManager)
 public:
  VYXIDftStdProperties_var AddStdProperties(const VYXDftStdPropsProvider& provider) override;
  VYXIDftStdProperties_var GetStdProperties(const DftStdPropsDescr& description) override;
  HRESULT RemoveStdProperties(VYXIDftStdProperties* set) override;
  VYXListValVYXBaseUnknown_var ListStdProperties(const VYXUnicodeString& type) override;
  VYXListPtrVYXDftStdPropsProvider ListExternalStdPropsProviders(const VYXUnicodeString& type) override;
  VYXListValVYXBaseUnknown_var ListUnusedStdProperties(const VYXUnicodeString& type) override;

 private:
  VYXListValVYXUnicodeString ListKeys() const;
  VYXListValVYXIContainer_var ListContainersInUse();
};

VYX_DATA_EXTENSION(VYXExtIDftStdPropsManager, "VYXPart", "VYXDrawing");
VYX_BIND_BOA(VYXIDftStdPropsManager, VYXExtIDftStdPropsManager);

// A failure looks like a document without sets: the list is empty, and GetStdProperties then gives
// null.
VYXListValVYXUnicodeString VYXExtIDftStdPropsManager::ListKeys() const {
  const VYXIStandardManager_var entries(this);
  VYX_REQUIRE_HANDLE(entries, {});
  VYXListValVYXUnicodeString keys;
  VYX_REQUIRE_OK(entries->ListEntries(keys), {});
  return keys;
}

VYXListValVYXIContainer_var VYXExtIDftStdPropsManager::ListContainersInUse() {
  VYXListValVYXIContainer_var containers;
  VYXKzoPrivateSpecToolbox::GetAvailableDFTContainers(GetImpl(), containers);
  return containers;
}

VYXIDftStdProperties_var VYXExtIDftStdPropsManager::GetStdProperties(const DftStdPropsDescr& description) {
  // A missing entry is an ordinary answer, so it gives null without a failed check.
  if (!ListKeys().Contains(VYXIStandardManager::MakeKey(description.type, description.name))) return nullptr;

  const std::string parentType = VYXDftStdProperties::kLateType;
  // The object's type is named after the set's type: for a type "Foo" it is "DftStdProperties_Foo"
  // under the parent "DftStdProperties". Extensions bound to the parent, such as the storage,
  // serve it too, while a plugin can be bound to the one type.
  const VYXIDftStdPropertiesBase_var set(VYXMake<VYXObject>(parentType + "_" + description.type.Utf8(), parentType));
  VYX_REQUIRE_HANDLE(set, nullptr);
  VYX_REQUIRE_OK(set->InitStdProps(this, description), nullptr);
  // A type with no plugin gives no object, since the set could not synchronise its components.
  VYX_REQUIRE_HANDLE(VYXIDftStdPropertiesPlugin_var(set), nullptr);
  return set;
}

VYXIDftStdProperties_var VYXExtIDftStdPropsManager::AddStdProperties(const VYXDftStdPropsProvider& provider) {
  const HRESULT written = provider.WriteStdProps(GetImpl());
  VYX_REQUIRE_OK(written, nullptr);
  const VYXIDftStdProperties_var set = provider.InstanciateStdProps(this);
  VYX_REQUIRE_HANDLE(set, nullptr);
  // S_FALSE, as the embedded provider returns it, passes the check above but means that nothing
  // was written, so components need no update.
  if (written != S_OK) return set;

  const VYXIDftStdPropertiesBase_var base(set);
  VYX_REQUIRE_HANDLE(base, nullptr);
  // The set may have replaced one of the same type and name that components already use, so they
  // are synchronised now. A container that fails does not stop the rest.
  for (const VYXIContainer_var& container : ListContainersInUse()) {
    VYX_CHECK_THAT(SUCCEEDED(base->PropagateUpdate(container)), "Update propagation failed");
  }
  return set;
}

HRESULT VYXExtIDftStdPropsManager::RemoveStdProperties(VYXIDftStdProperties* set) {
  VYX_REQUIRE_POINTER(set);
  const VYXIDftStdPropertiesBase_var base(set);
  VYX_REQUIRE_HANDLE(base);
  // Refuses a set of another document and one already removed.
  VYX_REQUIRE(VYXDftStdProperties::IsSetOf(*set, *this));

  // Must precede the removal of the entry, which clears the set's manager; after that the set can
  // no longer list or release its components.
  for (const VYXIContainer_var& container : ListContainersInUse()) {
    VYX_CHECK_THAT(SUCCEEDED(base->DissociateAll(container)), "Update propagation failed");
  }
  VYX_REQUIRE_OK(base->RemoveStdPropsEntry());
  return S_OK;
}

VYXListValVYXBaseUnknown_var VYXExtIDftStdPropsManager::ListStdProperties(const VYXUnicodeString& type) {
  const VYXUnicodeString prefix = VYXIStandardManager::MakeKey(type, "");
  VYXListValVYXBaseUnknown_var sets;
  for (const VYXUnicodeString& key : ListKeys()) {
    if (!key.StartsWith(prefix)) continue;
    // What follows the prefix in a key is the set's name.
    const VYXIDftStdProperties_var set = GetStdProperties({type, key.SubString(prefix.GetLengthInChar())});
    if (VYX_CHECK_HANDLE(set)) sets.Append(set);
  }
  return sets;
}

VYXListPtrVYXDftStdPropsProvider VYXExtIDftStdPropsManager::ListExternalStdPropsProviders(
    const VYXUnicodeString& type) {
  VYX_REQUIRE_HANDLE(VYXIStandardManager_var(this), {});
  VYXListPtrVYXDftStdPropsProvider providers;
  for (const VYXUnicodeString& name : VYXDftStdPropsToolbox::ListAvailableStdProps(type)) {
    auto provider = std::make_unique<VYXDftXMLStdPropsProvider>();
    if (VYX_CHECK_THAT(SUCCEEDED(provider->InitializeStdPropsProvider(type, name)), "Internal error")) {
      // The provider passes to the returned list, which owns it from here on.
      providers.Append(std::move(provider));
    }
  }
  return providers;
}

VYXListValVYXBaseUnknown_var VYXExtIDftStdPropsManager::ListUnusedStdProperties(const VYXUnicodeString& type) {
  const VYXListValVYXIContainer_var containers = ListContainersInUse();
  VYXListValVYXBaseUnknown_var unused;
  for (const VYXIDftStdProperties_var set : ListStdProperties(type)) {
    const auto usesSet = [&](VYXIContainer* container) { return !set->ListAssociatedComponents(container).IsEmpty(); };
    // With no container in use, none_of is true for each set, so all of them count as unused.
    if (std::ranges::none_of(containers, usesSet)) unused.Append(set);
  }
  return unused;
}
