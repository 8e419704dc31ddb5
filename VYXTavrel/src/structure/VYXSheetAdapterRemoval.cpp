// How a view, or any other component, leaves a sheet.

#include <VYXDftModelToolbox.h>
#include <VYXI2DDitto.h>
#include <VYXI2DGeoVisu.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDrwRelation.h>
#include <VYXIDrwSubscriber.h>
#include <VYXIExecLogEnv.h>
#include <VYXIModelEvents.h>
#include <VYXIRedrawEvent.h>
#include <VYXISketch.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoViewActivationToolbox.h>
#include <VYXSheetAdapter.h>
#include <VYXSpecObjServices.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "SheetViewsOperations.h"
#include "views/MakeUps.h"

namespace {

using Keys = VYXKeySetDraftCatalog;

/// The answer of PreprocessRemove for a child that must stay.
constexpr HRESULT kKeep = S_FALSE;

/// Lets the make-up's own view stop following another.
bool DisconnectFromReference(const VYXIDftViewMakeUp& makeUp) {
  VYXIDftViewMakeUp_var reference;
  VYXBaseUnknown_var link;
  if (FAILED(makeUp.GetPositionLink(reference, link)) || !reference || !link) return true;
  const VYXIDrwRelation_var relation(link);
  VYX_REQUIRE_THAT(relation, "Failed to retrieve.", false);
  relation->Disconnect();
  return true;
}

/// The last of the views that can take over from the current one, or null.
VYXIView_var FindSuccessor(const VYXListValVYXISpecObject_var& views, VYXIView* current) {
  for (const VYXIView_var view : std::views::reverse(views)) {
    if (view && view != current && view->GetViewType() != VYXDrwViewType::Background) return view;
  }
  return nullptr;
}

/// Takes a sketch out of the visualisation, and a detail's dittos with it.
void DispatchDeletion(const VYXISpecObject_var& child, const VYXIModelEvents_var& sheet) {
  const VYXI2DGeoVisu_var visualisation(child);
  if (!visualisation || !visualisation->IsVisualized()) return;
  if (VYXAnswers(child, IID_VYXI2DDetail)) {
    for (const VYXISpecObject_var& instance : VYXSpecObjServices::ListInstances(child)) {
      if (VYXAnswers(instance, IID_VYXI2DDitto)) VYXWyvVisuEventsToolbox::DispatchDelete(instance);
    }
  }
  VYXDelete notification(child);
  if (sheet) sheet->Dispatch(notification);
}

}  // namespace

void VYXSheetAdapter::Remove(const VYXBaseUnknown_var& child, int onClose) {
  VYX_REQUIRE_HANDLE(child, void());
  if (SUCCEEDED(VYXSpecIsAStartUp(this))) {
    VYXSpecObjectExt::Remove(child, onClose);
    return;
  }
  // The rules below must not touch a view of another sheet, nor one that is gone already.
  if (const VYXISpecObject_var feature(child); feature && !IsEqual(feature->GetFather())) {
    VYX_CHECK_THAT(!feature->GetFather(), "Illegal call");
    return;
  }

  const HRESULT verdict = PreprocessRemove(child, onClose);
  if (verdict == kKeep) return;
  if (VYX_CHECK_OK(verdict)) ManageRemove(child, onClose);

  // A view that stays after all needs the subscription that was withdrawn for it.
  if (const VYXIView_var view(child); view && !view->IsNull() && IsNotBeingRemoved()) {
    if (const VYXIDrwSubscriber_var subscriber(MakeUpOf(view)); subscriber) subscriber->Subscribe();
  }
}

HRESULT VYXSheetAdapter::PreprocessRemove(const VYXBaseUnknown_var& child, int onClose) {
  const VYXIView_var view(child);
  if (!IsNotBeingRemoved() || !view) return S_OK;
  if (view->GetViewType() == VYXDrwViewType::Main) return kKeep;

  VYX_REQUIRE_THAT(SUCCEEDED(RemoveViewRelations(view, onClose)), "Failed to remove a View dependancies", E_FAIL);
  VYX_REQUIRE_THAT(SUCCEEDED(UpdateSheetForViewRemoval(view)),
                   "Failed to manage the removal of a View in a context where the Sheet is not being destroyed",
                   E_FAIL);

  const VYXISketch_var sketch(view);
  if (VYX_CHECK_THAT(sketch, "Failed to retrieve VYXISketch on a View.") && sketch->IsInEdition()) {
    const VYXExecLogSuspension unrecorded;
    sketch->CloseEdition();
  }
  return S_OK;
}

