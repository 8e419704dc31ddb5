#pragma once

#include <VYXDrwStdSheetFormat.h>
#include <VYXIDftFormat.h>

/// A format name that the library knows, whatever the standard.
struct PredefinedFormat {
  const char* name;
  const char* family;
  VyxPaperSize size = VyxPaperSize::User;
  const char* jisTwin = nullptr;
};

/// Null for any other name.
const PredefinedFormat* FindPredefinedFormat(const VYXUnicodeString& name);

/// The default format of the parent standards "ISO", "JIS" and "ANSI".
std::optional<VYXDrwStdSheetFormat> FindBuiltInDefaultFormat(const VYXUnicodeString& parent);

/// The formats of the standard of a feature's container; none when it has none, or they cannot be read.
std::vector<VYXDrwStdSheetFormat> ListStandardFormats(IUnknown* feature);
