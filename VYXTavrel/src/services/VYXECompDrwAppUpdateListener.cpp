/*
 * Answers a change of update status with a trace line and a redraw. The listener extends the
 * drawing, sheet or view itself, so it asks its own object for the redraw interface and needs
 * neither argument of the notification.
 */
#include <VYXIAlias.h>
#include <VYXIDrwUpdateObservable.h>
#include <VYXIRedrawEvent.h>

static VYXTrace trace("DRWUPDATE", "");

/// Redraws a drawing, sheet or view whose update status changed.
class VYXECompDrwAppUpdateListener final : public VYXIDrwAppUpdateListener {
  VYX_CLASS(VYXECompDrwAppUpdateListener, VYXIDrwAppUpdateListener)
 public:
  void OnUpdateStatusChanged(IUnknown*, bool) override {
    VYX_TRACE_SCOPE(trace, "VYXECompDrwAppUpdateListener::OnUpdateStatusChanged", "%s (%#x)\n", __VYXJovAliasName(this),
                    GetImpl());
    const VYXIRedrawEvent_var node(this);
    VYX_REQUIRE_HANDLE(node, void());
    node->Redraw();
  }
};

VYX_CODE_EXTENSION(VYXECompDrwAppUpdateListener, "View2DL", "Sheet2DL", "Layout2DL", "DrwDrawing", "Sheet", "View");
VYX_BIND_BOA(VYXIDrwAppUpdateListener, VYXECompDrwAppUpdateListener);
