/*
 * Offers a standard read from an XML file to whoever imports it. Initialize must succeed first: it
 * checks the name and the file and keeps name, parent and version. GetDescription and
 * StoreInManager refuse to work until then, and the latter replaces the drafting standards in a
 * manager with the file's content.
 */
#include "VYXDftXMLStdProvider.h"

#include <VYXDftStandardToolbox.h>
#include <VYXJovPreconditions.h>

#include "VYXDftStandardDataToolbox.h"

VYX_IMPLEMENTATION(VYXDftXMLStdProvider);
// The global manager receives a provider as VYXIDftStdProvider and asks it for VYXIJovStdProvider,
// so both interfaces must be tied.
VYX_BIND_TIE_IF(VYXIJovStdProvider, VYXDftXMLStdProvider, VYXJovDummyPrecond);
VYX_BIND_TIE_IF(VYXIDftStdProvider, VYXDftXMLStdProvider, VYXJovDummyPrecond);
VYX_BIND_TIE_IF(VYXIJovStyleProvider, VYXDftXMLStdProvider, VYXJovDummyPrecond);

HRESULT VYXDftXMLStdProvider::Initialize(const VYXUnicodeString& name) {
  // Cleared first, because a later failure can leave description_ half overwritten; the flag is
  // set again only after every read has worked.
  initialized_ = false;
  if (!VYXDftStandardServices::ListStandards().Contains(name)) return E_FAIL;

  VYXAnnStandardServices reader(name);
  VYX_REQUIRE_OK(reader.CheckXMLStructure());
  VYX_REQUIRE_OK(reader.GetStandardParentName(description_.parentName));
  VYX_REQUIRE_OK(reader.GetVersion(description_.version));
  description_.name = name;
  initialized_ = true;
  return S_OK;
}

HRESULT VYXDftXMLStdProvider::GetDescription(DftStdDescription& description) {
  VYX_REQUIRE(initialized_);
  description = description_;
  return S_OK;
}

HRESULT VYXDftXMLStdProvider::GetAvailableStyles(VYXListValVYXDrwStdSheetStyle& styles) {
  return VYXDftStandardToolbox::GetAvailableStandardStyles(description_.name, styles);
}

HRESULT VYXDftXMLStdProvider::StoreInManager(VYXIStandardManager* target) {
  VYX_REQUIRE(initialized_);
  VYX_REQUIRE_POINTER(target);
  // The old standards go before the new file comes in. A failure here is reported but doesn't stop
  // the import.
  VYX_CHECK_MSG(SUCCEEDED(VYXDftStandardDataToolbox::RemoveAllDftStandards(target)), "Internal error");

  using Storage = VYXDftStdPersistence;
  const VYXString file = description_.name + Storage::VYXDftStdNodeSeparator + Storage::VYXDftStdExtension;
  VYX_REQUIRE_OK(target->ImportFile(file, Storage::VYXDftStdType));
  return S_OK;
}
