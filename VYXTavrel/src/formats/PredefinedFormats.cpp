/*
 * Holds the table of format names known without a standard, the default format of three parent
 * standards, and a reader for the formats embedded in a feature's standard. The tables are
 * constant, and lookups in them compare whole names exactly.
 */
#include "PredefinedFormats.h"

#include <VYXDftStandardToolbox.h>

namespace {

using enum VyxPaperSize;

// clang-format off
constexpr PredefinedFormat kFormats[] = {
    {"A0 ISO", "ISO", A0, "A0 JIS"}, {"A1 ISO", "ISO", A1, "A1 JIS"}, {"A2 ISO", "ISO", A2, "A2 JIS"},
    {"A3 ISO", "ISO", A3, "A3 JIS"}, {"A4 ISO", "ISO", A4, "A4 JIS"},
    {"B4 ISO", "ISO"}, {"B5 ISO", "ISO"}, {"C5 ISO", "ISO"},
    {"B4", "ISO", User, "B4 JIS"}, {"B5", "ISO", User, "B5 JIS"}, {"C5", "ISO", User, "C5 JIS"},

    {"A0 JIS", "JIS", A0}, {"A1 JIS", "JIS", A1}, {"A2 JIS", "JIS", A2}, {"A3 JIS", "JIS", A3}, {"A4 JIS", "JIS", A4},
    {"B4 JIS", "JIS"}, {"B5 JIS", "JIS"}, {"C5 JIS", "JIS"},

    {"A ANSI", "ANSI", A}, {"B ANSI", "ANSI", B}, {"C ANSI", "ANSI", C},
    {"D ANSI", "ANSI", D}, {"E ANSI", "ANSI", E}, {"F ANSI", "ANSI", F},
    {"J U.S.Standard", "ANSI"}, {"Letter", "ANSI", Letter}, {"Legal", "ANSI", Legal},
};
// clang-format on

constexpr struct {
  // The width is the long side in each row, as 279.4 against 215.9 for ANSI, so these records
  // describe formats lying in landscape.
  const char* parent;
  const char* name;
  double width, height;
} kDefaults[] = {{"ISO", "A0 ISO", 1189, 841}, {"JIS", "A0 JIS", 1189, 841}, {"ANSI", "A ANSI", 279.4, 215.9}};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed. "A4 ISO" is found, while "A4" alone gives null.
const PredefinedFormat* FindPredefinedFormat(const VYXUnicodeString& name) {
  const auto found =
      std::ranges::find_if(kFormats, [&](const PredefinedFormat& format) { return name == format.name; });
  return found != std::end(kFormats) ? found : nullptr;
}

// The name must equal the parent's exactly; any other gives an empty optional.
std::optional<VYXDrwStdSheetFormat> FindBuiltInDefaultFormat(const VYXUnicodeString& parent) {
  for (const auto& format : kDefaults) {
    if (parent == format.parent) return VYXDrwStdSheetFormat{format.name, format.width, format.height};
  }
  return std::nullopt;
}

std::vector<VYXDrwStdSheetFormat> ListStandardFormats(IUnknown* feature) {
  VYXDrwStdSheetFormat* array = nullptr;
  int count = 0;
  if (FAILED(VYXDftStandardToolbox::GetImbeddedSheetFormats(feature, &array, count))) return {};
  // The array is handed over to the caller, so it is owned here and freed on return, after the
  // vector has copied the records.
  const std::unique_ptr<VYXDrwStdSheetFormat[]> owned(array);
  return {array, array + count};
}
