#include <VYXIDftDrawingContainer.h>
#include <VYXIDftManagedStdSwitcher.h>
#include <VYXIDftStandardManager.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoPrivateSpecToolbox.h>
#include <VYXSessionModes.h>
#include <VYXWyvProtectedServices.h>

#include "Documents.h"

namespace {

bool IsInUse(const VYXIContainer_var& container) {
  VYX_REQUIRE(VYXAnswers(container, IID_VYXIDftStandardManager), true);
  if (VYXKzoPrivateSpecToolbox::IsADftHBQContainer(container)) {
    const VYXIDftHBQContainer_var own(container);
    VYX_REQUIRE_HANDLE(own, false);
    return SUCCEEDED(own->IsInUse());
  }
  // A container that nobody has used yet holds its catalog manager and its mapping table.
  return container->CountMembersHere(IID_VYXISpecObject) > 2;
}

int ListContainers(IUnknown* object, bool inUse, VYXListValVYXIContainer_var& containers) {
  VYX_REQUIRE_POINTER(object);
  containers.RemoveAll();
  for (const VYXIContainer_var container : VYXKzoPrivateSpecToolbox::GetAllDFTContWithStd(VYXBaseUnknown_var(object))) {
    if (VYX_CHECK_THAT(container, "Internal error") && IsInUse(container) == inUse) containers.Append(container);
  }
  return containers.Size();
}

}  // namespace

VYXListValVYXBaseUnknown_var VYXKzoPrivateSpecToolbox::GetAllDFTContWithStd(VYXBaseUnknown* object) {
  VYX_REQUIRE_POINTER(object, {});
  const VYXDocument* document = RequireDocumentOf(object);
  if (document == nullptr) return {};
  const VYXIContainer_var compound = document->GetCompoundContainer();
  VYX_REQUIRE_HANDLE(compound, {});

  VYXListValVYXBaseUnknown_var containers = compound->GetMembers(IID_VYXIDftManagedStdSwitcher);
  if (containers.IsEmpty() && document->IsAKindOf("VYXDrawing")) {
    for (const VYXIContainer_var& nested : document->ListContainers()) {
      if (VYXAnswers(nested, IID_VYXIDftManagedStdSwitcher)) return {nested};
    }
  }
  return containers;
}

int VYXKzoPrivateSpecToolbox::GetAvailableDFTContainers(IUnknown* object, VYXListValVYXIContainer_var& containers) {
  return ListContainers(object, true, containers);
}

int VYXKzoPrivateSpecToolbox::GetUselessDFTContainers(IUnknown* object, VYXListValVYXIContainer_var& containers) {
  return ListContainers(object, false, containers);
}

unsigned char VYXKzoPrivateSpecToolbox::IsADftHBQContainer(VYXIContainer* container) {
  VYX_REQUIRE_HANDLE(VYXAnswers(container, IID_VYXILinkableObject), 0);
  if (!VYXIsOfType(container, "VYXDrwCont")) return 0;
  const VYXDocument* document = RequireDocumentOf(container);
  constexpr const char* k3DDocuments[] = {"VYXPart", "VYXProduct", "VYXData", "VYXProcess"};
  return std::ranges::any_of(k3DDocuments, [&](const char* kind) { return VYXIsOfType(document, kind); }) ? 1 : 0;
}

VYXIHuxParm_var VYXKzoPrivateSpecToolbox::GetAttrAsLiteral(VYXBaseUnknown* object, const char* attributeName) {
  VYX_REQUIRE_POINTER(attributeName, nullptr);
  const VYXISpecAttrAccess_var access(object);
  VYX_REQUIRE_HANDLE(access, nullptr);
  const VYXAttrKey key = access->GetAttrKey(attributeName);
  VYX_REQUIRE_POINTER(key, nullptr);
  return access->GetSpecObject(key);
}

HRESULT VYXKzoPrivateSpecToolbox::GetCreationViewType(IUnknown* view, VYXDrwViewType& type) {
  VYX_REQUIRE_POINTER(view);
  const VYXISpecAttrAccess_var access(view);
  const VYXAttrKey key = VYXKeySetDraftCatalog::GetKeyViewType();
  if (!access || !access->IsValuated(key)) return E_FAIL;
  type = static_cast<VYXDrwViewType>(access->GetInteger(key));
  return S_OK;
}

unsigned char VYXKzoPrivateSpecToolbox::IsVYXBackData(IUnknown* object) {
  VYX_REQUIRE_POINTER(object, 0);
  return VYXDataAdministration::IsWritingBack() ? 1 : 0;
}

unsigned char VYXKzoPrivateSpecToolbox::IsOnCloseContext(VYXBaseUnknown* object) {
  const VYXISpecObject_var feature(object);
  VYX_REQUIRE_HANDLE(feature, 0);
  const VYXIContainer_var container = feature->GetFeatContainer();
  VYX_REQUIRE_HANDLE(container, 0);
  const HRESULT closing = VYXIsContainerBeingClosed(container);
  return VYX_CHECK_OK(closing) && closing == S_OK ? 1 : 0;
}

HRESULT VYXKzoPrivateSpecToolbox::ListComponents(IUnknown* object, const char* interfaceName,
                                                 VYXListValVYXISpecObject_var& components) {
  VYX_REQUIRE_POINTER(interfaceName);
  return VYXWyvProtectedServices::ListComponents(object, interfaceName, components);
}

HRESULT VYXKzoPrivateSpecToolbox::SetViewOnMakeup(IUnknown* makeUp, IUnknown* view) {
  const VYXISpecAttrAccess_var access(makeUp);
  const VYXISpecObject_var feature(view);
  if (!access || !feature) return E_FAIL;
  return FAILED(access->SetSpecObject(VYXKeySetDraftCatalog::GetKeyViewMakeUpView(), feature)) ? E_FAIL : S_OK;
}
