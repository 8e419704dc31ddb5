#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDftVersion);

/// The version of the rules that a feature follows. It only ever rises.
class VYXIDftVersion : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftVersion)
 public:
  /// 0, with S_FALSE, for a feature that was never given one.
  virtual HRESULT GetVersion(int& version) = 0;
  /// E_FAIL for a version below the present one.
  virtual HRESULT SetVersion(int version) = 0;
};
