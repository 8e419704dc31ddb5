#pragma once

#include <VYXExport.h>

// Modes of the whole process, which the host switches. Both start off.

class VYX_EXPORT VYXQemAutoSaveManager {
 public:
  /// Whether an interrupted session is being rebuilt.
  static bool VYXWarmStartRunning();
  static void SetWarmStartRunning(bool running);
};

class VYX_EXPORT VYXDataAdministration {
 public:
  /// Whether data is being written back for an older release.
  static bool IsWritingBack();
  static void SetWritingBack(bool on);
};
