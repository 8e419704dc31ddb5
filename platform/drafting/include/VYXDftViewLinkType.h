#pragma once

/// How a view is placed against its reference view. The first three numbers are stored in drawings.
enum class VYXDftViewLinkType {
  Relative = 0,       ///< It keeps its present distance.
  Perpendicular = 1,  ///< It lies on the perpendicular to the fold line.
  Parallel = 2,       ///< It lies on the fold line.
  Free = 3,           ///< Its position does not follow.
};
