#include <LifeCycleObject.h>
#include <VYXDftModelToolbox.h>
#include <VYXError.h>
#include <VYXExtInitDrwContAdapter.h>
#include <VYXHuxValueServices.h>
#include <VYXIAlias.h>
#include <VYXIAnnotationStandard.h>
#include <VYXIDftRuntimeInit.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDocEvents.h>
#include <VYXIDrawItem.h>
#include <VYXIDrawing.h>
#include <VYXIDrwAccessContainer.h>
#include <VYXIDrwContInfraUIAppUndo.h>
#include <VYXIDrwSubscriber.h>
#include <VYXIKweInternalFactory.h>
#include <VYXIMechanicalEvents.h>
#include <VYXIModelEvents.h>
#include <VYXIReporter.h>
#include <VYXIStandardManager.h>
#include <VYXITriContRelatives.h>
#include <VYXIView.h>
#include <VYXJovMirrorContToolbox.h>
#include <VYXJovPLMSheetToolbox.h>
#include <VYXJovProtectedServices.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoFormatManagementToolbox.h>
#include <VYXKzoPrivateSpecToolbox.h>
#include <VYXKzoViewActivationToolbox.h>
#include <VYXQemUndoRedoObserver.h>
#include <VYXSession.h>
#include <VYXSessionModes.h>
#include <VYXSessionUndo.h>
#include <VYXSystem.h>
#include <VYXWTNTransaction.h>
#include <VYXXebSUHandler.h>

#include "ModuleGlobals.h"
#include "SubContainers.h"

VYX_IMPLEMENTATION(VYXExtInitDrwContAdapter);

namespace {

VYXTrace trace("DI_INITCONT", "Drafting Infra Traces for container initialization");

int CountSubContainers(const VYXIContainer& container) { return container.CountMembersHere(IID_VYXIContainer); }

HRESULT InitSubContainer(IUnknown* container, unsigned char DestroyExistingData) {
  VYX_REQUIRE_POINTER(container);
  const VYXInit_var init(container);
  if (!init) return S_FALSE;

  // A container that the session undo does not follow is initialised without a step.
  const HRESULT step =
      VYXSessionUndoRunning() ? VYXQemSessionRecorder::StartModelerInitStep(container) : E_ACCESSDENIED;
  VYX_REQUIRE_THAT(SUCCEEDED(step) || step == E_ACCESSDENIED, "POSTCOND FAILED", E_FAIL);
  init->Init(DestroyExistingData);
  VYX_REQUIRE_THAT(FAILED(step) || SUCCEEDED(VYXQemSessionRecorder::EndModelerInitStep(container)), "POSTCOND FAILED",
                   E_FAIL);
  return S_OK;
}

VYXIAnnotationStandard_var GetAnnotationStandard(VYXIDrwAccessContainer& access) {
  VYXIAnnotationStandard_var standard;
  access.GetStandard(IID_VYXIAnnotationStandard, standard.Out());
  return standard;
}

/// The publisher of the events of the container's document; null after a failed check.
VYXBaseUnknown_var GetDocumentPublisher(const VYXILinkableObject_var& container) {
  VYX_REQUIRE_HANDLE(container, nullptr);
  const VYXIDocEvents_var events(container->GetDocument());
  VYX_REQUIRE_HANDLE(events, nullptr);
  return events->GetPublisher();
}

void __CheckStdContIsLoaded(const VYXILinkableObject_var& container) {
  VYX_TRACE_SCOPE(trace, "__CheckStdContIsLoaded", "cont= %#x\n", container);
  VYX_REQUIRE_HANDLE(container, void());
  const VYXIStandardManager_var standards(container->GetDocument());
  VYX_REQUIRE_HANDLE(standards, void());
  VYXListValVYXUnicodeString entries;
  if (FAILED(standards->ListEntries(entries)) || entries.IsEmpty()) {
    VYX_TRACE_LINE(trace, "%sWARNING: No VYXStdCont detected\n");
  }
}

/// Connects a sheet under its PLM sheet, if it has one. S_FALSE when either has no model events.
HRESULT ConnectToPLMSheet(const VYXBaseUnknown_var& sheet) {
  bool hasPLMSheet = false;
  VYX_REQUIRE_OK(VYXJovPLMSheetToolbox::IsPLMSheetContext(sheet, hasPLMSheet));
  if (!hasPLMSheet) return S_OK;

  VYXBaseUnknown_var plmSheet;
  VYX_REQUIRE_OK(VYXJovPLMSheetToolbox::GetPLMSheet(sheet, plmSheet));
  VYX_REQUIRE_HANDLE(plmSheet);
  const VYXIModelEvents_var parent(plmSheet);
  const VYXIModelEvents_var child(sheet);
  VYX_REQUIRE_HANDLE(parent && child, S_FALSE);
  parent->ConnectTo(child);
  return S_OK;
}

void EnsureFormat(VYXIDftSheetFormat& sheet) {
  VYXIDftFormat_var own;
  if (SUCCEEDED(sheet.GetFormat(IID_VYXIDftFormat, own.Out()))) return;
  VYXDrwStdSheetFormat format;
  VYX_REQUIRE_OK(VYXKzoFormatManagementToolbox::GetDefaultFormatForSheet(&sheet, format), void());
  VYX_CHECK_OK(sheet.SetFormatByName(format.name));
}

HRESULT RestoreFeature(const VYXBaseUnknown_var& feature) {
  VYXJovProtectedServices::VYXDoVisuConnections(feature);
  if (const VYXIDftRuntimeInit_var runtime(feature); runtime) runtime->InitRuntime();
  if (VYXAnswers(feature, IID_VYXISheet)) {
    if (const HRESULT connected = ConnectToPLMSheet(feature); connected != S_OK) return connected;
  }
  if (const VYXIDrawItem_var item(feature); item) item->RestoreDisplay();
  if (const VYXIDftSheetFormat_var sheet(feature); sheet) EnsureFormat(*sheet);
  return S_OK;
}

}  // namespace

