#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIJovSetVersion, "56A1D2F7-003E-46C0-929D-70B544146262");

/// Records the release by whose rules a view was made.
class VYXIJovSetVersion : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovSetVersion)
 public:
  virtual HRESULT SetVersion(int version) = 0;
};
