/*
 * Passes a change of an object's position on to the visualization toolbox, together with the view
 * in which it happens.
 */
#include <VYXIJovDispatchVisuEvent.h>
#include <VYXWyvVisuEventsToolbox.h>

class VYXEVisuEventForViews final : public VYXIJovDispatchVisuEvent {
  VYX_CLASS(VYXEVisuEventForViews, VYXIJovDispatchVisuEvent)
 public:
  HRESULT DispatchVisuEvent(VYXBaseUnknown_var object, VYXModifyPositionMatrix::MPModificationKind kind) override {
    const VYXIWyvViewMakeUp_var view(this);
    // Without the view's make-up interface, nothing is dispatched.
    VYX_REQUIRE_HANDLE(view);
    return VYXWyvVisuEventsToolbox::DispatchModifyPositionMatrix(object, view, kind);
  }
};

VYX_CODE_EXTENSION(VYXEVisuEventForViews, "View", "View2DL", "DrwDetail");
VYX_BIND_BOA(VYXIJovDispatchVisuEvent, VYXEVisuEventForViews);