// Start-up.

void VYXExtInitDrwContAdapter::Init(unsigned char DestroyExistingData) {
  VYX_TRACE_SCOPE(trace, "VYXExtInitDrwContAdapter::Init", " %s [%#x] DestroyExistingData=[%d]\n",
                  __VYXJovAliasName(this), GetImpl(), DestroyExistingData);
  const VYXIContainer_var container(this);
  VYX_REQUIRE_HANDLE(container, void());
  if (VYXKzoPrivateSpecToolbox::IsVYXBackData(container)) {
    RestoreAll();
    return;
  }
  const bool isClipSource = VYXSpecIsClipSource(container);
  VYX_TRACE_LINE(trace, "%sClipSource= %d\n", isClipSource);
  if (isClipSource) return;

  const bool isCreationTime = GetInitContextFromStructure();
  VYX_TRACE_LINE(trace, "%sCreationTime= %d \n", isCreationTime);
  const bool prepared = SUCCEEDED(PreprocessInit(isCreationTime));
  const VYXListValVYXBaseUnknown_var subContainers = container->GetMembers(IID_VYXIContainer);
  VYX_REQUIRE(!subContainers.IsEmpty(), void());

  if (prepared) {
    for (const VYXBaseUnknown_var& subContainer : subContainers) {
      VYX_TRACE_SCOPE(trace, "Calling Init(FALSE) for sub container", " %s [%#x]\n", subContainer->IsA(), subContainer);
      InitSubContainer(subContainer, 0);
    }
    if (!isCreationTime) {
      MigrateLocalRefData(DestroyExistingData != 0, 0);
      InitLocalRef();
    }
  }
  CompleteInit(isCreationTime);
}

VYXBaseUnknown_var VYXExtInitDrwContAdapter::GetRootContainer(const IID& iid) {
  const VYXILinkableObject_var linkable(this);
  const VYXInit_var document(linkable ? linkable->GetDocument() : nullptr);
  if (VYX_CHECK_THAT(document, "VYXDrwCont without Doc")) return document->GetRootContainer(iid);
  return VYXAnswers(this, iid) ? this : nullptr;
}

