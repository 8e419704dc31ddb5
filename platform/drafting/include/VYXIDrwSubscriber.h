#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwSubscriber);

/// A feature that follows others for as long as it is in a drawing.
class VYXIDrwSubscriber : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwSubscriber)
 public:
  /// Called when the feature enters the drawing, and again when the drawing is opened. Calling it twice is harmless.
  virtual HRESULT Subscribe() = 0;
  /// Called before the feature leaves the drawing, or its container goes.
  virtual HRESULT Unsubscribe() = 0;
};
