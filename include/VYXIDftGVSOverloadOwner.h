#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDftGVSOverloadOwner, "F88675B9-FDFB-44DD-96E2-B4EF9D0F02B5");

/// Keeps a view's overload: the feature with the values that the view sets differently from its view style. The
/// sub-view of a layout's section has none, and answers E_NOTIMPL.
class VYXIDftGVSOverloadOwner : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftGVSOverloadOwner)
 public:
  /// Null when there is none.
  virtual VYXBaseUnknown_var GetGVSOverload() = 0;
  /// A former overload is not deleted. E_UNEXPECTED for an object that is no feature.
  virtual HRESULT SetGVSOverload(VYXBaseUnknown* overload) = 0;
  /// Deletes the overload, if there is one.
  virtual HRESULT RemoveGVSOverload() = 0;
};
