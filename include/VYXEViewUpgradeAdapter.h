#pragma once

#include <VYXSketchExtIUpgrade.h>

/// Base of the extensions that upgrade a view or a detail.
class VYX_TAVREL_EXPORT VYXEViewUpgradeAdapter : public VYXSketchExtIUpgrade {
  VYX_CLASS(VYXEViewUpgradeAdapter, VYXSketchExtIUpgrade)
 public:
  /// The class is only a base: answers null.
  static VYXBaseUnknown* CreateItself() { return nullptr; }

  /// The levels from which an upgrade also covers the view's descendants, and its sketch structure.
  static constexpr int kDescendantsLevel = 10;
  static constexpr int kSketchLevel = 100;

 protected:
  /// Upgrades the sketch structure, then the applicative extension; lets the view update itself, if it answers
  /// VYXIUpgradeDrwUpdate; then upgrades the descendants.
  HRESULT UpgradeViewCommon(int level);
  /// The sketch is in edition afterwards only if it was before.
  void UpgradeSketchStructure(const VYXUpgradeContext* context);
};
