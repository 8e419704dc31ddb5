#pragma once

struct VYXJovViewBoxDefs {
  enum class VYXViewBoxDim { FrontRear = 0, RightLeft = 1, TopBottom = 2 };

  /// What the origin of a views box is.
  enum class VYXViewBoxAxisMode {
    Centre = 0,
    Corner = 1,  ///< The lower left one of the face that the primary view sees; likewise for each projection plane.
  };
};
