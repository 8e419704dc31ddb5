#pragma once

#include <VYXIView.h>

VYX_DECLARE_INTERFACE(VYXIJovViewFactory, "E772310D-50E9-4BC6-AFA7-CC79ABB2F9D8");

/// Creates the views of the sheet that answers it. Implement it on VYXJovViewFactoryAdapter.
class VYXIJovViewFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovViewFactory)
 public:
  /// A named view of that type, which is not on the sheet until AppendView puts it there.
  virtual HRESULT CreateView(const VYXDrwViewType& type, VYXBaseUnknown_var& view) = 0;
  /// A detail, which is on the sheet at once.
  virtual HRESULT CreateDetail(VYXBaseUnknown_var& view) = 0;
  /// Offers the view to the sheet, at its origin. S_OK whether or not the sheet takes it.
  virtual HRESULT AppendView(const VYXIView_var& view) = 0;
};
