#pragma once

#include <VYXExport.h>

#include <memory>

/// Groups work of the geometric modeler. It ends when it is destroyed, however its scope is left.
class VYX_EXPORT VYXWTNTransaction {
 public:
  static std::unique_ptr<VYXWTNTransaction> Create();
  /// How many have not ended.
  static int GetOpenCount();

  VYXWTNTransaction(const VYXWTNTransaction&) = delete;
  VYXWTNTransaction& operator=(const VYXWTNTransaction&) = delete;
  ~VYXWTNTransaction();

 private:
  VYXWTNTransaction();
};

/// For as long as it lives, the geometric modeler accepts data of older releases.
class VYX_EXPORT WTNTkCompatCtx {
 public:
  WTNTkCompatCtx();
  WTNTkCompatCtx(const WTNTkCompatCtx&) = delete;
  WTNTkCompatCtx& operator=(const WTNTkCompatCtx&) = delete;
  ~WTNTkCompatCtx();

  static bool IsActive();
};
