#pragma once

#include <VYXIJovViewFactory.h>

/// Base of a sheet's view factory. Derive an extension of the sheet's type, supply the three hooks and let CreateView
/// call CreateViewModel. The sheet's container must answer VYXIDrwFactory.
class VYX_TAVREL_EXPORT VYXJovViewFactoryAdapter : public VYXIJovViewFactory {
 public:
  /// A detail that the sheet refuses is deleted again, and the result is E_UNEXPECTED.
  HRESULT CreateDetail(VYXBaseUnknown_var& view) override;
  HRESULT AppendView(const VYXIView_var& view) override;

 protected:
  /// Called as soon as the view feature exists.
  virtual HRESULT InitViewFeature(VYXIView_var& view) = 0;
  /// A new view feature, normally in the container of GetCont; null on failure.
  virtual VYXIView_var CreateViewFeature() = 0;
  /// Called when the view has its name. By the time it returns, the view must have a make-up.
  virtual HRESULT CompleteViewFeature(VYXIView_var& view) = 0;

  /// Creates a view with its dress-up, type and name, unlocked, on the current layer, at the origin and at scale 1.
  /// A failure leaves `view` alone and takes nothing back.
  HRESULT CreateViewModel(const VYXDrwViewType& type, VYXBaseUnknown_var& view);
  /// Gives the view a finished make-up, made from that start-up of the drafting catalog.
  HRESULT CreateViewMakeUpHelper(const VYXIView_var& view, VYXUnicodeString startUpName);
  /// The sheet's container.
  VYXIContainer_var GetCont();

 private:
  HRESULT CreateAndAggregateDressup(const VYXIView_var& view);
};
