#include <VYXFactoryAdapterToolbox.h>
#include <VYXIDrwFactory.h>
#include <VYXKzoPrivateSpecToolbox.h>

#include "views/DrwRelation.h"
#include "views/Views.h"

class DrwFactory final : public VYXIDrwFactory {
  VYX_CLASS(DrwFactory, VYXIDrwFactory)
 public:
  HRESULT CreateDressUp(const IID& iid, void** dressUp) override {
    return VYXQueryInto(NewDraftingFeature("DrwDressUp", this), iid, dressUp);
  }

  HRESULT CreateViewMakeUp(const IID& iid, void** result) override {
    const VYXISpecObject_var makeUp = NewDraftingFeature("ViewMakeUp", this);
    VYX_PROPAGATE(VYXFactoryAdapterToolbox::FinishViewMakeUp(makeUp));
    return VYXQueryInto(makeUp, iid, result);
  }

  HRESULT CreateDetailMakeUp(const IID& iid, void** result) override {
    VYXISpecObject_var makeUp;
    VYX_PROPAGATE(CreateViewMakeUp(IID_VYXISpecObject, makeUp.Out()));
    const VYXISpecObject_var detail = NewDraftingFeature("DrwDetail", this);
    VYX_PROPAGATE(VYXFactoryAdapterToolbox::FinishViewProperties(detail));
    VYX_PROPAGATE(VYXKzoPrivateSpecToolbox::SetViewOnMakeup(makeUp, detail));
    return VYXQueryInto(makeUp, iid, result);
  }

  HRESULT CreateRelation(const VYXDrwRelationDefinition& definition, const IID& iid, void** relation) override {
    return VYXQueryInto(NewDrwRelation(definition, this), iid, relation);
  }
};

VYX_CODE_EXTENSION(DrwFactory, "VYXDrwCont", "VYX2DLCont", "VYXDrwMirrorCont");
VYX_BIND_BOA(VYXIDrwFactory, DrwFactory);
