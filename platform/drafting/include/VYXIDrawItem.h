#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrawItem);

/// Answered by a feature whose display needs more than what is stored.
class VYXIDrawItem : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrawItem)
 public:
  /// Called once when its drawing is opened.
  virtual void RestoreDisplay() = 0;
};
