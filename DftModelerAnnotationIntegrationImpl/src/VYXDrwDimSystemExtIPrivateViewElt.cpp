/*
 * Registers a DrwDimSystem through AddDimensionSystem, apart from single dimensions, which go
 * through AddDimension; the base class supplies the way from a view to its dress-up.
 */
#include "VYXDrwDressUpComponentAdapter.h"

class VYXDrwDimSystemExtIPrivateViewElt final : public VYXDrwDressUpComponentAdapter {
  VYX_CLASS(VYXDrwDimSystemExtIPrivateViewElt, VYXDrwDressUpComponentAdapter)
 public:
  HRESULT AddInDressUp(VYXIDrwDressUp* dressUp) override {
    return Register(dressUp, &VYXIDrwDressUp::AddDimensionSystem);
  }
};

VYX_CODE_EXTENSION(VYXDrwDimSystemExtIPrivateViewElt, "DrwDimSystem");
VYX_BIND_BOA(VYXIJovPrivateViewElt, VYXDrwDimSystemExtIPrivateViewElt);
