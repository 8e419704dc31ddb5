#pragma once

#include <VYXDictionary.h>
#include <VYXIDftStandard.h>
#include <VYXIStringList.h>

VYX_DECLARE_INTERFACE(VYXIDftStandardManager);

/// The standard of a drafting container. Whatever is handed out is the caller's to release or free.
///
/// An import changes the whole document. It answers E_FAIL when a container refuses the standard, and E_UNEXPECTED for
/// an unknown standard or a container of a part document.
class VYXIDftStandardManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStandardManager)
 public:
  virtual HRESULT ListAvailableStandards(VYXIStringList** names) = 0;
  /// The current name alone. Kept for older callers: it always logs "Illegal call".
  virtual HRESULT ListCurrentStandards(VYXIStringList** names) = 0;
  /// Switches to a standard whose version is not lower than the current one's.
  virtual HRESULT ImportStandard(const wchar_t* name) = 0;
  /// Imports the current standard again from its file.
  virtual HRESULT UpgradeStandard() = 0;
  /// Switches to a standard of any version. The container must be the only one in use in its document.
  virtual HRESULT ImportStandardWithoutCheck(const wchar_t* name, int cleanProject) = 0;
  virtual HRESULT GetCurrentStandardName(wchar_t** name) = 0;
  /// Creates the container's standard feature if it has none.
  virtual HRESULT GetStandard(VYXIDftStandard** standard) = 0;
  /// The same: a container has one standard, whatever the name.
  virtual HRESULT GetStandard(const wchar_t* name, VYXIDftStandard** standard) = 0;
};

template <class C>
struct TIE_VYXIDftStandardManager final : VYXTie<VYXIDftStandardManager, C> {
  HRESULT ListAvailableStandards(VYXIStringList** names) override { return this->Tied().ListAvailableStandards(names); }
  HRESULT ListCurrentStandards(VYXIStringList** names) override { return this->Tied().ListCurrentStandards(names); }
  HRESULT ImportStandard(const wchar_t* name) override { return this->Tied().ImportStandard(name); }
  HRESULT UpgradeStandard() override { return this->Tied().UpgradeStandard(); }
  HRESULT ImportStandardWithoutCheck(const wchar_t* name, int cleanProject) override {
    return this->Tied().ImportStandardWithoutCheck(name, cleanProject);
  }
  HRESULT GetCurrentStandardName(wchar_t** name) override { return this->Tied().GetCurrentStandardName(name); }
  HRESULT GetStandard(VYXIDftStandard** standard) override { return this->Tied().GetStandard(standard); }
  HRESULT GetStandard(const wchar_t* name, VYXIDftStandard** standard) override {
    return this->Tied().GetStandard(name, standard);
  }
};

VYX_DECLARE_INTERFACE(VYXIWyvStandardsManager);

/// The same services for the sibling drafting framework.
class VYXIWyvStandardsManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvStandardsManager)
 public:
  virtual HRESULT ListAvailableStandards(VYXIStringList** names) = 0;
  virtual HRESULT GetStandard(VYXIWyvStandard** standard) = 0;
  virtual HRESULT SwitchStandard(const wchar_t* name) = 0;
  virtual HRESULT UpgradeStandard() = 0;
};

template <class C>
struct TIE_VYXIWyvStandardsManager final : VYXTie<VYXIWyvStandardsManager, C> {
  HRESULT ListAvailableStandards(VYXIStringList** names) override { return this->Tied().ListAvailableStandards(names); }
  HRESULT GetStandard(VYXIWyvStandard** standard) override { return this->Tied().GetStandard(standard); }
  HRESULT SwitchStandard(const wchar_t* name) override { return this->Tied().SwitchStandard(name); }
  HRESULT UpgradeStandard() override { return this->Tied().UpgradeStandard(); }
};
