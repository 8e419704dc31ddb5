#pragma once

#include <VYXIUpgrade.h>

/// The sketcher's upgrade of a sketch: one that is in edition gets the elements of its absolute axis, if it lacks them.
class VYX_EXPORT VYXSketchExtIUpgrade : public VYXIUpgrade {
 public:
  void Upgrade(const VYXUpgradeContext* context) override;
};
