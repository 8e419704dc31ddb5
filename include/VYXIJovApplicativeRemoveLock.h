#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIJovApplicativeRemoveLock, "259EF097-1ECD-4785-8460-E085BF299AF7");

/// Tells applications not to remove a feature. A section sub-view is locked when it is created and when its deletion
/// is undone; the lock is not saved.
class VYXIJovApplicativeRemoveLock : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovApplicativeRemoveLock)
 public:
  /// Never while the document is being closed.
  virtual bool IsRemoveLocked() = 0;
  virtual HRESULT SetRemoveLock(bool locked) = 0;
};
