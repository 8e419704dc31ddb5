#pragma once

#include <VYXIJovSheetFactory.h>

/// Base of the drawing extension that makes sheets. The derived class creates each sheet feature and hands it to
/// InitSheetProperties. Nothing is rolled back after a failure.
class VYX_TAVREL_EXPORT VYXJovSheetFactoryAdapter : public VYXIJovSheetFactory {
 public:
  /// Then makes the drawing's update depend on the sheet, and tells the observers of the sheets and the page manager.
  HRESULT AppendSheet(const VYXISheet_var& sheet) override;
  /// Tells nobody.
  HRESULT AppendPrivateSheet(const VYXISheet_var& sheet) override;

 protected:
  /// Gives a new sheet its main view, which is current, its background view and the drawing's first format. The sheet
  /// must answer VYXIJovViewFactory, VYXIDftRuntimeInit and VYXIDftSheetFormat.
  HRESULT InitSheetProperties(VYXISheet_var& sheet);
};
