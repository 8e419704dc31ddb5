#pragma once

#include <VYXISketch.h>

class VYXMathTransformation2D;

VYX_DECLARE_INTERFACE(VYXITransfo2D);

/// Moves elements of a sketch.
class VYXITransfo2D : public VYXBaseUnknown {
  VYX_INTERFACE(VYXITransfo2D)
 public:
  /// Objects that have no position in a sketch are passed over.
  virtual void SetOperands(const VYXMathTransformation2D& transformation, VYXListValVYXBaseUnknown_var elements) = 0;
  /// E_FAIL, with nothing moved, when the transformation flattens the plane, or would turn a circle into an ellipse.
  virtual HRESULT Run() = 0;
};

/// Creates the sketcher's operators.
class VYX_EXPORT VYXSktFactory {
 public:
  static const VYXSktFactory& GetInstance();

  /// Null without a sketch.
  VYXITransfo2D_var CreateTransfo2D(const VYXISketch_var& sketch) const;
};