bool VYXExtInitDrwContAdapter::GetInitContextFromStructure() {
  VYX_TRACE_SCOPE(trace, "VYXExtInitDrwContAdapter::GetInitContextFromStructure", "Impl=%#x\n", GetImpl());
  const VYXIContainer_var container(this);
  VYX_REQUIRE_HANDLE(container, false);
  const int subContainers = CountSubContainers(*container);
  const int features = container->CountMembersHere(IID_VYXISpecObject);
  const bool isWarmStart = VYXQemAutoSaveManager::VYXWarmStartRunning();
  VYX_TRACE_LINE(trace, "%sIsWarmstart= %d NbSubConts= %d NbFeats= %d\n", isWarmStart, subContainers, features);

  // A new container holds one feature, its catalog manager.
  if (features > 1) return false;
  if (isWarmStart || subContainers == 0) return true;
  VYX_TRACE_LINE(trace, "%sCorrupted VYXDrwCont detected.\n");
  VYX_TRACE_LINE(
      trace, "%sThis situation is legal only if we are *loading* an old HBQ document in a *non-warmstart* context:\n");
  VYX_TRACE_LINE(trace, "%s - containing a VYXDrwCont without with subcontainers\n");
  VYX_TRACE_LINE(trace, "%s - without any feature except for the catalogmanager\n");
  return false;
}

HRESULT VYXExtInitDrwContAdapter::PreprocessInit(bool isCreationTime) {
  const VYXIContainer_var container(this);
  VYX_REQUIRE_HANDLE(container);
  VYX_REQUIRE(!VYXSpecIsClipSource(container));
  VYX_TRACE_SCOPE(trace, "VYXExtInitDrwContAdapter::PreprocessInit", "isCreationTime= %d", isCreationTime);

  if (isCreationTime) {
    VYX_TRACE_LINE(trace, "%sCreation Context\n");
    SetMirrorContsFlag(true);
    if (CountSubContainers(*container) == 0) BuildContainerStructure();
  } else {
    VYX_TRACE_LINE(trace, "%sOpen Context\n");
    VYX_CHECK_MSG(SUCCEEDED(UpdateVYXBackStatus()), "Internal error");
    SetMirrorContsFlag(false);
  }
  return OtherInit(isCreationTime);
}

HRESULT VYXExtInitDrwContAdapter::OtherInit(bool isCreationTime) {
  VYX_TRACE_SCOPE(trace, "VYXExtInitDrwContAdapter::OtherInit", " %s [%#x] isCreationTime=[%d]\n",
                  __VYXJovAliasName(this), GetImpl(), isCreationTime);
  const VYXIContainer_var container(this);
  VYX_REQUIRE_HANDLE(container);
  VYX_REQUIRE(!VYXSpecIsClipSource(container));
  if (isCreationTime) {
    VYX_CHECK_MSG(SUCCEEDED(RecordTrilogyAssociation()), "could not record trilogy");
    if (!VYXSessionUndoRunning()) VYXQemPerformAfterContainerCreation(this);
  }
  VYXHuxValueServices::ForceDictionaryInit();

  const VYXIDrwAccessContainer_var access(this);
  VYX_REQUIRE_HANDLE(access);
  VYX_PROPAGATE(isCreationTime ? CreateMappingTable(*access) : RestoreOpened(*access));
  return Subscribe();
}

HRESULT VYXExtInitDrwContAdapter::CreateContainerDraftingStructure() {
  const VYXIFactoryOfContainers_var factory(this);
  VYX_REQUIRE_HANDLE(factory);
  if (!VYXNewDimActivation::NoZumlContCreation()) {
    if (!CreateSubContainer(factory, "ZumlAnndCont", "VYXFeatCont")) return E_UNEXPECTED;
    if (!CreateSubContainer(factory, "VYXGEO3D")) return E_UNEXPECTED;
  }
  return CreateGeometryContainers(factory);
}

HRESULT VYXExtInitDrwContAdapter::CreateMappingTable(VYXIDrwAccessContainer& access) {
  const VYXIAnnotationStandard_var standard = GetAnnotationStandard(access);
  if (!standard) return S_OK;
  VYXISpecObject_var table;
  VYXXebSUHandler("DrwMappingTable", kVYXDraftCatalog).Instantiate(table, this);
  VYX_REQUIRE_HANDLE(table);
  standard->AttachMappingTable();
  standard->ResolveFonts();
  standard->RegisterDefaultFont();
  return S_OK;
}

