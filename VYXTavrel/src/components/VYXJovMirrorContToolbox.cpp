/*
 * Links a drafting container, the local-reference container whose identifier derives from it, and
 * the mirror containers listed in the latter. Going down, the identifier of an object's container
 * is translated and given to the document's local-reference factory. Going up, the identifier of a
 * mirror container's ascendant is translated back, and the drafting container is looked up under
 * it. The lookup through a PLM representation also depends on the check-rep mode held by
 * VYXJovPrivMirrorContToolbox. Several results use S_FALSE, which passes SUCCEEDED, so callers
 * that need the difference must compare with S_OK.
 */
#include <LifeCycleObject.h>
#include <VYXIDrwAccessContainer.h>
#include <VYXILocalReferenceFactory.h>
#include <VYXJovDittoServices.h>
#include <VYXJovMirrorContToolbox.h>
#include <VYXJovPLMComponentsToolbox.h>
#include <VYXJovPrivMirrorContToolbox.h>
#include <VYXSpecObjServices.h>
#include <VYXWyvProtectedServices.h>

#include "Documents.h"
#include "SubContainers.h"
#include "components/Names.h"

namespace {

constexpr const char* kDrawingLocalRefs = "VYXFeatLocalRef";
constexpr std::string_view kLocalRefsPrefix = "LocalRef_";

/// From the identifier of a drafting container to that of its local-reference container, and back.
VYXUnicodeString LocalRefIdOf(const VYXUnicodeString& draftingId) {
  // This and DraftingIdOf must stay inverse, because GetAssociatedDrwCont finds its way back
  // through the identifier. The drawing container has a fixed counterpart; another identifier gets
  // the prefix, so "Foo" becomes "LocalRef_Foo".
  return draftingId == kDrawingContainerType ? kDrawingLocalRefs : VYXUnicodeString(kLocalRefsPrefix) + draftingId;
}

VYXUnicodeString DraftingIdOf(const VYXUnicodeString& localRefId) {
  if (localRefId == kDrawingLocalRefs) return kDrawingContainerType;
  // The prefix is plain ASCII, so its 9 bytes are also 9 characters, and "LocalRef_Foo" gives
  // "Foo". An identifier without the prefix comes back unchanged.
  return localRefId.Utf8().starts_with(kLocalRefsPrefix) ? localRefId.SubString(kLocalRefsPrefix.size()) : localRefId;
}

HRESULT RequireMirror(VYXIContainer* container) {
  VYX_REQUIRE_POINTER(container);
  VYX_REQUIRE_THAT(VYXIsOfType(container, kMirrorContainerType), "The container to process is not a VYXDrwMirrorCont\n",
                   E_FAIL);
  return S_OK;
}

HRESULT FindInRepresentation(const VYXIPLMComponent_var& representation, VYXDocument* document,
                             const VYXUnicodeString& identifier, const IID& iid, void** result) {
  HRESULT found = VYXPLMApplicativeContainerServices::Retrieve(result, representation, iid, identifier);
  // From here on the identifier no longer counts: the document's drawing container is taken
  // instead, and in check-rep mode its layout container as a last resort. The mode is compared
  // with S_OK because its "off" answer, S_FALSE, is a success code too.
  if (FAILED(found)) found = VYXGetApplicativeContainer(result, document, iid, kDrawingContainerType);
  if (FAILED(found) && VYXJovPrivMirrorContToolbox::IsCheckRepModeOn() == S_OK) {
    found = VYXGetApplicativeContainer(result, document, iid, kLayoutContainerType);
  }
  VYX_CHECK_THAT(SUCCEEDED(found), "Invalid Doc Structure");
  return found;
}

HRESULT FindInDocument(VYXDocument* document, const VYXUnicodeString& identifier, const IID& iid, void** result) {
  const HRESULT found = VYXGetApplicativeContainer(result, document, iid, identifier);
  if (SUCCEEDED(found)) return found;
  // In an old document the drawing container is the root, under another identifier.
  const VYXIContainer_var root = document->GetRootContainer();
  VYX_REQUIRE_HANDLE(root);
  // A root of another type yields the error of the first lookup, so the caller learns why the
  // identifier was not found.
  VYX_REQUIRE_THAT(VYXIsOfType(root, kDrawingContainerType), "bad old container structure", found);
  return root->QueryInterface(iid, result);
}

}  // namespace

HRESULT VYXJovMirrorContToolbox::CheckInternalStructure(VYXIContainer* container) {
  VYX_PROPAGATE(RequireMirror(container));
  const VYXListValVYXBaseUnknown_var members = container->GetMembers(IID_VYXIContainer);
  const auto count = [&](const char* type) {
    return std::ranges::count_if(members, [&](const VYXBaseUnknown_var& member) { return member->IsAKindOf(type); });
  };
  const auto geometry = count("WTNGeom");
  // Counts of 1 and 1 give S_OK, and 0 and 0 give S_FALSE for a container without geometry.
  // Unequal counts such as 1 and 0, or duplicates such as 2 and 2, give E_FAIL.
  VYX_REQUIRE_THAT(geometry <= 1 && geometry == count("VYXMFBRP"), "Corrupted VYXDrwMirrorCont structure\n", E_FAIL);
  return geometry == 1 ? S_OK : S_FALSE;
}

