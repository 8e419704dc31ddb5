/*
 * Turns a parameter's value into ratio text: 0.5 gives "  1:2", or "  (1:2)" when the standard
 * found through the parameter's container is named JIS.
 */
#include "formats/VYXHuxOldScaleFormat.h"

#include <VYXIContainer.h>
#include <VYXIDrawingServices.h>

#include "formats/ScaleText.h"

VYX_IMPLEMENTATION(VYXHuxOldScaleFormat);
VYX_BIND_TIE(VYXIParmFormat, VYXHuxOldScaleFormat);

VYXUnicodeString VYXHuxOldScaleFormat::Show(const VYXIHuxParm_var& parameter) {
  const VYXIValue_var value = parameter ? parameter->Value() : nullptr;
  // A missing parameter, a missing value and a number without a usable ratio all end in the same
  // empty string.
  const std::optional<ScaleRatio> ratio = value ? ToScaleRatio(value->AsReal()) : std::nullopt;
  if (!ratio) return {};

  const VYXUnicodeString text = ratio->numerator + ":" + ratio->denominator;
  const VYXIDrawingServices_var services(VYXGetContainerOf(parameter));
  return "  " + (services && services->GetStandardName() == "JIS" ? "(" + text + ")" : text);
}