HRESULT VYXSheetAdapter::RemoveViewRelations(VYXIView* view, int onClose) {
  const VYXIDftViewMakeUp_var makeUp = MakeUpOf(view);
  if (!makeUp) {
    VYX_REQUIRE_THAT(SUCCEEDED(AcceptViewWithoutMakeUp()), "Unable to find the associated makeup.", E_FAIL);
    return S_OK;
  }

  const VYXIDrwSubscriber_var subscriber(makeUp);
  bool sound = VYX_CHECK_THAT(subscriber, "Failed to retrieve VYXIDrwSubscriber on a ViewMakeup.");
  if (subscriber) subscriber->Unsubscribe();
  sound &= DisconnectFromReference(*makeUp);

  const VYXListValVYXISpecObject_var makeUps = GetViewMUList();
  VYX_REQUIRE_THAT(!makeUps.IsEmpty(), "This sheet has no views and we are trying to remove a view from it", E_FAIL);
  for (const VYXIDftViewMakeUp_var other : makeUps) {
    sound &= VYX_CHECK_THAT(other, "NULL object retrieved");
    if (other && other != makeUp) ReleaseFollower(other, view, onClose);
  }
  return sound ? S_OK : E_FAIL;
}

void VYXSheetAdapter::ReleaseFollower(const VYXIDftViewMakeUp_var& makeUp, VYXIView* removed, int onClose) {
  VYXIDftViewMakeUp_var reference;
  VYXBaseUnknown_var link;
  makeUp->GetPositionLink(reference, link);
  const VYXIDrwRelation_var relation(link);
  if (!relation) return;
  VYXIView_var referenceView;
  if (reference) reference->GetView(referenceView);
  if (referenceView && referenceView != removed) return;

  const HRESULT kept = onClose ? E_FAIL : DoHandleLinkToRemovedView(makeUp, relation);
  if (kept == S_OK) {
    VYXWyvVisuEventsToolbox::DispatchModifyPositionMatrix(makeUp,
                                                          VYXModifyPositionMatrix::MPModificationKind::Placement);
  } else if (FAILED(kept)) {
    relation->Disconnect();
    VYXDftModelToolbox::DeleteSpec(relation);
  }
}

HRESULT VYXSheetAdapter::UpdateSheetForViewRemoval(VYXIView* view) {
  VYX_REQUIRE_POINTER(view);
  VYXIView_var current = GetCurrentView();
  VYX_REQUIRE_THAT(current, "We are removing a View whereas this Sheet has no current View", S_OK);

  if (current == view) {
    const VYXIView_var successor = FindSuccessor(GetViewList(), view);
    if (VYX_CHECK_THAT(successor, " No view can be set as current")) {
      SetCurrentView(successor);
      current = successor;
    }
  }
  using Activation = VYXKzoViewActivationToolbox;
  Activation::SetActivationState(current, Activation::VYXKzoActivationMode::Activate,
                                 Activation::VYXKzoActivationState::Silent);
  return S_OK;
}

void VYXSheetAdapter::ManageRemove(const VYXBaseUnknown_var& child, int onClose) {
  const VYXISpecObject_var feature(child);
  VYX_REQUIRE_HANDLE(feature, void());
  const VYXIView_var view(child);
  const int position = PositionOf(view);
  const HRESULT goOn = DoHandleSpecificRemove(feature, onClose);
  if (!VYX_CHECK_OK(goOn) || goOn == S_OK) {
    if (PositionOf(view) == 0) CloseGapAt(position);  // The hook has taken the view out itself.
    return;
  }

  const VYXIDftViewMakeUp_var makeUp = MakeUpOf(view);
  if (view) {
    VYX_CHECK_THAT(SUCCEEDED(DoRemoveViewElements(view, onClose)), "Failed to remove the view associated elems");
    if (const VYXIRedrawEvent_var node(onClose ? nullptr : this); node) node->Redraw();
    VYX_CHECK_THAT(SUCCEEDED(listeners_.InvokeClients(VYXDeleteViewOperation(this, view, onClose))),
                   "failure in delete view event dispatching");
  }
  if (!onClose) DispatchDeletion(feature, this);

  // Only now: the hooks and listeners above may ask for the current view, or remove further views.
  CloseGapAt(PositionOf(view));
  VYXSpecObjectExt::Remove(child, onClose);
  if (makeUp) VYXSpecObjectExt::Remove(makeUp, onClose);
  VYX_CHECK_THAT(SUCCEEDED(listeners_.InvokeClients(VYXAfterDeleteViewOperation(this, view, onClose))),
                 "failure in after delete view event dispatching");
}

HRESULT VYXSheetAdapter::DoHandleSpecificRemove(VYXISpecObject* object, int) {
  VYX_REQUIRE_POINTER(object);
  return 1;
}

/// Its position in the view list; 0 without one, and on a sheet that is going away, which keeps no current view.
int VYXSheetAdapter::PositionOf(const VYXIView_var& view) const {
  if (!view || !IsNotBeingRemoved()) return 0;
  return VYXISpecAttrAccess_var(this)->LocateSpecObject(Keys::GetKeySheetViewList(), view);
}

/// Keeps the current-view index on its view when the entry at that position, if any, leaves the list.
void VYXSheetAdapter::CloseGapAt(int position) {
  if (position == 0) return;
  const VYXISpecAttrAccess_var attributes(this);
  const int current = attributes->GetInteger(Keys::GetKeySheetCurrent_View());
  if (position <= current) attributes->SetInteger(Keys::GetKeySheetCurrent_View(), current - 1);
}
