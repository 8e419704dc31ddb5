#include "VYXJovUndoRedoObserver.h"

#include <VYXJovUndoRedoObserverDebug.h>

VYX_IMPLEMENTATION(VYXJovUndoRedoObserver);

namespace {

VYXTrace trace("JOV_UNDOOBS", "traces for the UndoRedo Observers jov infra");

using Debug = VYXJovUndoRedoObserverDebug;
constexpr const char* kUpdate = "VYXJovUndoRedoObserver::ObserverUpdate";
constexpr const char* kEventLine = "Impl = %#x , Ev_ID = %s\n";
constexpr const char* kTransactionLine = "Impl = %#x , TransID = %d, Ev_ID = %s\n";

}  // namespace

VYXJovUndoRedoObserver::VYXJovUndoRedoObserver(VYXJovUndoRedoManager* manager, VYXUnicodeString name,
                                               QemObserverType type)
    : manager_(manager), name_(std::move(name)), type_(type) {
  VYX_CHECK_MSG(manager, "Internal error");
}

HRESULT VYXJovUndoRedoObserver::PlugObserver() {
  VYX_TRACE_SCOPE(trace, "VYXJovUndoRedoObserver::PlugObserver", "Impl = %#x\n", this);
  unsigned id = 0;
  VYX_REQUIRE_OK(VYXQemUndoRedoObserverServices::ObserverSubscription(this, type_, id));
  VYX_TRACE_LINE(trace, "%sRegistered during transaction %d\n", id);
  return S_OK;
}

HRESULT VYXJovUndoRedoObserver::UnplugObserver() {
  VYX_TRACE_SCOPE(trace, "VYXJovUndoRedoObserver::UnplugObserver", "Impl = %#x\n", this);
  if (manager_ != nullptr) {
    VYX_CHECK_THAT(SUCCEEDED(VYXQemUndoRedoObserverServices::ObserverCancelSubscription(this, type_)),
                   "ObserverCancelSubscription should not fail");
    manager_ = nullptr;
  } else {
    VYX_TRACE_LINE(trace, "%sObserver is already unplugged...");
    VYX_TRACE_LINE(trace, unplugged_ ? "%s by a previous call to UnplugObserver\n"
                                     : "%s by sessionundo via an EndOfSubscription\n");
  }
  unplugged_ = true;
  return S_OK;
}

HRESULT VYXJovUndoRedoObserver::ObserverUpdate(Event event, unsigned id, VYXBaseUnknown* container) {
  VYX_TRACE_SCOPE(trace, kUpdate, "Impl = %#x , TransID = %d, Ev_ID = %s Container = %#x\n", this, id,
                  Debug::EventIDToChar(event), container);
  VYX_REQUIRE_POINTER(manager_);
  return S_OK;
}

HRESULT VYXJovUndoRedoObserver::ObserverUpdate(Event event, unsigned id, const QemUndoRedoContext& context) {
  VYX_TRACE_SCOPE(trace, kUpdate, kTransactionLine, this, id, Debug::EventIDToChar(event));
  VYX_REQUIRE_POINTER(manager_);
  VYX_REQUIRE(event == Event::OpenTransaction || event == Event::CloseTransaction);
  const VYXHandle<VYXJovUndoRedoManager> manager(manager_);  // A hook may unregister it.
  if (event == Event::OpenTransaction) {
    VYX_REQUIRE_OK(manager->OpenTransaction(id));
    VYX_REQUIRE_OK(manager->OnOpenTransaction(id, context));
  } else {
    VYX_REQUIRE_OK(manager->OnCloseTransaction(id, context));
    VYX_REQUIRE_OK(manager->CloseTransaction(id));
  }
  return S_OK;
}

HRESULT VYXJovUndoRedoObserver::ObserverUpdate(Event event, const Ids& ids, const QemUndoRedoContext& context) {
  VYX_TRACE_SCOPE(trace, kUpdate, kEventLine, this, Debug::EventIDToChar(event));
  VYX_REQUIRE_POINTER(manager_);
  VYX_CHECK_MSG(ids.Count() > 0, "Internal error");
  VYX_TRACE_LINE(trace, "%sTransactions involved: %s\n", Debug::TransIDVectorToChar(ids));

  if (event == Event::BeforeUndo || event == Event::BeforeRedo) {
    VYX_CHECK_MSG(SUCCEEDED(manager_->BeforeUndoRedo(event, ids, context)), "beforeundoredo failed");
  } else if (event == Event::AfterUndo || event == Event::AfterRedo) {
    VYX_CHECK_MSG(SUCCEEDED(manager_->AfterUndoRedo(event, ids, context)), "afterundoredo failed");
  } else {
    VYX_CHECK_THAT(event == Event::UndoTransaction || event == Event::RedoTransaction, "Internal error");
  }
  return S_OK;
}

HRESULT VYXJovUndoRedoObserver::ObserverUpdate(Event event, unsigned targetId, const Ids& ids) {
  VYX_TRACE_SCOPE(trace, kUpdate, kTransactionLine, this, targetId, Debug::EventIDToChar(event));
  VYX_REQUIRE_POINTER(manager_);
  VYX_REQUIRE(event == Event::ConcatenateTransaction);
  VYX_CHECK_MSG(ids.Count() > 0, "Internal error");
  VYX_TRACE_LINE(trace, "%sTransactions to concatenate: %s\n", Debug::TransIDVectorToChar(ids));
  return manager_->ConcatenateTransactions(targetId, ids);
}

HRESULT VYXJovUndoRedoObserver::ObserverUpdate(Event event, const Ids& ids) {
  VYX_TRACE_SCOPE(trace, kUpdate, kEventLine, this, Debug::EventIDToChar(event));
  VYX_REQUIRE(event == Event::DeleteTransaction);
  if (unplugged_) {
    VYX_CHECK_MSG(manager_ == nullptr, "Internal error");
    VYX_TRACE_LINE(trace, "%sObserver logically unplugged, ignoring delete request\n");
    return S_OK;
  }
  VYX_REQUIRE_POINTER(manager_);
  VYX_CHECK_MSG(ids.Count() > 0, "Internal error");
  VYX_TRACE_LINE(trace, "%sTransactions to delete: %s\n", Debug::TransIDVectorToChar(ids));
  return manager_->DeleteTransactions(ids);
}

HRESULT VYXJovUndoRedoObserver::ObserverUpdate(Event event, unsigned id) {
  VYX_TRACE_SCOPE(trace, kUpdate, kTransactionLine, this, id, Debug::EventIDToChar(event));
  if (event == Event::EndOfSubscription) {
    VYX_CHECK_MSG(unplugged_ == (manager_ == nullptr), "Internal error");
    manager_ = nullptr;
  } else if (event == Event::UndoRedoError) {
    VYX_REQUIRE_POINTER(manager_);
    manager_->Empty();
  } else {
    VYX_CHECK_THAT(event == Event::UndoRedoReset, "Internal error");
  }
  return S_OK;
}
