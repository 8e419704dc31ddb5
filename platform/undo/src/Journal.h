#pragma once

#include <VYXQemUndoRedoObserver.h>

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "documents/src/Document.h"

namespace platform {

class Feature;

/// One step between two states of the model. It holds what the state that is not the current one needs.
class Change {
 public:
  virtual ~Change() = default;

  /// Makes the step, or takes it back.
  virtual void Toggle() = 0;
  /// The feature that the step creates or deletes, if it does.
  virtual Feature* CreatedOrDeleted() const { return nullptr; }
};

/// The one way to change the model. Undo, redo and roll-back replay what it has recorded.
class Journal {
 public:
  struct Entry {
    Document* document;
    std::unique_ptr<Change> change;
  };
  using Entries = std::vector<Entry>;

  struct Transaction {
    unsigned id;
    Entries entries;
  };

  static Journal& Get() { return instance_; }

  /// The other documents that a change reaches: those whose features a replay of it could meet.
  using Reach = std::span<Document* const>;

  /// Makes a change to the document.
  template <class Step>
  void Apply(Document* document, Step&& change, Reach reached = {}) {
    change.Toggle();
    Record(document, std::forward<Step>(change), reached);
  }
  /// Notes a change that has been made. One that the history keeps brings the documents that it reaches into the
  /// history, so that what changes there later is kept too: a replay never meets a change that the history lacks.
  template <class Step>
  void Record(Document* document, Step&& change, Reach reached = {}) {
    if (Records(document, reached)) Append({document, std::make_unique<Step>(std::forward<Step>(change))}, reached);
  }
  /// Whether a change to the document is recorded: in a transaction or a roll-back scope, or when the history holds
  /// the document or one that the change reaches.
  bool Records(const Document* document, Reach reached = {}) const {
    return document != nullptr && !document->unjournaled && !replaying_ &&
           (openId_ != 0 || rollbackScopes_ != 0 || InHistory(*document, reached));
  }

  /// Grows with every recorded change.
  std::size_t RecordedCount() const { return recorded_; }
  /// Whether a recorded change concerns the document.
  bool Concerns(const Document& document) const;
  bool IsRunning() const { return openId_ != 0 || busy_; }

  std::size_t BeginRollbackScope();
  void EndRollbackScope(std::size_t start, bool committed);

  HRESULT Open();
  HRESULT Close();
  HRESULT Abort();
  HRESULT Undo();
  HRESULT Redo();
  HRESULT Concatenate(int count);
  HRESULT DeleteOldest(int count);
  void Reset();
  unsigned CurrentId() const;

  HRESULT Subscribe(VYXQemUndoRedoObserver* observer, QemObserverType type);
  HRESULT Unsubscribe(VYXQemUndoRedoObserver* observer, QemObserverType type);
  void EndSubscriptions();
  void NotifyOfContainer(VYXQemUndoRedoEventID event, VYXBaseUnknown* container) const;

 private:
  enum class Direction { Back, Forward };

  struct Subscription {
    VYXHandle<VYXQemUndoRedoObserver> observer;
    QemObserverType type;
    bool operator==(const Subscription&) const = default;
  };

  static bool InHistory(const Document& document, Reach reached);
  void Append(Entry entry, Reach reached);
  void KeepInHistory(Document& document);
  void JoinLastTransaction();
  HRESULT Replay(std::deque<Transaction>& from, std::deque<Transaction>& to, Direction direction);
  void Discard(std::deque<Transaction>& transactions, std::size_t count);
  template <class... Arguments>
  void Notify(VYXQemUndoRedoEventID event, const Arguments&... arguments) const;

  static Journal& instance_;

  Entries pending_;                 ///< Of the open transaction or of the roll-back scopes.
  std::deque<Transaction> done_;    ///< The next to undo comes last.
  std::deque<Transaction> undone_;  ///< The next to redo comes last.
  std::vector<Document*> documents_;
  std::vector<Subscription> subscriptions_;
  std::size_t recorded_ = 0;
  unsigned lastId_ = 0;
  unsigned openId_ = 0;
  int rollbackScopes_ = 0;
  bool replaying_ = false;
  bool busy_ = false;  ///< From the first event of an undo or redo to its last.
};

}  // namespace platform
