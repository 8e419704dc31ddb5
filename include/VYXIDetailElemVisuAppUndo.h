#pragma once

#include <VYXRichAppUndoExt.h>

VYX_DECLARE_INTERFACE(VYXIDetailElemVisuAppUndo, "BE4088FA-7571-41B2-9187-9CBDADB54A0F");

/// The applicative undo that shows an annotation of a detail again when an undo or a redo brings it back.
class VYXIDetailElemVisuAppUndo : public VYXIAppUndo {
  VYX_DERIVED_INTERFACE(VYXIDetailElemVisuAppUndo, VYXIAppUndo)
};

template <class C>
struct TIE_VYXIDetailElemVisuAppUndo final : VYXTie<VYXIDetailElemVisuAppUndo, C> {
  HRESULT GetVisitorForAbort(VYXIUndoVisitor** visitor, int transaction) override {
    return this->Tied().GetVisitorForAbort(visitor, transaction);
  }
  HRESULT GetVisitorForRedo(VYXIUndoVisitor** visitor, int transaction) override {
    return this->Tied().GetVisitorForRedo(visitor, transaction);
  }
  HRESULT CommitTransaction(int transaction, int flags) override {
    return this->Tied().CommitTransaction(transaction, flags);
  }
  HRESULT ForgetTransaction(int transaction) override { return this->Tied().ForgetTransaction(transaction); }
};

/// The condition under which an element needs it: 1 for a feature whose father is a detail or a ditto.
VYX_TAVREL_EXPORT_BY_NAME int VYX2DDetailElemCond(IUnknown* object);
