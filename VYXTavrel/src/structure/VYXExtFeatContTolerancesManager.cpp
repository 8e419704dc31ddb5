#include <VYXGeoFactory.h>
#include <VYXITriContRelatives.h>
#include <VYXWyvTolerances.h>

/// The tolerances of a container are those of its geometry.
class VYXExtFeatContTolerancesManager final : public VYXWyvTolerancesManagerBaseAdapter {
  VYX_CLASS(VYXExtFeatContTolerancesManager, VYXWyvTolerancesManagerBaseAdapter)
 public:
  double GetModelToleranceFactor() override;
};

VYX_DATA_EXTENSION(VYXExtFeatContTolerancesManager, "VYXDrwCont", "VYX2DLCont", "VYXDrwMirrorCont", "VYXPrtCont");
VYX_BIND_BOA(VYXIWyvTolerancesManager, VYXExtFeatContTolerancesManager);

double VYXExtFeatContTolerancesManager::GetModelToleranceFactor() {
  const VYXITriContAccess_var trilogy(this);
  const VYXIWTNContainer_var geometry(trilogy ? trilogy->GetContainers().geometry : nullptr);
  VYX_REQUIRE_HANDLE(geometry, 1.0);
  const VYXTolerance tolerance = geometry->GetToleranceObject();
  if (tolerance.errorMark > 0) VYXToleranceError(tolerance);
  return tolerance.factor;
}
