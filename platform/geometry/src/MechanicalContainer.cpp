/*
 * Finds the geometry and topology containers that go with a feature container, remembers whether
 * the three are associated, and routes activation events to features. TrilogyRelatives gets its
 * answer by asking the same object for VYXITriContAccess, which searches afresh on each call.
 * Event routing is separate: routes are registered per container, and Raise applies them to the
 * feature it is given.
 */
#include <VYXIMechanicalEvents.h>
#include <VYXITriContRelatives.h>

#include "documents/src/Container.h"

namespace platform {

class TrilogyAccess final : public VYXITriContAccess {
  VYX_CLASS(TrilogyAccess, VYXITriContAccess)
 public:
  Trilogy GetContainers() const override { return {this, Find("WTNGeom"), Find("VYXMFBRP")}; }

 private:
  VYXIContainer_var Find(std::string_view type) const {
    const Container* self = Container::From(this);
    // The container's own sub-containers come first, then those beside it under its parent; the
    // first match wins, and a container without a parent skips the second step.
    for (const Container* holder : {self, static_cast<const Container*>(self->Parent())}) {
      if (holder == nullptr) continue;
      for (const VYXHandle<Container>& container : holder->SubContainers()) {
        if (container->IsAKindOf(type)) return container;
      }
    }
    return nullptr;
  }
};

VYX_CODE_EXTENSION(TrilogyAccess, "VYXDrwCont", "VYX2DLCont", "VYXDrwMirrorCont", "VYXPrtCont");
VYX_BIND_BOA(VYXITriContAccess, TrilogyAccess);

class TrilogyRelatives final : public VYXITriContRelatives {
  VYX_CLASS(TrilogyRelatives, VYXITriContRelatives)
 public:
  HRESULT AddAssociation() override {
    const VYXITriContAccess::Trilogy trilogy = VYXITriContAccess_var(this)->GetContainers();
    // Each call decides anew, so one that fails also clears an earlier association.
    associated_ = trilogy.geometry && trilogy.topology;
    return associated_ ? S_OK : E_FAIL;
  }
  bool IsAssociated() const override { return associated_; }

 private:
  bool associated_ = false;
};

VYX_DATA_EXTENSION(TrilogyRelatives, "VYXDrwCont", "VYX2DLCont", "VYXDrwMirrorCont", "VYXPrtCont");
VYX_BIND_BOA(VYXITriContRelatives, TrilogyRelatives);

class MechanicalEvents final : public VYXIMechanicalEvents {
  VYX_CLASS(MechanicalEvents, VYXIMechanicalEvents)
 public:
  void Route(Event event, Method method, std::string_view interfaceName) override {
    // The key joins event and name, so one name may have a route for each event.
    routes_[{event, std::string(interfaceName)}] = method;
  }
  void RemoveRoutes(std::string_view interfaceName) override {
    std::erase_if(routes_, [&](const auto& route) { return route.first.second == interfaceName; });
  }
  void Raise(Event event, IUnknown* feature) override {
    const VYXIMechanicalMethods_var methods(feature);
    // Runs over a copy, because a called method may add or remove routes; such a change counts
    // from the next Raise.
    for (const auto& [key, method] : std::map(routes_)) {
      if (methods && key.first == event) std::invoke(method, *methods);
    }
  }

 private:
  std::map<std::pair<Event, std::string>, Method> routes_;
};

VYX_DATA_EXTENSION(MechanicalEvents, "VYXContainer");
VYX_BIND_BOA(VYXIMechanicalEvents, MechanicalEvents);

}  // namespace platform
