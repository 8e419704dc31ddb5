#include <VYXDrawingTolerances.h>

double GetDrwTolerance(DrwToleranceType kind) {
  VYX_REQUIRE_THAT(kind >= DrwToleranceType::Epsilon && kind <= DrwToleranceType::LargestScale, "not in enum", 0.0);
  return GetWyvTolerance(kind);
}

double VYXDrawingTolerances::GetSessionScaleFactor() { return VYXWyvTolerances::GetSessionScaleFactor(); }
