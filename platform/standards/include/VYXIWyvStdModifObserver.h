#pragma once

// How the sibling drafting framework follows the standard of a document.

#include <VYXCheck.h>
#include <VYXDictionary.h>
#include <VYXJovObservable.h>

VYX_DECLARE_INTERFACE(VYXIWyvStdModifObservable);

class VYXIWyvStdModifObservable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvStdModifObservable)
 public:
  virtual HRESULT AddObserver(VYXBaseUnknown* observer) = 0;
  virtual HRESULT RemoveObserver(VYXBaseUnknown* observer) = 0;
};

template <class C>
struct TIE_VYXIWyvStdModifObservable final : VYXTie<VYXIWyvStdModifObservable, C> {
  HRESULT AddObserver(VYXBaseUnknown* observer) override { return this->Tied().AddWyvObserver(observer); }
  HRESULT RemoveObserver(VYXBaseUnknown* observer) override { return this->Tied().RemoveWyvObserver(observer); }
};

VYX_DECLARE_INTERFACE(VYXIWyvStdModifObserver);

class VYXIWyvStdModifObserver : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvStdModifObserver)
 public:
  enum class Event { BeforeSwitch, AfterSwitch, BeforeUpgrade, AfterUpgrade };

  virtual void OnStandardEvent(VYXIWyvStdModifObservable* observable, Event event) = 0;
};

/// Tells one observer of the event.
template <VYXIWyvStdModifObserver::Event event>
class VYXWyvStdOperation final : public VYXWyvInvokeOperation {
 public:
  explicit VYXWyvStdOperation(VYXIWyvStdModifObservable* observable) : observable_(observable) {}

  HRESULT Invoke(VYXBaseUnknown* listener) override {
    const VYXIWyvStdModifObserver_var observer(listener);
    VYX_REQUIRE_HANDLE(observer);
    observer->OnStandardEvent(observable_, event);
    return S_OK;
  }

 private:
  VYXIWyvStdModifObservable* observable_;
};

using VYXPreWyvStdImportOperation = VYXWyvStdOperation<VYXIWyvStdModifObserver::Event::BeforeSwitch>;
using VYXPostWyvStdImportOperation = VYXWyvStdOperation<VYXIWyvStdModifObserver::Event::AfterSwitch>;
using VYXPreWyvStdUpgradeOperation = VYXWyvStdOperation<VYXIWyvStdModifObserver::Event::BeforeUpgrade>;
using VYXPostWyvStdUpgradeOperation = VYXWyvStdOperation<VYXIWyvStdModifObserver::Event::AfterUpgrade>;

VYX_DECLARE_INTERFACE(VYXIWyvStdModifNotifListeners);

/// Lets a library that changes the standard by its own means tell the document's observers, of both frameworks.
class VYXIWyvStdModifNotifListeners : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvStdModifNotifListeners)
 public:
  virtual HRESULT SendPreSwitch() = 0;
  virtual HRESULT SendPostSwitch() = 0;
  virtual HRESULT SendPreUpgrade() = 0;
  virtual HRESULT SendPostUpgrade() = 0;
};

template <class C>
struct TIE_VYXIWyvStdModifNotifListeners final : VYXTie<VYXIWyvStdModifNotifListeners, C> {
  HRESULT SendPreSwitch() override { return this->Tied().SendPreSwitch(); }
  HRESULT SendPostSwitch() override { return this->Tied().SendPostSwitch(); }
  HRESULT SendPreUpgrade() override { return this->Tied().SendPreUpgrade(); }
  HRESULT SendPostUpgrade() override { return this->Tied().SendPostUpgrade(); }
};
