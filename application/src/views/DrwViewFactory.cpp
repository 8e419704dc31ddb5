#include <VYXFactoryAdapterToolbox.h>
#include <VYXJovViewFactoryAdapter.h>

#include "views/Views.h"

class DrwViewFactory : public VYXJovViewFactoryAdapter {
  VYX_CLASS(DrwViewFactory, VYXJovViewFactoryAdapter)
 public:
  HRESULT CreateView(const VYXDrwViewType& type, VYXBaseUnknown_var& view) override {
    const VYXScopedValue creating(type_, type);
    return CreateViewModel(type, view);
  }

  /// A view can get its ident only once it is in a drawing.
  HRESULT AppendView(const VYXIView_var& view) override {
    VYX_PROPAGATE(VYXJovViewFactoryAdapter::AppendView(view));
    const VYXIViewNameOwner_var owner(view);
    if (owner && !IsNamedByTypeAlone(view->GetViewType())) owner->UpdateViewName();
    return S_OK;
  }

 protected:
  virtual const char* StartUpFor(VYXDrwViewType) const { return "View"; }

 private:
  static bool IsNamedByTypeAlone(VYXDrwViewType type) {
    using enum VYXDrwViewType;
    return type != Auxiliary && type != Section && type != SectionCut && type != Detail && type != Axonometric;
  }

  VYXIView_var CreateViewFeature() override { return NewDraftingFeature(StartUpFor(type_), GetCont()); }
  HRESULT InitViewFeature(VYXIView_var& view) override { return CreateViewMakeUpHelper(view, "ViewMakeUp"); }
  HRESULT CompleteViewFeature(VYXIView_var& view) override {
    return VYXFactoryAdapterToolbox::FinishViewProperties(VYXISpecObject_var(view));
  }

  VYXDrwViewType type_ = VYXDrwViewType::Untyped;  ///< Of the view that is being created.
};

VYX_CODE_EXTENSION(DrwViewFactory, "Sheet");
VYX_BIND_BOA(VYXIJovViewFactory, DrwViewFactory);

class DrwLayoutViewFactory final : public DrwViewFactory {
  VYX_CLASS(DrwLayoutViewFactory, DrwViewFactory)
  const char* StartUpFor(VYXDrwViewType type) const override {
    return type == VYXDrwViewType::Section || type == VYXDrwViewType::SectionCut ? "Section2DL" : "View2DL";
  }
};

VYX_CODE_EXTENSION(DrwLayoutViewFactory, "Sheet2DL");
VYX_BIND_BOA(VYXIJovViewFactory, DrwLayoutViewFactory);
