#pragma once

#include <VYXKeySetDraftCatalog.h>

/// The attributes of a sheet that only the application knows.
struct SheetKeys {
  static VYXAttrKey PrintArea();
  static VYXAttrKey PrintAreaActive();
};
