#pragma once

#include <VYXJovUndoRedoManager.h>

/// What the user has selected. It is no part of the model, yet undo and redo bring it back with the model: the worked
/// example of an applicative undo.
class VYX_APPLICATION_EXPORT VYXSelection final : public VYXJovUndoRedoManager {
 public:
  /// Follows the running session's undo for as long as it lives.
  VYXSelection();
  ~VYXSelection() override;

  const VYXListValVYXBaseUnknown_var& Get() const { return selected_; }
  /// A selection that is made in a transaction is undone with it.
  void Select(VYXListValVYXBaseUnknown_var objects);

 private:
  VYXJovTransactionLog* CreateTransactionLog(unsigned id) override;
  HRESULT BeforeUndoRedo(VYXQemUndoRedoEventID event, const TransactionIds& ids,
                         const QemUndoRedoContext& context) override;
  HRESULT AfterUndoRedo(VYXQemUndoRedoEventID event, const TransactionIds& ids,
                        const QemUndoRedoContext& context) override;

  VYXListValVYXBaseUnknown_var selected_;
};
