#include <VYXFormatText.h>

#include <algorithm>
#include <charconv>

namespace {

/// What stands between a "%" and the end of its conversion.
struct Conversion {
  std::string_view flags;
  std::size_t width = 0;
  int precision = -1;
  char letter = 's';

  bool Has(char flag) const { return flags.find(flag) != std::string_view::npos; }
};

std::string_view TakeWhile(std::string_view& text, std::string_view characters) {
  const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
  text.remove_prefix(taken.size());
  return taken;
}

int TakeNumber(std::string_view& text) {
  return VYXUnicodeString(TakeWhile(text, "0123456789")).ToInteger().value_or(0);
}

Conversion TakeConversion(std::string_view& format) {
  Conversion conversion;
  conversion.flags = TakeWhile(format, "#-0");
  conversion.width = TakeNumber(format);
  if (!TakeWhile(format, ".").empty()) conversion.precision = TakeNumber(format);
  TakeWhile(format, "hlz");
  if (!format.empty()) {
    conversion.letter = format.front();
    format.remove_prefix(1);
  }
  return conversion;
}

template <class... Arguments>
std::string ToChars(const Arguments&... arguments) {
  std::array<char, 512> buffer;  // The largest double has 309 digits.
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), arguments...);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

std::string Hexadecimal(unsigned long long number, bool prefixed) {
  return (prefixed && number != 0 ? "0x" : "") + ToChars(number, 16);
}

std::string Convert(long long number, const Conversion& conversion) {
  return conversion.letter == 'x' ? Hexadecimal(number, conversion.Has('#')) : ToChars(number);
}

std::string Convert(const void* pointer, const Conversion& conversion) {
  return Hexadecimal(reinterpret_cast<std::uintptr_t>(pointer), conversion.Has('#') || conversion.letter != 'x');
}

std::string Convert(double number, const Conversion& conversion) {
  const std::chars_format style = conversion.letter == 'f'   ? std::chars_format::fixed
                                  : conversion.letter == 'e' ? std::chars_format::scientific
                                                             : std::chars_format::general;
  return ToChars(number, style, conversion.precision < 0 ? 6 : conversion.precision);
}

std::string Convert(const std::string& text, const Conversion& conversion) {
  return VYXUnicodeString(text).SubString(0, conversion.precision).Utf8();
}

std::string Pad(const std::string& text, const Conversion& conversion) {
  const std::size_t missing = conversion.width - std::min(conversion.width, text.size());
  if (conversion.Has('-')) return text + std::string(missing, ' ');
  return std::string(missing, conversion.Has('0') ? '0' : ' ') + text;
}

}  // namespace

std::string VYXFormatArguments(std::string_view format, std::initializer_list<VYXFormatArgument> arguments) {
  std::string result;
  const VYXFormatArgument* next = arguments.begin();
  for (std::size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
    result += format.substr(0, percent);
    format.remove_prefix(percent + 1);
    const Conversion conversion = TakeConversion(format);
    if (conversion.letter == '%') {
      result += '%';
    } else if (next != arguments.end()) {
      result += Pad(std::visit([&](const auto& value) { return Convert(value, conversion); }, next->value), conversion);
      ++next;
    }
  }
  return result += format;
}

namespace {

/// C0, DEL and C1.
bool IsControl(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character.front());
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

}  // namespace

std::size_t VYXUtf8CharacterSize(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return 1;
  // The second byte's range rules out the overlong forms, the surrogates and what lies beyond U+10FFFF.
  static constexpr struct {
    unsigned char firstLead, lastLead, lowSecond, highSecond;
    std::size_t size;
  } kForms[] = {
      {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
      {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
      {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
  };
  const auto* form =
      std::ranges::find_if(kForms, [&](const auto& f) { return lead >= f.firstLead && lead <= f.lastLead; });
  if (form == std::end(kForms) || text.size() < form->size) return 0;
  const auto second = static_cast<unsigned char>(text[1]);
  const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
  if (second < form->lowSecond || second > form->highSecond) return 0;
  return std::ranges::all_of(text.substr(2, form->size - 2), isContinuation) ? form->size : 0;
}

std::string VYXPrintable(std::string_view text, std::size_t length) {
  std::string printable;
  for (std::size_t kept = 0; !text.empty(); ++kept) {
    if (kept == length) return printable += "...";
    const std::size_t size = VYXUtf8CharacterSize(text);
    const std::string_view character = text.substr(0, std::max<std::size_t>(size, 1));
    if (size == 0 || IsControl(character)) {
      for (const char byte : character) printable += VYXFormatText("\\x%02x", static_cast<unsigned char>(byte));
    } else {
      printable += character;
    }
    text.remove_prefix(character.size());
  }
  return printable;
}
