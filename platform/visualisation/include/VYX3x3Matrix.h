/*
 * Holds a placement in the plane as two columns and a translation, given at construction and read
 * through const accessors.
 */
#pragma once

#include <VYXHandle.h>

struct VYXMathVector2Df {
  float x = 0.0F;
  float y = 0.0F;
};

struct VYXMathPoint2Df {
  float x = 0.0F;
  float y = 0.0F;
};

/// The scene graph's placement in the plane, in single precision. The default is the identity.
class VYX3x3Matrix final : public VYXBaseUnknown {
 public:
  VYX3x3Matrix() = default;
  // The columns are stored as given, without normalising them.
  VYX3x3Matrix(const VYXMathVector2Df& first, const VYXMathVector2Df& second, const VYXMathPoint2Df& translation)
      : first_(first), second_(second), translation_(translation) {}

  const VYXMathVector2Df& GetFirstColumn() const { return first_; }
  const VYXMathVector2Df& GetSecondColumn() const { return second_; }
  const VYXMathPoint2Df& GetTranslation() const { return translation_; }

 private:
  // With these defaults a point (x, y) maps to x(1, 0) + y(0, 1) + (0, 0), which is itself.
  VYXMathVector2Df first_{1.0F, 0.0F};
  VYXMathVector2Df second_{0.0F, 1.0F};
  VYXMathPoint2Df translation_;
};
