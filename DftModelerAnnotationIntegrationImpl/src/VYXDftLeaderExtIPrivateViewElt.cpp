/*
 * Registers a DrwLeader through AddArrow, the operation that DftArrow uses as well, so a dress-up
 * takes leaders and arrows in the same way.
 */
#include "VYXDrwDressUpComponentAdapter.h"

class VYXDftLeaderExtIPrivateViewElt final : public VYXDrwDressUpComponentAdapter {
  VYX_CLASS(VYXDftLeaderExtIPrivateViewElt, VYXDrwDressUpComponentAdapter)
 public:
  HRESULT AddInDressUp(VYXIDrwDressUp* dressUp) override { return Register(dressUp, &VYXIDrwDressUp::AddArrow); }
};

VYX_CODE_EXTENSION(VYXDftLeaderExtIPrivateViewElt, "DrwLeader");
VYX_BIND_BOA(VYXIJovPrivateViewElt, VYXDftLeaderExtIPrivateViewElt);
