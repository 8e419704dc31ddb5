/*
 * Upgrades a view in a fixed order: sketch structure, applicative extension, update follow-up and
 * then descendants. The level decides how far this goes, as the sketch needs at least kSketchLevel
 * and the descendants at least kDescendantsLevel. Descendants receive the same level.
 */
#include <VYXEViewUpgradeAdapter.h>
#include <VYXIDescendants.h>
#include <VYXIDftView.h>
#include <VYXISketch.h>
#include <VYXIUpgradeDrwUpdate.h>
#include <VYXViewUpgradeContext.h>

VYX_IMPLEMENTATION(VYXEViewUpgradeAdapter);

namespace {

// Does nothing when the sketch is already in the wanted state, so it can be called again at any
// step.
HRESULT SetInEdition(VYXISketch& sketch, bool inEdition) {
  if (sketch.IsInEdition() == inEdition) return S_OK;
  return inEdition ? sketch.OpenEdition() : sketch.CloseEdition(true);
}

}  // namespace

HRESULT VYXEViewUpgradeAdapter::UpgradeViewCommon(int level) {
  const VYXViewUpgradeContext context;
  if (level >= kSketchLevel) UpgradeSketchStructure(&context);

  const VYXIDftView_var view(this);
  VYX_REQUIRE_HANDLE(view);
  // A failed query means that the view has no such extension and is skipped, while a success must
  // come with a pointer.
  if (VYXIUpgrade_var applicative; SUCCEEDED(view->GetApplicativeExtension(IID_VYXIUpgrade, applicative.Out()))) {
    VYX_REQUIRE_POINTER(applicative);
    applicative->Upgrade(&context);
  }
  if (const VYXIUpgradeDrwUpdate_var update(view); update) update->UpdateAfterUpgrade();
  if (level < kDescendantsLevel) return S_OK;

  const VYXIDescendants_var descendants(view);
  VYX_REQUIRE_HANDLE(descendants);
  VYXListValVYXISpecObject_var upgradable;
  descendants->GetAllChildren(IID_VYXIWyvUpgrade, upgradable);
  for (const VYXIWyvUpgrade_var descendant : upgradable) {
    if (VYX_CHECK_POINTER(descendant)) descendant->Upgrade(level);
  }
  return S_OK;
}

void VYXEViewUpgradeAdapter::UpgradeSketchStructure(const VYXUpgradeContext* context) {
  const VYXISketch_var sketch(this);
  VYX_REQUIRE_HANDLE(sketch, void());
  const bool wasInEdition = sketch->IsInEdition();
  // Set up before the edition is opened, so that each later return also puts the sketch back. One
  // that was closed is closed again, and one that was open stays open.
  const VYXScopeExit restore([&] { VYX_CHECK_OK(SetInEdition(*sketch, wasInEdition)); });

  VYX_REQUIRE_OK(SetInEdition(*sketch, true), void());
  VYXSketchExtIUpgrade::Upgrade(context);
  // The sketcher may have closed the edition.
  VYX_REQUIRE_OK(SetInEdition(*sketch, true), void());
  VYX_REQUIRE_OK(sketch->Evaluate(), void());
  VYX_CHECK_OK(sketch->SaveEdition());
}
