#include <VYXDocument.h>
#include <VYXIDrwAccessContainer.h>
#include <VYXJovDocumentServices.h>

namespace {

bool IsPlainFeatureContainer(const VYXIContainer_var& container) {
  return !VYXAnswers(container, IID_VYXIDrwAccessContainer) && container->IsA() == std::string_view("VYXFeatCont");
}

VYXBaseUnknown_var GetInstanceContainer(VYXIDrwAccessContainer& access) {
  VYXBaseUnknown_var container;
  access.GetInstanceContainer(CLSID_VYXBaseUnknown, container.Out());
  return container;
}

}  // namespace

HRESULT VYXJovDocumentServices::IsSameDocument(VYXBaseUnknown* a, VYXBaseUnknown* b) {
  VYX_REQUIRE_POINTER(a && b);
  const VYXILinkableObject_var first(a);
  const VYXILinkableObject_var second(b);
  VYX_REQUIRE_HANDLE(first && second);
  const VYXDocument* firstDocument = first->GetDocument();
  const VYXDocument* secondDocument = second->GetDocument();
  if (firstDocument == nullptr || secondDocument == nullptr) return E_FAIL;
  return firstDocument->IsEqual(secondDocument) ? S_OK : S_FALSE;
}

HRESULT VYXJovDocumentServices::IsSameDrwLogicalLocation(IUnknown* a, IUnknown* b) {
  if (const HRESULT same = IsSameLocation(a, b); same != S_FALSE) return same;
  const VYXIContainer_var first = VYXGetContainerOf(a);
  const VYXIContainer_var second = VYXGetContainerOf(b);
  if (IsPlainFeatureContainer(first) || IsPlainFeatureContainer(second)) return IsSameDocument(first, second);

  const VYXIDrwAccessContainer_var firstAccess(first);
  const VYXIDrwAccessContainer_var secondAccess(second);
  if (!firstAccess || !secondAccess) return S_FALSE;
  const VYXBaseUnknown_var firstInstance = GetInstanceContainer(*firstAccess);
  VYX_REQUIRE_THAT(firstInstance, "No InstanceContainer found 1", E_FAIL);
  const VYXBaseUnknown_var secondInstance = GetInstanceContainer(*secondAccess);
  VYX_REQUIRE_THAT(secondInstance, "No InstanceContainer found 2", E_FAIL);
  return firstInstance == secondInstance ? S_OK : S_FALSE;
}

HRESULT VYXJovDocumentServices::IsSameLocation(IUnknown* a, IUnknown* b) {
  const VYXIContainer_var first = VYXGetContainerOf(a);
  const VYXIContainer_var second = VYXGetContainerOf(b);
  if (!first || !second) return E_INVALIDARG;
  return first == second ? S_OK : S_FALSE;
}
