/*
 * Turns requests made on a document, by standard name or by source container, into calls on the
 * document's global standard manager. A name leads to a provider that reads a file, a container to
 * a provider for the standard it holds, and the manager then does the checking and importing.
 * Requests that import by name, upgrades included, meet in ImportFile. The mediator keeps no state
 * of its own, so each request looks up the manager and, where needed, builds a provider afresh.
 */
#include <VYXDftStdProviderFactory.h>
#include <VYXIDftGlobalStandardManager.h>
#include <VYXIDftManagedStdSwitcher.h>
#include <VYXIDftStandardMediator.h>

#include "DocumentStandard.h"
#include "Documents.h"

namespace {

VYXTrace trace("DI_STDMEDIATOR", "DFT-Standard mediator");

}  // namespace

/// The entry, on a document, to its global standard manager: it builds the provider that each request needs.
class VYXExtIStandardMediator final : public VYXBaseUnknown {
  VYX_CLASS(VYXExtIStandardMediator, VYXBaseUnknown)
 public:
  HRESULT CheckStandardCanBeImported(VYXBaseUnknown* sourceContainer);
  HRESULT CheckStandardCanBeImported(const VYXUnicodeString& name);
  HRESULT InitializeDftStandard(const VYXUnicodeString& name, VYXBaseUnknown* container);
  HRESULT ImportDftStandard(VYXBaseUnknown* sourceContainer);
  HRESULT ImportDftStandard(const VYXUnicodeString& name, VYXBaseUnknown* requester);
  HRESULT UpgradeDftStandard(VYXBaseUnknown* requester);
  HRESULT SmartInitializeDftStandard(VYXBaseUnknown* container);

 private:
  HRESULT ImportFile(const VYXUnicodeString& name, DFTImportType type);
};

// The list includes VYXData, which the manager's own extension list doesn't, so a handle to the
// manager can't be taken for granted and is checked wherever it is fetched.
VYX_DATA_EXTENSION(VYXExtIStandardMediator, "VYXDrawing", "VYXPart", "VYXProduct", "VYXProcess", "VYXData");
VYX_BIND_TIE(VYXIDftStandardMediator, VYXExtIStandardMediator);

// Only asks, and changes nothing: S_OK when the standard held by the source container would be
// accepted as a switch, S_FALSE when a container of this document refuses it.
HRESULT VYXExtIStandardMediator::CheckStandardCanBeImported(VYXBaseUnknown* sourceContainer) {
  const VYXIDftGlobalStandardManager_var manager(this);
  VYX_REQUIRE_HANDLE(manager);
  const VYXIDftStdProvider_var provider = VYXDftStdProviderFactory::CreateEmbededStdProvider(sourceContainer);
  VYX_REQUIRE_HANDLE(provider);
  return manager->CheckDftStandardCanBeImported(provider, DFTStdSwitch);
}

HRESULT VYXExtIStandardMediator::CheckStandardCanBeImported(const VYXUnicodeString& name) {
  VYX_TRACE_SCOPE(trace, "VYXExtIStandardMediator::CheckStandardCanBeImported", "Std to import=%s\n", name);
  const VYXIDftGlobalStandardManager_var manager(this);
  VYX_REQUIRE_HANDLE(manager);
  const VYXIDftStdProvider_var provider = VYXDftStdProviderFactory::CreateXMLStdProvider(name);
  // A name that is not listed, or a file that can't be read, ends here with E_FAIL and a trace
  // line. ImportFile, by contrast, requires the provider, as it is asked to act and not just to
  // check.
  if (!provider) {
    VYX_TRACE_LINE(trace, "%sStandard provider cannot be initialized\n");
    return E_FAIL;
  }
  VYX_TRACE_LINE(trace, "%sStandard provider initialized\n");
  VYX_RETURN_CHECKED(manager->CheckDftStandardCanBeImported(provider, DFTStdSwitch));
}

// The container serves only to confirm that the request was made on the right document. The import
// that follows covers the whole document, not this container alone.
HRESULT VYXExtIStandardMediator::InitializeDftStandard(const VYXUnicodeString& name, VYXBaseUnknown* container) {
  VYX_TRACE_SCOPE(trace, "VYXExtIStandardMediator::InitializeDftStandard",
                  "impl= %#x newStd= %s container to init= %#x\n", GetImpl(), name, container);
  VYX_REQUIRE_POINTER(container);
  const VYXDocument* document = RequireDocumentOf(container);
  if (document == nullptr) return E_UNEXPECTED;
  // Refuses a container that lives in another document, which would otherwise lead to a change of
  // standard in this one.
  VYX_REQUIRE(IsEqual(document));
  return ImportFile(name, DFTStdSwitch);
}

