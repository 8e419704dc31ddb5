#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwUpdateObservable);

class VYXIDrwUpdateObservable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwUpdateObservable)
 public:
  virtual bool IsUpToDate() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIDrwAppUpdateListener);

/// Is told that a drawing, a sheet or a view has come to need an update, or no longer does.
class VYXIDrwAppUpdateListener : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwAppUpdateListener)
 public:
  virtual void OnUpdateStatusChanged(IUnknown* cause, bool upToDate) = 0;
};
