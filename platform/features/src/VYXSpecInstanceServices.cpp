#include <VYXRollbackScope.h>
#include <VYXSpecInstanceServices.h>
#include <VYXSpecObjServices.h>

#include "LinkListeners.h"

using namespace platform;

namespace {

const VYXStartUpRegistration kPlaceholder({"Placeholders.feat", kVYXBrokenFeatureType});

/// The feature behind the handle, unless it is deleted or a start-up.
Feature* Living(const VYXISpecObject_var& handle) {
  Feature* feature = Feature::From(handle);
  return feature != nullptr && feature->Reference() != nullptr ? feature : nullptr;
}

}  // namespace

VYXISpecObject_var VYXSpecDUAServices::GetReference(const VYXISpecObject_var& feature) {
  return feature && !feature->IsAKindOf(kVYXBrokenFeatureType) ? feature->GetReference() : nullptr;
}

VYXISpecObject_var VYXSpecDUAServices::GetFarthestReference(const VYXISpecObject_var& feature) {
  if (!Living(feature)) return nullptr;
  return VYXAnswers(feature, IID_VYXIPermanentInstance) ? feature->GetReference() : feature->GetStartUp();
}

HRESULT VYXXebReplugToStartUp(const VYXISpecObject_var& feature, VYXReplugFrom from, bool checkOnly) {
  Feature* instance = Living(feature);
  if (instance == nullptr) return E_FAIL;
  const Feature& reference = *instance->Reference();
  if (reference.IsStartUp()) return S_FALSE;
  if (from == VYXReplugFrom::OtherDocument && reference.GetDocument() == instance->GetDocument()) return S_FALSE;
  if (VYXAnswers(instance, IID_VYXIPermanentInstance)) return E_FAIL;
  if (checkOnly) return S_OK;
  VYXRollbackScope rollback;
  if (FAILED(instance->Isolate())) return E_FAIL;
  rollback.Commit();
  return S_OK;
}

HRESULT VYXSpecObjServices::ChangeReference(const VYXISpecObject_var& instance, const VYXISpecObject_var& reference) {
  Feature* feature = Living(instance);
  if (feature == nullptr) return E_FAIL;
  VYXRollbackScope rollback;
  VYX_PROPAGATE(feature->Isolate());
  VYX_PROPAGATE(PlugInstanceToReference(instance, reference));
  rollback.Commit();
  return S_OK;
}

HRESULT VYXSpecSmartSynchro(const VYXISpecObject_var& instance) {
  Feature* feature = Living(instance);
  if (feature == nullptr) return E_FAIL;
  VYXRollbackScope rollback;
  for (const FeaturePtr& component : feature->Components()) {
    const Feature& model = *component->Reference();
    const bool instantiated = std::ranges::count(feature->InstantiatedLists(), component->FatherKey()->GetName()) != 0;
    if (instantiated && !model.IsStartUp() && model.Father() != feature->Reference()) {
      VYX_PROPAGATE(component->Isolate());
    }
  }
  feature->InstantiateComponents();
  rollback.Commit();
  return S_OK;
}

HRESULT VYXSpecSmartSynchroAllInstances(const VYXISpecObject_var& reference) {
  const Feature* feature = Living(reference);
  if (feature == nullptr) return E_FAIL;
  for (const FeaturePtr& instance : feature->Instances()) {
    if (instance->GetDocument() == feature->GetDocument()) {
      VYXSpecSmartSynchro(instance);
    } else {
      NotifyLinkOutdated(*instance);
    }
  }
  return S_OK;
}

HRESULT VYXSpecMoveComponent(const VYXISpecObject_var& component, std::string_view from, std::string_view to) {
  const VYXISpecObject_var father = component ? component->GetFather() : nullptr;
  if (!father) return E_FAIL;
  const VYXAttrKey source = father->GetAttrKey(from);
  const VYXAttrKey target = father->GetAttrKey(to);
  if (source != Feature::From(component)->FatherKey() || !source->IsList()) return E_FAIL;
  if (target == nullptr || !target->IsList() || !target->HoldsComponents()) return E_FAIL;
  VYX_PROPAGATE(father->RemovePosition(source, father->LocateSpecObject(source, component)));
  return father->SetSpecObject(target, component);
}
