#pragma once

#include <VYXDrwStdSheetStyle.h>
#include <VYXIDftStandard.h>
#include <VYXIDftStyle.h>

/// Reads the standard files, and the standard of a feature's drafting container.
class VYX_TAVREL_EXPORT VYXDftStandardToolbox {
 public:
  // These three forward to the platform's VYXWyvStandardToolbox and VYXDftStyleToolbox.

  [[nodiscard]] static wchar_t* AllocateWChar(const VYXUnicodeString& text, const int& spare = 0);
  static HRESULT ApplyStyle(IUnknown* element, const VYXUnicodeString& type, const VYXUnicodeString& name,
                            DftStyleApplyMode mode = DftStyleApplyMode::All,
                            DftStyleApplyContext context = DftStyleApplyContext::Creation,
                            const VYXUnicodeString& fallback = {});
  static HRESULT GetStyle(IUnknown* element, const VYXUnicodeString& type, VYXIDftStyle** style,
                          const VYXUnicodeString& name = {}, const VYXUnicodeString& fallback = {});

  static VYXListValVYXUnicodeString GetAvailableStandards();
  /// Replaces the list by the sheet styles of a standard file; E_FAIL when that is not listed or not sound.
  static HRESULT GetAvailableStandardStyles(const VYXUnicodeString& standard, VYXListValVYXDrwStdSheetStyle& styles);
  /// The wished standard if it is listed, else the fallback, else the first. E_FAIL when none is listed.
  static HRESULT GetBestAvailableStandard(const VYXUnicodeString& wished, const VYXUnicodeString& fallback,
                                          VYXUnicodeString& name);

  /// Hands out the standard with a reference for the caller. E_FAIL when the feature has none.
  static HRESULT GetCurrentStandard(IUnknown* feature, const IID& iid, IUnknown** standard, int& version);
  /// Whether the standard is of the newer kind, whose version is 60 or more: 1, or else 0.
  static HRESULT IsPostR14EmbededStandard(IUnknown* feature, unsigned char& newer);
  /// The drawing's first format, or else that of the standard's first sheet style. E_FAIL under an older standard.
  static HRESULT GetDefaultSheetFormat(IUnknown* feature, VYXDrwStdSheetFormat& format);

  // Each of these hands out an array for the caller to delete[], or answers E_FAIL when the standard has no such item.

  static HRESULT GetImbeddedSheetFormats(IUnknown* feature, VYXDrwStdSheetFormat** formats, int& count);
  /// The formats of the styles are those of the drawing. S_FALSE when the last style has only the older pieces.
  static HRESULT GetImbeddedSheetStyles(IUnknown* feature, VYXDrwStdSheetStyle** styles, int& count);
  /// The same, with the formats of the standard itself.
  static HRESULT GetStandardSheetStyles(VYXIDftStandard* standard, VYXDrwStdSheetStyle** styles, int& count);
};
