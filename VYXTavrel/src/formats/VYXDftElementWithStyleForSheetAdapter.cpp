/*
 * Applies a sheet style to a sheet: scale, projection method, sheet-specific settings, then paper.
 * The scale and the projection fall back to a default when the style lacks them, whereas a paper
 * setting that the style lacks is left as it is on the sheet. Failures on the paper are logged and
 * do not reach the caller.
 */
#include <VYXDftElementWithStyleForSheetAdapter.h>
#include <VYXDftStandardToolbox.h>
#include <VYXIDftSheet.h>
#include <VYXIDftSheetFormat.h>
#include <VYXLog.h>

#include "VYXDftSheetOrientConversions.h"

VYX_IMPLEMENTATION(VYXDftElementWithStyleForSheetAdapter);

namespace {

// An empty optional means that the style has no readable value, which differs from a value that is
// an empty text.
std::optional<VYXUnicodeString> ReadText(const VYXIDftStyle& style, const char* parameter) {
  VYXUnicodeString text;
  return SUCCEEDED(style.GetString(parameter, 1, text)) ? std::optional(text) : std::nullopt;
}

// Passes the outcome on as a bool, so that a later step can depend on it, as setting the
// orientation depends on decoding its name.
bool Report(HRESULT result, const char* failure) {
  if (FAILED(result)) {
    VYXSysLogAbend(VYXFormatText(">>> FATAL ERROR in VYXDftElementWithStyleForSheetAdapter::SetStyle - %s\n", failure));
  }
  return SUCCEEDED(result);
}

/// The format comes first, because taking it may turn the sheet.
void ApplyPaper(const VYXIDftStyle& style, VYXIDftSheetFormat& paper) {
  if (const auto format = ReadText(style, "Format")) {
    Report(paper.SetFormatByName(*format), "The format could not be applied on the sheet.");
  }
  if (const auto name = ReadText(style, "Orientation")) {
    VYXSheetOrientation orientation{};
    if (Report(VYXDftSheetOrientConversions::GetEnumFromName(*name, orientation),
               "The orientation could not be retrieved.")) {
      Report(paper.SetOrientation(orientation), "The orientation could not be applied on the sheet.");
    }
  }
  if (const auto display = ReadText(style, "DisplayFormat")) {
    // Any text but "No" shows the format.
    Report(paper.SetShow(*display != "No"), "The display mode could not be applied on the sheet.");
  }
}

}  // namespace

HRESULT VYXDftElementWithStyleForSheetAdapter::SetStyle(const VYXIDftStyle* style, DftStyleApplyMode,
                                                        DftStyleApplyContext) {
  if (style == nullptr) return E_INVALIDARG;
  const VYXIDftSheet_var sheet(this);
  // An element that is not a sheet is not an error; there is just nothing to apply.
  if (!sheet) return S_OK;

  double scale = 1;
  // The scale is chosen again after the call, so whatever a failed read left in the variable is
  // not used.
  sheet->SetScale(SUCCEEDED(style->GetReal("GlobalScale", 1, scale)) ? scale : 1);
  using enum VYXDftProjectionMethod;
  // An empty optional never equals a text, so a missing value gives first angle like any other
  // than "Third angle".
  sheet->SetProjectionMethod(ReadText(*style, "ProjectionMethod") == "Third angle" ? ThirdAngle : FirstAngle);
  ApplySheetSpecificStyle(style);
  if (const VYXIDftSheetFormat_var paper{this}) ApplyPaper(*style, *paper);
  return S_OK;
}

// Hands out an array of one entry. The array comes from malloc and passes to the caller with its
// text.
HRESULT VYXDftElementWithStyleForSheetAdapter::GetCompliantStyleTypes(wchar_t*** types, int* count) {
  if (types == nullptr || count == nullptr) return E_INVALIDARG;
  *types = static_cast<wchar_t**>(std::malloc(sizeof(wchar_t*)));
  VYX_REQUIRE_POINTER(*types);
  **types = VYXDftStandardToolbox::AllocateWChar("Sheet");
  *count = 1;
  return S_OK;
}
