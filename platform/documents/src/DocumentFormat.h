#pragma once

// What the reader and the writer of document files agree on.

#include <VYXFormatText.h>
#include <VYXISpecAttrKey.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr unsigned kFormatVersion = 1;

/// How every file begins, whatever its version.
inline constexpr std::string_view kFileBeginning = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<document format=\"";

/// A NaN is written "nan" or "-nan" when it is the quiet NaN of that sign that those texts read back as, and otherwise
/// with all its bits: "nan(0x", sixteen hexadecimal digits, ")".
inline constexpr std::string_view kNaNWithBits = "nan(0x";
inline constexpr std::uint64_t kQuietNaN = 0x7ff8'0000'0000'0000;
inline constexpr std::uint64_t kSignBit = 0x8000'0000'0000'0000;
inline constexpr int kNaNBitsDigits = 16;

/// The text of a NaN that "nan" and "-nan" would not read back as; empty for any other number.
inline std::string SpellNaNWithBits(double number) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  const auto bits = std::bit_cast<std::uint64_t>(number);
  if (!std::isnan(number) || (bits | kSignBit) == (kQuietNaN | kSignBit)) return {};
  std::string text(kNaNWithBits);
  for (int digit = kNaNBitsDigits - 1; digit >= 0; --digit) text += kDigits[bits >> (4 * digit) & 0xF];
  return text + ')';
}

/// The NaN that such a text gives, or nothing when the text is not one.
inline std::optional<double> ReadNaNWithBits(std::string_view text) {
  constexpr std::size_t kLength = kNaNWithBits.size() + kNaNBitsDigits + 1;
  std::uint64_t bits = 0;
  if (text.size() != kLength || !text.starts_with(kNaNWithBits) || !text.ends_with(')')) return std::nullopt;
  const char* digits = text.data() + kNaNWithBits.size();
  const auto [end, error] = std::from_chars(digits, digits + kNaNBitsDigits, bits, 16);
  const double number = std::bit_cast<double>(bits);
  if (error != std::errc() || end != digits + kNaNBitsDigits || SpellNaNWithBits(number) != text) return std::nullopt;
  return number;
}

/// Whether XML 1.0 has that character, which is one byte that is not part of a well-formed UTF-8 character, or one.
inline bool IsXmlCharacter(std::string_view character) {
  constexpr std::string_view kNonCharacters[] = {"\xEF\xBF\xBE", "\xEF\xBF\xBF"};  // U+FFFE and U+FFFF
  const auto lead = static_cast<unsigned char>(character.front());
  if (character.size() == 1) return lead >= 0x20 ? lead < 0x80 : lead == '\t' || lead == '\n' || lead == '\r';
  return VYXUtf8CharacterSize(character) == character.size() && std::ranges::count(kNonCharacters, character) == 0;
}

/// Bounds the nesting of containers, of components and of instances, all of which are walked recursively: a file,
/// damaged or not, cannot then exhaust the stack of the process that opens it.
inline constexpr int kMaximumDepth = 256;

/// How a file names the kind of an attribute that the feature's start-up does not declare.
inline constexpr struct KindName {
  const char* name;
  VYXAttrKind kind;
  VYXAttrKind itemKind = VYXAttrKind::None;
} kKindNames[] = {
    {"boolean", VYXAttrKind::Boolean},
    {"integer", VYXAttrKind::Integer},
    {"double", VYXAttrKind::Double},
    {"string", VYXAttrKind::String},
    {"component", VYXAttrKind::Component},
    {"link", VYXAttrKind::Link},
    {"doubles", VYXAttrKind::List, VYXAttrKind::Double},
    {"components", VYXAttrKind::List, VYXAttrKind::Component},
    {"links", VYXAttrKind::List, VYXAttrKind::Link},
};

}  // namespace platform
