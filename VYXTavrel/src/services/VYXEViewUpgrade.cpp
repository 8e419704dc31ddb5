// The two upgrades of a view or a detail.

#include <VYXEViewUpgradeAdapter.h>

class VYXEViewWyvUpgrade final : public VYXEViewUpgradeAdapter {
  VYX_CLASS(VYXEViewWyvUpgrade, VYXEViewUpgradeAdapter)
 public:
  using VYXEViewUpgradeAdapter::Upgrade;
  HRESULT Upgrade(int level) { return UpgradeViewCommon(level); }
};

VYX_DATA_EXTENSION(VYXEViewWyvUpgrade, "View", "DrwDetail");
VYX_BIND_TIE(VYXIWyvUpgrade, VYXEViewWyvUpgrade);

/// Answers the host's request with the fullest drafting upgrade.
class VYXEViewUpgrade final : public VYXIUpgrade {
  VYX_CLASS(VYXEViewUpgrade, VYXIUpgrade)
 public:
  void Upgrade(const VYXUpgradeContext*) override {
    constexpr int kFullLevel = 1000;
    const VYXIWyvUpgrade_var upgrade(this);
    if (VYX_CHECK_HANDLE(upgrade)) upgrade->Upgrade(kFullLevel);
  }
};

VYX_DATA_EXTENSION(VYXEViewUpgrade, "View", "DrwDetail");
VYX_BIND_TIE(VYXIUpgrade, VYXEViewUpgrade);
