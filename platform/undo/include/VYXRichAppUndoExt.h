#pragma once

// Applicative undo: what a feature does, beyond having its attributes restored, when an undo or a redo brings it back.

#include <VYXDictionary.h>

#include <map>
#include <vector>

/// Something that a transaction did to a feature.
struct VYXSpecState {
  enum Flag : unsigned { kDeleted = 0x08000000, kCreated = 0x20000000 };

  unsigned flags = 0;
};

/// All that one transaction did to one feature, in order.
using VYXTransactionSynthesis = std::vector<VYXSpecState>;

enum class VYXUndoMode { Abort = 0, Redo = 1 };

VYX_DECLARE_INTERFACE(VYXIUndoVisitor);

class VYXIUndoVisitor : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIUndoVisitor)
 public:
  /// Called once the whole model is restored.
  virtual HRESULT Visit() = 0;
};

VYX_DECLARE_INTERFACE(VYXIAppUndo);

/// Base of the interfaces of applicative undo. Each kind is an interface of its own, so a feature may have several.
class VYXIAppUndo : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIAppUndo)
 public:
  /// Each hands out a visitor with a reference for the caller; S_FALSE and null for a transaction that is not noted.
  virtual HRESULT GetVisitorForAbort(VYXIUndoVisitor** visitor, int transaction) = 0;
  virtual HRESULT GetVisitorForRedo(VYXIUndoVisitor** visitor, int transaction) = 0;
  /// Notes what the transaction did to the feature, as flags of a VYXSpecState.
  virtual HRESULT CommitTransaction(int transaction, int flags) = 0;
  virtual HRESULT ForgetTransaction(int transaction) = 0;
};

/// Has the session undo call one kind of applicative undo, for the rest of the process, on the features that come back
/// and meet the condition.
class VYX_EXPORT VYXAppUndoRegistration {
 public:
  VYXAppUndoRegistration(const IID& kind, VYXPrecondition condition);
};

/// Base of the visitors that work from a synthesis.
class VYX_EXPORT VYXRichUndoVisitor : public VYXIUndoVisitor {
  VYX_CLASS(VYXRichUndoVisitor, VYXIUndoVisitor)
 public:
  HRESULT Visit() final { return VisitSynthesis(); }

 protected:
  VYXRichUndoVisitor(VYXTransactionSynthesis synthesis, VYXBaseUnknown* appUndo, VYXUndoMode mode)
      : synthesis_(std::move(synthesis)), appUndo_(appUndo), mode_(mode) {}

  virtual HRESULT VisitSynthesis() = 0;

  const VYXTransactionSynthesis& GetTransactionSynthesis() const { return synthesis_; }
  /// The feature that the synthesis is about.
  const VYXBaseUnknown_var& GetAppUndo() const { return appUndo_; }
  VYXUndoMode GetUndoMode() const { return mode_; }

 private:
  VYXTransactionSynthesis synthesis_;
  VYXBaseUnknown_var appUndo_;
  VYXUndoMode mode_;
};

/// Base of the data extensions that answer a kind of applicative undo through its forwarder.
class VYX_EXPORT VYXRichAppUndoExt : public VYXBaseUnknown {
  VYX_CLASS(VYXRichAppUndoExt, VYXBaseUnknown)
 public:
  HRESULT GetVisitorForAbort(VYXIUndoVisitor** visitor, int transaction);
  HRESULT GetVisitorForRedo(VYXIUndoVisitor** visitor, int transaction);
  HRESULT CommitTransaction(int transaction, int flags);
  HRESULT ForgetTransaction(int transaction);

 protected:
  virtual VYXIUndoVisitor_var CreateUndoVisitor(const VYXTransactionSynthesis& synthesis, VYXUndoMode mode) = 0;

 private:
  HRESULT GetVisitor(VYXIUndoVisitor** visitor, int transaction, VYXUndoMode mode);

  std::map<int, VYXTransactionSynthesis> syntheses_;
};
