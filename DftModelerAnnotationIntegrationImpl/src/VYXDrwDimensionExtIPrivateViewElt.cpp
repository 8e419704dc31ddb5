/*
 * Registers DrwDimension and AnnDimension through the one operation AddDimension, whose failure
 * comes back to whoever called AddInDressUp, AddInView or AddInObject.
 */
#include "VYXDrwDressUpComponentAdapter.h"

class VYXDrwDimensionExtIPrivateViewElt final : public VYXDrwDressUpComponentAdapter {
  VYX_CLASS(VYXDrwDimensionExtIPrivateViewElt, VYXDrwDressUpComponentAdapter)
 public:
  HRESULT AddInDressUp(VYXIDrwDressUp* dressUp) override { return Register(dressUp, &VYXIDrwDressUp::AddDimension); }
};

VYX_CODE_EXTENSION(VYXDrwDimensionExtIPrivateViewElt, "DrwDimension", "AnnDimension");
VYX_BIND_BOA(VYXIJovPrivateViewElt, VYXDrwDimensionExtIPrivateViewElt);
