#pragma once

#include <VYXSheetAdapter.h>

/// The application's sheet, for a drawing and for a 2D layout.
class VYX_APPLICATION_EXPORT VYXAppSheet : public VYXSheetAdapter {
  VYX_CLASS(VYXAppSheet, VYXSheetAdapter)
 public:
  bool GetFramePoints(double& xMin, double& yMin, double& xMax, double& yMax);
  HRESULT ValidateViewOrder(const VYXListValVYXISpecObject_var& order);

 protected:
  HRESULT CreateMakeUpForView(const IID& iid, void** makeUp) override;
  HRESULT DoViewUpdateConnection(VYXIView* view) override;
  HRESULT ComputeCurrentViewIndex(VYXIView* view, int& index) override;
  HRESULT BypassIsCurrent(VYXISheet_var currentSheet, int& isCurrent) override;
  HRESULT UseNewNameManagement(int& useNew) override;
  /// A view that has lost its make-up is of no use, and may go.
  HRESULT AcceptViewWithoutMakeUp() override { return S_OK; }
  /// A view whose reference goes stays where it is, and follows nothing any more.
  HRESULT DoHandleLinkToRemovedView(VYXIDftViewMakeUp*, VYXIDrwRelation*) override { return E_FAIL; }
  HRESULT DoHandleSpecificRemove(VYXISpecObject* object, int onClose) override;
  HRESULT DoRemoveViewElements(VYXIView* view, int onClose) override;
};
