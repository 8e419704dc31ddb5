#pragma once

#include <VYXExport.h>

class VYX_EXPORT VYXHuxValueServices {
 public:
  /// Builds the dictionary of units now, if its first use has not yet.
  static void ForceDictionaryInit();
};
