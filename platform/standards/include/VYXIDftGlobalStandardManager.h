#pragma once

#include <VYXIDftStdProvider.h>

VYX_DECLARE_INTERFACE(VYXIDftGlobalStandardManager);

/// Keeps all the drafting containers of a document on one standard. A failure is E_UNEXPECTED.
class VYXIDftGlobalStandardManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftGlobalStandardManager)
 public:
  /// S_FALSE when a container in use refuses the standard.
  virtual HRESULT CheckDftStandardCanBeImported(VYXIDftStdProvider* provider, DFTImportType type) = 0;
  /// Imports it into every container; S_FALSE, and nothing changes, when one refuses.
  virtual HRESULT ImportDftStandard(VYXIDftStdProvider* provider, DFTImportType type) = 0;
  /// Gives a new container the standard of those in use; S_FALSE when there is none, or it is in use itself.
  virtual HRESULT InitializeDftContStandard(VYXBaseUnknown* container) = 0;
  /// Imports a standard of any version into the document's only container in use.
  virtual HRESULT ResetDftContStandard(VYXBaseUnknown* container, VYXIDftStdProvider* provider) = 0;
};

template <class C>
struct TIE_VYXIDftGlobalStandardManager final : VYXTie<VYXIDftGlobalStandardManager, C> {
  HRESULT CheckDftStandardCanBeImported(VYXIDftStdProvider* provider, DFTImportType type) override {
    return this->Tied().CheckDftStandardCanBeImported(provider, type);
  }
  HRESULT ImportDftStandard(VYXIDftStdProvider* provider, DFTImportType type) override {
    return this->Tied().ImportDftStandard(provider, type);
  }
  HRESULT InitializeDftContStandard(VYXBaseUnknown* container) override {
    return this->Tied().InitializeDftContStandard(container);
  }
  HRESULT ResetDftContStandard(VYXBaseUnknown* container, VYXIDftStdProvider* provider) override {
    return this->Tied().ResetDftContStandard(container, provider);
  }
};
