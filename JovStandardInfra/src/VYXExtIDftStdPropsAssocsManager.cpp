/*
 * Keeps, for one drafting container, the items that link sets to components. The items hang on the
 * container's standard feature in "StdPropsAssociations", one for each set in use, and FindItem is
 * the search that the methods share. An item is made with its first component and deleted when
 * DissociateStdProps takes its last, and a component is held by at most one item of a type.
 */
#include <VYXDftModelToolbox.h>
#include <VYXIDftStandardManager.h>
#include <VYXIDftStdPropsAssocsManager.h>
#include <VYXRollbackScope.h>
#include <VYXXebSUHandler.h>

class VYXExtIDftStdPropsAssocsManager final : public VYXIDftStdPropsAssocsManager {
  VYX_CLASS(VYXExtIDftStdPropsAssocsManager, VYXIDftStdPropsAssocsManager)
 public:
  HRESULT AssociateStdProps(VYXIDftStdPropertiesBase* set, VYXISpecObject* component) override;
  HRESULT DissociateStdProps(VYXIDftStdPropertiesBase* set, VYXISpecObject* component) override;
  VYXListValVYXISpecObject_var ListStdPropsComponents(VYXIDftStdPropertiesBase* set) override;
  HRESULT RemoveAssocItem(VYXIDftStdPropsAssocItem* item) override;
  HRESULT AddAssocItem(VYXIDftStdPropsAssocItem* item) override;

 private:
  static constexpr const char* kItems = "StdPropsAssociations";

  /// The standard feature, which lists the items; null after a failed check.
  VYXISpecObject_var GetItemOwner() const;
  /// The first item that passes the test, or null.
  VYXIDftStdPropsAssocItem_var FindItem(const std::function<bool(VYXIDftStdPropsAssocItem&)>& test) const;
  VYXIDftStdPropsAssocItem_var FindItemOf(VYXIDftStdPropertiesBase* set) const {
    return FindItem([&](VYXIDftStdPropsAssocItem& item) { return item.IsItemOf(set); });
  }
  // Each container keeps its own items, so a null feature or one of another container does not
  // pass.
  bool Holds(const VYXISpecObject_var& feature) const { return feature && IsEqual(feature->GetFeatContainer()); }
  /// An item becomes empty when its last component is deleted.
  void PurgeEmptyItems() const;
};

VYX_DATA_EXTENSION(VYXExtIDftStdPropsAssocsManager, "VYXDrwCont", "VYX2DLCont");
VYX_BIND_BOA(VYXIDftStdPropsAssocsManager, VYXExtIDftStdPropsAssocsManager);

VYXISpecObject_var VYXExtIDftStdPropsAssocsManager::GetItemOwner() const {
  const VYXIDftStandardManager_var manager(this);
  VYX_REQUIRE_HANDLE(manager, nullptr);
  VYXIDftStandard_var standard;
  VYX_REQUIRE_OK(manager->GetStandard(standard.Out()), nullptr);
  const VYXISpecObject_var owner(standard);
  VYX_REQUIRE_HANDLE(owner, nullptr);
  // Checked here so that callers can use the attribute's key without a test of their own.
  VYX_REQUIRE_POINTER(owner->GetAttrKey(kItems), nullptr);
  return owner;
}

VYXIDftStdPropsAssocItem_var VYXExtIDftStdPropsAssocsManager::FindItem(
    const std::function<bool(VYXIDftStdPropsAssocItem&)>& test) const {
  const VYXISpecObject_var owner = GetItemOwner();
  if (!owner) return nullptr;
  for (const VYXIDftStdPropsAssocItem_var item : owner->GetSpecObjects(owner->GetAttrKey(kItems))) {
    // A listed feature that is not an item is reported and skipped. Null from this method means
    // either no match or no standard feature.
    if (VYX_CHECK_HANDLE(item) && test(*item)) return item;
  }
  return nullptr;
}

