/*
 * Registers a DftArrow with a dress-up through AddArrow; when handed a view instead, the base
 * class finds the view's dress-up and calls AddInDressUp.
 */
#include "VYXDrwDressUpComponentAdapter.h"

class VYXDftArrowExtIPrivateViewElt final : public VYXDrwDressUpComponentAdapter {
  VYX_CLASS(VYXDftArrowExtIPrivateViewElt, VYXDrwDressUpComponentAdapter)
 public:
  HRESULT AddInDressUp(VYXIDrwDressUp* dressUp) override { return Register(dressUp, &VYXIDrwDressUp::AddArrow); }
};

VYX_CODE_EXTENSION(VYXDftArrowExtIPrivateViewElt, "DftArrow");
VYX_BIND_BOA(VYXIJovPrivateViewElt, VYXDftArrowExtIPrivateViewElt);
