#pragma once

#include <VYXIDftSktEltsObserver.h>
#include <VYXISketchApplPlug.h>
#include <VYXJovObservable.h>

/// Base of the data extension that plugs a type of view into the sketcher. A new element that belongs to a family joins
/// the view's, and observers are told of the elements that come and go. The sketcher is always answered S_OK.
class VYX_TAVREL_EXPORT VYXEViewSketchAppPlugAdapter : public VYXESketchApplPlugAdapter {
 public:
  HRESULT UsedCB(unsigned mask) override;
  HRESULT AfterCreation(VYXListValVYXBaseUnknown_var& elements) override;
  HRESULT BeforeDeletion(VYXListValVYXBaseUnknown_var& elements, int byEvaluation) override;

  /// As VYXJovObservable answers.
  HRESULT AddSktEltsObserver(VYXIDftSktEltsObserver* observer) { return observers_.AddListener(observer); }
  HRESULT RemoveSktEltsObserver(VYXIDftSktEltsObserver* observer) { return observers_.RemoveListener(observer); }

 private:
  VYXJovObservable observers_{"VYXEViewSketchAppPlugAdapter"};
};
