#include <VYXDrwInstanceAdapt.h>

/// Lets relations and 2D geometry show their parameters in the knowledge tree.
class VYXJovParmPublisherExt final : public VYXDrwForPublisher {
  VYX_CLASS(VYXJovParmPublisherExt, VYXDrwForPublisher)
};

VYX_DATA_EXTENSION(VYXJovParmPublisherExt, "DrwRelation", "DrwControlRelation", "2DGeometry");
VYX_BIND_TIE(VYXIParmPublisher, VYXJovParmPublisherExt);
