#pragma once

#include <VYXIDftCheckableObject.h>

#include <memory>

class VYXDisplayHistoryObservable;

/// Base of the data extension that gives an object a check mark. Bind VYXIDftDisplayHistoryObservable to it through a
/// TIE: listeners are told each time that the mark is set or cleared, whether or not that changes it.
class VYX_TAVREL_EXPORT VYXDftCheckableObjectAdapter : public VYXIDftCheckableObject {
 public:
  VYXDftCheckableObjectAdapter();
  ~VYXDftCheckableObjectAdapter() override;

  void Check() override;
  void Uncheck() override;
  unsigned char IsChecked() const override { return checked_; }

  HRESULT AddDisplayHistoryListener(VYXBaseUnknown* listener);
  HRESULT RemoveDisplayHistoryListener(VYXBaseUnknown* listener);

  /// Clears the mark and tells nobody.
  HRESULT ChangeComponentState(ComponentState from, ComponentState to,
                               const VYXSysChangeComponentStateContext* context) override;

 private:
  void InvokeDisplayHistoryModified();

  unsigned char checked_ = 0;
  std::unique_ptr<VYXDisplayHistoryObservable> observable_;  ///< From the first listener on.
};
