#include <VYXDocument.h>
#include <VYXSpecObjServices.h>
#include <VYXSpecObjectExt.h>

#include "features/src/Feature.h"

using platform::Feature;

namespace {

/// What the running RemoveAll has marked.
std::unordered_set<const Feature*> marked;

}  // namespace

VYXListValVYXISpecObject_var VYXSpecObjServices::ListInstances(const VYXISpecObject_var& feature) {
  VYXListValVYXISpecObject_var instances;
  if (!feature) return instances;
  for (const platform::FeaturePtr& instance : Feature::From(feature)->Instances()) instances.Append(instance);
  return instances;
}

HRESULT VYXSpecObjServices::PlugInstanceToReference(const VYXISpecObject_var& instance,
                                                    const VYXISpecObject_var& reference) {
  return instance && reference ? Feature::From(instance)->SetReference(*Feature::From(reference)) : E_INVALIDARG;
}

VYXAttrKey VYXSpecObjServices::GetOwningAttribute(const VYXISpecObject_var& feature) {
  return feature ? Feature::From(feature)->FatherKey() : nullptr;
}

HRESULT VYXSpecObjServices::RemoveAll(const VYXListValVYXISpecObject_var& features) {
  if (features.Contains(nullptr)) return E_INVALIDARG;
  const VYXScopedValue marks(marked, {});
  for (const VYXISpecObject_var& feature : features) marked.insert(Feature::From(feature));

  for (const VYXISpecObject_var& feature : features) {
    const VYXISpecBehavior_var father(feature->GetFather());
    if (!father || father->CanRemove(feature) != 0) Feature::From(feature)->Delete();
    if (!feature->IsNull()) marked.erase(Feature::From(feature));  // The others may count on it.
  }
  return std::ranges::all_of(features, [](const VYXISpecObject_var& feature) { return feature->IsNull(); }) ? S_OK
                                                                                                            : S_FALSE;
}

bool VYXSpecObjServices::WillBeRemoved(const VYXISpecObject_var& feature) {
  return marked.contains(Feature::From(feature));
}

bool VYXSpecObjServices::IsUnderRemoveForCloseContext(const VYXISpecObject_var& feature) {
  return feature && VYXIsContainerBeingClosed(feature->GetFeatContainer()) == S_OK;
}

HRESULT VYXSpecIsAStartUp(const IUnknown* object) {
  const Feature* feature = Feature::From(object);
  return feature != nullptr && feature->IsStartUp() ? S_OK : E_FAIL;
}

int GetNumberOfInstances(const VYXISpecObject_var& feature) {
  return feature ? Feature::From(feature)->InstanceCount() : 0;
}

unsigned VYXGetUniqueIdentifier(const VYXISpecObject_var& feature) {
  return feature ? Feature::From(feature)->Serial() : 0;
}
