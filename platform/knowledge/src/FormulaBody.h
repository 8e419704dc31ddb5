#pragma once

#include <VYXIHuxParm.h>

namespace platform {

/// The parsed body of a formula: the terms that it adds up.
class FormulaBody {
 public:
  /// Null for a text that is no body. Each text is parsed once in the process.
  static const FormulaBody* Find(const VYXUnicodeString& text);

  /// The highest position of an input that it names.
  int InputCount() const { return inputCount_; }

  // `input` gives the parameter of a position; one that is missing counts as nothing.

  VYXUnicodeString Join(const auto& input) const {
    VYXUnicodeString text;
    for (const Term& term : terms_) {
      const VYXIHuxParm_var parameter = term.input != 0 ? input(term.input) : nullptr;
      text += parameter ? parameter->AsString() : term.text;
    }
    return text;
  }
  double Sum(const auto& input) const {
    double sum = 0.0;
    for (const Term& term : terms_) {
      const VYXIHuxParm_var parameter = term.input != 0 ? input(term.input) : nullptr;
      sum += parameter ? parameter->AsReal() : term.number;
    }
    return sum;
  }

 private:
  struct Term {
    int input = 0;  ///< 0 for a constant.
    VYXUnicodeString text = {};
    double number = 0.0;
  };

  static std::optional<FormulaBody> Parse(std::string_view text);
  static std::optional<Term> ParseTerm(std::string_view text);

  std::vector<Term> terms_;
  int inputCount_ = 0;
};

}  // namespace platform
