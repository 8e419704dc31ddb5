/*
 * Holds a standard that one document embeds and copies it into the manager of another. One of the
 * two Init methods has to succeed first: each clears the description, verifies that the standard
 * is stored at the source and sets the description last, so a description that is set also vouches
 * for source_.
 */
#include "VYXDftContStdProvider.h"

#include <VYXJovPreconditions.h>

#include "Documents.h"
#include "VYXDftStandardDataToolbox.h"

VYX_IMPLEMENTATION(VYXDftContStdProvider);
VYX_BIND_TIE_IF(VYXIJovStdProvider, VYXDftContStdProvider, VYXJovDummyPrecond);
VYX_BIND_TIE_IF(VYXIDftStdProvider, VYXDftContStdProvider, VYXJovDummyPrecond);

HRESULT VYXDftContStdProvider::InitFromContainer(VYXBaseUnknown* container) {
  description_.reset();
  VYX_REQUIRE_POINTER(container);
  VYX_REQUIRE(IsContainerStandardStored(container));
  source_ = RequireDocumentOf(container);
  VYX_REQUIRE_HANDLE(source_);
  DftStdDescription description;
  VYX_REQUIRE_OK(ReadContainerDescription(container, description));
  description_ = std::move(description);
  return S_OK;
}

HRESULT VYXDftContStdProvider::InitFromDescription(VYXIStandardManager* source, DftStdDescription description) {
  description_.reset();
  VYX_REQUIRE_HANDLE(source);
  VYX_REQUIRE(VYXDftStandardDataToolbox::IsStandardStored(source, description.name));
  source_ = source;
  description_ = std::move(description);
  return S_OK;
}

HRESULT VYXDftContStdProvider::GetDescription(DftStdDescription& description) {
  VYX_REQUIRE(description_);
  description = *description_;
  return S_OK;
}

HRESULT VYXDftContStdProvider::StoreInManager(VYXIStandardManager* target) {
  VYX_REQUIRE_POINTER(target);
  VYX_REQUIRE(description_);
  // If source and target are one manager, the removal below would delete the very entry that is to
  // be copied.
  if (source_ == target) return S_OK;

  // A target that had no standard yet answers S_FALSE, which passes as success here.
  VYX_CHECK_MSG(SUCCEEDED(VYXDftStandardDataToolbox::RemoveAllDftStandards(target)), "Internal error");
  VYX_REQUIRE_OK(target->CopyEntry(VYXDftStandardDataToolbox::GetKey(description_->name), source_));
  return S_OK;
}
