/*
 * Registers centre lines, axis lines and threads alike through AddAxisLine, so the call itself
 * does not tell a dress-up which of the three it received.
 */
#include "VYXDrwDressUpComponentAdapter.h"

class VYXDftCenterAxisLineExtIPrivateViewElt final : public VYXDrwDressUpComponentAdapter {
  VYX_CLASS(VYXDftCenterAxisLineExtIPrivateViewElt, VYXDrwDressUpComponentAdapter)
 public:
  HRESULT AddInDressUp(VYXIDrwDressUp* dressUp) override { return Register(dressUp, &VYXIDrwDressUp::AddAxisLine); }
};

VYX_CODE_EXTENSION(VYXDftCenterAxisLineExtIPrivateViewElt, "DrwCenterLine", "DrwAxisLine", "DrwThread");
VYX_BIND_BOA(VYXIJovPrivateViewElt, VYXDftCenterAxisLineExtIPrivateViewElt);
