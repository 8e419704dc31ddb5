#pragma once

#include <VYXUnicodeString.h>

/// How a sheet lies. Stored in drawings.
enum VYXSheetOrientation : int { VYXSheetPortrait = 0, VYXSheetLandscape = 1 };

/// The orientations that a paper format allows. Stored in drawings.
enum VYXFormatOrientations : int {
  VYXLandscapeByDefault = 0,
  VYXPortraitByDefault = 1,
  VYXPortraitOnly = 2,
  VYXLandscapeOnly = 3,
};

/// A paper format of a standard. Sizes are in millimetres.
struct VYXDrwStdSheetFormat {
  VYXUnicodeString name = {};
  double width = 0;
  double height = 0;
  int orientationsType = VYXLandscapeByDefault;
  bool roll = false;
};
