#pragma once

#include <VYXList.h>

/// A notification that an observable list applies to each of its observers.
class VYX_EXPORT VYXJovInvokeOperation : public VYXBaseUnknown {
  VYX_CLASS(VYXJovInvokeOperation, VYXBaseUnknown)
 public:
  virtual HRESULT Invoke(VYXBaseUnknown* listener) = 0;
};

/// A list of observers. It holds a reference on each.
class VYX_EXPORT VYXJovObservable {
 public:
  explicit VYXJovObservable(const char* name = "") : name_(name) {}

  const char* GetName() const { return name_; }
  /// S_FALSE for a listener that is already registered, E_INVALIDARG for a null one.
  HRESULT AddListener(IUnknown* listener);
  /// S_FALSE for a listener that is not registered, E_INVALIDARG for a null one.
  HRESULT RemoveListener(IUnknown* listener);
  /// Applies the operation, in order, to every listener registered at the start that is not deleted; then answers
  /// E_FAIL if one of them failed.
  HRESULT InvokeClients(VYXJovInvokeOperation& operation) const;
  HRESULT InvokeClients(VYXJovInvokeOperation&& operation) const { return InvokeClients(operation); }

 private:
  const char* name_;
  VYXListValVYXBaseUnknown_var listeners_;
};

/// The sibling drafting framework's names for the same two classes.
using VYXWyvObservable = VYXJovObservable;
using VYXWyvInvokeOperation = VYXJovInvokeOperation;
