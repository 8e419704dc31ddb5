/*
 * Gives the dittos under a drawing visualization priority 1, provided that an environment variable
 * asks for it. The drawing's own priority doubles as the mark that the work is done, so a later
 * run stops early with S_FALSE.
 */
#include <VYXEDrawingWyvUpgradeAdapter.h>
#include <VYXI2DDitto.h>
#include <VYXIDescendants.h>
#include <VYXIJovDittoVisuParamProvider.h>
#include <VYXSystem.h>

HRESULT VYXEDrawingWyvUpgradeAdapter::Upgrade(int) {
  // Read once per process, so setting the variable later has no effect. Only its presence counts,
  // not its value.
  static const bool dittosFirst = VYXGetEnv("ADVANCED_DITTO_VISU_PRIORITY") != nullptr;
  if (!dittosFirst) return S_OK;

  const VYXIJovDittoVisuParamProvider_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing);
  int priority = 0;
  VYX_REQUIRE_OK(drawing->GetVisuPriority(priority));
  if (priority == 1) return S_FALSE;

  const VYXIDescendants_var descendants(this);
  VYX_REQUIRE_HANDLE(descendants);
  VYXListValVYXISpecObject_var dittos;
  descendants->GetAllChildren(IID_VYXI2DDitto, dittos);
  for (const VYXIJovDittoVisuParamProvider_var ditto : dittos) {
    VYX_REQUIRE_HANDLE(ditto);
    VYX_REQUIRE_OK(ditto->SetVisuPriority(1));
  }
  // Last, so that an upgrade that failed can be tried again.
  VYX_REQUIRE_OK(drawing->SetVisuPriority(1));
  return S_OK;
}

class VYXEDrawingWyvUpgrade final : public VYXEDrawingWyvUpgradeAdapter {
  VYX_CLASS(VYXEDrawingWyvUpgrade, VYXEDrawingWyvUpgradeAdapter)
};

VYX_CODE_EXTENSION(VYXEDrawingWyvUpgrade, "DrwDrawing");
VYX_BIND_BOA(VYXIWyvUpgrade, VYXEDrawingWyvUpgrade);
