#pragma once

struct VYXDrwViewEnum {
  /// Where a neighbouring view lies. The views on the four diagonal sides are isometric.
  enum class VYXDrwViewSide {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    TopLeft = 4,
    TopRight = 5,
    BottomLeft = 6,
    BottomRight = 7,
  };
};
