/*
 * Copies a set that is already embedded in one document into another. InitializeStdPropsProvider
 * must come first and works once; the other two methods fail without a set.
 */
#include <VYXDftEmbededStdPropsProvider.h>
#include <VYXIDftStdPropertiesBase.h>

HRESULT VYXDftEmbededStdPropsProvider::InitializeStdPropsProvider(VYXIDftStdProperties* set) {
  VYX_REQUIRE(!set_);
  VYX_REQUIRE_POINTER(set);
  set_ = set;
  return S_OK;
}

HRESULT VYXDftEmbededStdPropsProvider::GetStdPropsCharacteristics(DftStdPropsDescr& description) const {
  VYX_REQUIRE(set_);
  VYX_REQUIRE_OK(set_->GetStdPropsDescr(description));
  return S_OK;
}

HRESULT VYXDftEmbededStdPropsProvider::WriteStandardManager(VYXBaseUnknown* document) const {
  VYX_REQUIRE_POINTER(document);
  VYX_REQUIRE(set_);
  const VYXIDftStdPropsManager_var target(document);
  VYX_REQUIRE_HANDLE(target);
  // S_FALSE tells the caller that nothing was written, so AddStdProperties can skip the update of
  // components.
  if (ContainsStdProps(document)) return S_FALSE;

  const VYXIDftStdPropertiesBase_var source(set_);
  VYX_REQUIRE_HANDLE(source);
  VYX_REQUIRE_OK(source->CopyStdPropsEntry(target));
  return S_OK;
}
