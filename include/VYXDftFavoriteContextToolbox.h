#pragma once

#include <VYXPLMOccurrence.h>

/// The operations of VYXDftFavoriteContextServices, keeping nothing in the session beyond the call.
class VYX_TAVREL_EXPORT VYXDftFavoriteContextToolbox {
 public:
  static HRESULT HasFavoriteContext(const VYXIAdpPLMIdentificator_var& representation);
  static HRESULT OpenInFavoriteContext(const VYXIAdpPLMIdentificator_var& representation);
  static HRESULT LoadInFavoriteContext(VYXQemLifeCycleRootsBag& bag, const VYXIAdpPLMIdentificator_var& representation);
  static HRESULT IsPathValid(const VYXIPLMComponent_var& representation,
                             const PLMIQemVirtualObjectDescriptor_var& path);
  static HRESULT IsRootProductValid(const VYXIPLMComponent_var& representation,
                                    const VYXIPLMComponent_var& rootProduct);

  /// The path of the favourite context of the object's document; null when it has none.
  static VYXHandle<VYXPathElement> BuildFavoriteContextPath(const VYXILinkableObject_var& object);
};
