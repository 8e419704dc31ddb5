#include <VYXFactoryAdapterToolbox.h>
#include <VYXIDftDrawingFormats.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDrwFormatManager.h>
#include <VYXIDrwSubscriber.h>
#include <VYXIHuxParmFactory.h>
#include <VYXIJovDittoVisuParamProvider.h>
#include <VYXIJovSetVersion.h>
#include <VYXIVisProperties.h>
#include <VYXJovStandardSwitchToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXLayer.h>
#include <VYXSettingRepository.h>
#include <VYXSystem.h>

namespace {

constexpr int kViewVersion = 61800;

void PutOnCurrentLayer(const VYXIVisProperties_var& properties) {
  int geometryTypes = 0;
  if (!properties || FAILED(properties->CountGeometryTypes(geometryTypes))) return;
  const VYXLayer* layer = VYXLayer::GetCurrentLayer();
  VYXVisPropertiesValues values;
  values.SetLayer(layer != nullptr ? layer->GetNumber() : VYXLayerNumber::GetNoneLayerNumber());
  properties->SetProperties(values, VYXVisPropertyType::VYXVPLayer);
}

/// Whether the drawing has formats, after creating the standard ones if it had none.
bool ProvideFormats(const VYXIDftDrawingFormats_var& drawing) {
  if (!drawing) return false;
  VYXListValVYXISpecObject_var formats;
  if (SUCCEEDED(drawing->GetFormats(formats)) && !formats.IsEmpty()) return true;
  const VYXIDrwFormatManager_var manager(drawing);
  return manager && SUCCEEDED(manager->CreateStandardFormats());
}

/// The make-up's former parameter would be left without a father, so it is deleted.
void ReplaceParameter(VYXISpecObject& makeUp, VYXAttrKey key, const VYXIHuxParm_var& parameter) {
  if (const VYXISpecObject_var former = makeUp.GetSpecObject(key)) makeUp.Remove(former);
  makeUp.SetSpecObject(key, parameter);
}

}  // namespace

HRESULT VYXFactoryAdapterToolbox::FinishDrawing(VYXIContainer* container, VYXISpecObject* drawing,
                                                const wchar_t* standardName) {
  if (container == nullptr || drawing == nullptr) return E_FAIL;
  static const bool dittosFirst = VYXGetEnv("ADVANCED_DITTO_VISU_PRIORITY") != nullptr;
  if (dittosFirst) {
    const VYXIJovDittoVisuParamProvider_var dittos(drawing);
    VYX_REQUIRE_HANDLE(dittos);
    VYX_REQUIRE_OK(dittos->SetVisuPriority(1));
  }

  const HRESULT standardResult =
      standardName != nullptr ? InitializeDrawingStandard(container, VYXUnicodeString(standardName)) : E_FAIL;
  if (!ProvideFormats(drawing)) return standardResult;
  if (const VYXIDrwSubscriber_var subscriber(drawing); subscriber) subscriber->Subscribe();
  return S_OK;
}

HRESULT VYXFactoryAdapterToolbox::InitializeDrawingStandard(VYXIContainer* container, const VYXUnicodeString& name) {
  VYX_REQUIRE_POINTER(container);
  if (VYXSpecIsClipSource(container)) {
    static const bool strict = VYXGetEnv("STRICT_STD_CLIPBOARD_MGT") != nullptr;
    VYX_CHECK_THAT(!strict, "Illegal call");
    return S_OK;
  }
  VYX_REQUIRE(VYXJovStandardSwitchToolbox::CheckStdCanBeImported(container, name, DFTStdSwitch) == S_OK);
  VYX_REQUIRE_OK(VYXJovStandardSwitchToolbox::InitializeDftStandard(container, name));
  return S_OK;
}

HRESULT VYXFactoryAdapterToolbox::FinishViewMakeUp(VYXISpecObject* makeUp) {
  VYX_REQUIRE_POINTER(makeUp);
  bool finished = VYX_CHECK_THAT(SUCCEEDED(InitMakeUpLayer(makeUp)), "Internal error");
  finished &= VYX_CHECK_THAT(SUCCEEDED(InitViewMakeUpAttr(makeUp, 0.0, 0.0, 1.0, 0.0)), "Internal error");
  finished &= VYX_CHECK_THAT(SUCCEEDED(InitMakeUpFrameVisibility(makeUp)), "Internal error");
  return finished ? S_OK : E_FAIL;
}

HRESULT VYXFactoryAdapterToolbox::FinishSubViewMakeUp(VYXISpecObject* makeUp) {
  VYX_REQUIRE_POINTER(makeUp);
  bool finished = VYX_CHECK_THAT(SUCCEEDED(InitMakeUpLayer(makeUp)), "Internal error");
  finished &= VYX_CHECK_THAT(SUCCEEDED(InitMakeUpFrameVisibility(makeUp)), "Internal error");
  return finished ? S_OK : E_FAIL;
}

HRESULT VYXFactoryAdapterToolbox::FinishViewProperties(VYXISpecObject* view) {
  VYX_REQUIRE_POINTER(view);
  PutOnCurrentLayer(view);
  const VYXIJovSetVersion_var version(view);
  VYX_REQUIRE_HANDLE(version);
  version->SetVersion(kViewVersion);
  return S_OK;
}

HRESULT VYXFactoryAdapterToolbox::InitViewMakeUpAttr(VYXISpecObject* makeUp, double x, double y, double scale,
                                                     double angle) {
  VYX_REQUIRE_POINTER(makeUp);
  const VYXIHuxParmFactory_var factory(makeUp->GetFeatContainer());
  VYX_REQUIRE_HANDLE(factory);

  using Keys = VYXKeySetDraftCatalog;
  ReplaceParameter(*makeUp, Keys::GetKeyViewMakeUpX(), factory->CreateReal("X", x));
  ReplaceParameter(*makeUp, Keys::GetKeyViewMakeUpY(), factory->CreateReal("Y", y));
  if (!makeUp->IsValuated(Keys::GetKeyViewMakeUpScale()))
    makeUp->SetSpecObject(Keys::GetKeyViewMakeUpScale(), factory->CreateReal("Scale", scale));
  if (!makeUp->IsValuated(Keys::GetKeyViewMakeUpAngle()))
    makeUp->SetSpecObject(Keys::GetKeyViewMakeUpAngle(), factory->CreateAngle("Angle", angle));
  return S_OK;
}

HRESULT VYXFactoryAdapterToolbox::InitMakeUpLayer(VYXISpecObject* makeUp) {
  VYX_REQUIRE_POINTER(makeUp);
  PutOnCurrentLayer(makeUp);
  return S_OK;
}

HRESULT VYXFactoryAdapterToolbox::InitMakeUpFrameVisibility(VYXISpecObject* feature) {
  VYX_REQUIRE_POINTER(feature);
  VYXIDftViewMakeUp_var makeUp;
  VYX_PROPAGATE(feature->QueryInterface(IID_VYXIDftViewMakeUp, makeUp.Out()));
  if (const VYXSettingRepository* options = VYXSettingRepository::GetRepository("DraftingOptions")) {
    makeUp->SetFrameVisibility(options->ReadInteger("ViewFrame").value_or(1) != 0);
  }
  return S_OK;
}
