#pragma once

#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIWyvViewsContainer);

/// The views of a sheet that answer an interface.
class VYXIWyvViewsContainer : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvViewsContainer)
 public:
  /// Appends them, in order.
  virtual HRESULT GetViewList(VYXListValVYXBaseUnknown_var& views, const IID& iid) = 0;
  /// The position, from 1. S_FALSE, leaving `number` alone, for a view that is not among them.
  virtual HRESULT GetViewNumber(const VYXBaseUnknown_var& view, unsigned& number, const IID& iid) = 0;
  virtual HRESULT GetNumberOfViews(unsigned& count, const IID& iid) = 0;
};

class VYX_EXPORT VYXWyvViewsContainerAdapter : public VYXIWyvViewsContainer {
 public:
  HRESULT GetViewList(VYXListValVYXBaseUnknown_var& views, const IID& iid) override;
  HRESULT GetViewNumber(const VYXBaseUnknown_var& view, unsigned& number, const IID& iid) override;
  HRESULT GetNumberOfViews(unsigned& count, const IID& iid) override;

 protected:
  /// Appends all the views.
  virtual HRESULT ListViews(VYXListValVYXBaseUnknown_var& views) = 0;
};
