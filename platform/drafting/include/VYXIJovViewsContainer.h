#pragma once

#include <VYXDrwViewType.h>
#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIJovViewsContainer);

/// Creates the views of a sheet. A new view comes last, at the sheet's origin; it does not become current.
class VYXIJovViewsContainer : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIJovViewsContainer)
 public:
  /// Of any type but the main and background views'. A detail sheet does not take the view, though the result is S_OK.
  virtual HRESULT CreateView(const VYXDrwViewType& type, VYXBaseUnknown_var& view) = 0;
  /// The definition of a 2D component, on a detail sheet.
  virtual HRESULT CreateDetailView(VYXBaseUnknown_var& view) = 0;
};
