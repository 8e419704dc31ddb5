#pragma once

// How features that an older release wrote are brought up to date.

#include <VYXDictionary.h>

/// The circumstances of an upgrade.
class VYXUpgradeContext {
 public:
  virtual ~VYXUpgradeContext() = default;

  /// The release, and its service pack, that last saved the document, and that will save it next.
  virtual HRESULT LastSave(int* release, int* servicePack) const = 0;
  virtual HRESULT NextSave(int* release, int* servicePack) const = 0;
  /// A number whose meaning is agreed between whoever asks for the upgrade and whoever makes it.
  virtual HRESULT UpgradeControl(unsigned long* control) const = 0;
};

VYX_DECLARE_INTERFACE(VYXIUpgrade);

/// The upgrade that the host asks of any feature.
class VYXIUpgrade : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIUpgrade)
 public:
  virtual void Upgrade(const VYXUpgradeContext* context) = 0;
};

template <class C>
struct TIE_VYXIUpgrade final : VYXTie<VYXIUpgrade, C> {
  void Upgrade(const VYXUpgradeContext* context) override { this->Tied().Upgrade(context); }
};

VYX_DECLARE_INTERFACE(VYXIWyvUpgrade);

/// The upgrade of a drafting feature. The higher the level, the more it covers.
class VYXIWyvUpgrade : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvUpgrade)
 public:
  virtual HRESULT Upgrade(int level) = 0;
};

template <class C>
struct TIE_VYXIWyvUpgrade final : VYXTie<VYXIWyvUpgrade, C> {
  HRESULT Upgrade(int level) override { return this->Tied().Upgrade(level); }
};
