/*
 * Gives access to the standard feature of a drafting container and passes on requests to change
 * its standard. Reads go through GetDrwStandard, which asks the PLM representation in some
 * documents and otherwise takes the cached feature, the one found in the container or a newly
 * created one. Changes make a provider from the name of a standard and hand it to the global
 * standard manager of the document, which does the import; in a part document they are refused.
 * The state is small: the cached feature and a flag against re-entry.
 */
#include <VYXDftStandardServices.h>
#include <VYXDftStdProviderFactory.h>
#include <VYXIAnnotationStandard.h>
#include <VYXIDftElementWithStandard.h>
#include <VYXIDftGlobalStandardManager.h>
#include <VYXIDftManagedStdSwitcher.h>
#include <VYXIDftStandardManager.h>
#include <VYXIDrwAccessContainer.h>
#include <VYXIDrwStandard.h>
#include <VYXScopeExit.h>
#include <VYXSystem.h>
#include <VYXWyvPLMComponentsToolbox.h>
#include <VYXXebSUHandler.h>

#include "Documents.h"

namespace {

VYXTrace trace("DI_STDMANAGER", "Drafting std manager");

/// The default sub-container is of the drawing container's type, but follows its parent's standard.
int HasOwnStandard(IUnknown* container) { return !VYXIsOfType(container, "VYXDrwDefaultCont"); }

/// A clipboard should need no standard of its own; strict sessions want to know when it does.
void CheckClipboardUse() {
  // The variable is read at the first call and kept, so changing it during the session has no
  // effect.
  static const bool strict = VYXGetEnv("STRICT_STD_CLIPBOARD_MGT") != nullptr;
  VYX_CHECK_THAT(!strict, "Illegal call");
}

}  // namespace

/// Gives access to the one standard feature of a drafting container, and hands changes of standard to its document.
class VYXDftStandardManager final : public VYXBaseUnknown {
  VYX_CLASS(VYXDftStandardManager, VYXBaseUnknown)
 public:
  HRESULT ImportStandard(const wchar_t* name) { return SwitchTo(name, "VYXDftStandardManager::ImportStandard"); }
  HRESULT SwitchStandard(const wchar_t* name) { return SwitchTo(name, "VYXDftStandardManager::SwitchStandard"); }
  HRESULT UpgradeStandard();
  HRESULT ImportStandardWithoutCheck(const wchar_t* name, int cleanProject);

  template <class Interface>
  HRESULT GetStandard(Interface** standard) {
    VYX_REQUIRE_POINTER(standard);
    *standard = nullptr;
    // The out pointer is already null at this point, so a caller finds null there when no feature
    // can be had.
    const VYXBaseUnknown_var feature = GetDrwStandard();
    VYX_REQUIRE_HANDLE(feature);
    VYX_REQUIRE_OK(VYXQueryInto(feature, Interface::ClassId(), standard));
    return S_OK;
  }
  // The name is ignored: a container has one standard, and that is the one returned.
  HRESULT GetStandard(const wchar_t*, VYXIDftStandard** standard) { return GetStandard(standard); }

  HRESULT ListAvailableStandards(VYXIStringList** names);
  HRESULT GetCurrentStandardName(wchar_t** name);
  HRESULT ListCurrentStandards(VYXIStringList** names);

 private:
  /// The standard feature, which is created if the container has none. Null on failure.
  VYXBaseUnknown_var GetDrwStandard();
  VYXBaseUnknown_var CreateDrwStandard(const VYXIContainer_var& container);

  HRESULT SwitchTo(const wchar_t* name, const char* label);
  HRESULT Import(const VYXUnicodeString& name, DFTImportType type);
  VYXIDftGlobalStandardManager_var GetGlobalStandardManager() const;
  bool IsOutsidePartDocument() const;

  // Filled by GetDrwStandard, which tests whether the object behind it has become null before
  // using it again.
  VYXBaseUnknown_WR standard_;
  bool askingRepresentation_ = false;  ///< While the PLM representation is asked for the standard.
};

VYX_DATA_EXTENSION(VYXDftStandardManager, "VYXDrwCont", "VYX2DLCont");
VYX_BIND_TIE_IF(VYXIDftStandardManager, VYXDftStandardManager, HasOwnStandard);
VYX_BIND_TIE_IF(VYXIWyvStandardsManager, VYXDftStandardManager, HasOwnStandard);
VYX_BIND_TIE_IF(VYXIDftManagedStdSwitcher, VYXDftStandardManager, HasOwnStandard);

