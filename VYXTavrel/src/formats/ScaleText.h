#pragma once

#include <VYXIHuxParm.h>

/// A number as "%g" writes it, but in full where that would take an exponent, which a scale text cannot hold.
VYXUnicodeString FormatScaleNumber(double number);

struct ScaleRatio {
  VYXUnicodeString numerator;
  VYXUnicodeString denominator;
};

/// Nothing for a value that no acceptable fraction stands for.
std::optional<ScaleRatio> ToScaleRatio(double scale);
