/*
 * Looks up and removes drafting standards among the entries of a manager; a removal that fails
 * does not stop the others.
 */
#include "VYXDftStandardDataToolbox.h"

bool VYXDftStandardDataToolbox::IsStandardStored(VYXIStandardManager* manager, const VYXUnicodeString& name) {
  VYX_REQUIRE_POINTER(manager, false);
  VYXListValVYXUnicodeString keys;
  return SUCCEEDED(manager->ListEntries(keys)) && keys.Contains(GetKey(name));
}

HRESULT VYXDftStandardDataToolbox::RemoveAllDftStandards(VYXIStandardManager* manager, unsigned* count) {
  VYX_REQUIRE_POINTER(manager);
  VYXListValVYXUnicodeString keys;
  bool failed = FAILED(manager->ListEntries(keys));
  // Whatever a failed listing left behind is dropped, so nothing is removed on its strength; the
  // count is then 0 and the result E_FAIL.
  if (failed) keys.RemoveAll();

  unsigned removed = 0;
  for (const VYXUnicodeString& key : keys) {
    if (!key.StartsWith(GetKey(""))) continue;
    if (SUCCEEDED(manager->RemoveEntry(key))) {
      ++removed;
    } else {
      failed = true;
    }
  }
  if (count != nullptr) *count = removed;
  if (failed) return E_FAIL;
  return removed != 0 ? S_OK : S_FALSE;
}
