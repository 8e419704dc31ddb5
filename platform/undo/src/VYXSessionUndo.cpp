/*
 * Forwards the public undo interface to the one Journal and ties transactions and roll-back scopes
 * to the lifetime of objects. The constructors open a transaction or note where a scope begins,
 * and the destructors settle the outcome. Observer subscriptions and the events about containers
 * take the same path.
 */
#include <VYXRollbackScope.h>
#include <VYXSessionUndo.h>

#include <exception>

#include "undo/src/Journal.h"

using platform::Container;
using platform::Journal;

VYX_IMPLEMENTATION(VYXQemUndoRedoObserver);

HRESULT VYXSessionUndo::OpenTransaction() { return Journal::Get().Open(); }
HRESULT VYXSessionUndo::CloseTransaction() { return Journal::Get().Close(); }
HRESULT VYXSessionUndo::AbortTransaction() { return Journal::Get().Abort(); }
unsigned VYXSessionUndo::GetCurrentTransactionId() { return Journal::Get().CurrentId(); }
HRESULT VYXSessionUndo::Undo() { return Journal::Get().Undo(); }
HRESULT VYXSessionUndo::Redo() { return Journal::Get().Redo(); }
HRESULT VYXSessionUndo::ConcatenateTransactions(int count) { return Journal::Get().Concatenate(count); }
HRESULT VYXSessionUndo::DeleteTransactions(int count) { return Journal::Get().DeleteOldest(count); }
void VYXSessionUndo::Reset() { Journal::Get().Reset(); }

bool VYXSessionUndoRunning() { return Journal::Get().IsRunning(); }

// The count of exceptions in flight is kept because the object may be built during unwinding: if
// it is 1 here and still 1 at the end, the transaction closes normally. Only a higher count aborts
// it.
VYXUndoTransaction::VYXUndoTransaction()
    : exceptions_(std::uncaught_exceptions()), opened_(SUCCEEDED(Journal::Get().Open())) {}

VYXUndoTransaction::~VYXUndoTransaction() {
  if (!opened_) return;  // It was part of an outer transaction.
  std::uncaught_exceptions() > exceptions_ ? Journal::Get().Abort() : Journal::Get().Close();
}

VYXRollbackScope::VYXRollbackScope() : start_(Journal::Get().BeginRollbackScope()) {}

// Commit only sets a flag that is read here. Changes committed in an inner scope are still taken
// back if the scope around it is not committed.
VYXRollbackScope::~VYXRollbackScope() { Journal::Get().EndRollbackScope(start_, committed_); }

HRESULT VYXQemUndoRedoObserverServices::ObserverSubscription(VYXQemUndoRedoObserver* observer, QemObserverType type,
                                                             unsigned& transactionId) {
  // Written before the subscription is tried, so the caller gets the identifier even when that
  // fails.
  transactionId = Journal::Get().CurrentId();
  return Journal::Get().Subscribe(observer, type);
}

HRESULT VYXQemUndoRedoObserverServices::ObserverCancelSubscription(VYXQemUndoRedoObserver* observer,
                                                                   QemObserverType type) {
  return Journal::Get().Unsubscribe(observer, type);
}

namespace {

HRESULT NotifyOfInitStep(VYXQemUndoRedoEventID event, IUnknown* object) {
  Container* container = Container::From(object);
  if (container == nullptr) return E_INVALIDARG;
  // Refused unless a change to the container's document would be recorded now, which also rules
  // out a container without a document and a call made during the toggling of a replay.
  if (!Journal::Get().Records(container->GetDocument())) return E_ACCESSDENIED;
  Journal::Get().NotifyOfContainer(event, container);
  return S_OK;
}

}  // namespace

HRESULT VYXQemSessionRecorder::StartModelerInitStep(IUnknown* container) {
  return NotifyOfInitStep(VYXQemUndoRedoEventID::ContainerInitializing, container);
}

HRESULT VYXQemSessionRecorder::EndModelerInitStep(IUnknown* container) {
  return NotifyOfInitStep(VYXQemUndoRedoEventID::ContainerInitialized, container);
}

void VYXQemPerformAfterContainerCreation(IUnknown* container) {
  // Unlike the two steps above, this does not ask whether changes are recorded.
  Journal::Get().NotifyOfContainer(VYXQemUndoRedoEventID::ContainerWithoutUndo, Container::From(container));
}
