#pragma once

#include <VYXDrwStdSheetFormat.h>

/// A sheet style of a standard. Those of the older standards lack the optional pieces.
struct VYXDrwStdSheetStyle {
  enum ProjectionMethod : int { FirstAngle = 0, ThirdAngle = 1 };
  /// What stays in place when a generated view is computed again.
  enum PositionMode : int { FixedCG = 0, FixedAxis = 1 };

  VYXUnicodeString name;
  double globalScale = 1;
  ProjectionMethod projectionMethod = FirstAngle;
  std::optional<PositionMode> positionMode;
  std::optional<VYXSheetOrientation> orientation;
  std::optional<bool> displayFormat;
  std::optional<VYXDrwStdSheetFormat> format;
};

using VYXListValVYXDrwStdSheetStyle = VYXList<VYXDrwStdSheetStyle>;
