#pragma once

#include <VYXJovObservable.h>

/// Tells an observer of one change to a format, or to the format of a sheet.
template <class Observer>
class FormatChangeOperation final : public VYXJovInvokeOperation {
 public:
  /// The observer's operation for that change.
  using Change = void (Observer::*)(VYXBaseUnknown*);

  FormatChangeOperation(VYXBaseUnknown& changed, Change change) : changed_(changed), change_(change) {}

  HRESULT Invoke(VYXBaseUnknown* listener) override {
    const VYXHandle<Observer> observer(listener);
    VYX_REQUIRE_HANDLE(observer);
    std::invoke(change_, *observer, &changed_);
    return S_OK;
  }

 private:
  VYXBaseUnknown& changed_;
  Change change_;
};
