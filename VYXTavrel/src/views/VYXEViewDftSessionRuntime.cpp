#include <VYXIDftRuntimeInit.h>
#include <VYXIDftViewPositioning.h>

#include "views/MakeUps.h"
#include "views/ScaleDisplay.h"

/// Shows the scale of a view that has a make-up as a ratio.
class VYXEViewDftSessionRuntime final : public VYXIDftRuntimeInit {
  VYX_CLASS(VYXEViewDftSessionRuntime, VYXIDftRuntimeInit)
 public:
  void InitRuntime() override {
    if (!MakeUpOf(this)) return;
    const VYXIDftViewPositioning_var positioning(this);
    VYX_REQUIRE_HANDLE(positioning, void());
    AttachScaleFormat(positioning->GetScaleParameter(), this);
  }
};

VYX_CODE_EXTENSION(VYXEViewDftSessionRuntime, "View", "View2DL");
VYX_BIND_BOA(VYXIDftRuntimeInit, VYXEViewDftSessionRuntime);
