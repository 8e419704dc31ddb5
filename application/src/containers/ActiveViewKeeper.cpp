/*
 * Follows the views that are reported to a drafting container and, after an undo or redo,
 * activates the current view of the current sheet if it is not the one last reported.
 * RememberCurrentView stores the view and, on its first call, subscribes to the document's event.
 * ActivateCurrentView then runs from that event and compares the model with what was stored.
 */
#include <VYXDocument.h>
#include <VYXIDocEvents.h>
#include <VYXIDrawing.h>
#include <VYXIDrwContInfraUIAppUndo.h>
#include <VYXIView.h>
#include <VYXKzoViewActivationToolbox.h>
#include <VYXRollbackScope.h>

namespace application {

/// An undo or redo restores which view is current, but activates none: this activates a view that has become current.
class ActiveViewKeeper final : public VYXIDrwContInfraUIAppUndo {
  VYX_CLASS(ActiveViewKeeper, VYXIDrwContInfraUIAppUndo)
 public:
  void RememberCurrentView(IUnknown* view) override {
    active_.Reset(view);
    // The id of the callback doubles as a flag: later calls replace the remembered view but must
    // not subscribe again, or one undo would run the activation several times.
    if (subscription_ != 0) return;
    const VYXIDocEvents_var events(VYXILinkableObject_var(this)->GetDocument());
    subscription_ = AddCallback(this, events->GetPublisher(), VYXIDocEvents::kAfterUndoRedo,
                                [this](VYXNotification*, VYXCallback) { ActivateCurrentView(); });
  }

 private:
  void ActivateCurrentView() {
    const VYXIDrawing_var drawing = VYXSpecGetFirstObject(this, IID_VYXIDrawing);
    const VYXISheet_var sheet = drawing ? drawing->GetCurrentSheet() : nullptr;
    const VYXIView_var view = sheet ? sheet->GetCurrentView() : nullptr;
    // Nothing happens without a drawing, a current sheet or a current view, nor when the undo left
    // the remembered view current.
    if (!view || view == active_.Get()) return;

    const VYXRollbackScope leaveTheModelAsRestored;
    using Activation = VYXKzoViewActivationToolbox;
    Activation::SetActivationState(view, Activation::VYXKzoActivationMode::Activate,
                                   Activation::VYXKzoActivationState::Notifying);
  }

  VYXBaseUnknown_WR active_;
  VYXCallback subscription_ = 0;
};

VYX_DATA_EXTENSION(ActiveViewKeeper, "VYXDrwCont", "VYX2DLCont");
VYX_BIND_BOA(VYXIDrwContInfraUIAppUndo, ActiveViewKeeper);

}  // namespace application