HRESULT VYXExtInitDrwContAdapter::InitLocalRef() {
  const VYXIContainer_var container(this);
  VYX_REQUIRE_HANDLE(container);
  VYXListValVYXBaseUnknown_var mirrors;
  VYX_CHECK_OK(VYXJovMirrorContToolbox::GetAllAssociatedMirrorConts(container, mirrors));
  for (const VYXBaseUnknown_var& mirror : mirrors) InitSubContainer(mirror, false);
  return S_OK;
}

HRESULT VYXExtInitDrwContAdapter::RecordTrilogyAssociation() {
  VYX_TRACE_SCOPE(trace, "VYXExtInitDrwContAdapter::RecordTrilogyAssociation", "Container is a %s [%#x]\n",
                  GetImpl()->IsA(), GetImpl());
  const VYXIContainer_var container(this);
  VYX_REQUIRE_HANDLE(container);
  VYX_REQUIRE(!VYXSpecIsClipSource(container));
  VYX_TRACE_LINE(trace, "%sContainer is not in clipboard\n");

  static const bool switchedOff = VYXGetEnv("DRWCONT_NO_ADDASSOCIATION") != nullptr;
  constexpr const char* kDocumentsWithTrilogy[] = {"VYXDrawing", "VYXPart", "VYXShape", "VYXPartDocContainer"};
  const VYXDocument* document = VYXILinkableObject_var(container)->GetDocument();
  const auto isOfKind = [&](const char* kind) { return VYXIsOfType(document, kind); };
  if (switchedOff || std::ranges::none_of(kDocumentsWithTrilogy, isOfKind)) {
    VYX_TRACE_LINE(trace, "%sWARNING: Drafting container cannot add its trilogy association, for normal purpose !\n");
    return S_FALSE;
  }

  VYX_TRACE_LINE(trace, "%sThis container should have a trilogy\n");
  const VYXITriContRelatives_var relatives(container);
  VYX_REQUIRE_THAT(relatives, "No VYXITriContRelatives interface retrieved on VYXDrwCont.", S_OK);
  VYX_TRACE_LINE(trace, "%sAdding the trilogy association with VYXITriContRelatives::AddAssociation\n");
  const HRESULT result = relatives->AddAssociation();
  VYX_CHECK_THAT(SUCCEEDED(result), "Impossible to add the container trilogy association.");
  return result;
}

// The restore of an opened container.

HRESULT VYXExtInitDrwContAdapter::RestoreOpened(VYXIDrwAccessContainer& access) {
  VYXIContainer_var geometry;
  access.GetGeometryContainer(IID_VYXIContainer, geometry.Out());
  VYX_REQUIRE_HANDLE(geometry);

  VYXIContainer_var temporary;
  access.GetTemporaryContainer(IID_VYXIContainer, temporary.Out());
  if (temporary) {
    for (const VYXBaseUnknown_var& leftover : temporary->GetMembers(IID_LifeCycleObject)) {
      LifeCycleObject_var(leftover)->remove();
    }
  }

  const VYXIStoredProjectFlag_var stored(this);
  VYX_REQUIRE_HANDLE(stored);
  if (const VYXListValVYXUnicodeString flags = stored->GetStoredFlags(); !flags.IsEmpty()) {
    for (int i = 1; i <= flags.Size(); ++i) VYX_TRACE_LINE(trace, "%sFlag[%d] = %s\n", i, flags[i]);
    UpgradeApplicativeData(flags);
  }

  __CheckStdContIsLoaded(this);
  VYX_REQUIRE_OK(RestoreAll());
  if (const VYXIAnnotationStandard_var standard = GetAnnotationStandard(access)) standard->ResolveFonts();
  return S_OK;
}

