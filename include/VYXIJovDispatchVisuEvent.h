#pragma once

#include <VYXModify.h>

VYX_DECLARE_INTERFACE(VYXIJovDispatchVisuEvent, "E8254B54-0DBE-4A30-B5A8-0A615061A800");

/// Every view answers it.
class VYXIJovDispatchVisuEvent : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovDispatchVisuEvent)
 public:
  /// Tells the visualisation that an object which the view's make-up places has moved.
  virtual HRESULT DispatchVisuEvent(VYXBaseUnknown_var object, VYXModifyPositionMatrix::MPModificationKind kind) = 0;
};
