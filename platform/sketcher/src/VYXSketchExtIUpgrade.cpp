/*
 * Upgrading a sketch that is in edition requests its absolute axis and ignores the result.
 */
#include <VYXISketch.h>
#include <VYXSketchExtIUpgrade.h>

void VYXSketchExtIUpgrade::Upgrade(const VYXUpgradeContext*) {
  if (const VYXISketch_var sketch(this); sketch && sketch->IsInEdition()) sketch->GetAbsoluteAxis();
}
