#pragma once

#include <VYXUnicodeString.h>

/// What the class "VYXJovStandardToolboxObject", which is created by name, offers to libraries that cannot link the
/// standard toolbox. It is no component: its creator deletes it.
class VYXIStandardToolboxObject {
 public:
  /// The signature of its factory.
  using Factory = VYXIStandardToolboxObject* (*)();

  enum WishedOrientation : int { Default = 0, Portrait = 1, Landscape = 2 };

  virtual VYXListValVYXUnicodeString GetAvailableStandards() = 0;
  /// Appends the names of the sheet styles of a standard file.
  virtual HRESULT GetAvailableSheetStyleNames(const VYXUnicodeString& standard, VYXListValVYXUnicodeString& names) = 0;
  /// Gives a sheet the default format, then the style, then the orientation if the default format allows it.
  virtual HRESULT ApplyDefaultSheetFormat(IUnknown* sheet, const VYXUnicodeString& style, int orientation) = 0;
  virtual ~VYXIStandardToolboxObject() = default;
};
