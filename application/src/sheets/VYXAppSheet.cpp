#include <VYXAppSheet.h>
#include <VYXDftModelToolbox.h>
#include <VYXDftReorderToolbox.h>
#include <VYXDrwUpdateToolbox.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIDrwFactory.h>
#include <VYXKeySetDraftCatalog.h>

VYX_DATA_EXTENSION(VYXAppSheet, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXISpecBehavior, VYXAppSheet);
VYX_BIND_TIE(VYXISheet, VYXAppSheet);

bool VYXAppSheet::GetFramePoints(double& xMin, double& yMin, double& xMax, double& yMax) {
  if (FAILED(VYXIDftSheetFormat_var(this)->GetSize(xMax, yMax))) return false;
  xMin = yMin = 0.0;
  return true;
}

HRESULT VYXAppSheet::ValidateViewOrder(const VYXListValVYXISpecObject_var& order) {
  return VYXDftReorderToolbox::ValidateViewOrder(VYXISheet_var(this), order);
}

HRESULT VYXAppSheet::CreateMakeUpForView(const IID& iid, void** makeUp) {
  const VYXIDrwFactory_var factory(VYXGetContainerOf(this));
  VYX_REQUIRE_HANDLE(factory);
  return factory->CreateViewMakeUp(iid, makeUp);
}

HRESULT VYXAppSheet::DoViewUpdateConnection(VYXIView* view) { return VYXDrwUpdateToolbox::AddDependency(this, view); }

HRESULT VYXAppSheet::ComputeCurrentViewIndex(VYXIView* view, int& index) {
  index = VYXISpecAttrAccess_var(this)->LocateSpecObject(VYXKeySetDraftCatalog::GetKeySheetViewList(), view);
  return index != 0 ? S_OK : E_FAIL;
}

/// In a drawing that is still being built, the first sheet stands for the current one.
HRESULT VYXAppSheet::BypassIsCurrent(VYXISheet_var currentSheet, int& isCurrent) {
  if (!currentSheet) isCurrent = GetDrawing()->GetSheetList().Locate(this) == 1;
  return S_OK;
}

HRESULT VYXAppSheet::UseNewNameManagement(int& useNew) {
  useNew = VYXIsOfType(this, "Sheet2DL");
  return S_OK;
}

/// A make-up goes only with its view, so that the two lists stay parallel.
HRESULT VYXAppSheet::DoHandleSpecificRemove(VYXISpecObject* object, int onClose) {
  VYXIView_var view;
  if (const VYXIDftViewMakeUp_var makeUp(object); makeUp) makeUp->GetView(view);
  if (!view || !IsEqual(view->GetSheet())) return VYXSheetAdapter::DoHandleSpecificRemove(object, onClose);
  Remove(view, onClose);
  return S_OK;
}

/// The callouts that stand for the view in other views go with it.
HRESULT VYXAppSheet::DoRemoveViewElements(VYXIView* view, int onClose) {
  if (onClose) return S_OK;
  for (const VYXISpecObject_var& callout : view->GetCallouts()) VYX_PROPAGATE(VYXDftModelToolbox::DeleteSpec(callout));
  return S_OK;
}
