#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwContInfraUIAppUndo, "F88D4ED9-0B3B-447E-AE99-4BF23EFD4A77");

/// What the interactive layer implements on a drafting container to keep a view active across an undo or redo.
class VYXIDrwContInfraUIAppUndo : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwContInfraUIAppUndo)
 public:
  /// Before each undo or redo: first null, then the current view unless the replay is going to destroy it.
  virtual void RememberCurrentView(IUnknown* view) = 0;
};
