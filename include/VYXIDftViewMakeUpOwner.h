#pragma once

#include <VYXIDftViewMakeUp.h>

VYX_DECLARE_INTERFACE(VYXIDftViewMakeUpOwner, "985FF33E-9B83-4883-B9C9-3C71FBEE832E");

/// Answered by the views of the deriving libraries.
class VYXIDftViewMakeUpOwner : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftViewMakeUpOwner)
 public:
  /// Null for a view that has none.
  virtual VYXIDftViewMakeUp_var GetViewMakeUp() = 0;
};
