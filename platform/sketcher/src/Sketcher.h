#pragma once

#include <VYXISketch.h>

namespace platform::sketcher {

inline constexpr const char* kSubSketchType = "DftSubSketch";
inline constexpr const char* kGeometryType = "2DGeometry";
inline constexpr const char* kPointType = "2DPoint";
inline constexpr const char* kLineType = "2DLine";
inline constexpr const char* kCircleType = "2DCircle";
inline constexpr const char* kAxisType = "2DAxis";
inline constexpr const char* kConstraintType = "ConstraintDYS";

/// The attributes of the sketcher's features.
struct Keys {
  static const Keys& Get();

  using enum VYXAttrKind;

  // A sketch. Its plane is the three coordinates of its origin, then those of each direction.
  VYXAttrKey elements = VYXISpecAttrKey::Intern(VYXISketch::kElements, List, Component);
  VYXAttrKey modifiableElements = VYXISpecAttrKey::Intern(VYXISketch::kModifiableElements, List, Component);
  VYXAttrKey oleSites = VYXISpecAttrKey::Intern(VYXISketch::kOleSites, List, Component);
  VYXAttrKey axis = VYXISpecAttrKey::Intern("AbsoluteAxis", Component);
  VYXAttrKey plane = VYXISpecAttrKey::Intern("SketchPlane", List, Double);
  /// The six coefficients of a ditto. Having them is what tells it from a detail.
  VYXAttrKey placement = VYXISpecAttrKey::Intern("Placement", List, Double);

  /// The x and y of a point, of both ends of a line, or of the centre of a circle.
  VYXAttrKey points = VYXISpecAttrKey::Intern("Points", List, Double);
  VYXAttrKey radius = VYXISpecAttrKey::Intern("Radius", Double);

  VYXAttrKey origin = VYXISpecAttrKey::Intern("Origin", Component);
  VYXAttrKey hDirection = VYXISpecAttrKey::Intern("HDirection", Component);
  VYXAttrKey vDirection = VYXISpecAttrKey::Intern("VDirection", Component);

  VYXAttrKey constraintType = VYXISpecAttrKey::Intern("ConstraintType", Integer);
  VYXAttrKey constrained = VYXISpecAttrKey::Intern("ConstrainedElements", List, Link);
};

}  // namespace platform::sketcher
