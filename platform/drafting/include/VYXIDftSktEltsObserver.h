/*
 * Declares how an observer is told of sketch elements being created or deleted, and how it is
 * added to or removed from the observable, whose forwarder hands both calls to the tied object.
 */
#pragma once

#include <VYXDictionary.h>
#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIDftSktEltsObserver);

/// Follows the sketch elements of a view.
class VYXIDftSktEltsObserver : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftSktEltsObserver)
 public:
  virtual void OnElementsCreated(const VYXListValVYXBaseUnknown_var& elements) = 0;
  // Returns nothing, so an observer cannot refuse the deletion through a result.
  virtual void OnBeforeElementsDeleted(const VYXListValVYXBaseUnknown_var& elements, bool byEvaluation) = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftSktEltsObservable);

class VYXIDftSktEltsObservable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftSktEltsObservable)
 public:
  virtual HRESULT AddSktEltsObserver(VYXIDftSktEltsObserver* observer) = 0;
  virtual HRESULT RemoveSktEltsObserver(VYXIDftSktEltsObserver* observer) = 0;
};

template <class C>
struct TIE_VYXIDftSktEltsObservable final : VYXTie<VYXIDftSktEltsObservable, C> {
  HRESULT AddSktEltsObserver(VYXIDftSktEltsObserver* observer) override {
    return this->Tied().AddSktEltsObserver(observer);
  }
  HRESULT RemoveSktEltsObserver(VYXIDftSktEltsObserver* observer) override {
    return this->Tied().RemoveSktEltsObserver(observer);
  }
};
