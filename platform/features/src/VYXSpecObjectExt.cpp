// The extensions that every feature has, and the base of those that give it a behaviour.

#include <LifeCycleObject.h>
#include <VYXDocument.h>
#include <VYXIDescendants.h>
#include <VYXSpecObjectExt.h>

#include "features/src/Feature.h"

using platform::Feature;

VYX_IMPLEMENTATION(VYXSpecObjectExt);

int VYXSpecObjectExt::CanRemove(const VYXBaseUnknown_var&) { return 1; }

void VYXSpecObjectExt::Remove(const VYXBaseUnknown_var& child, int) {
  Feature* component = Feature::From(child);
  if (component != nullptr && IsEqual(component->Father())) component->Erase();
}

int VYXSpecObjectExt::Update() { return 0; }

bool VYXSpecObjectExt::IsUpToDate() const { return true; }

VYXUnicodeString VYXSpecObjectExt::GetAlias() { return VYXISpecObject_var(this)->GetName(); }

void VYXSpecObjectExt::SetAlias(const VYXUnicodeString& alias) { VYXISpecObject_var(this)->SetName(alias); }

VYXUnicodeString VYXSpecObjectExt::GetDisplayName() { return VYXIAlias_var(this)->GetAlias(); }

VYXISpecObject_var VYXSpecObjectExt::GetFather() const { return VYXISpecObject_var(this)->GetFather(); }

VYX_CODE_EXTENSION(VYXEXebAlias, "VYXSpecObject");
VYX_BIND_BOA(VYXIAlias, VYXEXebAlias);

void VYXEXebAlias::SetAlias(const VYXUnicodeString& alias) { VYXISpecObject_var(this)->SetName(alias); }

VYXUnicodeString VYXEXebAlias::GetAlias() { return VYXISpecObject_var(this)->GetName(); }

VYXUnicodeString __VYXJovAliasName(const IUnknown* object) {
  if (const VYXIAlias_var alias(object); alias && !alias->IsNull()) return alias->GetAlias();
  return object != nullptr ? VYXBaseUnknown_var(object)->IsA() : "NULL";
}

namespace platform {

class FeatureDescendants final : public VYXIDescendants {
  VYX_CLASS(FeatureDescendants, VYXIDescendants)
 public:
  void GetDirectChildren(const IID& iid, VYXListValVYXISpecObject_var& children) const override {
    for (const FeaturePtr& component : Feature::From(this)->Components()) {
      if (VYXAnswers(component, iid)) children.Append(component);
    }
  }
  void GetAllChildren(const IID& iid, VYXListValVYXISpecObject_var& children) const override {
    CollectBelow(*Feature::From(this), iid, children);
  }
  void GetSelfAndAllChildren(const IID& iid, VYXListValVYXISpecObject_var& children) const override {
    if (VYXAnswers(this, iid)) children.Append(this);
    GetAllChildren(iid, children);
  }

 private:
  static void CollectBelow(const Feature& feature, const IID& iid, VYXListValVYXISpecObject_var& children) {
    for (const FeaturePtr& component : feature.Components()) {
      if (VYXAnswers(component, iid)) children.Append(component);
      CollectBelow(*component, iid, children);
    }
  }
};

VYX_CODE_EXTENSION(FeatureDescendants, "VYXSpecObject");
VYX_BIND_BOA(VYXIDescendants, FeatureDescendants);

class FeatureLifeCycle final : public LifeCycleObject {
  VYX_CLASS(FeatureLifeCycle, LifeCycleObject)
 public:
  void remove() override { Feature::From(this)->Delete(); }
};

VYX_CODE_EXTENSION(FeatureLifeCycle, "VYXSpecObject");
VYX_BIND_BOA(LifeCycleObject, FeatureLifeCycle);

}  // namespace platform
