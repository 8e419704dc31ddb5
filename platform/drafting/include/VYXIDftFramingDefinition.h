#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDftFramingDefinition);

/// The frame that limits what a view shows.
class VYXIDftFramingDefinition : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftFramingDefinition)
 public:
  /// Whether the view can be clipped, and whether it is.
  virtual HRESULT GetClipping(bool& available, bool& activated) const = 0;
  /// E_FAIL for a view that cannot be clipped.
  virtual HRESULT ActivateClippingFrame(bool activated) = 0;
};
