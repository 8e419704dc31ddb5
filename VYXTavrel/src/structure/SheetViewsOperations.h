/*
 * Carries each change to a sheet's views, with its arguments, to the observers. The dispatcher
 * calls Invoke for a listener, Invoke converts it to an observer, and the subclass's Tell makes
 * the one callback that fits the change. The arguments are fixed at construction and Tell is
 * const, so all listeners of a dispatch are told the same thing.
 */
#pragma once

// The notifications of a sheet to the listeners of its views. Each lives on the stack, for one dispatch.

#include <VYXISheet.h>
#include <VYXJovObservable.h>

/// Hands each listener to Tell as an observer, and drops its answer.
class SheetViewsOperation : public VYXJovInvokeOperation {
 public:
  // Final, so that a subclass can vary only the callback and not the conversion or the returned
  // code.
  HRESULT Invoke(VYXBaseUnknown* listener) final;

 protected:
  explicit SheetViewsOperation(const VYXBaseUnknown* sheet) : sheet_(sheet) {}
  virtual void Tell(VYXISheetViewsObserver& observer) const = 0;

  // Held as a handle, although the constructor takes a plain pointer; the subclasses pass it on in
  // their callbacks.
  VYXBaseUnknown_var sheet_;
};

class VYXAddViewOperation final : public SheetViewsOperation {
  VYX_CLASS(VYXAddViewOperation, VYXJovInvokeOperation)
 public:
  VYXAddViewOperation(const VYXBaseUnknown* sheet, VYXBaseUnknown_var view)
      : SheetViewsOperation(sheet), view_(std::move(view)) {}

 private:
  void Tell(VYXISheetViewsObserver& observer) const override { observer.OnViewAdded(sheet_, view_); }

  VYXBaseUnknown_var view_;
};

// Announces a deletion that is still to come. It isn't final because the notice given afterwards
// takes the same arguments.
class VYXDeleteViewOperation : public SheetViewsOperation {
  VYX_CLASS(VYXDeleteViewOperation, VYXJovInvokeOperation)
 public:
  VYXDeleteViewOperation(const VYXBaseUnknown* sheet, VYXBaseUnknown_var view, int onClose)
      : SheetViewsOperation(sheet), view_(std::move(view)), onClose_(onClose) {}

 protected:
  void Tell(VYXISheetViewsObserver& observer) const override { observer.OnBeforeViewDeleted(sheet_, view_, onClose_); }

  VYXBaseUnknown_var view_;
  int onClose_;
};

// Shares the constructor and fields of the notice given beforehand and replaces only the callback.
class VYXAfterDeleteViewOperation final : public VYXDeleteViewOperation {
  VYX_CLASS(VYXAfterDeleteViewOperation, VYXDeleteViewOperation)
 public:
  using VYXDeleteViewOperation::VYXDeleteViewOperation;

 private:
  void Tell(VYXISheetViewsObserver& observer) const override { observer.OnViewDeleted(sheet_, view_, onClose_); }
};

class VYXChangeCurrentViewOperation final : public SheetViewsOperation {
  VYX_CLASS(VYXChangeCurrentViewOperation, VYXJovInvokeOperation)
 public:
  VYXChangeCurrentViewOperation(const VYXBaseUnknown* sheet, VYXBaseUnknown_var view, VYXBaseUnknown_var formerView)
      : SheetViewsOperation(sheet), view_(std::move(view)), formerView_(std::move(formerView)) {}

 private:
  void Tell(VYXISheetViewsObserver& observer) const override {
    observer.OnCurrentViewChanged(sheet_, view_, formerView_);
  }

  VYXBaseUnknown_var view_;
  VYXBaseUnknown_var formerView_;
};

class VYXReorderViewsOperation final : public SheetViewsOperation {
  VYX_CLASS(VYXReorderViewsOperation, VYXJovInvokeOperation)
 public:
  VYXReorderViewsOperation(const VYXBaseUnknown* sheet, VYXListValVYXISpecObject_var formerOrder);

 private:
  // The observer receives only the order from before the change, neither the sheet nor the new
  // order.
  void Tell(VYXISheetViewsObserver& observer) const override { observer.OnViewsReordered(formerOrder_); }

  VYXListValVYXISpecObject_var formerOrder_;
};
