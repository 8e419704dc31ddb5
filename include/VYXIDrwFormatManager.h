#pragma once

#include <VYXIDftCustomFormat.h>

VYX_DECLARE_INTERFACE(VYXIDrwFormatManager, "4CE63613-B125-4E7B-A292-FEFD72FD8E60");

/// Keeps the paper formats of a drawing. Whatever is handed out comes with a reference for the caller.
class VYXIDrwFormatManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwFormatManager)
 public:
  /// Deletes the format. The sheets that use it keep their copies.
  virtual HRESULT RemoveFormat(IUnknown* format) = 0;
  /// The first format of that name; E_FAIL when there is none.
  virtual HRESULT FindFormatByName(const VYXUnicodeString& name, const IID& iid, void** format) = 0;
  /// Adds a format with the size of the model, or else of the default format. S_FALSE, with that format, when the
  /// drawing has one of that name; E_INVALIDARG for a name that a custom format may not bear.
  virtual HRESULT CreateCustomFormat(const VYXUnicodeString& name, VYXIDftCustomFormat** format,
                                     IUnknown* model = nullptr) = 0;
  /// Brings the sheets' copies in line with the formats of a new standard. A sheet whose format that lacks takes the
  /// default one; in an upgrade it keeps its size, as a custom format "Copy of ...". S_FALSE when no sheet changed.
  virtual HRESULT ApplyFormatsToSheets(bool upgrade) = 0;
  /// Converts the formats, and the copies of all sheets, from the older convention to the newer.
  virtual HRESULT UpgradeFormats() = 0;
  /// Adds the formats of the standard or, when it has none, of the printer forms, whatever the drawing lists already.
  virtual HRESULT CreateStandardFormats() = 0;
};
