#pragma once

#include <VYXIDftStandard.h>

VYX_DECLARE_INTERFACE(VYXIDftElementWithStandard);

/// An element that a drafting standard governs.
class VYXIDftElementWithStandard : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftElementWithStandard)
 public:
  /// Hands out the standard of the element's drafting container, with a reference for the caller.
  virtual HRESULT GetElementStandard(VYXIDftStandard** standard) = 0;
};
