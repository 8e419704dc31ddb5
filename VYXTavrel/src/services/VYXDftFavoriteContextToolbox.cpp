/*
 * Gives callers the favorite context operations without a services object to manage. Each
 * forwarding method makes a temporary one for that single call, so its bag does not carry over to
 * the next. BuildFavoriteContextPath does its own work on the document of the object.
 */
#include <VYXDftFavoriteContextServices.h>
#include <VYXDftFavoriteContextToolbox.h>

#include "Documents.h"

HRESULT VYXDftFavoriteContextToolbox::HasFavoriteContext(const VYXIAdpPLMIdentificator_var& representation) {
  return VYXDftFavoriteContextServices().HasFavoriteContext(representation);
}

HRESULT VYXDftFavoriteContextToolbox::OpenInFavoriteContext(const VYXIAdpPLMIdentificator_var& representation) {
  return VYXDftFavoriteContextServices().OpenInFavoriteContext(representation);
}

// The bag comes from the caller and so outlives the temporary services object.
HRESULT VYXDftFavoriteContextToolbox::LoadInFavoriteContext(VYXQemLifeCycleRootsBag& bag,
                                                            const VYXIAdpPLMIdentificator_var& representation) {
  return VYXDftFavoriteContextServices().LoadInFavoriteContext(bag, representation);
}

HRESULT VYXDftFavoriteContextToolbox::IsPathValid(const VYXIPLMComponent_var& representation,
                                                  const PLMIQemVirtualObjectDescriptor_var& path) {
  return VYXDftFavoriteContextServices().IsPathValid(representation, path);
}

HRESULT VYXDftFavoriteContextToolbox::IsRootProductValid(const VYXIPLMComponent_var& representation,
                                                         const VYXIPLMComponent_var& rootProduct) {
  return VYXDftFavoriteContextServices().IsRootProductValid(representation, rootProduct);
}

// Goes from the object to its document, from there to the occurrence of the context, and turns
// that into a path element. The result is null if a step on the way gives nothing, so callers must
// test it.
VYXHandle<VYXPathElement> VYXDftFavoriteContextToolbox::BuildFavoriteContextPath(const VYXILinkableObject_var& object) {
  VYXDocument* document = RequireDocumentOf(object);
  if (document == nullptr) return nullptr;
  const VYXIDftFavoriteContextAccess_var access(document);
  VYX_REQUIRE_HANDLE(access, nullptr);
  const VYXBaseUnknown_var occurrence = access->GetOccurrence();
  // A document may have no occurrence, so this is a quiet null, tested before the wrapper is built
  // on it.
  if (!occurrence) return nullptr;
  const VYXPLMOccurrenceWrapper wrapper(occurrence);
  VYX_REQUIRE(wrapper.IsValid(), nullptr);
  return wrapper.BuildPathElement();
}
