#pragma once

#include <VYXUnicodeString.h>

#include <initializer_list>
#include <variant>

/// One argument of VYXFormatText. A handle stands for the address of its component.
struct VYXFormatArgument {
  template <class T>
  VYXFormatArgument(const T& argument) : value(Convert(argument)) {}

  std::variant<long long, double, const void*, std::string> value;

 private:
  template <class T>
  static const void* Convert(const VYXHandle<T>& handle) {
    return handle ? handle->GetImpl() : nullptr;
  }
  template <class T>
  static auto Convert(const T& argument) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<long long>(argument);
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<double>(argument);
    } else if constexpr (!std::is_null_pointer_v<T> && std::is_constructible_v<VYXUnicodeString, const T&>) {
      return std::string(VYXUnicodeString(argument).Utf8());
    } else {
      return static_cast<const void*>(argument);
    }
  }
};

VYX_EXPORT std::string VYXFormatArguments(std::string_view format, std::initializer_list<VYXFormatArgument> arguments);

/// Formats like printf, whatever the locale, but by the type of each argument: "%#x" takes a pointer, "%s" any text.
template <class... Arguments>
std::string VYXFormatText(std::string_view format, const Arguments&... arguments) {
  return VYXFormatArguments(format, {VYXFormatArgument(arguments)...});
}

/// The size of the well-formed UTF-8 character that the text starts with; 0 when it starts with none.
VYX_EXPORT std::size_t VYXUtf8CharacterSize(std::string_view text);

/// A text from a file or a caller as one line of a log can show it: each control character, and each byte that is not
/// part of a well-formed UTF-8 character, is written "\xNN", so that the text can neither end the line nor drive a
/// terminal. Of a longer text, the first `length` characters are kept, and "..." follows them.
VYX_EXPORT std::string VYXPrintable(std::string_view text, std::size_t length = std::string_view::npos);
