/*
 * Imports a set from its XML file into a document. InitializeStdPropsProvider must succeed once
 * before the other methods work.
 */
#include <VYXDftXMLStdPropsProvider.h>
#include <VYXIStandardManager.h>
#include <VYXRollbackScope.h>

#include "VYXDftStdPropsToolbox.h"

HRESULT VYXDftXMLStdPropsProvider::InitializeStdPropsProvider(const VYXUnicodeString& type,
                                                              const VYXUnicodeString& name) {
  VYX_REQUIRE(!set_);
  // A name without a file gives a plain E_FAIL, with no failed check, and leaves the provider
  // uninitialised.
  if (!VYXDftStdPropsToolbox::ListAvailableStdProps(type).Contains(name)) return E_FAIL;
  set_ = {type, name};
  return S_OK;
}

HRESULT VYXDftXMLStdPropsProvider::GetStdPropsCharacteristics(DftStdPropsDescr& description) const {
  VYX_REQUIRE(set_);
  description = *set_;
  return S_OK;
}

HRESULT VYXDftXMLStdPropsProvider::WriteStandardManager(VYXBaseUnknown* document) const {
  VYX_REQUIRE_POINTER(document);
  VYX_REQUIRE(set_);
  const VYXIStandardManager_var entries(document);
  VYX_REQUIRE_HANDLE(entries);

  VYXRollbackScope rollback;  // The embedded set may be the only sound copy.
  // The old entry goes before the import; if the import fails, the scope ends without Commit and
  // the old entry comes back.
  VYX_REQUIRE_OK(CleanStdProps(document));
  VYX_REQUIRE_OK(entries->ImportFile(set_->name + VYXDftStdPropsToolbox::kFileSuffix, set_->type));
  rollback.Commit();
  return S_OK;
}
