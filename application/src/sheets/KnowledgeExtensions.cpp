// Drawings and sheets have a version, and users may give them parameters of their own.

#include <VYXJovParmPublisherAdapter.h>
#include <VYXJovVersionAdapter.h>

namespace application {

class FeatureVersion final : public VYXJovVersionAdapter {
  VYX_CLASS(FeatureVersion, VYXJovVersionAdapter)
};

VYX_CODE_EXTENSION(FeatureVersion, "DrwDrawing", "Layout2DL", "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIDftVersion, FeatureVersion);

class ParmPublisher final : public VYXJovParmPublisherAdapter {
  VYX_CLASS(ParmPublisher, VYXJovParmPublisherAdapter)
};

VYX_CODE_EXTENSION(ParmPublisher, "DrwDrawing", "Layout2DL", "Sheet", "Sheet2DL");
VYX_BIND_TIE(VYXIParmPublisher, ParmPublisher);

}  // namespace application