HRESULT VYXExtIStandardMediator::ImportDftStandard(VYXBaseUnknown* sourceContainer) {
  VYX_TRACE_SCOPE(trace, "VYXExtIStandardMediator::ImportDftStandard", "Impl is %#x , src container=%#x\n", GetImpl(),
                  sourceContainer);
  VYX_REQUIRE_POINTER(sourceContainer);
  const VYXIDftGlobalStandardManager_var manager(this);
  VYX_REQUIRE_HANDLE(manager);
  const VYXIDftStdProvider_var provider = VYXDftStdProviderFactory::CreateEmbededStdProvider(sourceContainer);
  VYX_REQUIRE_HANDLE(provider);
  return manager->ImportDftStandard(provider, DFTStdSwitch);
}

// The requester is traced and must not be null, but has no say in which containers get the
// standard; the manager collects those itself.
HRESULT VYXExtIStandardMediator::ImportDftStandard(const VYXUnicodeString& name, VYXBaseUnknown* requester) {
  VYX_TRACE_SCOPE(trace, "VYXExtIStandardMediator::ImportDftStandard",
                  "Impl is %#x , target std= %s , requesting container is= %#x\n", GetImpl(), name, requester);
  VYX_REQUIRE_POINTER(requester);
  return ImportFile(name, DFTStdSwitch);
}

// Reads the file of the standard that the document already uses and imports it as an upgrade. A
// document on standard "A" thus ends in ImportFile("A", DFTStdUpgrade), which fails if "A" is no
// longer among the listed standards.
HRESULT VYXExtIStandardMediator::UpgradeDftStandard(VYXBaseUnknown* requester) {
  VYX_TRACE_SCOPE(trace, "VYXExtIStandardMediator::UpgradeDftStandard", "Impl is %#x , requesting container is= %#x\n",
                  GetImpl(), requester);
  VYX_REQUIRE_POINTER(requester);
  VYXUnicodeString name;
  VYX_REQUIRE_OK(GetCurrentDftStandardName(GetImpl(), name));
  VYX_TRACE_LINE(trace, "%sUpgrading the %s DFTTOL standard\n", name);
  return ImportFile(name, DFTStdUpgrade);
}

// Lets a container join the standard already shared in the document, without the caller having to
// know whether there is one. S_FALSE means that nothing was done: no managed container was found
// here, or the manager saw no need to act.
HRESULT VYXExtIStandardMediator::SmartInitializeDftStandard(VYXBaseUnknown* container) {
  VYX_TRACE_SCOPE(trace, "VYXExtIStandardMediator::SmartInitializeDftStandard", "impl= %#x container to init= %#x\n",
                  GetImpl(), container);
  VYX_REQUIRE(LiesIn(container, this));
  VYX_REQUIRE(VYXAnswers(container, IID_VYXIDftManagedStdSwitcher));
  if (GetManagedDftContainers(GetImpl(), container).IsEmpty()) {
    VYX_TRACE_LINE(trace, "%sNo embeded standard detected\n");
    return S_FALSE;
  }
  const VYXIDftGlobalStandardManager_var manager(this);
  VYX_REQUIRE_HANDLE(manager);
  return manager->InitializeDftContStandard(container);
}

// The type is passed on unchanged and matters to the manager: with no managed container a switch
// passes its check, while an upgrade fails. S_FALSE from the manager means that a container
// refused the standard and nothing was imported.
HRESULT VYXExtIStandardMediator::ImportFile(const VYXUnicodeString& name, DFTImportType type) {
  const VYXIDftGlobalStandardManager_var manager(this);
  VYX_REQUIRE_HANDLE(manager);
  const VYXIDftStdProvider_var provider = VYXDftStdProviderFactory::CreateXMLStdProvider(name);
  VYX_REQUIRE_HANDLE(provider);
  VYX_RETURN_CHECKED(manager->ImportDftStandard(provider, type));
}
