#include <VYXExtInitDrwContAdapter.h>
#include <VYXFormat.h>
#include <VYXIAnnotationStandard.h>
#include <VYXIDrwAccessContainer.h>
#include <VYXIHuxParmFactory.h>
#include <VYXIProviders.h>
#include <VYXSystem.h>

#include "ModuleGlobals.h"
#include "SubContainers.h"
#include "services/VYXDftRepRefSwitchEventListener.h"

namespace {

VYXTrace trace("DI_INITCONT", "");

constexpr const char* kMirrorContainersFlag = "MirrorConts_OK";
constexpr const char* kReleaseFlag = "Drafting ZRN16";

/// An entry point of the optional upgrade library, or null.
template <class Function>
Function* FindUpgrade(const char* entryPoint) {
  return reinterpret_cast<Function*>(VYXGetFunctionAddress("VYXDftQZ7Upgrade", entryPoint));
}

void AddParameterProvider() {
  VYXIProviders_var providers;
  VYXIParmProvider_var provider;
  if (SUCCEEDED(VYXInstantiateComponent("VYXRepModelProviders", IID_VYXIProviders, providers.Out())) &&
      SUCCEEDED(VYXInstantiateComponent("VYXDrwParmProvider", IID_VYXIParmProvider, provider.Out()))) {
    providers->AddProvider(IID_VYXIParmProvider, provider);
  }
}

}  // namespace

/// Starts the drawing container up.
class VYXExtInitDrwCont final : public VYXExtInitDrwContAdapter {
  VYX_CLASS(VYXExtInitDrwCont, VYXExtInitDrwContAdapter)
 public:
  HRESULT SetMirrorContsFlag(bool inOrder) override;
  HRESULT CompleteInit(bool isCreationTime) override;
  HRESULT MigrateLocalRefData(bool DestroyExistingData, int reserved) override;
  HRESULT UpgradeApplicativeData(const VYXListValVYXUnicodeString& storedFlags) override;
  HRESULT BuildContainerStructure() override;
  HRESULT AddFlagsOnRead(VYXListValVYXUnicodeString& flags) override;
  HRESULT AddFlagsOnWrite(VYXListValVYXUnicodeString& flags) override;

 private:
  HRESULT WarnOfMissingFonts();

  int mirrorContainersInOrder_ = 0;  ///< An int, since the upgrade library is given its address.
};

VYX_DATA_EXTENSION(VYXExtInitDrwCont, "VYXDrwCont");
VYX_BIND_TIE(VYXInit, VYXExtInitDrwCont);
VYX_BIND_TIE(VYXIProjectFlag, VYXExtInitDrwCont);
VYX_BIND_TIE(VYXIDocPersistencyExits, VYXExtInitDrwCont);

HRESULT VYXExtInitDrwCont::SetMirrorContsFlag(bool inOrder) {
  if (inOrder) mirrorContainersInOrder_ = 1;
  return S_OK;
}

HRESULT VYXExtInitDrwCont::BuildContainerStructure() {
  VYX_PROPAGATE(CreateContainerDraftingStructure());
  static const bool withoutDefault = VYXGetEnv("WITHOUT_DEFAULTCONT") != nullptr;
  return withoutDefault || CreateSubContainer(this, "VYXDrwDefaultCont", "VYXDrwCont") ? S_OK : E_UNEXPECTED;
}

HRESULT VYXExtInitDrwCont::CompleteInit(bool isCreationTime) {
  SpecBindNativeFormat("VYXDrwCont");
  SpecBindNativeFormat("VYXPrtCont");
  if (const VYXIHuxParmFactory_var factory(this); factory) factory->PrepareStartUps();
  if (!isCreationTime) {
    VYXDftRepRefSwitchEventListener::CreateListener();
    VYX_PROPAGATE(WarnOfMissingFonts());
  }
  AddParameterProvider();
  return S_OK;
}

HRESULT VYXExtInitDrwCont::WarnOfMissingFonts() {
  const VYXIDrwAccessContainer_var access(this);
  VYX_REQUIRE_HANDLE(access);
  VYXIAnnotationStandard_var standard;
  access->GetStandard(IID_VYXIAnnotationStandard, standard.Out());
  if (!standard) return S_OK;

  const VYXILinkableObject_var linkable(this);
  const VYXDocument* document = linkable ? linkable->GetDocument() : nullptr;
  if (VYX_CHECK_THAT(document, "VYXDrwCont without Doc") && document->IsAKindOf("VYXDrawing")) CheckFonts(standard);
  return S_OK;
}

HRESULT VYXExtInitDrwCont::UpgradeApplicativeData(const VYXListValVYXUnicodeString&) {
  const VYXIContainer_var container(this);
  VYX_REQUIRE_HANDLE(container);
  if (auto* upgrade = FindUpgrade<HRESULT(VYXIContainer*)>("UpgradeApplicativeDftData")) {
    VYX_REQUIRE_OK(upgrade(container));
  }
  return S_OK;
}

HRESULT VYXExtInitDrwCont::MigrateLocalRefData(bool, int) {
  VYX_TRACE_SCOPE(trace, "Processing Migration for local reference container", "%s\n", "...");
  const VYXIContainer_var container(this);
  VYX_REQUIRE_HANDLE(container);
  if (auto* upgrade = FindUpgrade<HRESULT(VYXIContainer*, int*)>("UpgradeLocalRefDftData")) {
    VYX_REQUIRE_OK(upgrade(container, &mirrorContainersInOrder_));
  }
  return S_OK;
}

HRESULT VYXExtInitDrwCont::AddFlagsOnRead(VYXListValVYXUnicodeString& flags) {
  // The adapter has listed the written-back flag already; callers know the list with both.
  flags.AppendAll(VYXListValVYXUnicodeString{
      "Drafting ZRN1", "Drafting ZRN2", "Drafting ZRN3dev", "Drafting ZRN4", "Drafting ZRN7", "Drafting ZRN8",
      "Drafting ZRN9", "Drafting ZRN10", "Drafting ZRN12", "Drafting ZRN13", "Drafting ZRN14", "Drafting ZRN15",
      kMirrorContainersFlag, kReleaseFlag, kWrittenBackFlag, "Zamp_CALLOUT_GENERATION_ZRN19SP3"});
  return S_OK;
}

HRESULT VYXExtInitDrwCont::AddFlagsOnWrite(VYXListValVYXUnicodeString& flags) {
  if (mirrorContainersInOrder_ == 1) flags.Append(kMirrorContainersFlag);
  flags.Append(kReleaseFlag);
  return S_OK;
}
