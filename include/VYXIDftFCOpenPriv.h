#pragma once

#include <VYXIPLMComponent.h>

VYX_DECLARE_INTERFACE(VYXIDftFCOpenPriv, "1DC30C90-73F9-42AE-8887-79859F94125A");

/// What another library implements on a drawing document to bring its favourite context into the session.
class VYXIDftFCOpenPriv : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftFCOpenPriv)
 public:
  virtual HRESULT OpenDrawing() = 0;
  /// The same, kept by the caller's bag.
  virtual HRESULT LoadDrawing(VYXQemLifeCycleRootsBag& bag) = 0;
};
