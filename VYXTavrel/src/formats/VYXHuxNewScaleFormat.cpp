#include <VYXHuxNewScaleFormat.h>
#include <VYXIDrwStandard.h>

#include "formats/ScaleText.h"
#include "formats/VYXHuxOldScaleFormat.h"

VYX_IMPLEMENTATION(VYXHuxNewScaleFormat);
VYX_BIND_TIE(VYXIParmFormat, VYXHuxNewScaleFormat);
VYX_BIND_TIE(VYXIOldScaleParmFormat, VYXHuxNewScaleFormat);

namespace {

std::optional<ScaleRatio> GetFraction(const VYXIHuxParm_var& parameter) {
  VYX_REQUIRE_HANDLE(parameter, std::nullopt);
  const VYXIValue_var value = parameter->Value();
  VYX_REQUIRE_HANDLE(value, std::nullopt);
  std::optional<ScaleRatio> ratio = ToScaleRatio(value->AsReal());
  VYX_CHECK(ratio);
  return ratio;
}

VYXIDrwStandard_var GetDrawingStandard(const VYXIDftElementWithStandard_var& element) {
  VYX_REQUIRE_HANDLE(element, nullptr);
  VYXIDftStandard_var standard;
  VYX_REQUIRE_OK(element->GetElementStandard(standard.Out()), nullptr);
  const VYXIDrwStandard_var drawingStandard(standard);
  VYX_CHECK_HANDLE(drawingStandard);
  return drawingStandard;
}

const char* GetSeparator(const VYXIDftElementWithStandard_var& element) {
  const VYXIDrwStandard_var standard = GetDrawingStandard(element);
  VYX_REQUIRE_HANDLE(standard, ":");
  VYXUnicodeString name;
  if (FAILED(standard->GetString("View.ScaleSeparator", 1, name))) return ":";
  if (name == "Slash") return "/";
  VYX_CHECK_THAT(name == "Colon", "Unknown value for separator");
  return ":";
}

}  // namespace

VYXHuxNewScaleFormat::VYXHuxNewScaleFormat(const VYXIDftElementWithStandard_var& element) : element_(element) {}

VYXHuxNewScaleFormat::~VYXHuxNewScaleFormat() = default;

VYXUnicodeString VYXHuxNewScaleFormat::Show(const VYXIHuxParm_var& parameter) {
  const std::optional<ScaleRatio> ratio = GetFraction(parameter);
  VYX_REQUIRE(ratio, {});
  return ratio->numerator + GetSeparator(element_) + ratio->denominator;
}

VYXUnicodeString VYXHuxNewScaleFormat::ShowPreR2011(const VYXIHuxParm_var& parameter) {
  return VYXIParmFormat_var(VYXMake<VYXHuxOldScaleFormat>())->Show(parameter);
}
