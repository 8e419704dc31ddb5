/*
 * Brings drawing elements back on display when a transaction is undone or replayed. The extension
 * gives its element and the mode to a new visitor, whose VisitSynthesis goes through the recorded
 * states and sends a create event for those that mean a return. VYX2DDetailElemCond stands apart
 * from this path and tells whether a feature's father is a detail.
 */
#include <VYXI2DDetail.h>
#include <VYXIDetailElemVisuAppUndo.h>
#include <VYXISpecObject.h>
#include <VYXJovPreconditions.h>
#include <VYXLog.h>
#include <VYXWyvVisuEventsToolbox.h>

static VYXTrace trace("UNDODetElemVisu", "Undo at DetElemVisu level.");

/// Shows an element under its father again, for each step of the transaction whose replay has brought it back.
class VYXDetailElemVisuUndoVisitor final : public VYXRichUndoVisitor {
  VYX_CLASS(VYXDetailElemVisuUndoVisitor, VYXRichUndoVisitor)
 public:
  VYXDetailElemVisuUndoVisitor(const VYXTransactionSynthesis& synthesis, VYXBaseUnknown* element, VYXUndoMode mode)
      : VYXRichUndoVisitor(synthesis, element, mode) {}

 private:
  HRESULT VisitSynthesis() override;
};

VYX_IMPLEMENTATION(VYXDetailElemVisuUndoVisitor);
VYX_BIND_BOA_IF(VYXIUndoVisitor, VYXDetailElemVisuUndoVisitor, VYXJovDummyPrecond);

HRESULT VYXDetailElemVisuUndoVisitor::VisitSynthesis() {
  // Abort takes the transaction back, so what it deleted returns; in any other mode what it
  // created returns. Under Abort a state flagged kCreated alone is therefore skipped.
  const unsigned bringsBack = GetUndoMode() == VYXUndoMode::Abort ? VYXSpecState::kDeleted : VYXSpecState::kCreated;
  const VYXISpecObject_var element(GetAppUndo());
  for (const VYXSpecState& state : GetTransactionSynthesis()) {
    if ((state.flags & bringsBack) == 0) continue;
    const VYXISpecObject_var father = element->GetFather();
    // An element without a father has nothing to be shown under, so no event is sent; in
    // development it is still traced.
    if (father) VYXWyvVisuEventsToolbox::DispatchCreate(element, father);
    if (!VYXDevelopmentStage()) continue;
    VYX_TRACE(trace, "### ELEM IN DETAIL VISU UNDO: DISPATCH CREATE FOR: %s [%#x]\n", element->IsA(), element);
    VYX_TRACE(trace, "### FATHER IS: %s [%#x]\n", father ? father->IsA() : "NO FATHER", father);
  }
  return S_OK;
}

class VYXExtIDetailElemVisuAppUndo final : public VYXRichAppUndoExt {
  VYX_CLASS(VYXExtIDetailElemVisuAppUndo, VYXRichAppUndoExt)
 private:
  VYXIUndoVisitor_var CreateUndoVisitor(const VYXTransactionSynthesis& synthesis, VYXUndoMode mode) override {
    // GetImpl() passes the extended element, not this extension; the visitor asks for it again
    // through GetAppUndo().
    return VYXMake<VYXDetailElemVisuUndoVisitor>(synthesis, GetImpl(), mode);
  }
};

VYX_DATA_EXTENSION(VYXExtIDetailElemVisuAppUndo, "DrwText", "DrwAreaFill", "DftRough", "DrwCenterLine", "DrwAxisLine",
                   "DftBalloon", "DrwPicture", "DrwTable", "DftGDT");
VYX_BIND_TIE(VYXIDetailElemVisuAppUndo, VYXExtIDetailElemVisuAppUndo);

int VYX2DDetailElemCond(IUnknown* object) {
  const VYXISpecObject_var feature(object);
  // An object that is no feature gives 0 before a father is asked for.
  return feature && VYXAnswers(feature->GetFather(), IID_VYXI2DDetail);
}
