#pragma once

#include <VYXDftStandardServices.h>
#include <VYXIStandardManager.h>

/// The drafting standards among the entries that a document embeds.
class VYXDftStandardDataToolbox {
 public:
  static VYXUnicodeString GetKey(const VYXUnicodeString& name) {
    return VYXIStandardManager::MakeKey(VYXDftStdPersistence::VYXDftStdType, name);
  }
  static bool IsStandardStored(VYXIStandardManager* manager, const VYXUnicodeString& name);
  /// S_FALSE when there was none; E_FAIL when they cannot be listed or one stays. Counts those that went.
  static HRESULT RemoveAllDftStandards(VYXIStandardManager* manager, unsigned* count = nullptr);
};
