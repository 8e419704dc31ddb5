#pragma once

#include <VYXIUpgrade.h>

/// Base of the extension that upgrades a drawing.
class VYX_TAVREL_EXPORT VYXEDrawingWyvUpgradeAdapter : public VYXIWyvUpgrade {
 public:
  /// At any level: when ADVANCED_DITTO_VISU_PRIORITY is set, gives the drawing and its dittos the visualisation
  /// priority 1. S_FALSE, and the dittos are left alone, when the drawing has it already.
  HRESULT Upgrade(int level) override;
};
