#pragma once

#include <VYXExport.h>

#include <cstddef>

/// Takes back every change that is made to the model while it lives, unless it is committed. It works with or without
/// an open transaction, and scopes nest. Only the model is restored: no notification is sent or taken back.
class VYX_EXPORT VYXRollbackScope {
 public:
  VYXRollbackScope();
  VYXRollbackScope(const VYXRollbackScope&) = delete;
  VYXRollbackScope& operator=(const VYXRollbackScope&) = delete;
  ~VYXRollbackScope();

  /// Keeps the changes.
  void Commit() { committed_ = true; }

 private:
  std::size_t start_;
  bool committed_ = false;
};
