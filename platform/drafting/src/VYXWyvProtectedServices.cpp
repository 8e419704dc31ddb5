#include <LifeCycleObject.h>
#include <VYXIDescendants.h>
#include <VYXWyvProtectedServices.h>

HRESULT VYXWyvProtectedServices::DeleteSpecAndConnection(IUnknown* object) {
  const VYXISpecObject_var feature(object);
  if (!feature) return E_FAIL;
  if (!feature->IsNull()) LifeCycleObject_var(feature)->remove();
  return feature->IsNull() ? S_OK : E_FAIL;
}

HRESULT VYXWyvProtectedServices::ListContent(const VYXIContainer_var& container, const IID& iid,
                                             VYXListValVYXBaseUnknown_var& members) {
  if (!container) return E_INVALIDARG;
  container->ListMembersHere(iid, members);
  return S_OK;
}

HRESULT VYXWyvProtectedServices::ListComponents(IUnknown* object, const IID& iid,
                                                VYXListValVYXISpecObject_var& components) {
  const VYXIDescendants_var descendants(object);
  if (!descendants) return E_FAIL;
  descendants->GetDirectChildren(iid, components);
  return S_OK;
}

void VYXWyvProtectedServices::GetAllChildrenLike(const VYXBaseUnknown_var& object, const IID& iid,
                                                 VYXListValVYXISpecObject_var& children) {
  if (const VYXIDescendants_var descendants(object); descendants) descendants->GetAllChildren(iid, children);
}

VYXBaseUnknown_var VYXWyvProtectedServices::SearchInterface(VYXBaseUnknown* object, const IID& iid) {
  if (VYXAnswers(object, iid)) return object;
  const VYXISpecObject_var feature(object);
  return feature ? SearchInterface(feature->GetFather(), iid) : nullptr;
}
