#pragma once

#include <VYXEvents.h>
#include <VYXIDftElementWithStandard.h>
#include <VYXIOldScaleParmFormat.h>

/// Shows a scale parameter as a ratio. It answers VYXIParmFormat and VYXIOldScaleParmFormat. A value that no ratio
/// stands for is shown as an empty text.
class VYX_TAVREL_EXPORT VYXHuxNewScaleFormat : public VYXEventSubscriber {
  VYX_CLASS(VYXHuxNewScaleFormat, VYXEventSubscriber)
 public:
  /// The element is the sheet or view whose scale is shown.
  explicit VYXHuxNewScaleFormat(const VYXIDftElementWithStandard_var& element);
  ~VYXHuxNewScaleFormat() override;

  /// "1:50" or "1/50", as the element's standard says at that moment.
  VYXUnicodeString Show(const VYXIHuxParm_var& parameter);
  /// "  1:50", or "  (1:50)" under the standard "JIS".
  VYXUnicodeString ShowPreR2011(const VYXIHuxParm_var& parameter);

 private:
  VYXIDftElementWithStandard_var element_;
};
