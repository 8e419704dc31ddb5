#pragma once

#include <VYXKeySetDraftCatalog.h>

namespace application {

/// The attributes of a sheet that only the application knows.
struct SheetKeys {
  static VYXAttrKey PrintArea();
  static VYXAttrKey PrintAreaActive();
};

}  // namespace application