HRESULT VYXExtIDftStdPropsAssocsManager::AssociateStdProps(VYXIDftStdPropertiesBase* set, VYXISpecObject* component) {
  VYX_REQUIRE_POINTER(set);
  VYX_REQUIRE_POINTER(component);
  VYX_REQUIRE(Holds(component));
  // This covers the same set too: associating a component twice fails just as a second set of the
  // type does. The caller must dissociate the former set first.
  VYX_REQUIRE(!FindItem([&](VYXIDftStdPropsAssocItem& item) { return item.HoldsComponentOfType(set, component); }));
  if (const VYXIDftStdPropsAssocItem_var item = FindItemOf(set)) {
    VYX_REQUIRE_OK(item->AddComponent(component));
    return S_OK;
  }

  // Creating the feature, filling it and listing it succeed together; leaving before Commit undoes
  // the new feature.
  VYXRollbackScope rollback;
  VYXISpecObject_var feature;
  VYX_REQUIRE_OK(VYXXebSUHandler("`StdPropsAssociation`#263@`DraftCatalog.feat`").Instantiate(feature, this));
  const VYXIDftStdPropsAssocItem_var item(feature);
  VYX_REQUIRE_HANDLE(item);
  // The component goes in before the item is listed, since AddAssocItem refuses an empty item and
  // its purge would delete one.
  VYX_REQUIRE_OK(item->InitAssocItem(set, component));
  VYX_REQUIRE_OK(AddAssocItem(item));
  rollback.Commit();
  return S_OK;
}

HRESULT VYXExtIDftStdPropsAssocsManager::DissociateStdProps(VYXIDftStdPropertiesBase* set, VYXISpecObject* component) {
  VYX_REQUIRE_POINTER(set);
  VYX_REQUIRE_POINTER(component);
  const VYXIDftStdPropsAssocItem_var item = FindItemOf(set);
  VYX_REQUIRE_HANDLE(item);
  VYX_REQUIRE_OK(item->RemoveComponent(component));
  // The component is out by now, so a failed deletion of the empty item is reported but does not
  // fail the call; a later purge can still delete the item.
  if (item->IsEmpty()) VYX_CHECK_THAT(SUCCEEDED(RemoveAssocItem(item)), "Internal error");
  return S_OK;
}

VYXListValVYXISpecObject_var VYXExtIDftStdPropsAssocsManager::ListStdPropsComponents(VYXIDftStdPropertiesBase* set) {
  VYX_REQUIRE_POINTER(set, {});
  const VYXIDftStdPropsAssocItem_var item = FindItemOf(set);
  return item ? item->ListComponents() : VYXListValVYXISpecObject_var();
}

HRESULT VYXExtIDftStdPropsAssocsManager::RemoveAssocItem(VYXIDftStdPropsAssocItem* item) {
  VYX_REQUIRE_POINTER(item);
  VYX_REQUIRE(Holds(item));
  VYX_REQUIRE_OK(VYXDftModelToolbox::DeleteSpec(item));
  PurgeEmptyItems();
  return S_OK;
}

HRESULT VYXExtIDftStdPropsAssocsManager::AddAssocItem(VYXIDftStdPropsAssocItem* item) {
  VYX_REQUIRE_POINTER(item);
  VYX_REQUIRE(Holds(item));
  VYX_REQUIRE(!item->IsEmpty());
  const VYXISpecObject_var owner = GetItemOwner();
  if (!owner) return E_UNEXPECTED;
  VYX_REQUIRE_OK(owner->SetSpecObject(owner->GetAttrKey(kItems), item));
  PurgeEmptyItems();
  return S_OK;
}

void VYXExtIDftStdPropsAssocsManager::PurgeEmptyItems() const {
  // The search starts over after each deletion, because deleting changes the list it walks.
  // Returning on a failed deletion also keeps the loop from finding the same item for ever.
  while (const VYXIDftStdPropsAssocItem_var item = FindItem(&VYXIDftStdPropsAssocItem::IsEmpty)) {
    VYX_REQUIRE_OK(VYXDftModelToolbox::DeleteSpec(item), void());
  }
}
