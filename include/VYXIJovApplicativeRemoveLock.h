#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIJovApplicativeRemoveLock, "259EF097-1ECD-4785-8460-E085BF299AF7");

/// Tells applications not to remove a feature. A section sub-view is locked when it is created and when its deletion
/// is undone; the lock is not saved.
class VYXIJovApplicativeRemoveLock : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovApplicativeRemoveLock)
 public:
  /// Non-zero for locked: the value as it was set. Always 0 while the document is being closed.
  virtual unsigned char IsRemoveLocked() = 0;
  virtual HRESULT SetRemoveLock(unsigned char locked) = 0;
};
