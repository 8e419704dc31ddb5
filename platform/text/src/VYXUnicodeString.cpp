#include <VYXUnicodeString.h>

#include <bit>
#include <charconv>

namespace {

constexpr VYXUnicodeChar kReplacementCharacter = 0xFFFD;
constexpr VYXUnicodeChar kLastCharacter = 0x10FFFF;
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
/// Where wchar_t has 16 bits, a wide text is UTF-16, and a character past them takes two of its units; otherwise a
/// unit is a character.
constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;
constexpr VYXUnicodeChar kFirstSurrogate = 0xD800;
constexpr VYXUnicodeChar kFirstLowSurrogate = 0xDC00;
constexpr VYXUnicodeChar kPastSurrogates = 0xE000;
constexpr VYXUnicodeChar kFirstPastUnit = 0x10000;
constexpr int kSurrogateBits = 10;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

/// Takes the first character off the text. A malformed byte counts as one replacement character.
VYXUnicodeChar TakeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  const std::size_t length = std::countl_one(lead);
  if (length < 2 || length > 4 || length > utf8.size() ||
      !std::ranges::all_of(utf8.substr(1, length - 1), IsContinuation)) {
    utf8.remove_prefix(1);
    return length == 0 ? lead : kReplacementCharacter;
  }
  VYXUnicodeChar character = lead & (0x7F >> length);
  for (const char byte : utf8.substr(1, length - 1)) character = character << 6 | (byte & 0x3F);
  utf8.remove_prefix(length);
  return character;
}

void AppendCharacter(std::string& utf8, VYXUnicodeChar character) {
  if (character > kLastCharacter) character = kReplacementCharacter;
  const int continuations = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  utf8 += static_cast<char>(kLeads[continuations] | character >> 6 * continuations);
  for (int i = continuations - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

int CountCharacters(std::string_view utf8) {
  int count = 0;
  for (; !utf8.empty(); ++count) TakeCharacter(utf8);
  return count;
}

std::string_view SkipCharacters(std::string_view utf8, int count) {
  for (; count > 0 && !utf8.empty(); --count) TakeCharacter(utf8);
  return utf8;
}

std::string_view Stripped(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Stripped(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

VYXUnicodeString::VYXUnicodeString(const wchar_t* wide) {
  const auto isLow = [](VYXUnicodeChar unit) { return unit >= kFirstLowSurrogate && unit < kPastSurrogates; };
  for (; wide != nullptr && *wide != 0; ++wide) {
    VYXUnicodeChar character = static_cast<VYXUnicodeChar>(*wide);
    if (kWideIsUtf16 && character >= kFirstSurrogate && character < kPastSurrogates) {
      // A surrogate that is not the first of a pair counts as one replacement character.
      const auto next = static_cast<VYXUnicodeChar>(wide[1]);
      if (isLow(character) || !isLow(next)) {
        character = kReplacementCharacter;
      } else {
        character = kFirstPastUnit + ((character - kFirstSurrogate) << kSurrogateBits) + (next - kFirstLowSurrogate);
        ++wide;
      }
    }
    AppendCharacter(utf8_, character);
  }
}

VYXUnicodeString::VYXUnicodeString(std::u32string_view characters) {
  for (const VYXUnicodeChar character : characters) AppendCharacter(utf8_, character);
}

std::u32string VYXUnicodeString::Characters() const {
  std::u32string characters;
  for (std::string_view rest = utf8_; !rest.empty();) characters += TakeCharacter(rest);
  return characters;
}

std::wstring VYXUnicodeString::Wide() const {
  std::wstring wide;
  for (const VYXUnicodeChar character : Characters()) {
    if (kWideIsUtf16 && character >= kFirstPastUnit) {
      wide += static_cast<wchar_t>(kFirstSurrogate + ((character - kFirstPastUnit) >> kSurrogateBits));
      wide += static_cast<wchar_t>(kFirstLowSurrogate + ((character - kFirstPastUnit) & ((1 << kSurrogateBits) - 1)));
    } else {
      wide += static_cast<wchar_t>(character);
    }
  }
  return wide;
}

wchar_t* VYXUnicodeString::AllocateWide() const {
  const std::wstring wide = Wide();
  auto* copy = static_cast<wchar_t*>(std::calloc(wide.size() + 1, sizeof(wchar_t)));
  if (copy != nullptr) wide.copy(copy, wide.size());
  return copy;
}

int VYXUnicodeString::GetLengthInChar() const { return CountCharacters(utf8_); }

int VYXUnicodeString::SearchSubString(const VYXUnicodeString& text) const {
  const std::size_t offset = utf8_.find(text.utf8_);
  return offset == std::string::npos ? kNotFound : CountCharacters(std::string_view(utf8_).substr(0, offset));
}

VYXUnicodeString VYXUnicodeString::SubString(int first, int count) const {
  std::string_view part = SkipCharacters(utf8_, first);
  if (count >= 0) part.remove_suffix(SkipCharacters(part, count).size());
  return VYXUnicodeString(part);
}

VYXUnicodeString VYXUnicodeString::Strip() const { return VYXUnicodeString(Stripped(utf8_)); }

void VYXUnicodeString::ReplaceAll(const VYXUnicodeString& text, const VYXUnicodeString& replacement) {
  if (text.IsEmpty()) return;
  std::string result;
  std::size_t done = 0;
  for (std::size_t next; (next = utf8_.find(text.utf8_, done)) != std::string::npos; done = next + text.utf8_.size()) {
    result.append(utf8_, done, next - done).append(replacement.utf8_);
  }
  utf8_ = std::move(result.append(utf8_, done));
}

std::optional<double> VYXUnicodeString::ToReal() const { return Parse<double>(utf8_); }

std::optional<int> VYXUnicodeString::ToInteger() const { return Parse<int>(utf8_); }
