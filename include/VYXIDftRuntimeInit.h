#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDftRuntimeInit, "DB2B5E33-61C3-428B-8EDA-F036FB2AC135");

/// Gives a feature what lasts for one session only: after its creation, a paste or the opening of its document.
class VYXIDftRuntimeInit : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftRuntimeInit)
 public:
  virtual void InitRuntime() = 0;
};
