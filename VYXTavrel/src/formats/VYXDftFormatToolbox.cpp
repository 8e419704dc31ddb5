/*
 * Translates between format names and paper sizes, finds a drawing's format for a size, and copies
 * format attributes from one format to another. The name lookups rest on the predefined table, and
 * the drawing's parent standard completes a name where the bare size is ambiguous.
 * SynchronizeDrawingWithSheetFormat ends in DuplicateFormatAttributeValues, which turns the sizes
 * when the two formats store them differently.
 */
#include <VYXDftFormatToolbox.h>
#include <VYXDftModelToolbox.h>
#include <VYXIDftElementWithStandard.h>
#include <VYXIDrawing.h>
#include <VYXIDrwFormatManager.h>

#include "FormatConventions.h"
#include "PredefinedFormats.h"

// S_FALSE covers both an unknown name and a known one without a paper size of its own, such as "B5
// JIS"; the size is User in each case.
HRESULT VYXDftFormatToolbox::GetPaperSizeFromFormatName(const VYXUnicodeString& name, VyxPaperSize& size) {
  const PredefinedFormat* format = FindPredefinedFormat(name);
  size = format != nullptr ? format->size : VyxPaperSize::User;
  return size != VyxPaperSize::User ? S_OK : S_FALSE;
}

VYXUnicodeString VYXDftFormatToolbox::StringFromPaperSize(VyxPaperSize size) {
  // The position in this array is the value of the enumerator, so the texts must stay in the order
  // of VyxPaperSize. A value past the end gives an empty text.
  constexpr std::array kTexts = {"Letter", "Legal", "A0", "A1", "A2", "A3", "A4", "A", "B", "C", "D", "E", "F", "USER"};
  const auto index = static_cast<std::size_t>(size);
  return index < kTexts.size() ? kTexts[index] : "";
}

bool VYXDftFormatToolbox::IsPredefinedFormatName(const VYXUnicodeString& name) {
  return FindPredefinedFormat(name) != nullptr;
}

HRESULT VYXDftFormatToolbox::GetDefaultFormatPropertiesForStandard(const VYXUnicodeString& parent,
                                                                   VYXDrwStdSheetFormat& format) {
  const std::optional<VYXDrwStdSheetFormat> builtIn = FindBuiltInDefaultFormat(parent);
  VYX_REQUIRE_THAT(builtIn, "Unknown parent standard name.\n", E_FAIL);
  format = *builtIn;
  return S_OK;
}

// The name is written only on success, so a caller's value survives a failure.
HRESULT VYXDftFormatToolbox::GetDrawingParentStandardName(VYXIDrawing* drawing, VYXUnicodeString& name) {
  const VYXIDftElementWithStandard_var element(drawing);
  VYXIDftStandard_var standard;
  VYXWideText parent;
  if (!element || FAILED(element->GetElementStandard(standard.Out())) ||
      FAILED(standard->GetParentName(parent.Out()))) {
    return E_FAIL;
  }
  name = parent.Text();
  return S_OK;
}

HRESULT VYXDftFormatToolbox::FindFirstFormatCompliantToPaperSize(VYXIDrawing* drawing, VyxPaperSize size,
                                                                 VYXIDftFormat** format) {
  if (drawing == nullptr) return E_INVALIDARG;
  VYXUnicodeString parent;
  const VYXIDrwFormatManager_var manager(drawing);
  if (FAILED(GetDrawingParentStandardName(drawing, parent)) || !manager) return E_FAIL;

  VYXUnicodeString name = StringFromPaperSize(size);
  // Letter and Legal are names in their own right. The sizes after them need the parent standard:
  // A4 in an ISO drawing is looked up as "A4 ISO", and A in an ANSI one as "A ANSI".
  if (size > VyxPaperSize::Legal && size != VyxPaperSize::User) name += " " + parent;
  return manager->FindFormatByName(name, IID_VYXIDftFormat, reinterpret_cast<void**>(format));
}

HRESULT VYXDftFormatToolbox::DuplicateFormatAttributeValues(VYXIDftFormat* source, VYXIDftCustomFormat* target) {
  VYX_REQUIRE_POINTER(source);
  VYX_REQUIRE_POINTER(target);
  VYX_REQUIRE_THAT(!source->IsEqual(target), "Duplication to self.\n", E_FAIL);
  const VYXIKzoPrivateDrwFormat_var to(target);
  VYX_REQUIRE_HANDLE(to);
  const VYXIKzoPrivateDrwFormat_var from(source);
  VYX_REQUIRE_HANDLE(from);

  // Everything is read first: writing to a sheet's copy also writes to the drawing's format, which may be the source.
  double height = 0;
  double width = 0;
  VYXUnicodeString family;
  // Decided before any write, along with the sizes. If a portrait source stores 210 x 297 and the
  // target does not store upright, height is read from the width as 210 and width from the height
  // as 297.
  const bool turned = StoresUpright(*from) != StoresUpright(*to);
  const bool hasHeight = SUCCEEDED(turned ? source->GetFormatWidth(height) : source->GetFormatHeight(height));
  const bool hasWidth = SUCCEEDED(turned ? source->GetFormatHeight(width) : source->GetFormatWidth(width));
  const bool hasFamily = SUCCEEDED(from->GetStandard(family));

  // Each attribute is tried even when an earlier one failed, so a partial copy is possible and
  // ends in E_FAIL.
  bool copied =
      VYX_CHECK_THAT(hasHeight && SUCCEEDED(target->SetCustomFormatHeight(height)), "Cant duplicate format height");
  copied &= VYX_CHECK_THAT(hasWidth && SUCCEEDED(target->SetCustomFormatWidth(width)), "Cant duplicate format width");
  copied &= VYX_CHECK_THAT(hasFamily && SUCCEEDED(to->SetStandard(family)), "Cant duplicate format standard");

  // The target's former family went along with those writes.
  if (VYXUnicodeString now; hasFamily && SUCCEEDED(from->GetStandard(now)) && now != family) from->SetStandard(family);
  return copied ? S_OK : E_FAIL;
}

HRESULT VYXDftFormatToolbox::SynchronizeDrawingWithSheetFormat(VYXIDftFormat* sheetFormat) {
  VYX_REQUIRE_POINTER(sheetFormat);
  const VYXISpecObject_var feature(sheetFormat);
  VYX_REQUIRE_HANDLE(feature);
  // Only a format directly under a sheet is a copy to synchronize from. The drawing's own format
  // gives S_FALSE, which is no error.
  if (!VYXAnswers(feature->GetFather(), IID_VYXISheet)) return S_FALSE;

  VYXIDrwFormatManager_var manager;
  VYXDftModelToolbox::FindDrawing(feature, IID_VYXIDrwFormatManager, manager.Out());
  VYX_REQUIRE_THAT(manager, "Cant find the drawing the format belongs to.\n", E_FAIL);
  VYXUnicodeString name;
  VYXIDftFormat_var original;
  if (FAILED(sheetFormat->GetFormatName(name))) return S_FALSE;
  // The sheet's copy and the drawing's format are tied by name alone. When the drawing lists no
  // format of that name, nothing is written.
  if (FAILED(manager->FindFormatByName(name, IID_VYXIDftFormat, original.Out()))) return S_FALSE;

  const VYXIDftCustomFormat_var target(original);
  VYX_REQUIRE_THAT(target, "Cant retrieve interface VYXIDftCustomFormat.\n", E_FAIL);
  return DuplicateFormatAttributeValues(sheetFormat, target);
}
