#pragma once

#include <VYXHandle.h>

/// The first five are lengths, in millimetres, and grow with the scale of the model.
enum class WyvToleranceType {
  Epsilon = 0,      ///< Below it a computed length is noise.
  Coincidence = 1,  ///< Two points that are nearer are one.
  Pick = 2,
  Length = 3,  ///< The shortest length that a drawing tells from zero.
  Infinite = 4,
  Angle = 5,
  SmallestScale = 6,  ///< Of a sheet or a view.
  LargestScale = 7,
};

/// The drafting tolerances of a model whose lengths are that many times the usual ones.
class VYX_EXPORT VYXWyvTolerances {
 public:
  explicit VYXWyvTolerances(double scaleFactor) : scaleFactor_(scaleFactor) {}

  /// It is 1 until the host sets another.
  static double GetSessionScaleFactor();
  static void SetSessionScaleFactor(double factor);

  /// 0 for a kind that does not exist.
  double GetTolerance(WyvToleranceType kind) const;

 private:
  double scaleFactor_;
};

/// The tolerance at the session's scale factor.
VYX_EXPORT double GetWyvTolerance(WyvToleranceType kind);

VYX_DECLARE_INTERFACE(VYXIWyvTolerancesManager);

/// The tolerances of a drafting container or of a view.
class VYXIWyvTolerancesManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvTolerancesManager)
 public:
  virtual double GetTolerance(WyvToleranceType kind) = 0;
  virtual double GetScale() = 0;
  virtual double GetModelToleranceFactor() = 0;
};

/// Derives the scale and the tolerances from the model's factor.
class VYXWyvTolerancesManagerBaseAdapter : public VYXIWyvTolerancesManager {
 public:
  double GetTolerance(WyvToleranceType kind) override { return VYXWyvTolerances(GetScale()).GetTolerance(kind); }
  double GetScale() override { return GetModelToleranceFactor(); }
};
