#pragma once

#include <VYXIDftStdModifObserver.h>
#include <VYXIWyvStdModifObserver.h>

/// Tells the observers of a document's standard, those of this framework first, then those of the sibling one.
class VYXDftStdModifObservable : public VYXBaseUnknown {
  VYX_CLASS(VYXDftStdModifObservable, VYXBaseUnknown)
 public:
  HRESULT AddDftObserver(VYXBaseUnknown* observer);
  HRESULT RemoveDftObserver(VYXBaseUnknown* observer);
  HRESULT AddWyvObserver(VYXBaseUnknown* observer);
  HRESULT RemoveWyvObserver(VYXBaseUnknown* observer);

 protected:
  void NotifyPreStdImport(const VYXUnicodeString& name);
  void NotifyPostStdImport();
  void NotifyPreStdUpgrade();
  void NotifyPostStdUpgrade();

 private:
  template <class WyvOperation>
  void Notify(VYXJovInvokeOperation&& operation);

  VYXJovObservable dftObservers_{"DI_STDMODIFS"};
  VYXWyvObservable wyvObservers_{"WYV_STDMODIFS"};
};
