#include <VYXJovTransactionLog.h>

#include "VYXJovUndoRedoObserver.h"

void VYXJovTransactionLog::Close() {
  VYX_CHECK_MSG(!closed_, "Precond not met");
  closed_ = true;
}

HRESULT VYXJovTransactionLog::MergeInfos(VYXJovTransactionLog* later) {
  VYX_TRACE_SCOPE(undoManagerTrace, "VYXJovTransactionLog::MergeInfos", "this = %#x, to_concatenate = %#x\n", this,
                  later);
  VYX_REQUIRE_POINTER(later);
  VYX_REQUIRE(later->id_ > id_ && later->closed_ && closed_);
  if (!later->IsSignificant()) {
    VYX_TRACE_LINE(undoManagerTrace, "%sTrivial: nothing to merge into this transaction");
    return S_OK;
  }
  if (IsSignificant()) {
    VYX_TRACE_LINE(undoManagerTrace, "%sMerge must be performed.\n");
    return Merge(later);
  }
  VYX_TRACE_LINE(undoManagerTrace, "%sTrivial: this transaction must be replaced");
  return ReplaceBy(later);
}

unsigned VYXJovTransactionLog::HashKey(const void* log) {
  VYX_REQUIRE_POINTER(log, 0);
  return static_cast<const VYXJovTransactionLog*>(log)->id_;
}

int VYXJovTransactionLog::Compare(const void* a, const void* b) {
  VYX_REQUIRE_POINTER(a && b, 1);
  return HashKey(a) == HashKey(b);
}
