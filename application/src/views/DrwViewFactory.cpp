/*
 * Creates the features of views for a sheet and removes them again when creation fails. CreateView
 * notes the requested type and runs the adapter's CreateViewModel; CreateViewFeature reads that
 * type from a member and notes the new feature in another, because its signature carries neither.
 * The layout factory changes only the start-up name that is chosen. AppendView is a separate step,
 * in which some types of view get their name updated.
 */
#include <VYXDftModelToolbox.h>
#include <VYXFactoryAdapterToolbox.h>
#include <VYXJovViewFactoryAdapter.h>

#include "views/Views.h"

class DrwViewFactory : public VYXJovViewFactoryAdapter {
  VYX_CLASS(DrwViewFactory, VYXJovViewFactoryAdapter)
 public:
  HRESULT CreateView(const VYXDrwViewType& type, VYXBaseUnknown_var& view) override {
    const VYXScopedValue creating(type_, type);
    // Empty at the start, so a failure before CreateViewFeature has run finds nothing to delete.
    const VYXScopedValue forgetting(feature_, VYXIView_var());
    const HRESULT result = CreateViewModel(type, view);
    if (FAILED(result) && feature_) {  // For one, when the standard has no name for it.
      // The make-up goes first, because it is looked up through the view.
      if (const VYXISpecObject_var makeUp = MakeUpFeatureOf(feature_)) VYXDftModelToolbox::DeleteSpec(makeUp);
      VYXDftModelToolbox::DeleteSpec(feature_);
    }
    return result;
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
    // Detail gives false, so AppendView updates its name; Main gives true and is left as it is.
    return type != Auxiliary && type != Section && type != SectionCut && type != Detail && type != Axonometric;
  }

  VYXIView_var CreateViewFeature() override { return feature_ = NewDraftingFeature(StartUpFor(type_), GetCont()); }
  HRESULT InitViewFeature(VYXIView_var& view) override { return CreateViewMakeUpHelper(view, "ViewMakeUp"); }
  HRESULT CompleteViewFeature(VYXIView_var& view) override {
    return VYXFactoryAdapterToolbox::FinishViewProperties(VYXISpecObject_var(view));
  }

  // The view that is being created.
  VYXDrwViewType type_ = VYXDrwViewType::Untyped;
  VYXIView_var feature_;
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
