/*
 * Declares which steps of the drawing adapter the application takes over, among them the change of
 * current sheet, the deletion of a sheet and the alias.
 */
#pragma once

#include <VYXDrawingAdapter.h>

/// The application's drawing root, for a drawing and for a 2D layout.
class VYX_APPLICATION_EXPORT VYXAppDrawing : public VYXDrawingAdapter {
  VYX_CLASS(VYXAppDrawing, VYXDrawingAdapter)
 protected:
  HRESULT DoSetCurrentSheet(const VYXISheet_var& sheet) override;
  int IsIterable(VYXISpecObject_var child) override;
  void DoDispatchSheetDelete(VYXISheet* sheet, int onClose) override;
  void DoAfterCurrentSheetUpdate() override;
  bool BypassCurrentSheetIndexUpdate() override { return false; }
  // The qualified call runs that class's own GetAlias, without virtual dispatch.
  VYXUnicodeString DoGetAlias() override { return VYXSpecObjectExt::GetAlias(); }
  void DoSetAlias(const VYXUnicodeString& alias) override;
};
