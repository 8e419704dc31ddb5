/*
 * Looks a tolerance up by kind and scales the lengths among them, for a given factor or for the
 * process-wide session factor.
 */
#include <VYXWyvTolerances.h>

namespace {

double sessionScaleFactor = 1.0;

/// By kind.
constexpr double kTolerances[] = {1e-9, 1e-3, 1e-1, 1e-3, 1e6, 1e-6, 1e-6, 1e6};

}  // namespace

double VYXWyvTolerances::GetSessionScaleFactor() { return sessionScaleFactor; }

void VYXWyvTolerances::SetSessionScaleFactor(double factor) { sessionScaleFactor = factor; }

double VYXWyvTolerances::GetTolerance(WyvToleranceType kind) const {
  const auto index = static_cast<std::size_t>(kind);
  // A negative kind becomes a huge unsigned index, so this one comparison rejects both ends.
  if (index >= std::size(kTolerances)) return 0.0;
  // At factor 100, Coincidence grows from 1e-3 to 0.1, while Angle stays 1e-6.
  return kTolerances[index] * (kind <= WyvToleranceType::Infinite ? scaleFactor_ : 1.0);
}

double GetWyvTolerance(WyvToleranceType kind) { return VYXWyvTolerances(sessionScaleFactor).GetTolerance(kind); }
