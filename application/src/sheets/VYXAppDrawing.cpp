#include <VYXAppDrawing.h>
#include <VYXISheetPageManager.h>
#include <VYXIView.h>
#include <VYXIWyvSheetsContainer.h>
#include <VYXJovSpecsTreeToolbox.h>
#include <VYXKzoViewActivationToolbox.h>
#include <VYXWyvPrivateSheetServices.h>
#include <VYXWyvVisuEventsToolbox.h>

VYX_CODE_EXTENSION(VYXAppDrawing, "DrwDrawing", "Layout2DL");
VYX_BIND_BOA(VYXISpecBehavior, VYXAppDrawing);
VYX_BIND_TIE(VYXIDrawing, VYXAppDrawing);
VYX_BIND_TIE(VYXIAlias, VYXAppDrawing);

HRESULT VYXAppDrawing::DoSetCurrentSheet(const VYXISheet_var& sheet) {
  using Activation = VYXKzoViewActivationToolbox;
  VYX_PROPAGATE(VYXISheetPageManager_var(this)->ActivatePage(sheet));
  return Activation::SetActivationState(sheet->GetCurrentView(), Activation::VYXKzoActivationMode::Activate,
                                        Activation::VYXKzoActivationState::Silent);
}

/// What lies on a hidden sheet is not part of the drawing that users see.
int VYXAppDrawing::IsIterable(VYXISpecObject_var child) {
  bool hidden = false;
  VYXWyvPrivateSheetServices::IsAHiddenSheet(child, hidden);
  return hidden ? 0 : 1;
}

void VYXAppDrawing::DoDispatchSheetDelete(VYXISheet* sheet, int onClose) {
  if (!onClose) VYXWyvVisuEventsToolbox::DispatchDelete(sheet);
}

void VYXAppDrawing::DoAfterCurrentSheetUpdate() {
  VYXIWyvSheetsContainerModification_var(this)->NotifySheetsChanged();
  VYXISheetPageManager_var(this)->UpdatePages(this);
}

void VYXAppDrawing::DoSetAlias(const VYXUnicodeString& alias) {
  VYXSpecObjectExt::SetAlias(alias);
  VYXJovSpecsTreeToolbox::RedrawSpecsTreeItem(this, 0);
}
