// How a sheet takes views, makes one current and reorders them.

#include <VYXDftModelToolbox.h>
#include <VYXDftReorderToolbox.h>
#include <VYXI2DDetail.h>
#include <VYXIDftRuntimeInit.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDrwSubscriber.h>
#include <VYXIModelEvents.h>
#include <VYXIRedrawEvent.h>
#include <VYXJovSpecsTreeToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoPrivateSpecToolbox.h>
#include <VYXKzoViewActivationToolbox.h>
#include <VYXSheetAdapter.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "SheetViewsOperations.h"

using Keys = VYXKeySetDraftCatalog;

HRESULT VYXSheetAdapter::AddView(const VYXIDftViewMakeUp* makeUp, bool) {
  VYX_PROPAGATE(Admit(makeUp));
  return Insert(makeUp);
}

void VYXSheetAdapter::AddView(VYXIView_var view, const double position[2]) {
  VYX_REQUIRE_HANDLE(view, void());
  VYX_REQUIRE_POINTER(position, void());

  VYXIDftViewMakeUp_var makeUp;
  const bool isNew = FAILED(VYXDftModelToolbox::FindMakeup(view, makeUp.Out()));
  if (isNew) {
    VYX_REQUIRE_THAT(SUCCEEDED(CreateMakeUpForView(IID_VYXIDftViewMakeUp, makeUp.Out())) && makeUp,
                     "View Must have Makup", void());
    VYX_CHECK_THAT(SUCCEEDED(VYXKzoPrivateSpecToolbox::SetViewOnMakeup(makeUp, view)), "Bad makeup/view linkage.");
  }

  // A refused view may well lie on another sheet, where it must not move.
  if (SUCCEEDED(Admit(makeUp))) {
    makeUp->SetPosition(position[0], position[1]);
    Insert(makeUp);
  }
  if (const VYXISpecObject_var feature(makeUp); isNew && feature && !feature->GetFather())
    VYXDftModelToolbox::DeleteSpec(makeUp);
}

HRESULT VYXSheetAdapter::Admit(const VYXIDftViewMakeUp_var& makeUp) {
  VYX_REQUIRE_POINTER(makeUp);
  VYX_REQUIRE_HANDLE(VYXISpecAttrAccess_var(this));
  bool canBeAdded = false;
  VYX_REQUIRE_THAT(SUCCEEDED(CheckViewCanBeAddedForAddView(makeUp, canBeAdded)),
                   "Failed to check whether the view can be added.", E_FAIL);
  return canBeAdded ? S_OK : E_INVALIDARG;
}

HRESULT VYXSheetAdapter::CheckViewCanBeAddedForAddView(const VYXIDftViewMakeUp_var& makeUp, bool& canBeAdded) {
  canBeAdded = false;
  const VYXISpecObject_var makeUpFeature(makeUp);
  VYX_REQUIRE_THAT(makeUpFeature, "Failed to retrieve VYXISpecObject on a viewmakeup.", E_FAIL);
  if (makeUpFeature->GetFather()) return S_OK;

  VYXIView_var view;
  VYX_REQUIRE_THAT(SUCCEEDED(makeUp->GetView(view)), "Failed to retrieve the View associated with this makeup.",
                   E_FAIL);
  const VYXISpecObject_var viewFeature(view);
  VYX_REQUIRE_HANDLE(viewFeature);
  VYX_REQUIRE_THAT(!viewFeature->GetFather(), "View has already a father. Model is corrupted.", E_FAIL);

  const int viewCount = VYXISpecAttrAccess_var(this)->GetListSize(Keys::GetKeySheetViewList());
  bool detail = false;
  VYX_CHECK_THAT(SUCCEEDED(IsDetail(&detail)), "Failed to determine whether we are adding a detail.");
  if (detail && viewCount >= 2 && !VYXAnswers(view, IID_VYXI2DDetail)) return S_OK;
  VYX_REQUIRE_THAT(
      viewCount > 0 || view->GetViewType() != VYXDrwViewType::Background,
      "Trying to add a background view before the main view. Illegal since bckground views are at index 2.", E_FAIL);
  canBeAdded = true;
  return S_OK;
}

