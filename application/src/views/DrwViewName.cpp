/*
 * Gives views their names and lets a name recompute itself. The name owner takes its behaviour
 * from the adapter, and a view's alias is read and written through the toolbox's name owner calls,
 * so both are bound to the same two view types. A name is a feature of its own: its parts are
 * found by attribute name, and updating it runs its formula.
 */
#include <VYXJovViewNameOwnerAdapter.h>
#include <VYXJovViewToolbox.h>
#include <VYXSpecObjectExt.h>

#include "views/Views.h"

class DrwViewNameOwner final : public VYXJovViewNameOwnerAdapter {
  VYX_CLASS(DrwViewNameOwner, VYXJovViewNameOwnerAdapter)
};

VYX_CODE_EXTENSION(DrwViewNameOwner, "View", "View2DL");
VYX_BIND_BOA(VYXIViewNameOwner, DrwViewNameOwner);

/// A view goes by its displayed name.
class DrwViewAlias final : public VYXIAlias {
  VYX_CLASS(DrwViewAlias, VYXIAlias)
 public:
  void SetAlias(const VYXUnicodeString& alias) override { VYXJovViewToolbox::SetAliasInViewNameOwner(this, alias); }
  VYXUnicodeString GetAlias() override {
    VYXUnicodeString alias;
    VYXJovViewToolbox::GetAliasFromViewNameOwner(this, alias, nullptr);
    return alias;
  }
};

VYX_CODE_EXTENSION(DrwViewAlias, "View", "View2DL");
VYX_BIND_BOA(VYXIAlias, DrwViewAlias);

class DrwViewName final : public VYXIViewName {
  VYX_CLASS(DrwViewName, VYXIViewName)
 public:
  VYXISpecObject_var GetPart(std::string_view part) const override {
    const VYXISpecObject_var name = FeatureOf(this);
    return name->GetSpecObject(name->GetAttrKey(part));
  }
};

VYX_CODE_EXTENSION(DrwViewName, "ViewName");
VYX_BIND_BOA(VYXIViewName, DrwViewName);

/// Updating a name runs its formula.
class DrwViewNameBehavior final : public VYXSpecObjectExt {
  VYX_CLASS(DrwViewNameBehavior, VYXSpecObjectExt)
 public:
  int Update() override {
    const VYXISpecObject_var formula = FeatureOf(this)->GetSpecObject(ViewKeys::Get().formula);
    // A name without a formula has nothing to run and reports 0; otherwise the formula's own
    // result is passed on.
    return formula ? formula->Update() : 0;
  }
};

VYX_CODE_EXTENSION(DrwViewNameBehavior, "ViewName");
VYX_BIND_BOA(VYXISpecBehavior, DrwViewNameBehavior);
