#pragma once

#include <VYXList.h>

#include <compare>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using VYXUnicodeChar = char32_t;

/// A text. It is built from UTF-8 and gives it back; lengths and positions count characters, from 0.
class VYX_EXPORT VYXUnicodeString {
 public:
  static constexpr int kNotFound = -1;

  VYXUnicodeString() = default;
  /// A null pointer gives the empty text.
  VYXUnicodeString(const char* utf8) : utf8_(utf8 != nullptr ? utf8 : "") {}
  VYXUnicodeString(std::string utf8) : utf8_(std::move(utf8)) {}
  explicit VYXUnicodeString(std::string_view utf8) : utf8_(utf8) {}
  explicit VYXUnicodeString(const wchar_t* wide);
  explicit VYXUnicodeString(std::u32string_view characters);

  const std::string& Utf8() const { return utf8_; }
  const char* CStr() const { return utf8_.c_str(); }
  std::u32string Characters() const;
  std::wstring Wide() const;
  /// A wide copy on the C heap, which the caller frees.
  [[nodiscard]] wchar_t* AllocateWide() const;

  bool IsEmpty() const { return utf8_.empty(); }
  int GetLengthInChar() const;
  bool StartsWith(const VYXUnicodeString& prefix) const { return utf8_.starts_with(prefix.utf8_); }
  /// The position of the first occurrence, or kNotFound.
  int SearchSubString(const VYXUnicodeString& text) const;
  /// As much of that range as lies within the text; all the rest when the count is negative.
  VYXUnicodeString SubString(int first, int count = -1) const;
  /// Without its leading and trailing white space.
  VYXUnicodeString Strip() const;
  /// Non-zero when the two texts match.
  int Compare(const VYXUnicodeString& other) const { return utf8_ == other.utf8_; }

  /// Replaces every occurrence in one pass; an empty text occurs nowhere.
  void ReplaceAll(const VYXUnicodeString& text, const VYXUnicodeString& replacement);
  VYXUnicodeString& operator+=(const VYXUnicodeString& tail) {
    utf8_ += tail.utf8_;
    return *this;
  }

  /// The number that the whole text spells, white space aside, whatever the locale.
  std::optional<double> ToReal() const;
  std::optional<int> ToInteger() const;

  friend VYXUnicodeString operator+(VYXUnicodeString head, const VYXUnicodeString& tail) {
    return std::move(head += tail);
  }
  friend bool operator==(const VYXUnicodeString&, const VYXUnicodeString&) = default;
  friend bool operator==(const VYXUnicodeString& a, const char* b) { return a.utf8_ == b; }
  friend auto operator<=>(const VYXUnicodeString&, const VYXUnicodeString&) = default;
  template <class Traits>
  friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& stream,
                                                      const VYXUnicodeString& text) {
    return stream << text.utf8_;
  }

 private:
  std::string utf8_;
};

/// Narrow texts are UTF-8 too.
using VYXString = VYXUnicodeString;
using VYXListValVYXUnicodeString = VYXList<VYXUnicodeString>;

/// Owns a wide text that a call hands out on the C heap: `standard->GetName(name.Out())`.
class VYXWideText {
 public:
  VYXWideText() = default;
  VYXWideText(const VYXWideText&) = delete;
  VYXWideText& operator=(const VYXWideText&) = delete;
  ~VYXWideText() { std::free(text_); }

  wchar_t** Out() {
    std::free(std::exchange(text_, nullptr));
    return &text_;
  }
  const wchar_t* Get() const { return text_; }
  VYXUnicodeString Text() const { return VYXUnicodeString(text_); }

 private:
  wchar_t* text_ = nullptr;
};