HRESULT VYXExtInitDrwContAdapter::RestoreAll() {
  const VYXIContainer_var container(this);
  VYX_REQUIRE_HANDLE(container);
  VYX_TRACE_SCOPE(trace, "VYXExtInitDrwContAdapter::RestoreAll", " Container=%#x[%s]\n", GetImpl(),
                  __VYXJovAliasName(this));
  const VYXListValVYXBaseUnknown_var features = container->GetMembers(IID_VYXISpecObject);
  const VYXIKweInternalFactory_var knowledge(container);
  VYX_REQUIRE_HANDLE(knowledge);
  knowledge->RestoreFeatures(features);

  const std::unique_ptr<VYXWTNTransaction> transaction = VYXWTNTransaction::Create();
  const WTNTkCompatCtx compatibility;
  for (const VYXBaseUnknown_var& feature : features) VYX_PROPAGATE(RestoreFeature(feature));
  return S_OK;
}

HRESULT VYXExtInitDrwContAdapter::CheckFonts(IUnknown* standard) {
  const VYXIDrwMappingTable_var table(standard);
  VYXListValVYXUnicodeString fonts;
  VYXUnicodeString substitute;
  const int missing = table ? table->ListMissingFonts(fonts, substitute) : 0;
  if (missing == 0) return S_OK;
  const int named = std::min(missing, fonts.Size());
  if (named < 1) return E_FAIL;

  VYXUnicodeString names = fonts[1];
  for (int i = 2; i <= named; ++i) names += ", " + fonts[i];
  VYXInternalError warning(named == 1 ? "VYXDrwError.DocReadOneFontWarning" : "VYXDrwError.DocReadNFontWarning",
                           "VYXDrwError");
  warning.SetNLSParameters({substitute, names});
  warning.SetInformationOnErrorType(VYXErrorType::Warning);
  ReportWarning(&warning);
  return E_FAIL;
}

HRESULT VYXExtInitDrwContAdapter::ReportWarning(const VYXError* warning) {
  VYX_REQUIRE_POINTER(warning);
  const VYXIReporter_var reporter(VYXSession::GetPtrSession());
  VYX_REQUIRE_HANDLE(reporter);
  VYX_REQUIRE_POINTER(reporter->Report(warning));
  return S_OK;
}

// Project flags and persistency exits.

VYXListValVYXUnicodeString VYXExtInitDrwContAdapter::GetFlagOnReadEvent() {
  VYXListValVYXUnicodeString flags{kWrittenBackFlag};
  VYX_CHECK_MSG(SUCCEEDED(AddFlagsOnRead(flags)), "Internal error");
  return flags;
}

VYXListValVYXUnicodeString VYXExtInitDrwContAdapter::GetFlagOnWriteEvent() {
  VYXListValVYXUnicodeString flags;
  if (writtenBack_ || VYXKzoPrivateSpecToolbox::IsVYXBackData(this)) flags.Append(kWrittenBackFlag);
  VYX_CHECK_MSG(SUCCEEDED(AddFlagsOnWrite(flags)), "Internal error");
  return flags;
}

HRESULT VYXExtInitDrwContAdapter::UpdateVYXBackStatus() {
  VYX_TRACE_SCOPE(trace, "VYXExtInitDrwContAdapter::UpdateVYXBackStatus");
  const VYXIStoredProjectFlag_var stored(this);
  VYX_REQUIRE_HANDLE(stored);
  if (stored->GetStoredFlags().Contains(kWrittenBackFlag)) {
    VYX_TRACE_LINE(trace, "%sThis container belongs to a VYXBacked document.\n");
    writtenBack_ = true;
  }
  return S_OK;
}

HRESULT VYXExtInitDrwContAdapter::ExecuteBeforeLoad(VYXDocument*) {
  VYX_TRACE_SCOPE(trace, "VYXExtInitDrwContAdapter::ExecuteBeforeLoad", " %s [%#x]\n", __VYXJovAliasName(this),
                  GetImpl());
  VYX_CHECK_THAT(SUCCEEDED(RecordTrilogyAssociation()), "could not record trilogy");
  return S_OK;
}

HRESULT VYXExtInitDrwContAdapter::ExecuteAfterLoad(VYXDocument*) {
  VYX_TRACE_SCOPE(trace, "VYXExtInitDrwContAdapter::ExecuteAfterLoad", " %s [%#x]\n", __VYXJovAliasName(this),
                  GetImpl());
  return S_OK;
}

