#pragma once

#include <VYXDictionary.h>
#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIDftStandardMediator);

/// Changes the standard of a document, to that of a file or of another document's container. S_FALSE is a refusal by
/// a container in use; E_UNEXPECTED a failure, an unknown standard included.
class VYXIDftStandardMediator : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStandardMediator)
 public:
  virtual HRESULT CheckStandardCanBeImported(VYXBaseUnknown* sourceContainer) = 0;
  /// E_FAIL for an unknown standard.
  virtual HRESULT CheckStandardCanBeImported(const VYXUnicodeString& name) = 0;
  /// Switches the whole document, to which the container must belong.
  virtual HRESULT InitializeDftStandard(const VYXUnicodeString& name, VYXBaseUnknown* container) = 0;
  virtual HRESULT ImportDftStandard(VYXBaseUnknown* sourceContainer) = 0;
  virtual HRESULT ImportDftStandard(const VYXUnicodeString& name, VYXBaseUnknown* requester) = 0;
  virtual HRESULT UpgradeDftStandard(VYXBaseUnknown* requester) = 0;
  /// Gives a new container the standard of the others; S_FALSE when none is in use.
  virtual HRESULT SmartInitializeDftStandard(VYXBaseUnknown* container) = 0;
};

template <class C>
struct TIE_VYXIDftStandardMediator final : VYXTie<VYXIDftStandardMediator, C> {
  HRESULT CheckStandardCanBeImported(VYXBaseUnknown* sourceContainer) override {
    return this->Tied().CheckStandardCanBeImported(sourceContainer);
  }
  HRESULT CheckStandardCanBeImported(const VYXUnicodeString& name) override {
    return this->Tied().CheckStandardCanBeImported(name);
  }
  HRESULT InitializeDftStandard(const VYXUnicodeString& name, VYXBaseUnknown* container) override {
    return this->Tied().InitializeDftStandard(name, container);
  }
  HRESULT ImportDftStandard(VYXBaseUnknown* sourceContainer) override {
    return this->Tied().ImportDftStandard(sourceContainer);
  }
  HRESULT ImportDftStandard(const VYXUnicodeString& name, VYXBaseUnknown* requester) override {
    return this->Tied().ImportDftStandard(name, requester);
  }
  HRESULT UpgradeDftStandard(VYXBaseUnknown* requester) override { return this->Tied().UpgradeDftStandard(requester); }
  HRESULT SmartInitializeDftStandard(VYXBaseUnknown* container) override {
    return this->Tied().SmartInitializeDftStandard(container);
  }
};
