#pragma once

#include <VYXDrwStdSheetFormat.h>
#include <VYXIDftFormat.h>
#include <VYXISpecObject.h>

/// Questions about the formats of a drawing. The `feature` of each is any feature of that drawing.
class VYX_TAVREL_EXPORT VYXKzoFormatManagementToolbox {
 public:
  /// The format that a sheet gets when it has none, under a standard of either kind.
  static HRESULT GetDefaultFormatForSheet(IUnknown* feature, VYXDrwStdSheetFormat& format);
  /// Appends the sheets whose own format bears the name of that one. E_FAIL for a drawing without sheets.
  static HRESULT GetSheetsAssociatedWithFormat(VYXIDftFormat* format, VYXListValVYXISpecObject_var& sheets,
                                               IUnknown* feature);
  /// Whether the standard has a format of that name. S_FALSE when it has none at all: then the predefined names count.
  static HRESULT IsAStandardFormat(const VYXUnicodeString& name, IUnknown* feature, bool& isStandard);
  /// Whether the name is neither predefined nor, when a feature is given, that of a format of its standard.
  static bool IsNameValidForCustomFormat(const VYXUnicodeString& name, IUnknown* feature);
};
