// Drawings and sheets have a version, and users may give them parameters of their own.

#include <VYXJovParmPublisherAdapter.h>
#include <VYXJovVersionAdapter.h>

class AppVersion final : public VYXJovVersionAdapter {
  VYX_CLASS(AppVersion, VYXJovVersionAdapter)
};

VYX_CODE_EXTENSION(AppVersion, "DrwDrawing", "Layout2DL", "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIDftVersion, AppVersion);

class AppParmPublisher final : public VYXJovParmPublisherAdapter {
  VYX_CLASS(AppParmPublisher, VYXJovParmPublisherAdapter)
};

VYX_CODE_EXTENSION(AppParmPublisher, "DrwDrawing", "Layout2DL", "Sheet", "Sheet2DL");
VYX_BIND_TIE(VYXIParmPublisher, AppParmPublisher);
