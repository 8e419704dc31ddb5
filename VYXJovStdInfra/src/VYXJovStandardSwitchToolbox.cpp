/*
 * Routes requests about drafting standards to the global standard manager of the document that a
 * context object lies in. Check, import and upgrade go through Submit, which finds the manager,
 * makes an XML provider from the standard's name and calls the manager method it was handed.
 * SmartInitializeDftStandard names no standard, so it needs no provider and calls the manager
 * itself. The manager is looked up again for each request, and nothing is kept between calls.
 */
#include <VYXDftStdProviderFactory.h>
#include <VYXIAlias.h>
#include <VYXIDftGlobalStandardManager.h>
#include <VYXJovStandardSwitchToolbox.h>

#include "DocumentStandard.h"
#include "Documents.h"

namespace {

VYXTrace trace("DI_STDSWITCH", "VYXJovStandardSwitchToolbox");

using Request = HRESULT (VYXIDftGlobalStandardManager::*)(VYXIDftStdProvider*, DFTImportType);

const char* NameOf(DFTImportType type) {
  if (type == DFTStdSwitch) return "DFTStdSwitch";
  return type == DFTStdUpgrade ? "DFTStdUpgrade" : "Unknown import type";
}

// Goes from the context to its document and queries that document for the manager, but only after
// its compound container has proved to be no clip source. Null stands for a failure at whichever
// step, so callers test the handle before use.
VYXIDftGlobalStandardManager_var GetGlobalStandardManager(const VYXBaseUnknown* context) {
  const VYXDocument* document = RequireDocumentOf(context);
  if (document == nullptr) return nullptr;
  const VYXIContainer_var compound = document->GetCompoundContainer();
  VYX_REQUIRE_HANDLE(compound, nullptr);
  VYX_REQUIRE(!VYXSpecIsClipSource(compound), nullptr);
  const VYXIDftGlobalStandardManager_var manager(document);
  VYX_CHECK_HANDLE(manager);
  return manager;
}

/// Makes a request about a standard file to the global standard manager of the context.
HRESULT Submit(Request request, const VYXBaseUnknown* context, const VYXUnicodeString& name, DFTImportType type) {
  VYX_REQUIRE_POINTER(context);
  const VYXIDftGlobalStandardManager_var manager = GetGlobalStandardManager(context);
  VYX_REQUIRE_HANDLE(manager);
  const VYXIDftStdProvider_var provider = VYXDftStdProviderFactory::CreateXMLStdProvider(name);
  // S_FALSE passes SUCCEEDED although the manager was not called; only a comparison with S_OK
  // tells a caller that the request went through.
  if (!provider) {
    VYX_TRACE_LINE(trace, "%sStandard provider cannot be initialized\n");
    return S_FALSE;
  }
  // Check and import share one signature, which is what lets a pointer to member choose between
  // them here.
  VYX_RETURN_CHECKED(std::invoke(request, *manager, provider, type));
}

}  // namespace

HRESULT VYXJovStandardSwitchToolbox::CheckStdCanBeImported(VYXBaseUnknown* context, const VYXUnicodeString& name,
                                                           DFTImportType type) {
  VYX_TRACE_SCOPE(trace, "VYXJovStandardSwitchToolbox::CheckStdCanBeImported", "context=%s standard=%s type=%s\n",
                  __VYXJovAliasName(context), name, NameOf(type));
  return Submit(&VYXIDftGlobalStandardManager::CheckDftStandardCanBeImported, context, name, type);
}

HRESULT VYXJovStandardSwitchToolbox::ImportDftStandard(VYXBaseUnknown* context, const VYXUnicodeString& name) {
  VYX_TRACE_SCOPE(trace, "VYXJovStandardSwitchToolbox::ImportDftStandard", "context=%s standard=%s\n",
                  __VYXJovAliasName(context), name);
  return Submit(&VYXIDftGlobalStandardManager::ImportDftStandard, context, name, DFTStdSwitch);
}

HRESULT VYXJovStandardSwitchToolbox::InitializeDftStandard(VYXIContainer* container, const VYXUnicodeString& name) {
  VYX_TRACE_SCOPE(trace, "VYXJovStandardSwitchToolbox::InitializeDftStandard", "container=%s standard=%s\n",
                  __VYXJovAliasName(container), name);
  VYX_REQUIRE_POINTER(container);
  // Takes the path of a switch, the manager's ImportDftStandard with DFTStdSwitch, and not its
  // InitializeDftContStandard.
  return ImportDftStandard(container, name);
}

HRESULT VYXJovStandardSwitchToolbox::SmartInitializeDftStandard(VYXIContainer* container) {
  VYX_TRACE_SCOPE(trace, "VYXJovStandardSwitchToolbox::SmartInitializeDftStandard", "container=%s\n",
                  __VYXJovAliasName(container));
  VYX_REQUIRE_POINTER(container);
  const VYXIDftGlobalStandardManager_var manager = GetGlobalStandardManager(container);
  VYX_REQUIRE_HANDLE(manager);
  return manager->InitializeDftContStandard(container);
}

HRESULT VYXJovStandardSwitchToolbox::UpgradeDftStandard(VYXBaseUnknown* context) {
  VYX_TRACE_SCOPE(trace, "VYXJovStandardSwitchToolbox::UpgradeDftStandard", "context=%s\n", __VYXJovAliasName(context));
  VYX_REQUIRE_POINTER(context);
  const VYXIDftGlobalStandardManager_var manager = GetGlobalStandardManager(context);
  VYX_REQUIRE_HANDLE(manager);
  VYXUnicodeString name;
  // An upgrade imports the standard already in use once more, under DFTStdUpgrade. Its name has to
  // be read first, because Submit makes the provider from it.
  VYX_REQUIRE_OK(GetCurrentDftStandardName(manager->GetImpl(), name));
  return Submit(&VYXIDftGlobalStandardManager::ImportDftStandard, context, name, DFTStdUpgrade);
}
