/*
 * Answers questions about a document: whether an object lies in it, which drafting containers it
 * has in use, and what its standard is called. The name is read from the first container alone,
 * through a provider made for that container.
 */
#include "DocumentStandard.h"

#include <VYXDftStdProviderFactory.h>
#include <VYXIDftManagedStdSwitcher.h>
#include <VYXKzoPrivateSpecToolbox.h>

bool LiesIn(const IUnknown* object, const IUnknown* document) {
  const VYXILinkableObject_var linkable(object);
  // A null object gives a null handle, so the answer is false before any document is asked for.
  return linkable && VYXComCmp(linkable->GetDocument(), document);
}

VYXListValVYXIContainer_var GetManagedDftContainers(VYXBaseUnknown* document, VYXBaseUnknown* excluded) {
  VYXListValVYXIContainer_var containers;
  VYXKzoPrivateSpecToolbox::GetAvailableDFTContainers(document, containers);
  if (excluded != nullptr) {
    VYX_CHECK_MSG(LiesIn(excluded, document), "Preconditions not met");
    VYX_CHECK_MSG(VYXAnswers(excluded, IID_VYXIDftManagedStdSwitcher), "Preconditions not met");
    containers.RemoveValue(excluded);
  }
  return containers;
}

HRESULT GetCurrentDftStandardName(VYXBaseUnknown* document, VYXUnicodeString& name) {
  const VYXListValVYXIContainer_var containers = GetManagedDftContainers(document);
  VYX_REQUIRE(!containers.IsEmpty());
  // The list counts from 1; the check above keeps this index valid for a document without
  // containers.
  const VYXIDftStdProvider_var provider = VYXDftStdProviderFactory::CreateEmbededStdProvider(containers[1]);
  VYX_REQUIRE_HANDLE(provider);
  DftStdDescription description;
  VYX_REQUIRE_OK(provider->GetDescription(description));
  name = description.name;
  return S_OK;
}
