#pragma once

#include <VYXExport.h>
#include <VYXResult.h>

/// The undo history of the session, over all its documents.
///
/// A change that is made outside a transaction, to a document that has a part in the history, joins the last
/// transaction and drops those that could be redone: so the history always leads from one real state to another.
class VYX_EXPORT VYXSessionUndo {
 public:
  /// Starts a transaction and drops those that could be redone. E_FAIL while one is open.
  static HRESULT OpenTransaction();
  /// E_FAIL when none is open.
  static HRESULT CloseTransaction();
  /// Takes the open transaction back and forgets it. E_FAIL when none is open.
  static HRESULT AbortTransaction();
  /// The identifier of the open transaction, or else of the one that Undo would take back, or else 0.
  static unsigned GetCurrentTransactionId();

  /// S_FALSE when there is nothing to undo or redo; E_FAIL while a transaction is open.
  static HRESULT Undo();
  static HRESULT Redo();

  /// Makes one transaction of the last `count`, two or more, under the identifier of the first of them.
  static HRESULT ConcatenateTransactions(int count);
  /// Forgets the `count` oldest transactions; their changes stay.
  static HRESULT DeleteTransactions(int count);
  /// Forgets the whole history. An open transaction stays open, with nothing in it.
  static void Reset();
};

/// A transaction for as long as it lives. It is aborted when an exception ends the scope, and closed otherwise.
class VYX_EXPORT VYXUndoTransaction {
 public:
  VYXUndoTransaction();
  VYXUndoTransaction(const VYXUndoTransaction&) = delete;
  VYXUndoTransaction& operator=(const VYXUndoTransaction&) = delete;
  ~VYXUndoTransaction();

 private:
  int exceptions_;
  bool opened_;
};

/// Whether the session undo is recording a transaction, or replaying one.
VYX_EXPORT bool VYXSessionUndoRunning();

class IUnknown;
/// Tells the session undo's observers of a container that was created while it was not running.
VYX_EXPORT void VYXQemPerformAfterContainerCreation(IUnknown* container);
