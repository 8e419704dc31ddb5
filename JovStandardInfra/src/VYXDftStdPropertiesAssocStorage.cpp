/*
 * Stores a set's associations through the container of the component concerned, not on the set
 * object. Storing and unstoring both run through Change, which finds the container's
 * VYXIDftStdPropsAssocsManager and calls the chosen method on it with this set.
 */
#include <VYXIDftStdPropsAssocStorage.h>
#include <VYXIDftStdPropsAssocsManager.h>

#include "VYXDftStdProperties.h"

/// Hands each request of a set to the drafting container that it concerns.
class VYXDftStdPropertiesAssocStorage final : public VYXIDftStdPropsAssocStorage {
  VYX_CLASS(VYXDftStdPropertiesAssocStorage, VYXIDftStdPropsAssocStorage)
 public:
  HRESULT StoreComponent(VYXBaseUnknown* component) override {
    return Change(&VYXIDftStdPropsAssocsManager::AssociateStdProps, component);
  }
  HRESULT UnstoreComponent(VYXBaseUnknown* component) override {
    return Change(&VYXIDftStdPropsAssocsManager::DissociateStdProps, component);
  }

  VYXListValVYXBaseUnknown_var ListStoredComponents(VYXBaseUnknown* context) override {
    // The context may be a container as well as a component, for the set manager passes containers
    // when it updates or removes a set.
    const VYXIDftStdPropsAssocsManager_var manager(VYXGetContainerOf(context));
    VYX_REQUIRE_HANDLE(manager, {});
    return VYXListValVYXBaseUnknown_var(manager->ListStdPropsComponents(VYXIDftStdPropertiesBase_var(this)));
  }

 private:
  // The two methods of the manager share one signature, so a single pointer type serves both.
  HRESULT Change(decltype(&VYXIDftStdPropsAssocsManager::AssociateStdProps) change, VYXBaseUnknown* component) {
    VYX_REQUIRE_POINTER(component);
    const VYXISpecObject_var feature(component);
    VYX_REQUIRE_HANDLE(feature);
    const VYXIDftStdPropsAssocsManager_var manager(feature->GetFeatContainer());
    VYX_REQUIRE_HANDLE(manager);
    VYX_REQUIRE_OK(std::invoke(change, *manager, VYXIDftStdPropertiesBase_var(this), feature));
    return S_OK;
  }
};

VYX_DATA_EXTENSION(VYXDftStdPropertiesAssocStorage, VYXDftStdProperties::kLateType);
VYX_BIND_BOA(VYXIDftStdPropsAssocStorage, VYXDftStdPropertiesAssocStorage);
