#pragma once

#include <VYXIDftSheet.h>

/// Base of the extension that gives a sheet its published interface, on top of its VYXISheet. Bind VYXIDftSheet to the
/// derived class through its forwarder. A null out pointer is refused.
class VYX_TAVREL_EXPORT VYXEDftSheetAdapter : public VYXBaseUnknown {
 public:
  HRESULT GetDrawing(VYXIDftDrawing** drawing);
  HRESULT IsCurrent(bool* current);
  HRESULT IsDetail(bool* detail);
  HRESULT GetScale(double* scale);
  /// S_OK even when the sheet refuses the scale.
  HRESULT SetScale(double scale);
  /// A sheet that has none takes, and keeps, that of the drawing's standard: first angle for ISO, third angle for ANSI
  /// and JIS. When that cannot be told it is third angle, with S_OK.
  HRESULT GetProjectionMethod(VYXDftProjectionMethod* method);
  HRESULT SetProjectionMethod(VYXDftProjectionMethod method);
  HRESULT GetFramePoints(double& xMin, double& yMin, double& xMax, double& yMax);
  HRESULT SetPrintArea(const double* area);
  HRESULT SetPrintAreaActivationState(bool active);

  /// S_OK even when the sheet refuses the view.
  HRESULT AddView(const VYXIDftView* view, const double* position);
  HRESULT AddView(const VYXIDftViewMakeUp* makeUp, bool flag);
  HRESULT GetMainView(VYXIDftView** view);
  HRESULT GetBackgroundView(VYXIDftView** view);
  HRESULT GetDefaultActiveView(VYXIDftView** view);
  HRESULT SetDefaultActiveView(const VYXIDftView* view);
  HRESULT GetViews(VYXIUnknownList** views) const;
  /// Both answer E_FAIL for fewer than two entries, and pass over entries that are no features.
  HRESULT ValidateViewOrder(VYXIUnknownList* order);
  HRESULT ReorderViews(VYXIUnknownList* order);
};
