#pragma once

#include <VYXHandle.h>

/// Base of what an undo/redo manager notes during one transaction of the session.
class VYX_TAVREL_EXPORT VYXJovTransactionLog : public VYXBaseUnknown {
 public:
  explicit VYXJovTransactionLog(unsigned id) : id_(id) {}

  /// Whether it holds anything worth keeping.
  virtual bool IsSignificant() const = 0;
  /// This log, which is not significant, takes over the content of a later one.
  virtual HRESULT ReplaceBy(VYXJovTransactionLog* later) = 0;
  /// This log, which is significant, absorbs the content of a later one.
  virtual HRESULT Merge(VYXJovTransactionLog* later) = 0;

  unsigned GetID() const { return id_; }
  /// 1 once the log is closed, or else 0.
  unsigned char IsClosed() const { return closed_ ? 1 : 0; }
  void Close();
  /// Takes a later log in, by whichever of the two operations applies. Both logs must be closed.
  HRESULT MergeInfos(VYXJovTransactionLog* later);

  /// For a hash table of logs: the identifier, and 1 when two logs have the same.
  static unsigned HashKey(const void* log);
  static int Compare(const void* a, const void* b);

 private:
  unsigned id_;
  bool closed_ = false;
};
