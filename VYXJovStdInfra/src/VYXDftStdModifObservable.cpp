/*
 * Passes the four moments of a standard change, before and after a switch or an upgrade, to two
 * separate lists of observers. Each protected Notify method builds one short-lived operation for
 * this framework's list and names the operation type for the sibling list; the private template
 * then runs both. An operation is called once per listener, turns it into the observer interface
 * and makes a single call on it. The two lists share nothing but the order in which they are told.
 */
#include "VYXDftStdModifObservable.h"

VYX_IMPLEMENTATION(VYXDftStdModifObservable);

namespace {

/// Tells one observer of one step of an import.
class VYXDftStdImportOperation : public VYXJovInvokeOperation {
 public:
  explicit VYXDftStdImportOperation(VYXBaseUnknown* observable) : observable_(observable) {}

  // The observer's own answer is dropped, since Tell returns nothing, so an observer can't stop an
  // import from here. A listener without the observer interface fails the handle check and is not
  // told.
  HRESULT Invoke(VYXBaseUnknown* listener) final {
    const VYXIDftStdModifObserver_var observer(listener);
    VYX_REQUIRE_HANDLE(observer);
    Tell(*observer, observable_);
    return S_OK;
  }

 private:
  virtual void Tell(VYXIDftStdModifObserver& observer, VYXBaseUnknown* observable) = 0;

  // Borrowed, not owned: the operation is a temporary that lives only for the Notify call made by
  // the observable itself.
  VYXBaseUnknown* observable_;
};

class VYXPreDftStdImportOperation final : public VYXDftStdImportOperation {
 public:
  VYXPreDftStdImportOperation(VYXBaseUnknown* observable, VYXUnicodeString name)
      : VYXDftStdImportOperation(observable), name_(std::move(name)) {}

 private:
  void Tell(VYXIDftStdModifObserver& observer, VYXBaseUnknown* observable) override {
    observer.BeforeSwitch(observable, name_);
  }

  VYXUnicodeString name_;
};

/// A step that tells nothing but the observable.
template <HRESULT (VYXIDftStdModifObserver::*step)(VYXBaseUnknown*)>
class PlainOperation final : public VYXDftStdImportOperation {
 public:
  using VYXDftStdImportOperation::VYXDftStdImportOperation;

 private:
  // The method to call is fixed at compile time by the template argument, so
  // VYXPreDftStdUpgradeOperation ends up in BeforeUpgrade.
  void Tell(VYXIDftStdModifObserver& observer, VYXBaseUnknown* observable) override { (observer.*step)(observable); }
};

using VYXPostDftStdImportOperation = PlainOperation<&VYXIDftStdModifObserver::AfterSwitch>;
using VYXPreDftStdUpgradeOperation = PlainOperation<&VYXIDftStdModifObserver::BeforeUpgrade>;
using VYXPostDftStdUpgradeOperation = PlainOperation<&VYXIDftStdModifObserver::AfterUpgrade>;

}  // namespace

HRESULT VYXDftStdModifObservable::AddDftObserver(VYXBaseUnknown* observer) {
  VYX_REQUIRE_HANDLE(observer);
  return dftObservers_.AddListener(observer);
}

HRESULT VYXDftStdModifObservable::RemoveDftObserver(VYXBaseUnknown* observer) {
  VYX_REQUIRE_POINTER(observer);
  return dftObservers_.RemoveListener(observer);
}

HRESULT VYXDftStdModifObservable::AddWyvObserver(VYXBaseUnknown* observer) {
  VYX_REQUIRE_HANDLE(observer);
  // This list holds the implementation object, not the pointer passed in. RemoveWyvObserver makes
  // the same GetImpl step, and the two must stay alike for a removal to find its entry.
  return wyvObservers_.AddListener(observer->GetImpl());
}

HRESULT VYXDftStdModifObservable::RemoveWyvObserver(VYXBaseUnknown* observer) {
  VYX_REQUIRE_POINTER(observer);
  return wyvObservers_.RemoveListener(observer->GetImpl());
}

// The body can stay in this source file because the four callers below are the only
// instantiations; a derived class goes through them.
template <class WyvOperation>
void VYXDftStdModifObservable::Notify(VYXJovInvokeOperation&& operation) {
  dftObservers_.InvokeClients(operation);
  const VYXIWyvStdModifObservable_var sibling(this);
  // The sibling observers receive this object through their own interface, so an object that
  // doesn't answer to that interface tells only the first list.
  if (VYX_CHECK_HANDLE(sibling)) wyvObservers_.InvokeClients(WyvOperation(sibling));
}

// The name reaches only this framework's observers; the sibling operation is built from the
// observable alone.
void VYXDftStdModifObservable::NotifyPreStdImport(const VYXUnicodeString& name) {
  Notify<VYXPreWyvStdImportOperation>(VYXPreDftStdImportOperation(this, name));
}

void VYXDftStdModifObservable::NotifyPostStdImport() {
  Notify<VYXPostWyvStdImportOperation>(VYXPostDftStdImportOperation(this));
}

void VYXDftStdModifObservable::NotifyPreStdUpgrade() {
  Notify<VYXPreWyvStdUpgradeOperation>(VYXPreDftStdUpgradeOperation(this));
}

void VYXDftStdModifObservable::NotifyPostStdUpgrade() {
  Notify<VYXPostWyvStdUpgradeOperation>(VYXPostDftStdUpgradeOperation(this));
}