HRESULT VYXJovMirrorContToolbox::CreateInternalStructure(VYXIContainer* container) {
  VYX_PROPAGATE(RequireMirror(container));
  return CreateGeometryContainers(container);
}

HRESULT VYXJovMirrorContToolbox::GetAssociatedLocalRefCont(IUnknown* object, const IID& iid, void** result) {
  return GetAssociatedLocalRefCont(object, iid, result, Lookup::GetOrCreate);
}

HRESULT VYXJovMirrorContToolbox::RetrieveAssociatedLocalRefCont(IUnknown* object, const IID& iid, void** result) {
  return GetAssociatedLocalRefCont(object, iid, result, Lookup::Retrieve);
}

HRESULT VYXJovMirrorContToolbox::GetAssociatedLocalRefCont(IUnknown* object, const IID& iid, void** result,
                                                           Lookup lookup) {
  VYX_REQUIRE_POINTER(object && result);
  *result = nullptr;
  const VYXIUserId_var container(VYXGetContainerOf(object));
  VYX_REQUIRE_HANDLE(container);
  // A clip source gets no local-reference container, neither found nor created.
  if (VYXSpecIsClipSource(container)) return E_FAIL;
  const VYXILocalReferenceFactory_var factory(VYXILinkableObject_var(container)->GetDocument());
  VYX_REQUIRE_HANDLE(factory);

  const VYXUnicodeString identifier = LocalRefIdOf(container->GetUserId());
  VYXIContainer_var references;
  const HRESULT found = lookup == Lookup::GetOrCreate ? factory->GetOrCreate(identifier, references)
                                                      : factory->Retrieve(identifier, references);
  // If the factory succeeds but hands back no container, its success code is returned while the
  // result stays null. Callers therefore test the pointer and not just the code.
  return SUCCEEDED(found) && references ? references->QueryInterface(iid, result) : found;
}

HRESULT VYXJovMirrorContToolbox::GetAllAssociatedMirrorConts(VYXIContainer* container,
                                                             VYXListValVYXBaseUnknown_var& mirrors) {
  VYX_REQUIRE_POINTER(container);
  VYXIContainer_var references;
  // Uses the retrieving variant so that merely listing does not create a local-reference
  // container. Its result is ignored: without such a container the list is left as it was passed
  // in, and the call still returns S_OK.
  RetrieveAssociatedLocalRefCont(container, IID_VYXIContainer, references.Out());
  if (references) VYXWyvProtectedServices::ListContent(references, IID_VYXIDrwAccessContainer, mirrors);
  return S_OK;
}

HRESULT VYXJovMirrorContToolbox::GetAssociatedDrwCont(IUnknown* object, const IID& iid, void** result) {
  VYX_REQUIRE_POINTER(object && result);
  *result = nullptr;
  const VYXIAscendant_var mirror(VYXGetContainerOf(object));
  VYX_REQUIRE_HANDLE(mirror);
  // The ascendant of a mirror container is expected to be the local-reference container, whose
  // identifier leads back to the drafting container.
  const VYXIUserId_var references(mirror->GetAscendant());
  VYX_REQUIRE_HANDLE(references);
  VYXDocument* document = RequireDocumentOf(mirror);
  if (document == nullptr) return E_UNEXPECTED;

  const VYXUnicodeString identifier = DraftingIdOf(references->GetUserId());
  const VYXIPLMComponent_var representation(VYXJovPLMComponentsToolbox::GetPLMRepresentation(references));
  return representation ? FindInRepresentation(representation, document, identifier, iid, result)
                        : FindInDocument(document, identifier, iid, result);
}

HRESULT VYXJovMirrorContToolbox::IsolateAllMirrorContsInDocument(const VYXISpecObject_var& feature,
                                                                 VYXListValVYXBaseUnknown_var* isolated) {
  VYX_REQUIRE_HANDLE(feature && feature->GetFeatContainer());
  VYXListValVYXBaseUnknown_var mirrors;
  GetAllAssociatedMirrorConts(feature->GetFeatContainer(), mirrors);

  // Stays S_FALSE unless at least one detail is isolated. With two details, one unused and removed
  // and the other failing to be isolated, the result is still S_FALSE.
  HRESULT result = S_FALSE;
  for (const VYXIContainer_var mirror : mirrors) {
    if (!VYX_CHECK_HANDLE(mirror)) continue;
    const VYXISpecObject_var detail(VYXSpecGetFirstObject(mirror, IID_VYXI2DDetail));
    if (!detail) continue;
    // A detail without instances is removed instead of isolated, and is not reported in the list.
    if (GetNumberOfInstances(detail) == 0) {
      if (const LifeCycleObject_var unused{detail}; VYX_CHECK_HANDLE(unused)) unused->remove();
    } else if (SUCCEEDED(VYXJovDittoServices::IsolateFromExternalReference(detail))) {
      result = S_OK;
      if (isolated != nullptr) isolated->Append(detail);
    }
  }
  return result;
}
