#pragma once

#include <VYXHandle.h>

#include <initializer_list>
#include <vector>

enum class VYXQemUndoRedoEventID {
  OpenTransaction = 1,
  CloseTransaction,
  BeforeUndo,
  AfterUndo,
  BeforeRedo,
  AfterRedo,
  UndoTransaction,
  RedoTransaction,
  ConcatenateTransaction,
  DeleteTransaction,
  ContainerInitializing,
  ContainerInitialized,
  ContainerWithoutUndo,
  ContainerRemoving,
  ContainerRemoved,
  UndoRedoReset,
  EndOfSubscription,
  UndoRedoError,  ///< A replay failed, and the history is lost.
};

/// Observers are told in this order.
enum class QemObserverType { Modeler = 1, Applicative = 2, Interactive = 3 };

/// The circumstances of an event.
struct QemUndoRedoContext {
  bool aborting = false;  ///< The transaction is taken back for good.
};

/// The identifiers of transactions, oldest first.
class VYXQemSessionUndoTransactionIdVector {
 public:
  VYXQemSessionUndoTransactionIdVector(std::initializer_list<unsigned> ids = {}) : ids_(ids) {}

  unsigned Count() const { return static_cast<unsigned>(ids_.size()); }
  /// The index counts from 0.
  unsigned GetElem(unsigned index) const { return ids_.at(index); }
  void Append(unsigned id) { ids_.push_back(id); }

  auto begin() const { return ids_.begin(); }
  auto end() const { return ids_.end(); }

 private:
  std::vector<unsigned> ids_;
};

/// Base of what follows the session undo. There is one operation for each shape of event; each does nothing here.
class VYX_EXPORT VYXQemUndoRedoObserver : public VYXBaseUnknown {
  VYX_CLASS(VYXQemUndoRedoObserver, VYXBaseUnknown)
 public:
  using Event = VYXQemUndoRedoEventID;
  using Ids = VYXQemSessionUndoTransactionIdVector;

  /// The events of a container.
  virtual HRESULT ObserverUpdate(Event, unsigned /*id*/, VYXBaseUnknown* /*container*/) { return S_OK; }
  /// A transaction was opened, or is about to be closed.
  virtual HRESULT ObserverUpdate(Event, unsigned /*id*/, const QemUndoRedoContext&) { return S_OK; }
  /// Before, at and after an undo or a redo.
  virtual HRESULT ObserverUpdate(Event, const Ids&, const QemUndoRedoContext&) { return S_OK; }
  /// Transactions were concatenated into the target; their deletion follows.
  virtual HRESULT ObserverUpdate(Event, unsigned /*targetId*/, const Ids&) { return S_OK; }
  /// Transactions were deleted.
  virtual HRESULT ObserverUpdate(Event, const Ids&) { return S_OK; }
  /// Reset, end of subscription and error.
  virtual HRESULT ObserverUpdate(Event, unsigned /*id*/) { return S_OK; }
};

class VYX_EXPORT VYXQemUndoRedoObserverServices {
 public:
  /// The session holds the observer until it cancels or the session ends. Gives the current transaction's identifier.
  /// E_FAIL without a session, or for an observer that is subscribed.
  static HRESULT ObserverSubscription(VYXQemUndoRedoObserver* observer, QemObserverType type, unsigned& transactionId);
  /// E_FAIL for an observer that is not subscribed under that type.
  static HRESULT ObserverCancelSubscription(VYXQemUndoRedoObserver* observer, QemObserverType type);
};

/// Brackets the initialisation of a container while the session undo runs.
class VYX_EXPORT VYXQemSessionRecorder {
 public:
  /// E_ACCESSDENIED for a container whose changes are not recorded: it needs no step.
  static HRESULT StartModelerInitStep(IUnknown* container);
  static HRESULT EndModelerInitStep(IUnknown* container);
};
