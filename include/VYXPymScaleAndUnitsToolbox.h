#pragma once

#include <VYXUnicodeString.h>

/// Turns scales into ratios, and reads those that users type.
class VYX_TAVREL_EXPORT VYXPymScaleAndUnitsToolbox {
 public:
  /// Approximates a value by a fraction whose terms have at most `digits` digits. E_FAIL when there is none, with the
  /// best attempt in the outputs; also, leaving them alone, for `digits` outside 2 to 9.
  static HRESULT DecimalToFractionConvertor(double value, double& numerator, double& denominator, int digits);

  /// Reads "1:50", "1/50", "0.02", "0,02" or "50"; all but digits and these separators is ignored, signs included.
  /// `normalised` reads back as the same scale, and `isRatio` becomes 1 or 0. E_INVALIDARG for an empty text; E_FAIL
  /// for more than one separator or a value that is not finite. The outputs are written only on success.
  static HRESULT ConvertScaleFromStringToDouble(VYXUnicodeString text, VYXUnicodeString& normalised, double& value,
                                                int& isRatio);
};
