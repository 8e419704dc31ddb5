// A type of view that the application does not have. Nothing calls this file: it registers itself.

#include <VYXDictionary.h>
#include <VYXFactoryAdapterToolbox.h>
#include <VYXJovViewFactoryAdapter.h>
#include <VYXJovViewNameOwnerAdapter.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXXebSUHandler.h>

namespace {

constexpr char kFlatPatternCatalog[] = "FlatPattern.feat";

/// A view in every respect, with one attribute more.
const VYXStartUpRegistration kFlatPatternView{
    {.catalog = kFlatPatternCatalog,
     .name = "FlatPatternView",
     .superType = "View",
     .attributes = {{VYXISpecAttrKey::Intern("Bends", VYXAttrKind::Integer), 1}}}};

}  // namespace

class FlatPatternName final : public VYXJovViewNameOwnerAdapter {
  VYX_CLASS(FlatPatternName, VYXJovViewNameOwnerAdapter)
 public:
  void DefineViewNameValuesAtCreationTime(VYXUnicodeString& prefix, VYXUnicodeString& ident, VYXUnicodeString& suffix,
                                          VYXUnicodeString& formula, VYXUnicodeString& prefixReference) override {
    BaseClass::DefineViewNameValuesAtCreationTime(prefix, ident, suffix, formula, prefixReference);
    prefix = "Flat pattern";
  }
};

VYX_CODE_EXTENSION(FlatPatternName, "FlatPatternView");
VYX_BIND_BOA(VYXIViewNameOwner, FlatPatternName);

/// Takes the place of the application's factory, and makes a flat pattern of each unfolded view.
class FlatPatternFactory final : public VYXJovViewFactoryAdapter {
  VYX_CLASS(FlatPatternFactory, VYXJovViewFactoryAdapter)
 public:
  HRESULT CreateView(const VYXDrwViewType& type, VYXBaseUnknown_var& view) override {
    pattern_ = type == VYXDrwViewType::Unfolded;
    return CreateViewModel(type, view);
  }

 private:
  VYXIView_var CreateViewFeature() override {
    const VYXXebSUHandler startUp(pattern_ ? "FlatPatternView" : "View",
                                  pattern_ ? kFlatPatternCatalog : kVYXDraftCatalog);
    VYXISpecObject_var view;
    startUp.Instantiate(view, GetCont());
    return view;
  }
  HRESULT InitViewFeature(VYXIView_var& view) override { return CreateViewMakeUpHelper(view, "ViewMakeUp"); }
  HRESULT CompleteViewFeature(VYXIView_var& view) override {
    return VYXFactoryAdapterToolbox::FinishViewProperties(VYXISpecObject_var(view));
  }

  bool pattern_ = false;
};

VYX_CODE_EXTENSION(FlatPatternFactory, "Sheet");
VYX_BIND_BOA(VYXIJovViewFactory, FlatPatternFactory);
