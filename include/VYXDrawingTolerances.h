#pragma once

#include <VYXWyvTolerances.h>

/// The kinds of drafting tolerance are the platform's, number for number.
using DrwToleranceType = WyvToleranceType;

/// The tolerance at the session's scale; 0, after a failed check, for a kind that does not exist.
VYX_TAVREL_EXPORT double GetDrwTolerance(DrwToleranceType kind);

class VYX_TAVREL_EXPORT VYXDrawingTolerances {
 public:
  static double GetSessionScaleFactor();
};
