/*
 * Removes leftovers among the mirror containers that belong to an object's container, and holds
 * the check-rep mode. Both cleaners share one loop and differ in what they pick: a detail without
 * instances, or a mirror container without a detail. Run the detail cleaner first, since removing
 * a detail can leave its container empty for the other one.
 */
#include <LifeCycleObject.h>
#include <VYXI2DDetail.h>
#include <VYXJovMirrorContToolbox.h>
#include <VYXJovPrivMirrorContToolbox.h>
#include <VYXSpecObjServices.h>

#include "Documents.h"

namespace {

bool checkRepMode = false;

/// Removes what `choose` picks, given each mirror container that the object's container uses and its detail, if any.
HRESULT Clean(const VYXBaseUnknown_var& object, auto choose) {
  if (RequireDocumentOf(object) == nullptr) return E_UNEXPECTED;
  VYXListValVYXBaseUnknown_var mirrors;
  VYXJovMirrorContToolbox::GetAllAssociatedMirrorConts(VYXGetContainerOf(object), mirrors);

  HRESULT result = S_FALSE;
  for (const VYXIContainer_var mirror : mirrors | std::views::reverse) {
    if (!VYX_CHECK_HANDLE(mirror)) continue;
    // A null choice keeps both the container and its detail. S_OK in the end means that removal
    // was requested for at least one object, S_FALSE that nothing was picked or removable.
    const VYXBaseUnknown_var useless = choose(mirror, VYXSpecGetFirstObject(mirror, IID_VYXI2DDetail));
    if (!useless) continue;
    const LifeCycleObject_var removable(useless);
    if (!VYX_CHECK_HANDLE(removable)) continue;
    removable->remove();
    result = S_OK;
  }
  return result;
}

}  // namespace

HRESULT VYXJovPrivMirrorContToolbox::CleanOrphanLocalRefs(const VYXBaseUnknown_var& object) {
  return Clean(object, [](const VYXIContainer_var&, const VYXISpecObject_var& detail) {
    return detail && GetNumberOfInstances(detail) < 1 ? detail : nullptr;
  });
}

HRESULT VYXJovPrivMirrorContToolbox::CleanMirrorConts(const VYXBaseUnknown_var& object) {
  return Clean(object, [](const VYXIContainer_var& mirror, const VYXISpecObject_var& detail) {
    return detail ? nullptr : mirror;
  });
}

// The flag is shared by the whole process, not kept per document, and stays set until the next
// call.
void VYXJovPrivMirrorContToolbox::SetCheckRepMode(unsigned char on) { checkRepMode = on != 0; }

HRESULT VYXJovPrivMirrorContToolbox::IsCheckRepModeOn() { return checkRepMode ? S_OK : S_FALSE; }
