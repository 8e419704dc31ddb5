#pragma once

#include <VYXISpecObject.h>

/// Model services of the sibling drafting framework. Each listing appends what answers the interface.
class VYX_EXPORT VYXWyvProtectedServices {
 public:
  /// Deletes a feature through its father's rules, with every link to it. S_OK when it is gone, also when it was
  /// already; E_FAIL when it stays or is no feature.
  static HRESULT DeleteSpecAndConnection(IUnknown* object);

  /// The members of a container.
  static HRESULT ListContent(const VYXIContainer_var& container, const IID& iid, VYXListValVYXBaseUnknown_var& members);
  /// The direct components of a feature; E_FAIL for what is no feature.
  static HRESULT ListComponents(IUnknown* object, const IID& iid, VYXListValVYXISpecObject_var& components);
  /// The components of a feature at every depth.
  static void GetAllChildrenLike(const VYXBaseUnknown_var& object, const IID& iid,
                                 VYXListValVYXISpecObject_var& children);
  /// The object, or else the nearest of its fathers, that answers the interface; null when none does.
  static VYXBaseUnknown_var SearchInterface(VYXBaseUnknown* object, const IID& iid);
};
