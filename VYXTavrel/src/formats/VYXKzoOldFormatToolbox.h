#pragma once

#include <VYXDrwStdSheetFormat.h>
#include <VYXIDftFormat.h>
#include <VYXIKzoPrivateDrwFormat.h>
#include <VYXISpecObject.h>

/// Format services for the library's own use, most of them for standards that have no formats of their own.
class VYXKzoOldFormatToolbox {
 public:
  // Each of these three answers E_FAIL, leaving its result alone, for a name that has no twin or no family.

  static HRESULT ConvertISOFormatNameToJIS(const VYXUnicodeString& name, VYXUnicodeString& twin);
  static HRESULT GetStandardNameFromFormatName(const VYXUnicodeString& name, VYXUnicodeString& family);
  static HRESULT GetStandardNameOfFormat(VYXIDftFormat* format, VYXUnicodeString& family);

  /// The built-in default format of the parent standard, with the size that the drawing gives it if it lists it.
  static HRESULT GetOldDefaultFormatForSheet(IUnknown* feature, VYXDrwStdSheetFormat& format);
  static HRESULT GetOldDefaultFormatForStandard(IUnknown* feature, const VYXUnicodeString& parent,
                                                VYXDrwStdSheetFormat& format);

  /// Hands out a new format of size 0, which the caller attaches. A failure leaves nothing behind.
  static HRESULT CreateDrwFormat(IUnknown* container, VYXISpecObject** format);
  /// E_FAIL when a value could not be read or written; the others are still copied.
  static HRESULT CopyFormatSizeAndOrientationsType(VYXIKzoPrivateDrwFormat* source, VYXIKzoPrivateDrwFormat* target);
};
