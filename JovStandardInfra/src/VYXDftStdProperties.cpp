/*
 * Ties components to a set of standard properties and keeps the set's entry in the document.
 * InitStdProps must come first; from then until RemoveStdPropsEntry the object holds its manager,
 * which the other operations demand. Associations are stored through VYXIDftStdPropsAssocStorage,
 * and the set's plugin synchronises the components.
 */
#include "VYXDftStdProperties.h"

#include <VYXIDftStdPropsAssocStorage.h>
#include <VYXIStandardManager.h>

#include "Documents.h"

VYX_DATA_EXTENSION(VYXDftStdProperties, VYXDftStdProperties::kLateType);
VYX_BIND_TIE(VYXIDftStdProperties, VYXDftStdProperties);
VYX_BIND_TIE(VYXIDftStdPropertiesBase, VYXDftStdProperties);

namespace {

VYXUnicodeString KeyOf(const DftStdPropsDescr& set) { return VYXIStandardManager::MakeKey(set.type, set.name); }

}  // namespace

// The type test must come before the object is served as this class. A removed set has a null
// manager_, so a spent object gives false.
bool VYXDftStdProperties::IsSetOf(VYXBaseUnknown& object, const VYXIDftStdPropsManager& manager) {
  if (!VYXIsOfType(&object, kLateType)) return false;
  const auto set = VYXHandle<VYXDftStdProperties>::Adopt(VYXDictionary::Serve<VYXDftStdProperties>(&object));
  return manager.IsEqual(set->manager_);
}

HRESULT VYXDftStdProperties::InitStdProps(VYXIDftStdPropsManager* manager, const DftStdPropsDescr& description) {
  VYX_REQUIRE(!manager_);
  const VYXIStandardManager_var entries(manager);
  VYXListValVYXUnicodeString keys;
  // The entry must already be in the document: a set that was never written, or was removed,
  // cannot be given a run-time object.
  VYX_REQUIRE(entries && SUCCEEDED(entries->ListEntries(keys)) && keys.Contains(KeyOf(description)));
  manager_ = manager;
  description_ = description;
  return S_OK;
}

HRESULT VYXDftStdProperties::GetDescr(DftStdPropsDescr& description) {
  VYX_REQUIRE(manager_);
  description = description_;
  return S_OK;
}

bool VYXDftStdProperties::Accepts(const VYXBaseUnknown* object) const {
  VYX_REQUIRE(manager_, false);
  VYX_REQUIRE_POINTER(object, false);
  // A component of another document is refused, even when that document holds a set with the same
  // type and name.
  return VYX_CHECK(manager_->IsEqual(RequireDocumentOf(object)));
}

HRESULT VYXDftStdProperties::AssociateComponent(VYXBaseUnknown* component) {
  if (!Accepts(component)) return E_UNEXPECTED;
  // Repeating an association returns S_OK without storing or synchronising again.
  VYX_REQUIRE_THAT(!ListAssociatedComponents(component).Contains(component), "Compo already associated", S_OK);
  // A component belongs to at most one set of a type. Moving it from set A to set B first takes it
  // out of A, as the association manager refuses a component that an item of the type still holds.
  if (const VYXIDftStdProperties_var former = FindSetOf(component)) {
    VYX_REQUIRE_OK(former->DissociateComponent(component));
  }

  const VYXIDftStdPropsAssocStorage_var storage(this);
  VYX_REQUIRE_HANDLE(storage);
  VYX_REQUIRE_OK(storage->StoreComponent(component));
  const VYXIDftStdPropertiesPlugin_var plugin(this);
  VYX_REQUIRE_HANDLE(plugin);
  plugin->SynchronizeComponent(component);
  return S_OK;
}

VYXIDftStdProperties_var VYXDftStdProperties::FindSetOf(VYXBaseUnknown* component) const {
  const VYXListValVYXBaseUnknown_var sets = manager_->ListStdProperties(description_.type);
  VYX_CHECK(!sets.IsEmpty());
  for (const VYXIDftStdProperties_var set : sets) {
    if (VYX_CHECK_HANDLE(set) && set->ListAssociatedComponents(component).Contains(component)) return set;
  }
  return nullptr;
}

HRESULT VYXDftStdProperties::DissociateComponent(VYXBaseUnknown* component) {
  if (!Accepts(component)) return E_UNEXPECTED;
  VYX_REQUIRE_THAT(ListAssociatedComponents(component).Contains(component), "Compo not associated", S_OK);

  const VYXIDftStdPropertiesPlugin_var plugin(this);
  VYX_REQUIRE_HANDLE(plugin);
  plugin->SynchronizeComponent(component);
  const VYXIDftStdPropsAssocStorage_var storage(this);
  VYX_REQUIRE_HANDLE(storage);
  VYX_REQUIRE_OK(storage->UnstoreComponent(component));
  return S_OK;
}

// Covers only the drafting container of the context; a caller that needs the whole document must
// ask once for each container.
VYXListValVYXBaseUnknown_var VYXDftStdProperties::ListAssociatedComponents(VYXBaseUnknown* context) {
  if (!Accepts(context)) return {};
  const VYXIDftStdPropsAssocStorage_var storage(this);
  VYX_REQUIRE_HANDLE(storage, {});
  return storage->ListStoredComponents(context);
}

HRESULT VYXDftStdProperties::PropagateUpdate(VYXBaseUnknown* context) {
  VYX_REQUIRE(manager_);
  VYX_REQUIRE_POINTER(context);
  const VYXIDftStdPropertiesPlugin_var plugin(this);
  VYX_REQUIRE_HANDLE(plugin);
  for (const VYXBaseUnknown_var& component : ListAssociatedComponents(context)) plugin->SynchronizeComponent(component);
  return S_OK;
}

HRESULT VYXDftStdProperties::DissociateAll(VYXBaseUnknown* context) {
  VYX_REQUIRE(manager_);
  VYX_REQUIRE_POINTER(context);
  // The storage hands back a list of its own, so taking components out of the set does not disturb
  // the loop. One failure is reported and the rest still go.
  for (const VYXBaseUnknown_var& component : ListAssociatedComponents(context)) {
    VYX_CHECK_OK(DissociateComponent(component));
  }
  return S_OK;
}

HRESULT VYXDftStdProperties::RemoveStdPropsEntry() {
  VYX_REQUIRE(manager_);
  const VYXIStandardManager_var entries(manager_);
  VYX_REQUIRE_HANDLE(entries);
  VYX_REQUIRE_OK(entries->RemoveEntry(KeyOf(description_)));
  // Marks the object as spent. This comes only once the entry is gone, so a failed removal leaves
  // the object usable.
  manager_ = nullptr;
  return S_OK;
}

HRESULT VYXDftStdProperties::CopyStdPropsEntry(VYXIDftStdPropsManager* target) {
  VYX_REQUIRE(manager_);
  VYX_REQUIRE_POINTER(target);
  const VYXIStandardManager_var to(target);
  VYX_REQUIRE_HANDLE(to);
  const VYXIStandardManager_var from(manager_);
  VYX_REQUIRE_HANDLE(from);
  // The key is the same in both documents, so the copy keeps its type and name.
  VYX_REQUIRE_OK(to->CopyEntry(KeyOf(description_), from));
  return S_OK;
}