VYXBaseUnknown_var VYXDftStandardManager::GetDrwStandard() {
  const VYXDocument* document = RequireDocumentOf(this);
  // Drawings and parts skip this branch. In other documents the PLM representation, if there is
  // one, decides alone, and the container is not searched.
  if (document != nullptr && !document->IsAKindOf("VYXDrawing") && !document->IsAKindOf("VYXPart")) {
    if (const VYXBaseUnknown_var representation = VYXWyvPLMComponentsToolbox::GetPLMRepresentation(GetImpl())) {
      // A representation that asks this container back would never answer.
      VYX_REQUIRE(!askingRepresentation_, nullptr);
      const VYXIDftElementWithStandard_var element(representation);
      VYX_REQUIRE_HANDLE(element, nullptr);
      askingRepresentation_ = true;
      // Clears the flag on every way out of this block; if it stayed set, all later calls would be
      // refused by the check above.
      const VYXScopeExit answered([this] { askingRepresentation_ = false; });
      VYXIDftStandard_var standard;
      element->GetElementStandard(standard.Out());
      // A missing answer is reported here and then returned as null, which the callers test for.
      VYX_CHECK_HANDLE(standard);
      return standard;
    }
  }

  VYXBaseUnknown_var standard = standard_.GetComponent();
  // The handle is set, but the feature behind it is gone. Dropping it lets the search below find
  // or create another one, which must not happen while the document is being removed.
  if (standard && standard->IsNull()) {
    VYX_REQUIRE_HANDLE(document, nullptr);
    VYX_REQUIRE_THAT(!document->IsUnderRemove(), "Illegal call", nullptr);
    static const bool strict = VYXGetEnv("STRICT_STD_CACHE_MGT") != nullptr;
    VYX_CHECK_THAT(!strict, "Internal error");
    standard = nullptr;
  }

  const VYXIContainer_var container(this);
  VYX_REQUIRE_HANDLE(container, nullptr);
  // Comes before the cached feature is returned, so that use of a clipboard is checked on later
  // calls too and not just on the first.
  if (VYXSpecIsClipSource(container)) CheckClipboardUse();
  if (standard) return standard;

  const VYXListValVYXBaseUnknown_var found = container->GetMembers(IID_VYXIDrwStandard);
  // More than one feature is reported but not refused; the first of them is used.
  VYX_CHECK_MSG(found.Size() <= 1, "Corrupted data");
  standard = found.IsEmpty() ? CreateDrwStandard(container) : found[1];
  standard_.Reset(standard);
  return standard;
}

VYXBaseUnknown_var VYXDftStandardManager::CreateDrwStandard(const VYXIContainer_var& container) {
  const VYXIDrwAccessContainer_var access(container);
  VYX_REQUIRE_HANDLE(access, nullptr);
  VYXIAnnotationStandard_var older;
  access->GetStandard(IID_VYXIAnnotationStandard, older.Out());
  // Depending on the activation, the new feature either takes its name from the older annotation
  // standard, which must then exist, or is left without a name here.
  const bool namedAfterOlder = !VYXNewDimActivation::NoZumlContCreation();
  if (namedAfterOlder) VYX_REQUIRE_HANDLE(older, nullptr);

  VYXISpecObject_var feature;
  VYX_REQUIRE_OK(VYXXebSUHandler("`DrwStandard`#128@`DraftCatalog.feat`").Instantiate(feature, container), nullptr);
  const VYXIDrwStandard_var standard(feature);
  VYX_REQUIRE_HANDLE(standard, nullptr);

  if (namedAfterOlder) {
    const std::wstring name = older->GetName().Wide();
    // The pointer refers to the buffer of the local string, so it is valid only within this block.
    // An empty name is reported and passed on as null.
    const wchar_t* text = VYX_CHECK(!name.empty()) ? name.c_str() : nullptr;
    standard->SetName(text);
    standard->SetParentName(text);
  }
  return standard;
}

HRESULT VYXDftStandardManager::GetCurrentStandardName(wchar_t** name) {
  VYX_REQUIRE_POINTER(name);
  *name = nullptr;
  // The feature is created here if the container has none, so even asking for the name can change
  // the container.
  const VYXIDrwStandard_var standard(GetDrwStandard());
  VYX_REQUIRE_HANDLE(standard);
  VYX_REQUIRE_OK(standard->GetName(name));
  return S_OK;
}

