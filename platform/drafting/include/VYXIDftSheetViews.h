#pragma once

#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIDftSheetViews);

/// Lists the views of a sheet, in order. Each operation appends to the list.
class VYXIDftSheetViews : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftSheetViews)
 public:
  /// Those that the specification tree shows under the sheet.
  virtual HRESULT GetTreeChildren(VYXListValVYXBaseUnknown_var& children) = 0;
  /// The sheet's view list as it is, with the main and background views.
  virtual HRESULT GetViews(VYXListValVYXBaseUnknown_var& views) = 0;
  /// Those that a new order of the views is made of.
  virtual HRESULT GetViewsForReordering(VYXListValVYXBaseUnknown_var& views) = 0;
  /// All of them, or a failure unless the main view is the first and the background view the second.
  virtual HRESULT GetAllViews(VYXListValVYXBaseUnknown_var& views) = 0;
};
