#pragma once

#include <VYXHandle.h>

/// Tells whether two objects lie together: S_OK when they do, S_FALSE when they do not. The location of a feature is
/// its container, and a container is its own.
class VYX_TAVREL_EXPORT VYXJovDocumentServices {
 public:
  /// E_FAIL when either has no document.
  static HRESULT IsSameDocument(VYXBaseUnknown* a, VYXBaseUnknown* b);
  /// The same location, or two that stand for the same instance container. E_INVALIDARG when either has none.
  static HRESULT IsSameDrwLogicalLocation(IUnknown* a, IUnknown* b);
  /// E_INVALIDARG when either has no location.
  static HRESULT IsSameLocation(IUnknown* a, IUnknown* b);
};
