/*
 * Records how each transaction changes the selection, so that undo and redo can restore it. Select
 * writes the old and new selection into the log of the open transaction, and AfterUndoRedo reads
 * them back once the model has been dealt with.
 */
#include <VYXSelection.h>

namespace {

/// The selection before and after one transaction, if that changed it.
class SelectionLog final : public VYXJovTransactionLog {
 public:
  using VYXJovTransactionLog::VYXJovTransactionLog;

  static SelectionLog& Of(VYXJovTransactionLog* log) { return static_cast<SelectionLog&>(*log); }

  bool IsSignificant() const override { return before.has_value(); }
  // Takes over both ends of the later log, whereas Merge keeps its own start: A to B merged with B
  // to C becomes A to C.
  HRESULT ReplaceBy(VYXJovTransactionLog* later) override {
    before = Of(later).before;
    return Merge(later);
  }
  HRESULT Merge(VYXJovTransactionLog* later) override {
    after = Of(later).after;
    return S_OK;
  }

  std::optional<VYXListValVYXBaseUnknown_var> before;
  VYXListValVYXBaseUnknown_var after;
};

}  // namespace

VYXSelection::VYXSelection() : VYXJovUndoRedoManager(QemObserverType::Interactive, "VYXSelection") { Register(); }

VYXSelection::~VYXSelection() { Unregister(); }

void VYXSelection::Select(VYXListValVYXBaseUnknown_var objects) {
  if (VYXJovTransactionLog* current = GetCurrentTransaction(); current != nullptr && !current->IsClosed()) {
    SelectionLog& log = SelectionLog::Of(current);
    // Just the first selection in a transaction sets the start. Selecting B and then C from A logs
    // A to C, so one undo returns to A.
    if (!log.before) log.before = selected_;
    log.after = objects;
  }
  selected_ = std::move(objects);
}

VYXJovTransactionLog* VYXSelection::CreateTransactionLog(unsigned id) { return new SelectionLog(id); }

HRESULT VYXSelection::BeforeUndoRedo(VYXQemUndoRedoEventID, const TransactionIds&, const QemUndoRedoContext&) {
  return S_OK;
}

HRESULT VYXSelection::AfterUndoRedo(VYXQemUndoRedoEventID event, const TransactionIds& ids, const QemUndoRedoContext&) {
  VYXJovTransactionLog* first = nullptr;
  VYXJovTransactionLog* last = nullptr;
  VYX_PROPAGATE(FindSignificantTransactions(ids, &first, &last));
  // None of these transactions changed the selection, so it stays as it is.
  if (first == nullptr) return S_OK;
  // Undo goes back to where the first transaction began, redo to where the last one ended. The
  // dereference relies on IsSignificant, which holds just when "before" is set.
  selected_ =
      event == VYXQemUndoRedoEventID::AfterUndo ? *SelectionLog::Of(first).before : SelectionLog::Of(last).after;
  return S_OK;
}
