#pragma once

#include <IDMCurve2D.h>
#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXI2DWFGeometry);

/// Marks the points and curves of a sketch. Their late types derive from "2DGeometry".
class VYXI2DWFGeometry : public VYXBaseUnknown {
  VYX_INTERFACE(VYXI2DWFGeometry)
};

VYX_DECLARE_INTERFACE(VYXI2DPoint);

class VYXI2DPoint : public VYXBaseUnknown {
  VYX_INTERFACE(VYXI2DPoint)
 public:
  virtual VYXMathPoint2D GetPosition() const = 0;
};

VYX_DECLARE_INTERFACE(VYXI2DLine);

/// A segment.
class VYXI2DLine : public IDMCurve2D {
  VYX_DERIVED_INTERFACE(VYXI2DLine, IDMCurve2D)
 public:
  virtual VYXMathPoint2D GetStart() const = 0;
  virtual VYXMathPoint2D GetEnd() const = 0;
};

VYX_DECLARE_INTERFACE(VYXI2DCircle);

class VYXI2DCircle : public IDMCurve2D {
  VYX_DERIVED_INTERFACE(VYXI2DCircle, IDMCurve2D)
 public:
  virtual VYXMathPoint2D GetCenter() const = 0;
  virtual double GetRadius() const = 0;
};

VYX_DECLARE_INTERFACE(VYXI2DAxis);

/// The origin of a sketch, and a line of unit length along each of its directions.
class VYXI2DAxis : public VYXBaseUnknown {
  VYX_INTERFACE(VYXI2DAxis)
 public:
  virtual VYXISpecObject_var GetOrigin() const = 0;
  virtual VYXISpecObject_var GetHDirection() const = 0;
  virtual VYXISpecObject_var GetVDirection() const = 0;
};

/// The numbers are stored in drawings.
enum class VYX2DConstraintType { Coincidence = 0, Parallelism = 1, Perpendicularity = 2, Tangency = 3 };

VYX_DECLARE_INTERFACE(VYXI2DConstraint);

/// A relation between two elements of a sketch. The sketcher records it; it moves nothing to satisfy it.
class VYXI2DConstraint : public VYXBaseUnknown {
  VYX_INTERFACE(VYXI2DConstraint)
 public:
  virtual VYX2DConstraintType GetConstraintType() const = 0;
  /// Fewer than two once one of them is deleted.
  virtual VYXListValVYXISpecObject_var GetConstrainedElements() const = 0;
};
