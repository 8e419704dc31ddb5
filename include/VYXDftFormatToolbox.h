#pragma once

#include <VYXDrwStdSheetFormat.h>
#include <VYXIDftCustomFormat.h>
#include <VYXIDftFormat.h>

class VYXIDrawing;

/// The vocabulary of paper formats. Names are compared exactly.
class VYX_TAVREL_EXPORT VYXDftFormatToolbox {
 public:
  /// S_FALSE, with VyxPaperSize::User, for a name that has no paper size.
  static HRESULT GetPaperSizeFromFormatName(const VYXUnicodeString& name, VyxPaperSize& size);
  /// Such as "A3", "Letter" or "USER"; empty for a value that is no paper size.
  static VYXUnicodeString StringFromPaperSize(VyxPaperSize size);
  /// Whether it is one of the names, such as "A3 ISO" or "Legal", that no custom format may bear.
  static bool IsPredefinedFormatName(const VYXUnicodeString& name);
  /// For "ISO", "JIS" or "ANSI"; E_FAIL for any other parent standard.
  static HRESULT GetDefaultFormatPropertiesForStandard(const VYXUnicodeString& parent, VYXDrwStdSheetFormat& format);

  /// E_FAIL when the drawing is null or has no standard.
  static HRESULT GetDrawingParentStandardName(VYXIDrawing* drawing, VYXUnicodeString& name);
  /// Hands out the drawing's format of that size in the family of its standard; E_FAIL when it has none.
  static HRESULT FindFirstFormatCompliantToPaperSize(VYXIDrawing* drawing, VyxPaperSize size, VYXIDftFormat** format);

  /// Copies the height, the width and the standard family; the target keeps its orientation, and the sizes are turned
  /// to suit it. E_FAIL when one could not be copied; the others still are.
  static HRESULT DuplicateFormatAttributeValues(VYXIDftFormat* source, VYXIDftCustomFormat* target);
  /// Copies those of a sheet's own format to the drawing's format of the same name. S_FALSE when the format is no
  /// sheet's, or the drawing has none of its name.
  static HRESULT SynchronizeDrawingWithSheetFormat(VYXIDftFormat* sheetFormat);
};
