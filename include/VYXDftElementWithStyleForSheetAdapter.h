#pragma once

#include <VYXIDftStyle.h>

/// Base of the extension through which a sheet takes a style of the type "Sheet".
class VYX_TAVREL_EXPORT VYXDftElementWithStyleForSheetAdapter : public VYXIDftElementWithStyle {
  VYX_CLASS(VYXDftElementWithStyleForSheetAdapter, VYXIDftElementWithStyle)
 public:
  /// Sets the scale and the projection method, to 1 and first angle if the style lacks them; then, as far as the style
  /// has them, the format, the orientation and the display of the format. One that fails is written to the abort log,
  /// and the result is still S_OK.
  HRESULT SetStyle(const VYXIDftStyle* style, DftStyleApplyMode mode, DftStyleApplyContext context) override;
  HRESULT GetCompliantStyleTypes(wchar_t*** types, int* count) override;

 protected:
  /// Applies the deriving library's own values: after the scale and the projection method, before the format.
  virtual HRESULT ApplySheetSpecificStyle(const VYXIDftStyle* style) = 0;
};