HRESULT VYXSheetAdapter::Insert(const VYXIDftViewMakeUp_var& makeUp) {
  VYXIView_var view;
  makeUp->GetView(view);
  const VYXISpecAttrAccess_var attributes(this);
  const int end = attributes->GetListSize(Keys::GetKeySheetViewList()) + 1;
  const int position = view->GetViewType() == VYXDrwViewType::Background ? 2 : end;
  VYX_REQUIRE_OK(attributes->InsertSpecObject(Keys::GetKeySheetViewList(), view, position));
  if (!VYX_CHECK_OK(attributes->InsertSpecObject(Keys::GetKeySheetViewMU(), makeUp, position == end ? 0 : position))) {
    attributes->RemovePosition(Keys::GetKeySheetViewList(), position);  // The two lists stay parallel.
    return E_UNEXPECTED;
  }
  if (const int current = attributes->GetInteger(Keys::GetKeySheetCurrent_View());
      position != end && current >= position) {
    attributes->SetInteger(Keys::GetKeySheetCurrent_View(), current + 1);
  }

  VYX_REQUIRE_OK(DoConnectionsForUpdate(view, makeUp));
  VYX_CHECK_THAT(SUCCEEDED(DoViewUpdateConnection(view)), "cannot make update connection between view and sheet");
  if (const VYXIRedrawEvent_var node(view); node) {
    node->Redraw();
    node->RedrawBranch();
  }
  if (const VYXIRedrawEvent_var node(this); node) node->Redraw();
  if (const VYXIDftRuntimeInit_var runtime(view); runtime) runtime->InitRuntime();
  VYX_CHECK_OK(listeners_.InvokeClients(VYXAddViewOperation(this, view)));
  return S_OK;
}

HRESULT VYXSheetAdapter::DoConnectionsForUpdate(const VYXIView_var& view, const VYXBaseUnknown_var& makeUp) {
  const VYXIModelEvents_var makeUpEvents(makeUp);
  if (VYX_CHECK_THAT(makeUpEvents, "Failed to retrieve VYXIModelEvents on the viewmakeup."))
    makeUpEvents->ConnectTo(view);
  const VYXIModelEvents_var sheetEvents(this);
  if (VYX_CHECK_THAT(sheetEvents, "Failed to retrieve VYXIModelEvents for this sheet.")) sheetEvents->ConnectTo(makeUp);

  const VYXIDrwSubscriber_var subscriber(makeUp);
  VYX_REQUIRE_HANDLE(subscriber);
  VYX_REQUIRE_OK(subscriber->Subscribe());
  VYX_REQUIRE_OK(VYXWyvVisuEventsToolbox::DispatchCreate(makeUp, this));
  return S_OK;
}

HRESULT VYXSheetAdapter::SetCurrentView(const VYXIDftViewMakeUp* makeUp) {
  if (makeUp == nullptr) return E_INVALIDARG;
  VYXIView_var view;
  const HRESULT result = makeUp->GetView(view);
  if (SUCCEEDED(result)) SetCurrentView(view);
  return result;
}

void VYXSheetAdapter::SetCurrentView(VYXIView_var view) {
  VYX_REQUIRE_HANDLE(view, void());
  const VYXISpecAttrAccess_var attributes(this);
  VYX_REQUIRE_HANDLE(attributes, void());
  int index = 0;
  VYX_REQUIRE_THAT(SUCCEEDED(ComputeCurrentViewIndex(view, index)) && index >= 1,
                   "Error during the computation of the index of the view to set as current.", void());

  const int formerIndex = attributes->GetInteger(Keys::GetKeySheetCurrent_View());
  const VYXISpecObject_var former =
      formerIndex >= 1 ? attributes->GetSpecObject(Keys::GetKeySheetViewList(), formerIndex) : nullptr;
  if (former == view) return;
  attributes->SetInteger(Keys::GetKeySheetCurrent_View(), index);

  using Activation = VYXKzoViewActivationToolbox;
  using enum Activation::VYXKzoActivationMode;
  using enum Activation::VYXKzoActivationState;
  if (former) Activation::SetActivationState(former, Deactivate, Notifying);
  Activation::SetActivationState(view, Activate, Notifying);
  listeners_.InvokeClients(VYXChangeCurrentViewOperation(this, view, former));
}

HRESULT VYXSheetAdapter::ReorderViews(const VYXListValVYXISpecObject_var& order) {
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  VYX_REQUIRE_OK(sheet->ValidateViewOrder(order));
  const VYXListValVYXISpecObject_var formerOrder = GetViewList();
  VYX_REQUIRE_OK(VYXDftReorderToolbox::ReorderViews(sheet, order));
  VYX_CHECK_MSG(SUCCEEDED(VYXJovSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(sheet)), "Internal error");
  VYX_REQUIRE_OK(listeners_.InvokeClients(VYXReorderViewsOperation(this, formerOrder)));
  return S_OK;
}
