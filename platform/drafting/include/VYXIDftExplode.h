#pragma once

// What an element of a detail may answer to take part in the explode of a ditto.

#include <VYXHandle.h>

class VYXMathTransformation2D;

VYX_DECLARE_INTERFACE(VYXIDftEquivMatrixForExplode);

/// An element that moves itself. All are told to begin before any geometry moves, and to end when all have moved.
class VYXIDftEquivMatrixForExplode : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftEquivMatrixForExplode)
 public:
  virtual void BeginMove() = 0;
  virtual void ApplyMatrix(const VYXMathTransformation2D& transformation) = 0;
  virtual void EndMove() = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftSetPropAtExplode);

/// An element that takes the graphic properties of the exploded ditto in its own way.
class VYXIDftSetPropAtExplode : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftSetPropAtExplode)
 public:
  virtual void SetColor(int red, int green, int blue, bool inherited) = 0;
  virtual void SetLineType(int lineType, bool inherited) = 0;
  virtual void SetWidth(int width, bool inherited) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvTemplateGetMain);

/// A template, which stands for its main object when it is instantiated.
class VYXIWyvTemplateGetMain : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvTemplateGetMain)
 public:
  virtual VYXBaseUnknown_var GetMain() = 0;
};
