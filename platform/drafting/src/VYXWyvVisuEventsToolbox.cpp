#include <VYXIModelEvents.h>
#include <VYXWyvVisuEventsToolbox.h>

HRESULT VYXWyvVisuEventsToolbox::Connect(IUnknown* parent, IUnknown* child) {
  if (parent == nullptr) return E_INVALIDARG;
  const VYXIModelEvents_var events(parent);
  return events ? events->ConnectTo(child) : E_FAIL;
}

HRESULT VYXWyvVisuEventsToolbox::DispatchNotification(IUnknown* object, VYXModelNotification& notification) {
  if (object == nullptr) return E_INVALIDARG;
  const VYXIModelEvents_var events(object);
  if (!events) return E_FAIL;
  events->Dispatch(notification);
  return S_OK;
}

HRESULT VYXWyvVisuEventsToolbox::DispatchCreate(IUnknown* object, IUnknown* father) {
  return object != nullptr ? DispatchNotification(father, VYXCreate(object, father)) : E_INVALIDARG;
}

HRESULT VYXWyvVisuEventsToolbox::DispatchDelete(IUnknown* object) {
  return DispatchNotification(object, VYXDelete(object));
}

HRESULT VYXWyvVisuEventsToolbox::DispatchModify(IUnknown* object, const IID& aspect) {
  return DispatchNotification(object, VYXModify(object, aspect));
}

HRESULT VYXWyvVisuEventsToolbox::DispatchModifyFormat(IUnknown* object) {
  return DispatchNotification(object, VYXModifyFormat(object));
}

HRESULT VYXWyvVisuEventsToolbox::DispatchModifyViewFrameStatus(IUnknown* object) {
  return DispatchNotification(object, VYXModifyViewFrameStatus(object));
}

HRESULT VYXWyvVisuEventsToolbox::DispatchModifyPositionMatrix(IUnknown* object, MPModificationKind kind) {
  return DispatchNotification(object, VYXModifyPositionMatrix(object, kind));
}

HRESULT VYXWyvVisuEventsToolbox::DispatchModifyPositionMatrix(IUnknown* object, VYXIWyvViewMakeUp* view,
                                                              MPModificationKind kind) {
  const VYXBaseUnknown_var makeUp = view != nullptr ? view->GetMakeUp() : nullptr;
  return DispatchNotification(object, VYXModifyPositionMatrix(object, kind, makeUp));
}

HRESULT VYXWyvVisuEventsToolbox::DispatchModifyVisProperties(IUnknown* object, VYXVisGeomType geometry,
                                                             VYXVisPropertyType type,
                                                             const VYXVisPropertiesValues& values) {
  return DispatchNotification(object, VYXModifyVisProperties(object, geometry, type, values));
}
