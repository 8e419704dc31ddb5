/*
 * Answers questions about sheet formats: which one is the default, which sheets use a given one,
 * and whether a name is standard or free for a custom format. The standard in force is asked
 * first, and the predefined formats step in when it has no answer. IsNameValidForCustomFormat
 * builds on IsAStandardFormat and accepts its S_FALSE as an answer like any other.
 */
#include <VYXDftFormatToolbox.h>
#include <VYXDftModelToolbox.h>
#include <VYXDftStandardToolbox.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDrawing.h>
#include <VYXKzoFormatManagementToolbox.h>

#include "PredefinedFormats.h"
#include "VYXKzoOldFormatToolbox.h"

HRESULT VYXKzoFormatManagementToolbox::GetDefaultFormatForSheet(IUnknown* feature, VYXDrwStdSheetFormat& format) {
  VYX_REQUIRE_POINTER(feature);
  const HRESULT result = VYXDftStandardToolbox::GetDefaultSheetFormat(feature, format);
  return SUCCEEDED(result) ? result : VYXKzoOldFormatToolbox::GetOldDefaultFormatForSheet(feature, format);
}

HRESULT VYXKzoFormatManagementToolbox::GetSheetsAssociatedWithFormat(VYXIDftFormat* format,
                                                                     VYXListValVYXISpecObject_var& sheets,
                                                                     IUnknown* feature) {
  VYX_REQUIRE_POINTER(format);
  VYX_REQUIRE_POINTER(feature);
  VYXIDrawing_var drawing;
  // The result code is not looked at; the null check on the handle is what stops the method.
  VYXDftModelToolbox::FindDrawing(feature, IID_VYXIDrawing, drawing.Out());
  VYX_REQUIRE_THAT(drawing, "Cant find the drawing.", E_FAIL);
  VYXUnicodeString wanted;
  VYX_REQUIRE_THAT(SUCCEEDED(format->GetFormatName(wanted)), "Format name not available", E_FAIL);
  const VYXListValVYXISpecObject_var candidates = drawing->GetSheetList();
  VYX_REQUIRE_THAT(!candidates.IsEmpty(), "No sheets in the drawing", E_FAIL);

  // Formats are matched by name because a sheet holds its own copy (see StoreCopyOf), so comparing
  // pointers with a format of the drawing would not find it. Matches are appended to what the list
  // already holds, and a sheet whose format cannot be read is passed over.
  for (const VYXIDftSheetFormat_var sheet : candidates) {
    VYXIDftFormat_var own;
    if (!sheet || !VYX_CHECK_THAT(SUCCEEDED(sheet->GetFormat(IID_VYXIDftFormat, own.Out())), "No format on sheet"))
      continue;
    if (VYXUnicodeString name; SUCCEEDED(own->GetFormatName(name)) && name == wanted) sheets.Append(sheet);
  }
  return S_OK;
}

HRESULT VYXKzoFormatManagementToolbox::IsAStandardFormat(const VYXUnicodeString& name, IUnknown* feature,
                                                         bool& isStandard) {
  VYX_REQUIRE_POINTER(feature);
  const std::vector<VYXDrwStdSheetFormat> formats = ListStandardFormats(feature);
  // S_FALSE tells the caller that the standard listed nothing and that the predefined names
  // decided instead.
  if (formats.empty()) {
    isStandard = VYXDftFormatToolbox::IsPredefinedFormatName(name);
    return S_FALSE;
  }
  isStandard = std::ranges::count(formats, name, &VYXDrwStdSheetFormat::name) != 0;
  return S_OK;
}

bool VYXKzoFormatManagementToolbox::IsNameValidForCustomFormat(const VYXUnicodeString& name, IUnknown* feature) {
  // A predefined name is refused even where the current standard does not list it. Without a
  // feature this is the only test.
  if (VYXDftFormatToolbox::IsPredefinedFormatName(name)) return false;
  if (feature == nullptr) return true;
  bool isStandard = false;
  // If the standard formats cannot be determined, the name counts as not valid.
  VYX_REQUIRE_THAT(SUCCEEDED(IsAStandardFormat(name, feature, isStandard)),
                   "Problem to determine the current standard formats", false);
  return !isStandard;
}
