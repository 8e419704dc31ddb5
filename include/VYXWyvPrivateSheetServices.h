#pragma once

#include <VYXUnicodeString.h>

/// Tells the hidden sheets of a drawing, and their views, from the others.
class VYX_TAVREL_EXPORT VYXWyvPrivateSheetServices {
 public:
  /// Identifies the feature extension that names a hidden sheet's partner.
  static VYXUnicodeString GetExtensionId();
  static HRESULT IsAHiddenSheet(VYXBaseUnknown_var object, bool& hidden);
  /// A view that is on no sheet is not hidden.
  static HRESULT IsAHiddenView(VYXBaseUnknown_var object, bool& hidden);
};
