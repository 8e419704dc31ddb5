/*
 * Converts scales between decimal numbers, whole-number ratios and typed text. ToScaleRatio goes
 * through DecimalToFractionConvertor, which finds the terms by continued fractions in Approximate,
 * and then writes each term with FormatScaleNumber. ConvertScaleFromStringToDouble goes the other
 * way and keeps the terms as typed, without reducing them: "2:4" stays "2:4" with the value 0.5.
 */
#include <VYXPymScaleAndUnitsToolbox.h>
#include <VYXWyvTolerances.h>

#include <charconv>
#include <limits>

#include "formats/ScaleText.h"

static VYXTrace trace("JOVSCALE", "Decimal to fraction convertor traces");

namespace {

constexpr int kMinDigits = 2;
constexpr int kMaxDigits = 9;

// The terms are doubles so that a step that goes too far yields a huge or infinite number, which
// the bound test catches, where an integer would overflow.
struct Fraction {
  double p;
  double q;
};

/// The reciprocal of 1/n can fall a few bits short of n.
double GuardedFloor(double y) { return std::floor(y * (1.0 + 8 * std::numeric_limits<double>::epsilon())); }

/// The first convergent of a positive value that comes within the tolerance, or the last whose terms keep the bound.
Fraction Approximate(double value, double bound) {
  constexpr int kMaxSteps = 50;
  const double tolerance = std::pow(VYXWyvTolerances(1.0).GetTolerance(WyvToleranceType::Length), 2);

  // The recurrence starts from 1/0 and 0/1. For 2.5 the steps give 1/0, 2/1 and then 5/2, where
  // the difference is 0 and the search ends.
  Fraction beforeLast{1.0, 0.0};
  Fraction last{0.0, 1.0};
  double y = 1.0 / value;
  for (int step = 1; step <= kMaxSteps; ++step) {
    const double a = GuardedFloor(y);
    const Fraction next{a * last.p + beforeLast.p, a * last.q + beforeLast.q};
    VYX_TRACE_LINE(trace, "%s%d : Pnp/Qnp = %g/%g\n", step, next.p, next.q);
    if (next.p > bound || next.q > bound) break;
    // For a value above 1 the first term is 0, which makes the first fraction 1/0; it must not be
    // divided out.
    if (next.q != 0.0) {
      const double difference = std::abs(next.p / next.q - value);
      VYX_TRACE_LINE(trace, "%sDifference at current step: %g \n", difference);
      if (difference < tolerance) {
        VYX_TRACE_LINE(trace, "%s...stopping algorithm\n");
        return next;
      }
    }
    // GuardedFloor may round up past y, so the remainder is held at 0 or more. A remainder of 0
    // makes y infinite, the next fraction then breaks the bound, and the last one is returned.
    y = 1.0 / std::max(y - a, 0.0);
    beforeLast = std::exchange(last, next);
  }
  return last;
}

/// 0 without digits, and infinity for more than a double can hold.
double ReadDigits(const std::string& digits) {
  return digits.empty() ? 0.0 : VYXUnicodeString(digits).ToReal().value_or(std::numeric_limits<double>::infinity());
}

}  // namespace

VYXUnicodeString FormatScaleNumber(double number) {
  const VYXUnicodeString brief = VYXFormatText("%g", number);
  // For 1234567, "%g" gives "1.23457e+06", so the number goes on to be written out as 1234567.
  if (brief.SearchSubString("e") == VYXUnicodeString::kNotFound) return brief;

  // A large number keeps all its digits, a small one the six of "%g".
  const double shown = std::abs(number) >= 1.0 ? number : brief.ToReal().value_or(number);
  // The largest double has 309 digits before the point and the smallest need some 330 characters,
  // so the buffer holds either.
  std::array<char, 400> text;
  char* end = std::to_chars(text.data(), text.data() + text.size(), shown, std::chars_format::fixed).ptr;
  return std::string(text.data(), end);
}

std::optional<ScaleRatio> ToScaleRatio(double scale) {
  double numerator = 1.0;
  double denominator = 1.0;
  if (FAILED(VYXPymScaleAndUnitsToolbox::DecimalToFractionConvertor(scale, numerator, denominator, kMaxDigits))) {
    return std::nullopt;
  }
  return ScaleRatio{FormatScaleNumber(numerator), FormatScaleNumber(denominator)};
}

HRESULT VYXPymScaleAndUnitsToolbox::DecimalToFractionConvertor(double value, double& numerator, double& denominator,
                                                               int digits) {
  VYX_TRACE_SCOPE(trace, "VYXPymScaleAndUnitsToolbox::DecimalToFractionConvertor", "double to convert : %g\n", value);
  if (digits < kMinDigits || digits > kMaxDigits) return E_FAIL;

  const double bound = std::pow(10.0, digits);
  // Zero is caught here too, which keeps Approximate from dividing by it.
  const bool negligible = std::abs(value) < 1.0 / bound;
  const auto [p, q] = negligible ? Fraction{0.0, 1.0} : Approximate(std::abs(value), bound);
  numerator = value > 0.0 ? p : -p;
  denominator = q;
  if (negligible) VYX_TRACE_LINE(trace, "%sFirst rounding ok : keeping %g/1\n", numerator);
  // The outputs are already written when this gives E_FAIL, so the caller must test the result.
  // Both terms must be at least 1 and below the bound: with 2 digits, 99 passes and 100 is
  // refused.
  return p > 0.5 && q > 0.5 && p < bound && q < bound ? S_OK : E_FAIL;
}

HRESULT VYXPymScaleAndUnitsToolbox::ConvertScaleFromStringToDouble(VYXUnicodeString text, VYXUnicodeString& normalised,
                                                                   double& value, int& isRatio) {
  if (text.IsEmpty()) return E_INVALIDARG;

  std::string first;
  std::string second;
  char separator = 0;
  // Characters other than digits and the four separators are skipped, so "1 : 50" reads as 1:50. A
  // second separator fails, as in "1.5:2".
  for (const char c : text.Utf8()) {
    if (c >= '0' && c <= '9') {
      (separator == 0 ? first : second) += c;
    } else if (c == ',' || c == '.' || c == ':' || c == '/') {
      if (separator != 0) return E_FAIL;
      separator = c;
    }
  }

  double a = ReadDigits(first);
  double b = ReadDigits(second);
  if (!std::isfinite(a) || !std::isfinite(b)) return E_FAIL;

  isRatio = separator == ':' || separator == '/';
  if (isRatio) {
    // A missing or zero term counts as 1, so ":5" becomes 1:5 and the division below never meets a
    // zero.
    if (a == 0.0) a = 1.0;
    if (b == 0.0) b = 1.0;
    value = a / b;
    normalised = FormatScaleNumber(a) + ":" + FormatScaleNumber(b);
  } else {
    // The count of digits keeps leading zeros in their place: "1.05" gives 1 + 5 / 100.
    value = a + b / std::pow(10.0, static_cast<double>(second.size()));
    normalised = FormatScaleNumber(value);
  }
  return S_OK;
}
