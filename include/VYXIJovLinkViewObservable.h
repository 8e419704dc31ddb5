#pragma once

#include <VYXIJovLinkViewObserver.h>

VYX_DECLARE_INTERFACE(VYXIJovLinkViewObservable, "69F16452-8569-4FF3-B9AE-EE9632DEBC57");

/// A reference view that tells the views linked to it when it changes. The deriving libraries implement it.
class VYXIJovLinkViewObservable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovLinkViewObservable)
 public:
  /// An observer may be added again each time that it is linked anew.
  virtual HRESULT AddLinkViewObserver(VYXIJovLinkViewObserver* observer) = 0;
  virtual HRESULT RemoveLinkViewObserver(VYXBaseUnknown* view) = 0;
};
