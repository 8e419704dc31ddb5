/*
 * Hands the scale parameter of a sheet, looked up by its catalog key, to AttachScaleFormat when
 * the sheet's runtime is initialised.
 */
#include <VYXIDftRuntimeInit.h>
#include <VYXISpecObject.h>
#include <VYXKeySetDraftCatalog.h>

#include "views/ScaleDisplay.h"

/// Shows a sheet's scale as a ratio.
class VYXESheetDftSessionRuntime final : public VYXIDftRuntimeInit {
  VYX_CLASS(VYXESheetDftSessionRuntime, VYXIDftRuntimeInit)
 public:
  void InitRuntime() override {
    const VYXISpecAttrAccess_var sheet(this);
    // A sheet without attribute access gets no format.
    VYX_REQUIRE_HANDLE(sheet, void());
    AttachScaleFormat(sheet->GetSpecObject(VYXKeySetDraftCatalog::GetKeySheetScale()), this);
  }
};

VYX_CODE_EXTENSION(VYXESheetDftSessionRuntime, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIDftRuntimeInit, VYXESheetDftSessionRuntime);
