#include <VYXJovObservable.h>

VYX_IMPLEMENTATION(VYXJovInvokeOperation);

HRESULT VYXJovObservable::AddListener(IUnknown* listener) {
  if (listener == nullptr) return E_INVALIDARG;
  if (listeners_.Contains(listener)) return S_FALSE;
  listeners_.Append(listener);
  return S_OK;
}

HRESULT VYXJovObservable::RemoveListener(IUnknown* listener) {
  if (listener == nullptr) return E_INVALIDARG;
  return listeners_.RemoveValue(listener) ? S_OK : S_FALSE;
}

HRESULT VYXJovObservable::InvokeClients(VYXJovInvokeOperation& operation) const {
  HRESULT result = S_OK;
  const VYXListValVYXBaseUnknown_var snapshot = listeners_;  // A listener may register or leave while it is told.
  for (const VYXBaseUnknown_var& listener : snapshot) {
    if (!listener->IsNull() && FAILED(operation.Invoke(listener))) result = E_FAIL;
  }
  return result;
}
