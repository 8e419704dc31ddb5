/*
 * Declares the check mark of an object in the display history, and the pair of interfaces by which
 * a listener registers with an observable and is called back, with a forwarder that passes
 * registration on to the implementing class.
 */
#pragma once

#include <VYXDictionary.h>

VYX_DECLARE_INTERFACE(VYXIDftCheckableObject);

/// An object that the display history shows with a check mark, for this session.
class VYXIDftCheckableObject : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftCheckableObject)
 public:
  virtual void Check() = 0;
  virtual void Uncheck() = 0;
  /// 1 while the mark is set, or else 0.
  virtual unsigned char IsChecked() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftDisplayHistoryListener);

class VYXIDftDisplayHistoryListener : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftDisplayHistoryListener)
 public:
  // The call carries the sender but not what changed, so a listener has to read the new state for
  // itself.
  virtual void OnDisplayHistoryModified(VYXBaseUnknown* sender) = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftDisplayHistoryObservable);

/// Its listeners answer VYXIDftDisplayHistoryListener.
class VYXIDftDisplayHistoryObservable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftDisplayHistoryObservable)
 public:
  // The parameter is a plain VYXBaseUnknown, so the compiler cannot check that the object answers
  // the listener interface.
  virtual HRESULT AddDisplayHistoryListener(VYXBaseUnknown* listener) = 0;
  virtual HRESULT RemoveDisplayHistoryListener(VYXBaseUnknown* listener) = 0;
};

template <class C>
struct TIE_VYXIDftDisplayHistoryObservable final : VYXTie<VYXIDftDisplayHistoryObservable, C> {
  HRESULT AddDisplayHistoryListener(VYXBaseUnknown* listener) override {
    return this->Tied().AddDisplayHistoryListener(listener);
  }
  HRESULT RemoveDisplayHistoryListener(VYXBaseUnknown* listener) override {
    return this->Tied().RemoveDisplayHistoryListener(listener);
  }
};
