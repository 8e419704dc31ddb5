#include <VYXDftCheckableObjectAdapter.h>
#include <VYXJovObservable.h>

class VYXDisplayHistoryObservable final : public VYXJovObservable {
 public:
  VYXDisplayHistoryObservable() : VYXJovObservable("DisplayHistoryEvent") {}
};

namespace {

class VYXDisplayHistoryModifiedOperation final : public VYXJovInvokeOperation {
 public:
  explicit VYXDisplayHistoryModifiedOperation(VYXBaseUnknown* sender) : sender_(sender) {}

  HRESULT Invoke(VYXBaseUnknown* object) override {
    const VYXIDftDisplayHistoryListener_var listener(object);
    if (!listener) return E_FAIL;
    listener->OnDisplayHistoryModified(sender_);
    return S_OK;
  }

 private:
  VYXBaseUnknown* sender_;
};

}  // namespace

VYXDftCheckableObjectAdapter::VYXDftCheckableObjectAdapter() = default;

VYXDftCheckableObjectAdapter::~VYXDftCheckableObjectAdapter() = default;

void VYXDftCheckableObjectAdapter::Check() {
  checked_ = 1;
  InvokeDisplayHistoryModified();
}

void VYXDftCheckableObjectAdapter::Uncheck() {
  checked_ = 0;
  InvokeDisplayHistoryModified();
}

HRESULT VYXDftCheckableObjectAdapter::AddDisplayHistoryListener(VYXBaseUnknown* listener) {
  VYX_REQUIRE_POINTER(listener);
  VYX_REQUIRE_HANDLE(VYXIDftDisplayHistoryListener_var(listener));
  if (!observable_) observable_ = std::make_unique<VYXDisplayHistoryObservable>();
  return observable_->AddListener(listener);
}

HRESULT VYXDftCheckableObjectAdapter::RemoveDisplayHistoryListener(VYXBaseUnknown* listener) {
  VYX_REQUIRE_POINTER(listener);
  return observable_ ? observable_->RemoveListener(listener) : S_OK;
}

HRESULT VYXDftCheckableObjectAdapter::ChangeComponentState(ComponentState, ComponentState,
                                                           const VYXSysChangeComponentStateContext*) {
  checked_ = 0;
  return S_OK;
}

void VYXDftCheckableObjectAdapter::InvokeDisplayHistoryModified() {
  if (observable_) VYX_CHECK_OK(observable_->InvokeClients(VYXDisplayHistoryModifiedOperation(GetImpl())));
}
