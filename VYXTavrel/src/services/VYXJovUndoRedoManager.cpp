#include <VYXJovUndoRedoManager.h>
#include <VYXJovUndoRedoObserverDebug.h>

#include "VYXJovUndoRedoObserver.h"

VYXTrace undoManagerTrace("JOV_UNDOMAN", "traces for the UndoRedo Observers jov infra");

namespace {

const VYXTrace& trace = undoManagerTrace;

using Log = VYXHandle<VYXJovTransactionLog>;

}  // namespace

VYXJovUndoRedoManager::VYXJovUndoRedoManager(QemObserverType type, VYXUnicodeString name)
    : observerType_(type), name_(std::move(name)) {}

VYXJovUndoRedoManager::~VYXJovUndoRedoManager() {
  if (!VYX_CHECK_THAT(!observer_, "Client error")) VYX_CHECK_MSG(SUCCEEDED(Unregister()), "Cleanup failed");
}

HRESULT VYXJovUndoRedoManager::Register() {
  VYX_TRACE_SCOPE(trace, "VYXJovUndoRedoManager::Register", "Impl = %#x\n", this);
  VYX_REQUIRE(!unregistered_ && !observer_);
  observer_ = VYXMake<VYXJovUndoRedoObserver>(this, name_, observerType_);
  VYX_TRACE_LINE(trace, "%sNew observer: %#x\n", observer_);
  VYX_REQUIRE_OK(observer_->PlugObserver());
  return S_OK;
}

HRESULT VYXJovUndoRedoManager::Unregister() {
  VYX_TRACE_SCOPE(trace, "VYXJovUndoRedoManager::UnRegister", "Impl = %#x\n", this);
  VYX_REQUIRE(!unregistered_);
  VYX_REQUIRE_POINTER(observer_);
  VYX_CHECK_MSG(SUCCEEDED(observer_->UnplugObserver()), "Unable to remove the observer");
  observer_ = nullptr;
  Empty();
  unregistered_ = true;
  return S_OK;
}

HRESULT VYXJovUndoRedoManager::OnOpenTransaction(unsigned, const QemUndoRedoContext&) { return S_OK; }

HRESULT VYXJovUndoRedoManager::OnCloseTransaction(unsigned, const QemUndoRedoContext&) { return S_OK; }

HRESULT VYXJovUndoRedoManager::OpenTransaction(unsigned id) {
  VYX_TRACE_SCOPE(trace, "VYXJovUndoRedoManager::OpenTransaction", "Impl = %#x , TRANSID = %d\n", this, id);
  VYX_REQUIRE_POINTER(observer_);
  VYX_REQUIRE(current_ == nullptr || current_->IsClosed());
  const Log log = Log::Adopt(CreateTransactionLog(id));
  VYX_REQUIRE_POINTER(log);
  VYX_REQUIRE(logs_.emplace(log->GetID(), log).second);
  current_ = log;
  return S_OK;
}

HRESULT VYXJovUndoRedoManager::CloseTransaction(unsigned id) {
  VYX_TRACE_SCOPE(trace, "VYXJovUndoRedoManager::CloseTransaction", "Impl = %#x , TRANSID = %d\n", this, id);
  VYX_REQUIRE_POINTER(observer_);
  VYXJovTransactionLog* log = FindTransaction(id);
  if (log == nullptr) {
    VYX_TRACE_LINE(trace, "%sTransaction not found. Ignoring.\n");
    return S_OK;
  }
  VYX_REQUIRE(log == current_);
  VYX_CHECK_MSG(!log->IsClosed(), "Internal error");
  log->Close();
  return S_OK;
}

HRESULT VYXJovUndoRedoManager::ConcatenateTransactions(unsigned targetId, const TransactionIds& ids) {
  VYX_TRACE_SCOPE(trace, "VYXJovUndoRedoManager::ConcatenateTransactions", "Impl = %#x, TRANSID = %d\n", this,
                  targetId);
  VYX_REQUIRE_POINTER(observer_);
  VYX_TRACE_LINE(trace, "%sTransactions to concatenate: %s\n", VYXJovUndoRedoObserverDebug::TransIDVectorToChar(ids));
  Log target = FindTransaction(targetId);
  VYX_REQUIRE_THAT(current_ == nullptr || target != current_, "Concatenate *to* the current transaction", E_FAIL);
  VYX_REQUIRE(ids.Count() > 0);

  for (const unsigned id : ids) {
    VYXJovTransactionLog* log = FindTransaction(id);
    if (log == nullptr || !log->IsSignificant()) {
      VYX_TRACE_LINE(
          trace,
          log == nullptr ? "%sTransaction %d not found. Ignoring.\n" : "%sTransaction %d not significant. Ignoring.\n",
          id);
      continue;
    }
    VYX_CHECK_MSG(log->IsClosed(), "Internal error");
    if (!target) {
      VYX_TRACE_LINE(trace, "%sTarget transaction not found. Instanciating it.\n");
      target = Log::Adopt(CreateTransactionLog(targetId));
      VYX_REQUIRE_POINTER(target);
      target->Close();
      VYX_CHECK_MSG(logs_.emplace(target->GetID(), target).second, "Internal error");
    }
    VYX_REQUIRE_OK(target->MergeInfos(log));
  }
  return S_OK;
}

HRESULT VYXJovUndoRedoManager::DeleteTransactions(const TransactionIds& ids) {
  VYX_TRACE_SCOPE(trace, "VYXJovUndoRedoManager::DeleteTransactions", "Impl = %#x\n", this);
  VYX_REQUIRE_POINTER(observer_);
  VYX_REQUIRE(ids.Count() > 0);
  VYX_TRACE_LINE(trace, "%sTransactions to delete: %s\n", VYXJovUndoRedoObserverDebug::TransIDVectorToChar(ids));
  for (const unsigned id : ids) {
    const auto removed = logs_.extract(id);
    if (!removed) {
      VYX_TRACE_LINE(trace, "%sTransaction: %d not found. Ignoring.\n", id);
    } else if (removed.mapped() == current_) {
      VYX_TRACE_LINE(trace, "%sTransaction: %d is the current transaction. \n", id);
      current_ = nullptr;
    }
  }
  return S_OK;
}

void VYXJovUndoRedoManager::Empty() {
  current_ = nullptr;
  logs_.clear();
}

VYXJovTransactionLog* VYXJovUndoRedoManager::FindTransaction(unsigned id) const {
  VYX_REQUIRE_POINTER(observer_, nullptr);
  const auto found = logs_.find(id);
  return found != logs_.end() ? found->second.Get() : nullptr;
}

VYXJovTransactionLog* VYXJovUndoRedoManager::GetCurrentTransaction() const {
  VYX_REQUIRE_POINTER(observer_, nullptr);
  return current_;
}

HRESULT VYXJovUndoRedoManager::FindSignificantTransactions(const TransactionIds& ids, VYXJovTransactionLog** first,
                                                           VYXJovTransactionLog** last) const {
  VYX_REQUIRE_POINTER(observer_ && first && last);
  VYX_REQUIRE(ids.Count() > 0);
  *first = *last = nullptr;
  for (const unsigned id : ids) {
    VYXJovTransactionLog* log = FindTransaction(id);
    if (log == nullptr || !log->IsSignificant()) continue;
    if (*first == nullptr) *first = log;
    *last = log;
  }
  if (*first == nullptr) return S_FALSE;
  VYX_REQUIRE((*first)->GetID() <= (*last)->GetID());
  return S_OK;
}
