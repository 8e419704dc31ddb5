/*
 * Keeps one drafting standard shared by the containers of a document, and brings in another on
 * request. An import first asks whether the containers accept the provider, then sends the
 * "before" notice, and then lets RunImport prepare, write, complete and send the "after" notice.
 * The write step differs by request: a full import stores the standard and applies it to every
 * listed container, while the initialization of one container only applies what the document
 * already has. The description last stored is kept between calls and is compared with the model
 * before it is used again.
 */
#include <VYXIDftGlobalStandardManager.h>
#include <VYXIDftManagedStdSwitcher.h>
#include <VYXKzoPrivateSpecToolbox.h>
#include <VYXRollbackScope.h>

#include "DocumentStandard.h"
#include "VYXDftContainersDftStdImportOp.h"
#include "VYXDftStandardDataToolbox.h"
#include "VYXDftStdModifObservable.h"
#include "VYXJovStdProviderFactory.h"

namespace {

VYXTrace trace("DI_STDMEDIATOR", "DFT-Standard mediator");

constexpr const char* kTargetLine = "Target cont=%#x isa=%s, impl=%#x isa=%s\n";

// Null gives an empty text because the trace scopes call this before the methods have checked
// their container pointer.
const char* TypeOf(const VYXBaseUnknown* object) { return object != nullptr ? object->GetImpl()->IsA() : ""; }

bool TakesPart(const IUnknown* container) { return VYXAnswers(container, IID_VYXIDftManagedStdSwitcher); }

}  // namespace

/// Keeps all the drafting containers of a document on one standard.
class VYXExtIDftGlobalStandardManager final : public VYXDftStdModifObservable {
  VYX_CLASS(VYXExtIDftGlobalStandardManager, VYXDftStdModifObservable)
 public:
  HRESULT CheckDftStandardCanBeImported(VYXIDftStdProvider* source, DFTImportType type);
  HRESULT ImportDftStandard(VYXIDftStdProvider* source, DFTImportType type);
  HRESULT InitializeDftContStandard(VYXBaseUnknown* container);
  HRESULT ResetDftContStandard(VYXBaseUnknown* container, VYXIDftStdProvider* source);

  // These four send a notice alone, without any import, for callers that bring the standard in by
  // other means.
  HRESULT SendPreSwitch() { return NotifyStdObservers(DFTStdSwitch, Step::Before); }
  HRESULT SendPostSwitch() { return NotifyStdObservers(DFTStdSwitch, Step::After); }
  HRESULT SendPreUpgrade() { return NotifyStdObservers(DFTStdUpgrade, Step::Before); }
  HRESULT SendPostUpgrade() { return NotifyStdObservers(DFTStdUpgrade, Step::After); }

 private:
  enum class Step { Before, After };

  /// Prepares the containers, lets `write` bring the standard in, completes them and tells the observers. When `write`
  /// fails, the model is put back as it was before the preparation and the observers hear no more.
  HRESULT RunImport(const VYXListValVYXBaseUnknown_var& containers, DFTImportType type, bool clean,
                    const std::function<HRESULT()>& write);
  VYXIJovStdProvider_var InitializeSharedStandardProvider();
  HRESULT StoreSharedStandard(VYXIJovStdProvider& provider);
  HRESULT NotifyStdObservers(DFTImportType type, Step step);

  std::optional<DftStdDescription> stored_;  ///< The standard that this manager last stored in the document.
};

VYX_DATA_EXTENSION(VYXExtIDftGlobalStandardManager, "VYXDrawing", "VYXPart", "VYXProduct", "VYXProcess",
                   "VRQMemQIBTextTemplate", "VRQMemQIBTableTemplate", "VRQMemQIBLabelTemplate",
                   "VRQMemQIBDetailTemplate");
VYX_BIND_TIE(VYXIDftGlobalStandardManager, VYXExtIDftGlobalStandardManager);
VYX_BIND_TIE(VYXIDftStdModifObservable, VYXExtIDftGlobalStandardManager);
// The base class asks this object for VYXIWyvStdModifObservable when it notifies; this tie
// provides it, so that the sibling observers are told.
VYX_BIND_TIE(VYXIWyvStdModifObservable, VYXExtIDftGlobalStandardManager);
VYX_BIND_TIE(VYXIWyvStdModifNotifListeners, VYXExtIDftGlobalStandardManager);

// Answers S_OK when all managed containers accept the provider, and S_FALSE when at least one
// refuses. With no container a switch gives S_OK, as all_of holds on an empty list, whereas an
// upgrade is an error because there is nothing to upgrade.
HRESULT VYXExtIDftGlobalStandardManager::CheckDftStandardCanBeImported(VYXIDftStdProvider* source, DFTImportType type) {
  const VYXIJovStdProvider_var provider(source);
  VYX_REQUIRE_HANDLE(provider);
  const VYXListValVYXIContainer_var containers = GetManagedDftContainers(GetImpl());
  VYX_REQUIRE(!containers.IsEmpty() || type == DFTStdSwitch);
  const auto accepts = [&](VYXIContainer* container) { return provider->CanBeImportedIn(container, type); };
  return std::ranges::all_of(containers, accepts) ? S_OK : S_FALSE;
}

