#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDftInheritedViewLock);

/// What a view refuses to take from its sheet.
class VYXIDftInheritedViewLock : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftInheritedViewLock)
 public:
  virtual bool IsScaleLocked() const = 0;
};
