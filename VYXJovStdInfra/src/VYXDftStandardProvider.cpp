/*
 * Decides whether a standard may replace that of a container, and carries it over in two separate
 * steps: StoreIn puts its data into the document, ImportIn writes its names and version to the
 * standard feature of the container. Derived classes supply the description and the storing in a
 * manager, and the rules here build on those two. The current state of a container is read through
 * its drafting standard manager.
 */
#include "VYXDftStandardProvider.h"

#include <VYXIDftStandardManager.h>
#include <VYXIDftStyle.h>
#include <VYXIDrwStandard.h>
#include <VYXISpecObject.h>
#include <VYXRollbackScope.h>

#include "Documents.h"
#include "VYXDftStandardDataToolbox.h"

VYX_IMPLEMENTATION(VYXDftStandardProvider);

namespace {

VYXIDrwStandard_var GetStandardFeature(const VYXIContainer_var& container) {
  const VYXIDftStandardManager_var manager(container);
  VYX_REQUIRE(manager, nullptr);
  VYXIDftStandard_var standard;
  VYX_CHECK_MSG(SUCCEEDED(manager->GetStandard(standard.Out())), "Internal error");
  VYX_CHECK_HANDLE(standard);
  return standard;
}

HRESULT WriteName(VYXIDrwStandard& standard, HRESULT (VYXIDrwStandard::*set)(const wchar_t*),
                  const VYXUnicodeString& name) {
  // An empty name is reported and written as null. The wide text is a temporary that lives until
  // the setter has returned.
  return (standard.*set)(VYX_CHECK(!name.IsEmpty()) ? name.Wide().c_str() : nullptr);
}

HRESULT SetStandardVersion(const VYXISpecObject_var& standard, int version) {
  VYX_REQUIRE_HANDLE(standard);
  const VYXAttrKey key = standard->EnsureAttribute("Version", VYXAttrKind::Integer);
  VYX_REQUIRE_POINTER(key);
  return standard->SetInteger(key, version);
}

}  // namespace

bool VYXDftStandardProvider::CanBeImportedIn(VYXBaseUnknown* container, DFTImportType type) {
  VYX_REQUIRE_POINTER(container, false);
  DftStdDescription own;
  VYX_REQUIRE_OK(GetDescription(own), false);
  // Without a version on both sides the comparison at the end would mean nothing, so either one
  // missing refuses the import.
  VYX_REQUIRE(own.version != DftStdDescription::kNoVersion, false);
  DftStdDescription current;
  VYX_REQUIRE_OK(ReadContainerDescription(container, current), false);
  VYX_REQUIRE(current.version != DftStdDescription::kNoVersion, false);

  VYX_REQUIRE_THAT(type == DFTStdSwitch || type == DFTStdUpgrade, "Internal error", false);
  // An upgrade must keep the identity of the standard: the container's standard has to be stored
  // in the document, and name and parent name have to match. A switch may change both names.
  if (type == DFTStdUpgrade) {
    VYX_REQUIRE(IsContainerStandardStored(container), false);
    if (own.name != current.name || own.parentName != current.parentName) return false;
  }
  // Equal versions are accepted: over a current version 5, versions 5 and 6 may be imported and 4
  // may not.
  return own.version >= current.version;
}

HRESULT VYXDftStandardProvider::StoreIn(VYXBaseUnknown* document) {
  const VYXIStandardManager_var manager(document);
  VYX_REQUIRE_HANDLE(manager);
  VYXRollbackScope rollback;  // The old standard goes before the new one is known to arrive.
  VYX_REQUIRE_OK(StoreInManager(manager));
  // Reached only when the storing worked; after the early return above the scope ends without a
  // commit, which brings the old standard back.
  rollback.Commit();
  return S_OK;
}

HRESULT VYXDftStandardProvider::ImportIn(VYXBaseUnknown* object) {
  const VYXIContainer_var container(object);
  VYX_REQUIRE_HANDLE(container);
  DftStdDescription own;
  VYX_REQUIRE_OK(GetDescription(own));
  const VYXIDrwStandard_var standard = GetStandardFeature(container);
  VYX_REQUIRE_HANDLE(standard);

  VYX_REQUIRE_OK(WriteName(*standard, &VYXIDrwStandard::SetName, own.name));
  VYX_REQUIRE_OK(WriteName(*standard, &VYXIDrwStandard::SetParentName, own.parentName));
  VYX_REQUIRE_OK(SetStandardVersion(standard, own.version));
  // Follows all three writes, so the update sees the names and the version of the same standard.
  standard->Update();

  // The style manager is another interface of the same feature and is refreshed only once that
  // feature is up to date.
  const VYXIDftStyleManager_var styles(standard);
  VYX_REQUIRE_HANDLE(styles);
  styles->Refresh();
  return S_OK;
}

HRESULT VYXDftStandardProvider::ReadContainerDescription(VYXBaseUnknown* object, DftStdDescription& description) {
  const VYXIContainer_var container = VYXGetContainerOf(object);
  VYX_REQUIRE_HANDLE(container);
  const VYXIDrwStandard_var standard = GetStandardFeature(container);
  VYX_REQUIRE_HANDLE(standard);

  VYXWideText name;
  VYXWideText parentName;
  const bool read = VYX_CHECK_THAT(SUCCEEDED(standard->GetName(name.Out())), "Internal error") &&
                    VYX_CHECK_THAT(SUCCEEDED(standard->GetParentName(parentName.Out())), "Internal error");
  // The description is written only after both names were read, so a failed call leaves the
  // caller's value as it was.
  VYX_REQUIRE(read);
  description = {name.Text(), parentName.Text(), standard->GetVersion()};
  return S_OK;
}

bool VYXDftStandardProvider::IsContainerStandardStored(VYXBaseUnknown* object) {
  const VYXIContainer_var container(object);
  VYX_REQUIRE_HANDLE(container, false);
  const VYXIDrwStandard_var standard = GetStandardFeature(container);
  VYXWideText name;
  // A container whose standard cannot be read counts as one whose standard is not stored.
  if (!standard || FAILED(standard->GetName(name.Out()))) return false;

  // The feature supplies only the name; whether the document embeds a standard of that name is for
  // its manager to tell.
  const VYXIStandardManager_var manager(RequireDocumentOf(container));
  VYX_REQUIRE_HANDLE(manager, false);
  return VYXDftStandardDataToolbox::IsStandardStored(manager, name.Text());
}
