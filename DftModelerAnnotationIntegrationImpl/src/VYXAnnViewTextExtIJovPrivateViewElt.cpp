/*
 * Puts an AnnViewText into a dress-up through AddViewText, not the AddText of other texts; the
 * inherited AddInView and AddInObject end up here too.
 */
#include "VYXDrwDressUpComponentAdapter.h"

class VYXAnnViewTextExtIJovPrivateViewElt final : public VYXDrwDressUpComponentAdapter {
  VYX_CLASS(VYXAnnViewTextExtIJovPrivateViewElt, VYXDrwDressUpComponentAdapter)
 public:
  HRESULT AddInDressUp(VYXIDrwDressUp* dressUp) override { return Register(dressUp, &VYXIDrwDressUp::AddViewText); }
};

VYX_CODE_EXTENSION(VYXAnnViewTextExtIJovPrivateViewElt, "AnnViewText");
VYX_BIND_BOA(VYXIJovPrivateViewElt, VYXAnnViewTextExtIJovPrivateViewElt);