HRESULT VYXExtIDftGlobalStandardManager::ImportDftStandard(VYXIDftStdProvider* source, DFTImportType type) {
  VYX_TRACE_SCOPE(trace, "VYXExtIDftGlobalStandardManager::ImportDftStandard");
  const VYXIJovStdProvider_var provider(source);
  VYX_REQUIRE_HANDLE(provider);
  const HRESULT verdict = CheckDftStandardCanBeImported(source, type);
  VYX_REQUIRE_OK(verdict);
  // S_FALSE is a success code, so the check above lets it through and the refusal needs its own
  // branch. Nothing has been changed or announced at this point.
  if (verdict == S_FALSE) {
    VYX_TRACE_LINE(trace, "%sRequested standard is not compatible with embeded standard\n");
    return S_FALSE;
  }

  NotifyStdObservers(type, Step::Before);
  // A container that is not yet in use was not asked, but takes the standard too.
  const VYXListValVYXBaseUnknown_var containers = VYXKzoPrivateSpecToolbox::GetAllDFTContWithStd(GetImpl());
  VYX_REQUIRE(!containers.IsEmpty());

  bool allImported = true;
  VYX_PROPAGATE(RunImport(containers, type, false, [&]() -> HRESULT {
    VYX_REQUIRE_OK(StoreSharedStandard(*provider));
    // One failing container doesn't end the loop or undo the others. If the second of three fails,
    // the third still gets the standard, the lambda returns S_OK, the changes are committed, and
    // the caller gets E_UNEXPECTED at the end. Only a failure to store the standard makes
    // RunImport roll back.
    for (const VYXBaseUnknown_var& container : containers) {
      allImported &= VYX_CHECK_MSG(SUCCEEDED(provider->ImportIn(container)), "Internal error");
    }
    return S_OK;
  }));
  return allImported ? S_OK : E_UNEXPECTED;
}

// Gives a container that is not yet in use the standard that the document's other containers
// share. The standard itself is not stored again, since it is already in the document.
HRESULT VYXExtIDftGlobalStandardManager::InitializeDftContStandard(VYXBaseUnknown* container) {
  VYX_TRACE_SCOPE(trace, "VYXExtIDftGlobalStandardManager::InitializeDftContStandard", kTargetLine, container,
                  TypeOf(container), GetImpl(), TypeOf(this));
  VYX_REQUIRE_POINTER(container);
  VYX_REQUIRE(LiesIn(container, this));
  VYX_REQUIRE(TakesPart(container));
  const VYXListValVYXIContainer_var inUse = GetManagedDftContainers(GetImpl());
  // S_FALSE means nothing to do: either no container is in use, so there is no shared standard to
  // take, or this one is in use already.
  if (inUse.IsEmpty() || inUse.Contains(container)) return S_FALSE;

  // Obtained before the first notice, so that a missing provider ends the call without observers
  // waiting for an "after" that won't come.
  const VYXIJovStdProvider_var provider = InitializeSharedStandardProvider();
  VYX_REQUIRE_HANDLE(provider);
  NotifyStdObservers(DFTStdSwitch, Step::Before);
  return RunImport({container}, DFTStdSwitch, false, [&]() -> HRESULT {
    VYX_REQUIRE_OK(provider->ImportIn(container->GetImpl()));
    return S_OK;
  });
}

// Stores the source's standard in the document and applies it to this one container, with the
// clean flag set, unlike the other two imports.
HRESULT VYXExtIDftGlobalStandardManager::ResetDftContStandard(VYXBaseUnknown* container, VYXIDftStdProvider* source) {
  VYX_TRACE_SCOPE(trace, "VYXExtIDftGlobalStandardManager::ResetDftContStandard", kTargetLine, container,
                  TypeOf(container), GetImpl(), TypeOf(this));
  const VYXIJovStdProvider_var provider(source);
  VYX_REQUIRE_HANDLE(provider);
  VYX_REQUIRE_POINTER(container);
  VYX_REQUIRE(!VYXIsOfType(container, "VYX2DLCont"));
  VYX_REQUIRE(!VYXIsOfType(this, "VYXPart"));
  // Storing replaces the standard for the whole document while only one container is then
  // imported, so the list of managed containers asked for here must be empty. Like the other
  // preconditions, this is tested before any notice goes out.
  VYX_REQUIRE(GetManagedDftContainers(GetImpl(), container).IsEmpty());
  VYX_REQUIRE(LiesIn(container, this));
  VYX_REQUIRE(TakesPart(container));

  NotifyStdObservers(DFTStdSwitch, Step::Before);
  return RunImport({container}, DFTStdSwitch, true, [&]() -> HRESULT {
    VYX_REQUIRE_OK(StoreSharedStandard(*provider));
    VYX_REQUIRE_OK(provider->ImportIn(container->GetImpl()));
    return S_OK;
  });
}

