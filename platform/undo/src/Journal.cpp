/*
 * Records changes to documents and replays them by toggling each one, last to first when going
 * back and first to last when going forward. New changes gather in pending_; closing a transaction
 * moves them to done_, and undo and redo carry whole transactions between the ends of done_ and
 * undone_. Outside a transaction, changes to documents that the history holds join the last
 * transaction instead. During a replay busy_ refuses a new transaction, undo or redo, while
 * replaying_ keeps the toggles themselves from being recorded.
 */
#include "undo/src/Journal.h"

#include <VYXIDocEvents.h>
#include <VYXRollbackScope.h>
#include <VYXSession.h>

#include "features/src/Feature.h"
#include "undo/src/AppUndo.h"

namespace platform {

using Event = VYXQemUndoRedoEventID;
using Ids = VYXQemSessionUndoTransactionIdVector;

namespace {

/// The documents that a transaction concerns, each with the features that its replay will destroy.
std::vector<std::pair<VYXDocument_var, VYXListValVYXBaseUnknown_var>> Doomed(const Journal::Transaction& transaction) {
  // Undoing a transaction that created A and deleted B lists A, which is alive and about to go; B
  // is null now and turns up in Revived afterwards. A document that loses no feature still gets an
  // entry, with an empty list, so that it is told of the replay too.
  std::vector<std::pair<VYXDocument_var, VYXListValVYXBaseUnknown_var>> documents;
  for (const auto& [document, change] : transaction.entries) {
    auto found = std::ranges::find_if(documents, [&](const auto& known) { return known.first.Get() == document; });
    if (found == documents.end()) found = documents.insert(found, {document, {}});
    Feature* feature = change->CreatedOrDeleted();
    if (feature != nullptr && !feature->IsNull()) found->second.Append(feature);
  }
  return documents;
}

/// The features that a transaction creates or deletes, and that are alive now that it has been replayed.
VYXListValVYXBaseUnknown_var Revived(const Journal::Transaction& transaction) {
  VYXListValVYXBaseUnknown_var features;
  for (const Journal::Entry& entry : transaction.entries) {
    Feature* feature = entry.change->CreatedOrDeleted();
    if (feature != nullptr && !feature->IsNull()) features.Append(feature);
  }
  return features;
}

}  // namespace

// Never destroyed: a session that is left running may still hold changes when the libraries are unloaded.
Journal& Journal::instance_ = *new Journal;

template <class... Arguments>
void Journal::Notify(Event event, const Arguments&... arguments) const {
  const std::vector<Subscription> snapshot = subscriptions_;  // An observer may leave while it is told.
  for (const Subscription& subscription : snapshot) {
    // Looked up again in the live list, so that an observer that left during this event is
    // skipped.
    if (std::ranges::count(subscriptions_, subscription) != 0)
      subscription.observer->ObserverUpdate(event, arguments...);
  }
}

bool Journal::InHistory(const Document& document, Reach reached) {
  return document.inHistory || std::ranges::any_of(reached, &Document::inHistory);
}

void Journal::Append(Entry entry, Reach reached) {
  ++recorded_;
  if (openId_ != 0 || InHistory(*entry.document, reached)) {
    KeepInHistory(*entry.document);
    // A document that is being read or closed, or a clipboard, has no history of its own to keep.
    for (Document* document : reached) {
      if (!document->unjournaled) KeepInHistory(*document);
    }
  }
  pending_.push_back(std::move(entry));
  if (openId_ == 0 && rollbackScopes_ == 0) JoinLastTransaction();
}

void Journal::KeepInHistory(Document& document) {
  if (!std::exchange(document.inHistory, true)) documents_.push_back(&document);
}

void Journal::JoinLastTransaction() {
  Entries entries = std::exchange(pending_, {});
  // A roll-back scope outside a transaction also records documents that the history does not hold.
  // Those entries served only the roll-back; if no others remain, the transactions that could be
  // redone survive.
  std::erase_if(entries, [](const Entry& entry) { return !entry.document->inHistory; });
  if (entries.empty()) return;
  if (!done_.empty()) std::ranges::move(entries, std::back_inserter(done_.back().entries));
  Discard(undone_, undone_.size());
}

bool Journal::Concerns(const Document& document) const {
  // Covers a document changed so far only inside a roll-back scope, which is not in the history.
  return document.inHistory || std::ranges::count(pending_, &document, &Entry::document) != 0;
}

std::size_t Journal::BeginRollbackScope() {
  ++rollbackScopes_;
  return pending_.size();
}

void Journal::EndRollbackScope(std::size_t start, bool committed) {
  if (!committed) {
    const VYXScopedValue replaying(replaying_, true);
    // Last first, down to where this scope began: with start 3 and five entries, entries 4 and 3
    // are toggled and 0 to 2 stay for the enclosing scope or transaction.
    for (; pending_.size() > start; pending_.pop_back()) pending_.back().change->Toggle();
  }
  if (--rollbackScopes_ == 0 && openId_ == 0) JoinLastTransaction();
}

HRESULT Journal::Open() {
  if (IsRunning() || rollbackScopes_ != 0 || VYXSession::GetPtrSession() == nullptr) return E_FAIL;
  Discard(undone_, undone_.size());
  openId_ = ++lastId_;
  Notify(Event::OpenTransaction, openId_, QemUndoRedoContext());
  return S_OK;
}

HRESULT Journal::Close() {
  if (openId_ == 0 || rollbackScopes_ != 0) return E_FAIL;
  // Sent while the transaction is still open, so that what an observer changes now is recorded in
  // it.
  Notify(Event::CloseTransaction, openId_, QemUndoRedoContext());
  done_.push_back({std::exchange(openId_, 0), std::exchange(pending_, {})});
  return S_OK;
}

HRESULT Journal::Abort() {
  VYX_PROPAGATE(Close());
  std::deque<Transaction> aborted;
  // The closed transaction is undone into a local list instead of undone_, so it can never be
  // redone. Replay tells an abort from an undo by that list.
  const HRESULT result = Replay(done_, aborted, Direction::Back);
  Discard(aborted, aborted.size());
  return result;
}

HRESULT Journal::Undo() { return Replay(done_, undone_, Direction::Back); }

HRESULT Journal::Redo() { return Replay(undone_, done_, Direction::Forward); }

HRESULT Journal::Replay(std::deque<Transaction>& from, std::deque<Transaction>& to, Direction direction) {
  if (IsRunning() || rollbackScopes_ != 0) return E_FAIL;
  if (from.empty()) return S_FALSE;

  const VYXScopedValue busy(busy_, true);
  const bool back = direction == Direction::Back;
  const Ids ids{from.back().id};
  const QemUndoRedoContext context{.aborting = back && &to != &undone_};
  const auto documents = Doomed(from.back());
  {
    // Takes back what observers change during the events before the replay, since the recorded
    // changes can only be toggled from the state that they led to.
    const VYXRollbackScope leaveTheModelAsRecorded;
    Notify(back ? Event::BeforeUndo : Event::BeforeRedo, ids, context);
    for (const auto& [document, doomed] : documents) {
      VYXSpecNotification notification(doomed);
      VYXDispatchEvent(document, VYXIDocEvents::kBeforeUndoRedo, &notification);
    }
  }
  if (from.empty()) return E_FAIL;  // A subscriber has reset the history.

  to.push_back(std::move(from.back()));
  from.pop_back();
  try {
    const VYXScopedValue replaying(replaying_, true);
    const Entries& entries = to.back().entries;
    // With three entries, going back toggles 2, 1, 0 and going forward 0, 1, 2.
    for (std::size_t i = 0; i < entries.size(); ++i) entries[back ? entries.size() - 1 - i : i].change->Toggle();
  } catch (...) {
    Notify(Event::UndoRedoError, ids.GetElem(0));
    // The model is now somewhere between two states, which neither list can replay from, so the
    // whole history goes.
    Reset();
    throw;
  }

  // Runs after replaying_ is cleared, so changes made by the visitors can be recorded. The
  // features are collected before the first visitor runs.
  for (const VYXBaseUnknown_var& feature : Revived(to.back())) {
    RunAppUndo(*feature, ids.GetElem(0), back ? VYXUndoMode::Abort : VYXUndoMode::Redo);
  }
  Notify(back ? Event::UndoTransaction : Event::RedoTransaction, ids, context);
  for (const auto& [document, doomed] : documents) VYXDispatchEvent(document, VYXIDocEvents::kAfterUndoRedo, nullptr);
  Notify(back ? Event::AfterUndo : Event::AfterRedo, ids, context);
  return S_OK;
}

HRESULT Journal::Concatenate(int count) {
  if (IsRunning()) return E_FAIL;
  if (count < 2 || std::cmp_greater(count, done_.size())) return E_INVALIDARG;

  // With transactions 4, 5, 6 and a count of 3, the entries of 5 and 6 move behind those of 4, in
  // order, and observers hear that 5 and 6 went into 4.
  const auto target = done_.end() - count;
  const unsigned targetId = target->id;
  Ids merged;
  for (Transaction& transaction : std::ranges::subrange(target + 1, done_.end())) {
    merged.Append(transaction.id);
    std::ranges::move(transaction.entries, std::back_inserter(target->entries));
  }
  done_.erase(target + 1, done_.end());
  Notify(Event::ConcatenateTransaction, targetId, merged);
  Notify(Event::DeleteTransaction, merged);
  return S_OK;
}

HRESULT Journal::DeleteOldest(int count) {
  // Allowed while a transaction is open, since its changes are in pending_ and only done_ is
  // trimmed.
  if (busy_) return E_FAIL;
  if (count < 1 || std::cmp_greater(count, done_.size())) return E_INVALIDARG;
  Discard(done_, count);
  return S_OK;
}

void Journal::Discard(std::deque<Transaction>& transactions, std::size_t count) {
  if (count == 0) return;
  // They leave the history before their changes go, since that destroys features, whose extensions are told.
  std::vector<Transaction> discarded(std::move_iterator(transactions.begin()),
                                     std::move_iterator(transactions.begin() + count));
  transactions.erase(transactions.begin(), transactions.begin() + count);
  // With no history left, its documents stop being tracked, and later changes to them outside a
  // transaction or roll-back scope are not recorded.
  if (done_.empty() && undone_.empty() && openId_ == 0) {
    for (Document* document : std::exchange(documents_, {})) document->inHistory = false;
  }

  // undone_ holds the latest first: undoing 6 and then 5 leaves 6, 5, which observers get as 5, 6.
  std::ranges::sort(discarded, {}, &Transaction::id);
  Ids ids;
  for (const Transaction& transaction : discarded) ids.Append(transaction.id);
  discarded.clear();
  Notify(Event::DeleteTransaction, ids);
}

void Journal::Reset() {
  // Done here because Discard leaves the marks alone while a transaction is open, and a reset
  // keeps it open.
  for (Document* document : std::exchange(documents_, {})) document->inHistory = false;
  std::exchange(pending_, {}).clear();
  Discard(undone_, undone_.size());
  Discard(done_, done_.size());
  Notify(Event::UndoRedoReset, CurrentId());
}

unsigned Journal::CurrentId() const { return openId_ != 0 || done_.empty() ? openId_ : done_.back().id; }

HRESULT Journal::Subscribe(VYXQemUndoRedoObserver* observer, QemObserverType type) {
  const Subscription subscription{observer, type};
  if (observer == nullptr || VYXSession::GetPtrSession() == nullptr) return E_FAIL;
  if (std::ranges::count(subscriptions_, subscription) != 0) return E_FAIL;
  // Observers are told in ascending order of type and, within one type, in the order in which they
  // subscribed.
  subscriptions_.insert(std::ranges::upper_bound(subscriptions_, type, {}, &Subscription::type), subscription);
  return S_OK;
}

HRESULT Journal::Unsubscribe(VYXQemUndoRedoObserver* observer, QemObserverType type) {
  return std::erase(subscriptions_, Subscription{observer, type}) != 0 ? S_OK : E_FAIL;
}

void Journal::EndSubscriptions() {
  // Cleared first, so that Reset empties everything and the last events carry the identifier 0.
  openId_ = 0;
  Reset();
  Notify(Event::EndOfSubscription, CurrentId());
  subscriptions_.clear();
}

void Journal::NotifyOfContainer(Event event, VYXBaseUnknown* container) const { Notify(event, CurrentId(), container); }

}  // namespace platform
