#pragma once

#include <VYXDrwStdSheetFormat.h>

class VYXDftSheetOrientConversions {
 public:
  /// Reads the orientation of a sheet style. E_FAIL, leaving `orientation` alone, for any other name than the two.
  static HRESULT GetEnumFromName(const VYXUnicodeString& name, VYXSheetOrientation& orientation) {
    if (name != "Landscape" && name != "Portrait") return E_FAIL;
    orientation = name == "Landscape" ? VYXSheetLandscape : VYXSheetPortrait;
    return S_OK;
  }
};