// The caller sends the "before" notice itself; this method sends only the "after" one. The write
// function is called before this returns, so the lambdas may capture their locals by reference.
HRESULT VYXExtIDftGlobalStandardManager::RunImport(const VYXListValVYXBaseUnknown_var& containers, DFTImportType type,
                                                   bool clean, const std::function<HRESULT()>& write) {
  VYXDftContainersDftStdImportOp operation(containers, type, clean);
  {
    // Opened ahead of Preprocess so that a failing write also undoes the preparation: leaving the
    // block without Commit rolls the model back.
    VYXRollbackScope rollback;
    // A failed preparation is reported, yet the write still goes on.
    VYX_CHECK_MSG(SUCCEEDED(operation.Preprocess()), "Import standard: preprocess failed");
    VYX_PROPAGATE(write());
    rollback.Commit();
  }
  // Runs once the changes are committed, so a failure here no longer takes the import back, and
  // the observers still get their "after" notice.
  VYX_CHECK_OK(operation.Postprocess());
  return NotifyStdObservers(type, Step::After);
}

// Finds a provider for the standard already in the document. The kept description is the short
// way; a container in use is the fallback. Null comes back when neither serves.
VYXIJovStdProvider_var VYXExtIDftGlobalStandardManager::InitializeSharedStandardProvider() {
  VYX_TRACE_SCOPE(trace, "VYXExtIDftGlobalStandardManager::InitializeSharedStandardProvider", "impl=%#x\n", GetImpl());
  const VYXIStandardManager_var entries(this);
  VYX_REQUIRE_HANDLE(entries, nullptr);

  // An undo may have taken back the standard that was last stored.
  const auto embedded = stored_ ? entries->GetEntry(VYXDftStandardDataToolbox::GetKey(stored_->name)) : nullptr;
  VYXIJovStdProvider_var provider;
  // Name alone is not enough. If version 2 of a standard was stored and an undo brought version 1
  // back, the entry is found under the same name but the versions differ, so the container is read
  // instead.
  if (embedded && embedded->GetVersion() == stored_->version && embedded->GetParentName() == stored_->parentName) {
    VYX_TRACE_LINE(trace,
                   "%sreusing the cached DFTTOL description in order to access the standard in the VYXStdCont\n");
    provider = VYXJovStdProviderFactory::CreateFromDescription(entries, *stored_);
  } else {
    const VYXListValVYXIContainer_var inUse = GetManagedDftContainers(GetImpl());
    VYX_REQUIRE(!inUse.IsEmpty(), nullptr);
    VYX_TRACE_LINE(trace, "%sthere is a shared DFTTOL standard used at least by an initialized container, using it\n");
    // The element is read only after the list is known not to be empty.
    provider = VYXJovStdProviderFactory::CreateFromContainer(inUse[1]);
  }
  VYX_CHECK_HANDLE(provider);
  return provider;
}

HRESULT VYXExtIDftGlobalStandardManager::StoreSharedStandard(VYXIJovStdProvider& provider) {
  // Forgotten before the store is tried, so that a failure can't leave the description of an
  // earlier standard behind. A later rollback doesn't touch this field; the comparison in
  // InitializeSharedStandardProvider covers that case.
  stored_.reset();
  VYX_REQUIRE_OK(provider.StoreIn(GetImpl()));
  DftStdDescription description;
  VYX_REQUIRE_OK(provider.GetDescription(description));
  stored_ = std::move(description);
  return S_OK;
}

// Maps type and step to one of the four notices of the base class. The result is S_OK whatever the
// observers answered, so RunImport can return it as its own success.
HRESULT VYXExtIDftGlobalStandardManager::NotifyStdObservers(DFTImportType type, Step step) {
  VYX_TRACE_SCOPE(trace, "VYXExtIDftGlobalStandardManager::NotifyStdObservers", "Type: %s Step: %s\n",
                  type == DFTStdSwitch ? "SWITCH" : "UPGRADE", step == Step::Before ? "PreProcess" : "PostProcess");
  if (type == DFTStdSwitch) {
    step == Step::Before ? NotifyPreStdImport("") : NotifyPostStdImport();
  } else if (VYX_CHECK_THAT(type == DFTStdUpgrade, "Internal error")) {
    step == Step::Before ? NotifyPreStdUpgrade() : NotifyPostStdUpgrade();
  }
  return S_OK;
}
