#pragma once

#include <VYXJovTransactionLog.h>
#include <VYXQemUndoRedoObserver.h>
#include <VYXUnicodeString.h>

#include <unordered_map>

class VYXJovUndoRedoObserver;

/// Base of an applicative undo: it keeps one log for each transaction of the session, merges and drops the logs as the
/// session does its transactions, and hands the moments around an undo or redo to the deriving class.
///
/// Call Register once, and Unregister before the manager is released.
class VYX_TAVREL_EXPORT VYXJovUndoRedoManager : public VYXBaseUnknown {
 public:
  using TransactionIds = VYXQemSessionUndoTransactionIdVector;

  VYXJovUndoRedoManager(const VYXJovUndoRedoManager&) = delete;
  VYXJovUndoRedoManager& operator=(const VYXJovUndoRedoManager&) = delete;

  HRESULT Register();
  /// Drops every log. It is final: the manager cannot register again.
  HRESULT Unregister();

 protected:
  explicit VYXJovUndoRedoManager(QemObserverType type = QemObserverType::Applicative,
                                 VYXUnicodeString name = "VYXJovUndoRedoManager");
  ~VYXJovUndoRedoManager() override;

  /// A new log, whose reference the manager takes over.
  virtual VYXJovTransactionLog* CreateTransactionLog(unsigned id) = 0;
  /// After a transaction was opened, and before it is closed. Neither does anything here.
  virtual HRESULT OnOpenTransaction(unsigned id, const QemUndoRedoContext& context);
  virtual HRESULT OnCloseTransaction(unsigned id, const QemUndoRedoContext& context);
  /// A failure of either is logged; it does not stop the session's undo or redo.
  virtual HRESULT BeforeUndoRedo(VYXQemUndoRedoEventID event, const TransactionIds& ids,
                                 const QemUndoRedoContext& context) = 0;
  virtual HRESULT AfterUndoRedo(VYXQemUndoRedoEventID event, const TransactionIds& ids,
                                const QemUndoRedoContext& context) = 0;

  // None of these adds a reference.

  /// Null when the manager has no log of that transaction.
  VYXJovTransactionLog* FindTransaction(unsigned id) const;
  /// The log of the transaction that was opened last, also once it is closed; or null.
  VYXJovTransactionLog* GetCurrentTransaction() const;
  /// The first and the last significant log of those transactions; S_FALSE, with both null, when there is none.
  HRESULT FindSignificantTransactions(const TransactionIds& ids, VYXJovTransactionLog** first,
                                      VYXJovTransactionLog** last) const;

 private:
  friend class VYXJovUndoRedoObserver;

  HRESULT OpenTransaction(unsigned id);
  HRESULT CloseTransaction(unsigned id);
  HRESULT ConcatenateTransactions(unsigned targetId, const TransactionIds& ids);
  HRESULT DeleteTransactions(const TransactionIds& ids);
  void Empty();

  VYXJovTransactionLog* current_ = nullptr;
  std::unordered_map<unsigned, VYXHandle<VYXJovTransactionLog>> logs_;
  VYXHandle<VYXJovUndoRedoObserver> observer_;
  QemObserverType observerType_;
  bool unregistered_ = false;
  VYXUnicodeString name_;
};
