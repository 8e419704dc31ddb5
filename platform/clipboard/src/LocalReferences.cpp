#include <VYXDocument.h>
#include <VYXILocalReferenceFactory.h>
#include <VYXIStandard.h>
#include <VYXInit.h>
#include <VYXRollbackScope.h>

#include "Copy.h"
#include "documents/src/Container.h"

namespace platform {

class FeatureStatus final : public VYXIStandard {
  VYX_CLASS(FeatureStatus, VYXIStandard)
 public:
  bool IsStandard() const override { return !Feature::From(this)->IsLocallyValuated(MarkKeys::Get().localReference); }
};

VYX_CODE_EXTENSION(FeatureStatus, "VYXSpecObject");
VYX_BIND_BOA(VYXIStandard, FeatureStatus);

class LocalReferenceFactory final : public VYXILocalReferenceFactory {
  VYX_CLASS(LocalReferenceFactory, VYXILocalReferenceFactory)
 public:
  HRESULT Retrieve(const VYXUnicodeString& identifier, VYXIContainer_var& container) override {
    const HRESULT found = VYXGetApplicativeContainer(container.Out(), Document(), IID_VYXIContainer, identifier);
    return SUCCEEDED(found) ? S_OK : S_FALSE;
  }
  HRESULT GetOrCreate(const VYXUnicodeString& identifier, VYXIContainer_var& container) override {
    if (Retrieve(identifier, container) == S_OK) return S_OK;
    return VYXCreateApplicativeContainer(container.Out(), Document(), "VYXLocalRefCont", IID_VYXIContainer, "",
                                         identifier);
  }
  HRESULT CopyAsLocalReference(const VYXUnicodeString& identifier, const VYXBaseUnknown_var& original,
                               std::string_view containerType, VYXBaseUnknown_var& copy,
                               VYXListValVYXBaseUnknown_var& newObjects,
                               VYXListValVYXBaseUnknown_var& oldObjects) override;

 private:
  VYXDocument* Document() const { return VYXILinkableObject_var(this)->GetDocument(); }
};

VYX_CODE_EXTENSION(LocalReferenceFactory, "VYXDocument");
VYX_BIND_BOA(VYXILocalReferenceFactory, LocalReferenceFactory);

namespace {

/// Makes a copy the instance of its original, without letting it see the features that the original comes to hold.
HRESULT TieToOriginal(Feature& copy, Feature& original) {
  for (const VYXAttrKey key : copy.ListAttrKeys()) {
    if (!key->HoldsFeatures() || copy.IsValuated(key)) continue;
    VYX_PROPAGATE(copy.Assign(key, key->IsList() ? Value(Features()) : Value(static_cast<Feature*>(nullptr))));
  }
  return copy.SetReference(original);
}

}  // namespace

HRESULT LocalReferenceFactory::CopyAsLocalReference(const VYXUnicodeString& identifier,
                                                    const VYXBaseUnknown_var& original, std::string_view containerType,
                                                    VYXBaseUnknown_var& copy, VYXListValVYXBaseUnknown_var& newObjects,
                                                    VYXListValVYXBaseUnknown_var& oldObjects) {
  VYXRollbackScope rollback;
  VYXIContainer_var references;
  VYX_PROPAGATE(GetOrCreate(identifier, references));
  const VYXIContainer_var container =
      VYXIFactoryOfContainers_var(references)->CreateContainer(containerType, Container::kFeatureContainerType);
  if (const VYXInit_var init{container}) init->Init(1);

  Copy copies({original}, container, nullptr);
  if (copies.Roots().empty()) return E_FAIL;
  const Copy::Pair& root = copies.Roots().front();
  // Within one document an instance would be deleted with its reference.
  if (root.original->GetDocument() != Document()) VYX_PROPAGATE(TieToOriginal(*root.copy, *root.original));
  VYX_PROPAGATE(VYXXebForceLocalRefStatus(root.copy));
  for (const Copy::Pair& component : copies.All() | std::views::drop(1)) {
    newObjects.Append(component.copy);
    oldObjects.Append(component.original);
  }
  copy = copies.Keep()[1];
  rollback.Commit();
  return S_OK;
}

}  // namespace platform

HRESULT VYXXebForceLocalRefStatus(const IUnknown* object) {
  auto* feature = platform::Feature::From(object);
  return feature != nullptr ? feature->Assign(platform::MarkKeys::Get().localReference, true) : E_FAIL;
}
