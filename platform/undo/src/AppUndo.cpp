/*
 * Keeps a process-wide list of the kinds of applicative undo and, when a replay brings a feature
 * back, runs each kind that the feature answers and whose condition it meets. For each one it
 * notes the transaction on the feature, asks for a visitor, forgets the transaction and then runs
 * the visitor, so the extension's map needs an entry only for that moment.
 */
#include "undo/src/AppUndo.h"

VYX_IMPLEMENTATION(VYXRichUndoVisitor);
VYX_IMPLEMENTATION(VYXRichAppUndoExt);

namespace {

std::vector<std::pair<IID, VYXPrecondition>> kinds;

}  // namespace

VYXAppUndoRegistration::VYXAppUndoRegistration(const IID& kind, VYXPrecondition condition) {
  kinds.emplace_back(kind, condition);
}

void platform::RunAppUndo(VYXBaseUnknown& feature, int transaction, VYXUndoMode mode) {
  const bool back = mode == VYXUndoMode::Abort;
  for (const auto& [kind, condition] : kinds) {
    VYXIAppUndo_var appUndo;
    if (!VYXAnswers(&feature, kind) || condition(&feature) == 0) continue;
    if (FAILED(feature.QueryInterface(kind, appUndo.Out()))) continue;

    // The journal keeps the history, and merges and trims it: a feature hears of a transaction only for its replay.
    appUndo->CommitTransaction(transaction, back ? VYXSpecState::kDeleted : VYXSpecState::kCreated);
    VYXIUndoVisitor_var visitor;
    back ? appUndo->GetVisitorForAbort(visitor.Out(), transaction)
         : appUndo->GetVisitorForRedo(visitor.Out(), transaction);
    // Erasing the entry destroys the synthesis that CreateUndoVisitor got by reference. A
    // VYXRichUndoVisitor can still run afterwards because it holds a copy of its own.
    appUndo->ForgetTransaction(transaction);
    if (visitor) visitor->Visit();
  }
}

HRESULT VYXRichAppUndoExt::GetVisitorForAbort(VYXIUndoVisitor** visitor, int transaction) {
  return GetVisitor(visitor, transaction, VYXUndoMode::Abort);
}

HRESULT VYXRichAppUndoExt::GetVisitorForRedo(VYXIUndoVisitor** visitor, int transaction) {
  return GetVisitor(visitor, transaction, VYXUndoMode::Redo);
}

HRESULT VYXRichAppUndoExt::CommitTransaction(int transaction, int flags) {
  // The first note creates the list; later ones for the same transaction go behind it.
  syntheses_[transaction].push_back({static_cast<unsigned>(flags)});
  return S_OK;
}

HRESULT VYXRichAppUndoExt::ForgetTransaction(int transaction) {
  return syntheses_.erase(transaction) != 0 ? S_OK : S_FALSE;
}

HRESULT VYXRichAppUndoExt::GetVisitor(VYXIUndoVisitor** visitor, int transaction, VYXUndoMode mode) {
  if (visitor == nullptr) return E_INVALIDARG;
  const auto found = syntheses_.find(transaction);
  *visitor = found != syntheses_.end() ? CreateUndoVisitor(found->second, mode).Detach() : nullptr;
  return *visitor != nullptr ? S_OK : S_FALSE;
}
