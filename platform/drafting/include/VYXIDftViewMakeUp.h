#pragma once

#include <VYXIView.h>

VYX_DECLARE_INTERFACE(VYXIDftViewMakeUp);

/// Places a view on its sheet. A getter that fails leaves its outputs alone.
class VYXIDftViewMakeUp : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftViewMakeUp)
 public:
  /// E_FAIL, with a null view, when it places none.
  virtual HRESULT GetView(VYXIView_var& view) const = 0;

  virtual HRESULT GetPosition(double& x, double& y) const = 0;
  virtual HRESULT SetPosition(double x, double y) = 0;
  virtual HRESULT GetAngle(double& radians) const = 0;
  virtual HRESULT GetScale(double& scale) const = 0;

  virtual bool IsFrameVisible() const = 0;
  virtual HRESULT SetFrameVisibility(bool visible) = 0;

  /// The relation that ties the view to another, and that view's make-up, which is null once it is gone. E_FAIL, with
  /// both null, for a view that is not linked.
  virtual HRESULT GetPositionLink(VYXIDftViewMakeUp_var& reference, VYXBaseUnknown_var& relation) const = 0;
};
