/*
 * Turns the text of a formula into terms: inputs written a1, a2 and so on, quoted texts, and
 * numbers. Parse cuts the text at each plus sign outside quotes and ParseTerm reads one piece, and
 * a single unreadable piece makes the whole text no body. Find keeps the outcome for each text,
 * failures included.
 */
#include "knowledge/src/FormulaBody.h"

namespace platform {

const FormulaBody* FormulaBody::Find(const VYXUnicodeString& text) {
  static std::unordered_map<std::string, std::optional<FormulaBody>> bodies;
  const auto [entry, isNew] = bodies.try_emplace(text.Utf8());
  if (isNew) entry->second = Parse(text.Utf8());
  // Callers may keep this pointer: entries are not erased, and an unordered_map does not move its
  // elements when it grows.
  return entry->second ? &*entry->second : nullptr;
}

std::optional<FormulaBody> FormulaBody::Parse(std::string_view text) {
  FormulaBody body;
  bool quoted = false;
  // Runs one step past the last character to close the final piece: a1+2 is cut at 2 and at 4.
  for (std::size_t start = 0, end = 0; end <= text.size(); ++end) {
    if (end < text.size()) {
      quoted ^= text[end] == '"';
      if (quoted || text[end] != '+') continue;
    }
    std::optional<Term> term = ParseTerm(VYXUnicodeString(text.substr(start, end - start)).Strip().Utf8());
    if (!term) return std::nullopt;
    body.inputCount_ = std::max(body.inputCount_, term->input);
    body.terms_.push_back(std::move(*term));
    start = end + 1;
  }
  return body;
}

std::optional<FormulaBody::Term> FormulaBody::ParseTerm(std::string_view text) {
  if (text.starts_with('"')) {
    // The next quote must be the last character, so a lone quote is refused too.
    if (text.find('"', 1) != text.size() - 1) return std::nullopt;
    return Term{.text = VYXUnicodeString(text.substr(1, text.size() - 2))};
  }
  if (text.starts_with('a')) {
    const int position = VYXUnicodeString(text.substr(1)).ToInteger().value_or(0);
    return position >= 1 ? std::optional(Term{.input = position}) : std::nullopt;
  }
  const std::optional<double> number = VYXUnicodeString(text).ToReal();
  return number ? std::optional(Term{.text = VYXUnicodeString(text), .number = *number}) : std::nullopt;
}

}  // namespace platform
