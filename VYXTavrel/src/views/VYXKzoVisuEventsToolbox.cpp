/*
 * Passes visualization events about drafting objects on to VYXWyvVisuEventsToolbox. The first four
 * methods forward their arguments and return what that toolbox returns. The framing and status
 * methods build the notification here instead: they refuse a null object, wrap it in a handle for
 * the event, and answer S_OK once the event has been dispatched, whatever became of it.
 */
#include <VYXKzoVisuEventsToolbox.h>
#include <VYXModifyStatus.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "views/MakeUps.h"

HRESULT VYXKzoVisuEventsToolbox::DispatchModify(IUnknown* object, const GUID& iid) {
  return VYXWyvVisuEventsToolbox::DispatchModify(object, iid);
}

HRESULT VYXKzoVisuEventsToolbox::DispatchModifyFormat(IUnknown* object) {
  return VYXWyvVisuEventsToolbox::DispatchModifyFormat(object);
}

HRESULT VYXKzoVisuEventsToolbox::DispatchModifyViewFrameStatus(IUnknown* object) {
  return VYXWyvVisuEventsToolbox::DispatchModifyViewFrameStatus(object);
}

HRESULT VYXKzoVisuEventsToolbox::DispatchModifyPositionMatrix(IUnknown* object, VYXIDftViewMakeUp* makeUp,
                                                              VYXModifyPositionMatrix::MPModificationKind kind) {
  // A make-up is optional. Without one the shorter overload is used, so ViewOf is not asked for
  // the view of a null pointer.
  if (makeUp == nullptr) return VYXWyvVisuEventsToolbox::DispatchModifyPositionMatrix(object, kind);
  return VYXWyvVisuEventsToolbox::DispatchModifyPositionMatrix(object, VYXIWyvViewMakeUp_var(ViewOf(makeUp)), kind);
}

HRESULT VYXKzoVisuEventsToolbox::DispatchModifyFramingDefinition(IUnknown* object,
                                                                 VYXModifyFramingDefinition::ModificationKind kind) {
  if (object == nullptr) return E_INVALIDARG;
  VYXWyvVisuEventsToolbox::DispatchNotification(object, VYXModifyFramingDefinition(VYXBaseUnknown_var(object), kind));
  return S_OK;
}

HRESULT VYXKzoVisuEventsToolbox::DispatchModifyStatus(IUnknown* object) {
  if (object == nullptr) return E_INVALIDARG;
  VYXWyvVisuEventsToolbox::DispatchNotification(object, VYXModifyStatus(VYXBaseUnknown_var(object)));
  return S_OK;
}
