#pragma once

#include <VYXDictionary.h>
#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIDftStdModifObserver);

/// Is told when the standard of a document changes. Its results are not looked at. An import that cannot store its
/// standard is taken back, and tells nothing after the first notification.
class VYXIDftStdModifObserver : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStdModifObserver)
 public:
  virtual HRESULT BeforeSwitch(VYXBaseUnknown* observable, const VYXUnicodeString& name) = 0;
  virtual HRESULT AfterSwitch(VYXBaseUnknown* observable) = 0;
  virtual HRESULT BeforeUpgrade(VYXBaseUnknown* observable) = 0;
  virtual HRESULT AfterUpgrade(VYXBaseUnknown* observable) = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftStdModifObservable);

/// A document that has drafting standards answers it.
class VYXIDftStdModifObservable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftStdModifObservable)
 public:
  virtual HRESULT AddObserver(VYXBaseUnknown* observer) = 0;
  virtual HRESULT RemoveObserver(VYXBaseUnknown* observer) = 0;
};

template <class C>
struct TIE_VYXIDftStdModifObservable final : VYXTie<VYXIDftStdModifObservable, C> {
  HRESULT AddObserver(VYXBaseUnknown* observer) override { return this->Tied().AddDftObserver(observer); }
  HRESULT RemoveObserver(VYXBaseUnknown* observer) override { return this->Tied().RemoveDftObserver(observer); }
};