HRESULT VYXExtInitDrwContAdapter::ExecuteBeforeSave(VYXDocument*) { return S_OK; }

HRESULT VYXExtInitDrwContAdapter::ExecuteAfterSave(VYXDocument*) { return S_OK; }

// Events.

HRESULT VYXExtInitDrwContAdapter::Subscribe() {
  const VYXBaseUnknown_var document = GetDocumentPublisher(this);
  if (!document) return E_UNEXPECTED;
  AddCallback(this, document, VYXIDocEvents::kBeforeUndoRedo,
              [this](VYXNotification* notification, VYXCallback) { _OnBeforeUndoRedo(notification); });
  AddCallback(this, this, VYXSpecContStream::EvtRemoveContainer,
              [this](VYXNotification*, VYXCallback callback) { _OnContainerDestruction(callback); });

  const VYXIMechanicalEvents_var events(this);
  VYX_REQUIRE_HANDLE(events);
  using enum VYXIMechanicalEvents::Event;
  events->Route(Activate, &VYXIMechanicalMethods::OnActivated, VYXIMechanicalMethods::ClassName());
  events->Route(Inactivate, &VYXIMechanicalMethods::OnInactivated, VYXIMechanicalMethods::ClassName());
  return S_OK;
}

void VYXExtInitDrwContAdapter::_OnBeforeUndoRedo(VYXNotification* notification) {
  VYX_TRACE_SCOPE(trace, "VYXExtInitDrwContAdapter::_OnBeforeUndoRedo", " %s [%#x]\n", __VYXJovAliasName(this),
                  GetImpl());
  const auto* replay = dynamic_cast<const VYXSpecNotification*>(notification);
  if (replay == nullptr) return;
  const VYXIDrwContInfraUIAppUndo_var interactive(this);
  VYX_REQUIRE_THAT(
      interactive,
      ">> FATAL ERROR in VYXExtInitDrwCont::_OnBeforeUndo can't find interface VYXIDrwContInfraUIAppUndo\n", void());
  interactive->RememberCurrentView(nullptr);

  bool deactivated = false;
  if (const VYXListValVYXBaseUnknown_var* doomed = replay->GivePath()) {
    for (const VYXIView_var view : *doomed | std::views::reverse) {
      if (!view || !view->IsCurrent()) continue;
      VYX_TRACE_LINE(trace, "%sCurrent View will be destroyed by Undo and is deactivated.\n");
      using Activation = VYXKzoViewActivationToolbox;
      Activation::SetActivationState(view, Activation::VYXKzoActivationMode::Deactivate,
                                     Activation::VYXKzoActivationState::Notifying);
      deactivated = true;
    }
  }
  if (deactivated) return;

  VYXIDrawing_var drawing;
  VYXDftModelToolbox::FindDrawing(this, IID_VYXIDrawing, drawing.Out());
  if (const VYXISheet_var sheet = drawing ? drawing->GetCurrentSheet() : nullptr) {
    interactive->RememberCurrentView(sheet->GetCurrentView());
  }
}

void VYXExtInitDrwContAdapter::_OnContainerDestruction(VYXCallback callback) {
  VYX_TRACE_SCOPE(trace, "VYXExtInitDrwContAdapter::_OnContainerDestruction", " %s [%#x] \n", __VYXJovAliasName(this),
                  GetImpl());
  const VYXIContainer_var container(this);
  if (!container) return;
  for (const VYXBaseUnknown_var& subscriber : container->GetMembers(IID_VYXIDrwSubscriber)) {
    VYXIDrwSubscriber_var(subscriber)->Unsubscribe();
  }
  RemoveCallback(container, container, callback);

  const VYXBaseUnknown_var document = GetDocumentPublisher(container);
  if (!document) return;
  RemoveCallbacksOn(container, document, VYXIDocEvents::kBeforeUndoRedo);
  if (const VYXIMechanicalEvents_var events(container); events)
    events->RemoveRoutes(VYXIMechanicalMethods::ClassName());
}