// The new list is detached from its handle, so the caller receives the reference and has to
// release it.
HRESULT VYXDftStandardManager::ListAvailableStandards(VYXIStringList** names) {
  VYX_REQUIRE_POINTER(names);
  *names = VYXMake<VYXIStringListImpl>(VYXDftStandardServices::ListStandards()).Detach();
  return S_OK;
}

HRESULT VYXDftStandardManager::ListCurrentStandards(VYXIStringList** names) {
  // Each call is reported as illegal but still answered, with a list that holds just the current
  // name.
  VYX_FAIL("Illegal call");
  if (names == nullptr) return E_INVALIDARG;
  *names = nullptr;
  VYXWideText name;
  if (GetCurrentStandardName(name.Out()) != S_OK) return E_FAIL;
  *names = VYXMake<VYXIStringListImpl>(VYXListValVYXUnicodeString{name.Text()}).Detach();
  return S_OK;
}

// ImportStandard and SwitchStandard both end here and differ only in the trace label: either one
// is an import of type DFTStdSwitch.
HRESULT VYXDftStandardManager::SwitchTo(const wchar_t* name, const char* label) {
  VYX_REQUIRE_POINTER(name);
  VYX_TRACE_SCOPE(trace, label, "impl=%#x newstdname=%s\n", GetImpl(), name);
  VYX_REQUIRE(IsOutsidePartDocument());
  return Import(VYXUnicodeString(name), DFTStdSwitch);
}

HRESULT VYXDftStandardManager::UpgradeStandard() {
  VYX_TRACE_SCOPE(trace, "VYXDftStandardManager::UpgradeStandard", "impl=%#x \n", GetImpl());
  VYX_REQUIRE(IsOutsidePartDocument());
  VYXWideText name;
  // An upgrade imports the standard of the same name again, so the current name has to be known
  // first.
  VYX_REQUIRE_OK(GetCurrentStandardName(name.Out()));
  VYX_REQUIRE_POINTER(name.Get());
  VYX_TRACE_LINE(trace, "%sComputed embeded standard name=%s\n", name.Text());
  return Import(name.Text(), DFTStdUpgrade);
}

HRESULT VYXDftStandardManager::Import(const VYXUnicodeString& name, DFTImportType type) {
  const VYXIDftStdProvider_var provider = VYXDftStdProviderFactory::CreateXMLStdProvider(name);
  VYX_REQUIRE_HANDLE(provider);
  const VYXIDftGlobalStandardManager_var manager = GetGlobalStandardManager();
  VYX_REQUIRE_HANDLE(manager);
  const HRESULT result = manager->ImportDftStandard(provider, type);
  VYX_REQUIRE_OK(result);
  // The manager can succeed without accepting, as with S_FALSE. That passes the check above but
  // becomes E_FAIL here, so callers see S_OK only for an import that was accepted.
  return result == S_OK ? S_OK : E_FAIL;
}

HRESULT VYXDftStandardManager::ImportStandardWithoutCheck(const wchar_t* name, int cleanProject) {
  VYX_REQUIRE_POINTER(name);
  VYX_TRACE_SCOPE(trace, "VYXDftStandardManager::ImportStandardWithoutCheck", "impl=%#x newstdname=%s cleanprj=%d\n",
                  GetImpl(), name, cleanProject);
  VYX_REQUIRE(IsOutsidePartDocument());
  // Nothing is imported into a clipboard source: the call succeeds before any provider is made.
  if (VYXSpecIsClipSource(GetImpl())) {
    CheckClipboardUse();
    return S_OK;
  }

  const VYXIDftStdProvider_var provider = VYXDftStdProviderFactory::CreateXMLStdProvider(VYXUnicodeString(name));
  VYX_REQUIRE_HANDLE(provider);
  const VYXIDftGlobalStandardManager_var manager = GetGlobalStandardManager();
  VYX_REQUIRE_HANDLE(manager);
  // Names this one container, whereas Import gives the manager only the provider and the type.
  VYX_REQUIRE_OK(manager->ResetDftContStandard(GetImpl(), provider));
  return S_OK;
}

VYXIDftGlobalStandardManager_var VYXDftStandardManager::GetGlobalStandardManager() const {
  const VYXDocument* document = RequireDocumentOf(this);
  if (document == nullptr) return nullptr;
  const VYXIDftGlobalStandardManager_var manager(document);
  VYX_CHECK_HANDLE(manager);
  return manager;
}

bool VYXDftStandardManager::IsOutsidePartDocument() const {
  const VYXDocument* document = RequireDocumentOf(this);
  // Without a document the answer is false as well, so the callers refuse the change.
  return document != nullptr && !document->IsAKindOf("VYXPart");
}
