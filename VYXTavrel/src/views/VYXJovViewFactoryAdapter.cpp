/*
 * Creates drawing views in the container of the sheet that the adapter extends, and sets them up
 * for use. CreateViewModel builds a model view in a fixed order: feature, dress-up, type, name,
 * lock, layer and positioning. It does not itself put the view on the sheet, which is what
 * AppendView does. CreateDetail instead starts from a make-up and adds it to the sheet on its own.
 * GetCont supplies the container in which dress-ups, details and make-ups are built.
 */
#include <VYXFactoryAdapterToolbox.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIDrwFactory.h>
#include <VYXIDrwLock.h>
#include <VYXISheet.h>
#include <VYXIVisProperties.h>
#include <VYXJovViewFactoryAdapter.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXLayer.h>
#include <VYXXebSUHandler.h>

#include "views/MakeUps.h"

namespace {

HRESULT SetViewLayer(const VYXIView_var& view) {
  const VYXIVisProperties_var properties(view);
  VYX_REQUIRE_HANDLE(properties);
  // The count itself is not used: a view whose geometry types cannot be counted keeps its layer,
  // and that is reported as success.
  if (int count = 0; FAILED(properties->CountGeometryTypes(count))) return S_OK;

  const VYXLayer* layer = VYXLayer::GetCurrentLayer();
  VYXVisPropertiesValues values;
  values.SetLayer(layer != nullptr ? layer->GetNumber() : VYXLayerNumber::GetNoneLayerNumber());
  properties->SetProperties(values, VYXVisPropertyType::VYXVPLayer);
  return S_OK;
}

}  // namespace

// `result` is assigned at the very end, so a failed step leaves the caller's handle as it was.
HRESULT VYXJovViewFactoryAdapter::CreateViewModel(const VYXDrwViewType& type, VYXBaseUnknown_var& result) {
  VYXIView_var view = CreateViewFeature();
  VYX_REQUIRE_HANDLE(view);
  VYX_REQUIRE_OK(InitViewFeature(view));
  VYX_REQUIRE_OK(CreateAndAggregateDressup(view));

  const VYXISpecAttrAccess_var attributes(view);
  VYX_REQUIRE_HANDLE(attributes);
  // The type goes in before the name is created, because naming asks the view for its type to
  // choose the text and the formula.
  attributes->SetInteger(VYXKeySetDraftCatalog::GetKeyViewType(), static_cast<int>(type));

  const VYXIViewNameOwner_var nameOwner(view);
  VYX_REQUIRE_HANDLE(nameOwner);
  VYXIViewName_var name;
  VYX_REQUIRE_OK(nameOwner->CreateViewName(name));
  VYX_REQUIRE_HANDLE(name);
  VYX_REQUIRE_OK(CompleteViewFeature(view));

  const VYXIDrwLock_var lock(view);
  VYX_REQUIRE_HANDLE(lock);
  lock->SetLock(false, {});
  VYX_REQUIRE_OK(SetViewLayer(view));

  const VYXIDftViewPositioning_var positioning(view);
  VYX_REQUIRE_HANDLE(positioning);
  VYX_REQUIRE_OK(positioning->SetScale(1.0));
  VYX_REQUIRE_OK(positioning->SetAngle(0.0));
  VYX_REQUIRE_OK(positioning->SetOrigin({}));
  result = view;
  return S_OK;
}

HRESULT VYXJovViewFactoryAdapter::CreateAndAggregateDressup(const VYXIView_var& view) {
  const VYXIDrwFactory_var factory(GetCont());
  VYX_REQUIRE_HANDLE(factory);
  VYXISpecObject_var feature;
  factory->CreateDressUp(IID_VYXISpecObject, feature.Out());
  const VYXIDrwDressUp_var dressUp(feature);
  VYX_REQUIRE_HANDLE(dressUp);
  view->SetDressUp(dressUp);
  return S_OK;
}

HRESULT VYXJovViewFactoryAdapter::CreateDetail(VYXBaseUnknown_var& result) {
  const VYXIDrwFactory_var factory(GetCont());
  VYX_REQUIRE_HANDLE(factory);
  VYXIDftViewMakeUp_var makeUp;
  factory->CreateDetailMakeUp(IID_VYXIDftViewMakeUp, makeUp.Out());
  VYX_REQUIRE_HANDLE(makeUp);
  const VYXIView_var view = ViewOf(makeUp);
  VYX_REQUIRE_HANDLE(view);

  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  if (!VYX_CHECK_OK(sheet->AddView(makeUp, true))) {
    // AddView can fail after the view has reached a sheet. The two features are deleted when no
    // sheet holds the view; otherwise they stay, so that the sheet does not refer to deleted
    // features.
    if (!view->GetSheet()) {
      VYXDftModelToolbox::DeleteSpec(view);
      VYXDftModelToolbox::DeleteSpec(makeUp);
    }
    return E_UNEXPECTED;
  }

  const VYXIDftViewPositioning_var positioning(view);
  VYX_REQUIRE_HANDLE(positioning);
  positioning->SetScale(1.0);
  positioning->SetAngle(0.0);
  positioning->SetOrigin({});
  result = view;
  return S_OK;
}

HRESULT VYXJovViewFactoryAdapter::AppendView(const VYXIView_var& view) {
  VYX_REQUIRE_HANDLE(view);
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  constexpr double kOrigin[] = {0.0, 0.0};
  sheet->AddView(view, kOrigin);
  return S_OK;
}

HRESULT VYXJovViewFactoryAdapter::CreateViewMakeUpHelper(const VYXIView_var& view, VYXUnicodeString startUpName) {
  VYX_REQUIRE_HANDLE(view);
  VYX_REQUIRE(!startUpName.IsEmpty());
  VYXISpecObject_var makeUp;
  VYXXebSUHandler(startUpName.Utf8(), kVYXDraftCatalog).Instantiate(makeUp, GetCont());
  VYX_REQUIRE_HANDLE(makeUp);
  VYX_REQUIRE_OK(VYXFactoryAdapterToolbox::FinishViewMakeUp(makeUp));
  // The link to the view is set last, so a make-up that could not be finished does not refer to
  // it.
  makeUp->SetSpecObject(VYXKeySetDraftCatalog::GetKeyViewMakeUpView(), view);
  return S_OK;
}

VYXIContainer_var VYXJovViewFactoryAdapter::GetCont() {
  const VYXISpecObject_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet, nullptr);
  VYXIContainer_var container = sheet->GetFeatContainer();
  VYX_CHECK_HANDLE(container);
  return container;
}
