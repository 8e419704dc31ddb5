#include <VYXIContainer.h>
#include <VYXIDftElementWithStandard.h>
#include <VYXIDftStandardManager.h>
#include <VYXIDrwAccessContainer.h>

class VYXEDftElementWithStandard final : public VYXIDftElementWithStandard {
  VYX_CLASS(VYXEDftElementWithStandard, VYXIDftElementWithStandard)
 public:
  HRESULT GetElementStandard(VYXIDftStandard** standard) override;
};

VYX_CODE_EXTENSION(VYXEDftElementWithStandard, "DrwAreaFill", "DrwAxisLine", "DrwDetail", "DrwCenterLine",
                   "ConstraintDYS", "SketchElement", "Sheet", "View", "VYXDrwCont", "VYX2DLCont", "DrwDrawing",
                   "DrwProjectionCallout", "DrwSectionCallout", "DrwDetailCallout", "Sheet2DL", "View2DL", "Layout2DL",
                   "BOM", "Section2DL");
VYX_BIND_BOA(VYXIDftElementWithStandard, VYXEDftElementWithStandard);

HRESULT VYXEDftElementWithStandard::GetElementStandard(VYXIDftStandard** standard) {
  if (standard == nullptr) return E_INVALIDARG;
  *standard = nullptr;
  const VYXIContainer_var container = VYXGetContainerOf(this);
  VYX_REQUIRE_HANDLE(container);

  VYXIDftStandardManager_var manager(container);
  if (!manager) {
    const VYXIDrwAccessContainer_var access(container);
    VYX_REQUIRE_HANDLE(access);
    VYX_REQUIRE_OK(access->GetInstanceContainer(IID_VYXIDftStandardManager, manager.Out()));
    VYX_REQUIRE_HANDLE(manager);
  }
  VYX_REQUIRE_OK(manager->GetStandard(standard));
  VYX_REQUIRE_POINTER(*standard);
  return S_OK;
}
