#pragma once

#include <VYXDrwElement.h>

/// Base of the paste extension of a type of view: bind VYXIDrwElement to the derived class.
class VYX_TAVREL_EXPORT VYXDrwViewCCPAdapter : public VYXDrwElement {
  VYX_CLASS(VYXDrwViewCCPAdapter, VYXIDrwElement)
 public:
  VYXDrwViewCCPAdapter() = default;
  VYXDrwViewCCPAdapter(const VYXDrwViewCCPAdapter&) = delete;
  VYXDrwViewCCPAdapter& operator=(const VYXDrwViewCCPAdapter&) = delete;

  /// Puts a view that was pasted into a sheet on that sheet, connects its content and has its annotations checked.
  /// When another view of the drawing has its name, and its suffix is empty or of the form "[2]", it gets the first
  /// such suffix that is free. Of a view that was pasted elsewhere, only the callouts are adjusted.
  void AdjustForPaste(VYXISpecObject_var& target) override;

 protected:
  /// Called for a paste into a sheet, before the view is renamed and its make-up added to the sheet.
  virtual void AdjustSpecificDataForPaste(VYXISpecObject_var& sheet) = 0;
  /// Called last, wherever the view was pasted.
  virtual void EndOfAdjustForPaste() = 0;
  /// Follows AdjustSpecificDataForPaste. A failure is logged, and the paste goes on.
  virtual HRESULT CheckSpecificDataForPaste(VYXBaseUnknown* sheet) = 0;
};
