#pragma once

#include <VYXError.h>

VYX_DECLARE_INTERFACE(VYXIReporter);

/// Collects the incidents that the user is to hear of. The session answers it.
class VYXIReporter : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIReporter)
 public:
  /// Files a copy of the error and answers it; null for a null error.
  virtual VYXHandle<VYXError> Report(const VYXError* error) = 0;
  /// Oldest first.
  virtual VYXList<VYXHandle<VYXError>> GetReports() const = 0;
};
