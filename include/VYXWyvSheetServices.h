#pragma once

#include <VYXHandle.h>

/// The two questions of VYXWyvPrivateSheetServices, under another name.
class VYX_TAVREL_EXPORT VYXWyvSheetServices {
 public:
  static HRESULT IsAHiddenSheet(VYXBaseUnknown_var object, bool& hidden);
  static HRESULT IsAHiddenView(VYXBaseUnknown_var object, bool& hidden);
};
