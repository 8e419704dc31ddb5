/*
 * Registers texts, tables, weldings, balloons and the other late types listed below through
 * AddText. AnnViewText is not in the list, since it goes through AddViewText in an extension of
 * its own.
 */
#include "VYXDrwDressUpComponentAdapter.h"

class VYXDftTextExtIPrivateViewElt final : public VYXDrwDressUpComponentAdapter {
  VYX_CLASS(VYXDftTextExtIPrivateViewElt, VYXDrwDressUpComponentAdapter)
 public:
  HRESULT AddInDressUp(VYXIDrwDressUp* dressUp) override { return Register(dressUp, &VYXIDrwDressUp::AddText); }
};

VYX_CODE_EXTENSION(VYXDftTextExtIPrivateViewElt, "DrwAnnBroken", "DrwText", "AnnCalloutText", "AnnCallout", "DftGDT",
                   "DftRough", "DrwTable", "DrwWelding", "DftBalloon", "DftCoordDimension", "DftDatumFeature",
                   "DftDatumTarget", "DrwAnnSymbol", "AnnIndicatorEdge");
VYX_BIND_BOA(VYXIJovPrivateViewElt, VYXDftTextExtIPrivateViewElt);
