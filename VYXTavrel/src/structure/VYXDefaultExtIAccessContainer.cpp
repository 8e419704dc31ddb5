/*
 * Answers each container request by passing it to the same method of the parent container. The
 * parent is found through the ascendant on the first request and kept in parent_ for the later
 * ones. The public methods differ only in the member pointer they give to Forward.
 */
#include <VYXIContainer.h>
#include <VYXIDrwAccessContainer.h>

/// Lets the default sub-container answer for its drawing container.
class VYXDefaultExtIAccessContainer final : public VYXIDrwAccessContainer {
  VYX_CLASS(VYXDefaultExtIAccessContainer, VYXIDrwAccessContainer)
 public:
  HRESULT GetInstanceContainer(const IID& iid, void** result) override {
    return Forward(&BaseClass::GetInstanceContainer, iid, result);
  }
  HRESULT GetGeometryContainer(const IID& iid, void** result) override {
    return Forward(&BaseClass::GetGeometryContainer, iid, result);
  }
  HRESULT GetAnnotationContainer(const IID& iid, void** result) override {
    return Forward(&BaseClass::GetAnnotationContainer, iid, result);
  }
  HRESULT GetTemporaryContainer(const IID& iid, void** result) override {
    return Forward(&BaseClass::GetTemporaryContainer, iid, result);
  }
  HRESULT GetTopologyContainer(const IID& iid, void** result) override {
    return Forward(&BaseClass::GetTopologyContainer, iid, result);
  }
  HRESULT GetStandard(const IID& iid, void** result) override { return Forward(&BaseClass::GetStandard, iid, result); }

 private:
  VYXIContainer_var FindParent() const;
  HRESULT Forward(HRESULT (BaseClass::*operation)(const IID&, void**), const IID& iid, void** result);

  VYXBaseUnknown_WR parent_;
};

VYX_DATA_EXTENSION(VYXDefaultExtIAccessContainer, "VYXDrwDefaultCont");
VYX_BIND_BOA(VYXIDrwAccessContainer, VYXDefaultExtIAccessContainer);

VYXIContainer_var VYXDefaultExtIAccessContainer::FindParent() const {
  const VYXIAscendant_var ascendant(this);
  VYX_REQUIRE_HANDLE(ascendant, nullptr);
  const VYXIContainer_var parent(ascendant->GetAscendant());
  // A missing parent is reported here but still returned as null; Forward then stops at its own
  // handle check.
  VYX_CHECK_HANDLE(parent);
  return parent;
}

HRESULT VYXDefaultExtIAccessContainer::Forward(HRESULT (BaseClass::*operation)(const IID&, void**), const IID& iid,
                                               void** result) {
  // The lookup is repeated whenever parent_ yields nothing, so a parent that could not be found
  // once is looked for again at the next request.
  if (!parent_.Get()) parent_.Reset(FindParent());
  const VYXIDrwAccessContainer_var parent(parent_.Get());
  VYX_REQUIRE_HANDLE(parent);
  // Calling a virtual method through a member pointer still dispatches on the object, so the
  // parent's own implementation runs and not this class's.
  return std::invoke(operation, *parent, iid, result);
}
