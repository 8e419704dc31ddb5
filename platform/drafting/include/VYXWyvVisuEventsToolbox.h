#pragma once

#include <VYXModify.h>

VYX_DECLARE_INTERFACE(VYXIWyvViewMakeUp);

/// Leads the sibling framework from a view to its make-up.
class VYXIWyvViewMakeUp : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvViewMakeUp)
 public:
  /// Null for a view that has none.
  virtual VYXBaseUnknown_var GetMakeUp() const = 0;
};

/// Sends notifications through an object's VYXIModelEvents. Each operation answers E_INVALIDARG for a null object, and
/// E_FAIL for one without model events.
class VYX_EXPORT VYXWyvVisuEventsToolbox {
 public:
  using MPModificationKind = VYXModifyPositionMatrix::MPModificationKind;

  static HRESULT Connect(IUnknown* parent, IUnknown* child);

  static HRESULT DispatchNotification(IUnknown* object, VYXModelNotification& notification);
  static HRESULT DispatchNotification(IUnknown* object, VYXModelNotification&& notification) {
    return DispatchNotification(object, notification);
  }
  /// Goes through the father's model events.
  static HRESULT DispatchCreate(IUnknown* object, IUnknown* father);
  static HRESULT DispatchDelete(IUnknown* object);
  static HRESULT DispatchModify(IUnknown* object, const IID& aspect);
  static HRESULT DispatchModifyFormat(IUnknown* object);
  static HRESULT DispatchModifyViewFrameStatus(IUnknown* object);
  static HRESULT DispatchModifyPositionMatrix(IUnknown* object, MPModificationKind kind);
  /// The view may be null.
  static HRESULT DispatchModifyPositionMatrix(IUnknown* object, VYXIWyvViewMakeUp* view, MPModificationKind kind);
  static HRESULT DispatchModifyVisProperties(IUnknown* object, VYXVisGeomType geometry, VYXVisPropertyType type,
                                             const VYXVisPropertiesValues& values);
};
