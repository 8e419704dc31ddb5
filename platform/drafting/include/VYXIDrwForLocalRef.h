#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwForLocalRef);

/// An element of a detail whose copy in a local reference needs more than its values.
class VYXIDrwForLocalRef : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwForLocalRef)
 public:
  /// Completes `copy`, which stands for this element in `copiedDetail`. A copy for which this fails is deleted.
  virtual HRESULT Synchronize(VYXBaseUnknown* copiedDetail, VYXBaseUnknown* copy) = 0;
};

VYX_DECLARE_INTERFACE(VYXIDrwAnnotation);

/// Marks an element that may rest on the others, and is therefore synchronised after them.
class VYXIDrwAnnotation : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwAnnotation)
};

VYX_DECLARE_INTERFACE(VYXIDrwLinksEvent);

/// A detail that was copied from another document.
class VYXIDrwLinksEvent : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwLinksEvent)
 public:
  /// Called when the original has brought its instances up to date, which leaves a copy as it is.
  virtual void OnLinkOutdated() = 0;
};
