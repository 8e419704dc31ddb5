/*
 * Reads sheet formats, sheet styles and versions of drafting standards, and forwards style and
 * listing requests to other toolboxes. Queries on a feature first find the standard of its
 * container. A style only names its format, which is then looked up in the drawing or, without
 * one, in the standard. Arrays are built under a unique_ptr and released to the caller only when
 * all records were read, so a failure hands out none. Framework lists and the indexes of a
 * standard count from 1, the arrays from 0.
 */
#include <VYXDftModelToolbox.h>
#include <VYXDftStandardServices.h>
#include <VYXDftStandardToolbox.h>
#include <VYXIDftDrawingFormats.h>
#include <VYXIDftStandardManager.h>
#include <VYXIDrwFormatManager.h>
#include <VYXIDrwStandard.h>
#include <VYXLog.h>

#include "formats/VYXDftSheetOrientConversions.h"

namespace {

/// The standard of a feature's container, or null.
VYXIDrwStandard_var FindStandard(IUnknown* object) {
  const VYXISpecObject_var feature(object);
  // An object that is null or no feature leaves the manager null, and the result is then null
  // without any report.
  const VYXIDftStandardManager_var manager(feature ? feature->GetFeatContainer() : nullptr);
  VYXIDftStandard_var standard;
  return manager && SUCCEEDED(manager->GetStandard(standard.Out())) ? standard : nullptr;
}

/// The number of sheet formats; nothing when the standard has no such list.
std::optional<int> CountSheetFormats(const VYXIDftStandard& standard) {
  VYXStdValueType type{};
  int count = 0;
  // A value that is no group is treated like a missing one. Nothing is not the same as 0, which
  // stands for a list that exists but is empty.
  if (FAILED(standard.GetValueInfo("SheetFormat", type, count)) || type != VYXStdValueType::Group) return std::nullopt;
  return count;
}

bool ReadFirstFormatOfDrawing(IUnknown* feature, VYXDrwStdSheetFormat& record) {
  VYXIDftDrawingFormats_var drawing;
  VYXDftModelToolbox::FindDrawing(feature, IID_VYXIDftDrawingFormats, drawing.Out());
  VYX_REQUIRE_THAT(drawing, "No drawing available", false);
  VYXListValVYXISpecObject_var formats;
  // A drawing without formats is an ordinary case: it gives false without a message, and the
  // caller turns to the sheet style.
  if (FAILED(drawing->GetFormats(formats)) || formats.IsEmpty()) return false;
  const VYXIDftFormat_var format(formats[1]);
  VYX_REQUIRE_THAT(format, "Format standard nul", false);

  // The results are joined with &= and not &&, so reading goes on after a failure and each missing
  // property gets its own message. The record may be partly filled when the result is false.
  bool read = VYX_CHECK_THAT(SUCCEEDED(format->GetFormatName(record.name)), "No format name");
  read &= VYX_CHECK_THAT(SUCCEEDED(format->GetFormatWidth(record.width)), "No format width");
  read &= VYX_CHECK_THAT(SUCCEEDED(format->GetFormatHeight(record.height)), "No format height");
  read &= VYX_CHECK_THAT(SUCCEEDED(format->GetOrientationsType(record.orientationsType)), "No format orientation type");
  return read;
}

HRESULT ReadFormatOfSheetStyle(IUnknown* feature, const VYXIDftStandard& standard, VYXDrwStdSheetFormat& record) {
  VYXIDftStyle_var style;
  VYX_REQUIRE_THAT(SUCCEEDED(VYXDftStyleToolbox::GetStyle(feature, "Sheet", style.Out())),
                   "Pas de style de sheet dans le standard>R14 imbedde", E_FAIL);
  VYXUnicodeString wanted;
  VYX_REQUIRE_THAT(SUCCEEDED(style->GetString("Format", 1, wanted)),
                   "Style de sheet mal defini dans le standard>R14 imbedde", E_FAIL);
  const std::optional<int> count = CountSheetFormats(standard);
  VYX_REQUIRE_THAT(count, "Pas de formats definis dans le standard>R14 imbedde", E_FAIL);

  for (int index = *count; index >= 1; --index) {  // Of two formats of one name, the later counts.
    VYXUnicodeString name;
    // With the names A, B, A and A wanted, the search starts at 3 and returns that format; index 1
    // is not reached.
    if (SUCCEEDED(standard.GetString("SheetFormat.Name", index, name)) && name == wanted) {
      return VYXDftStandardServices::GetFormatData(&standard, index, record);
    }
  }
  VYX_FAIL("Pas de formats corespondant au style dans le standard>R14 imbedde");
  return E_FAIL;
}

/// The format of that name: the drawing's when the context has a drawing, else the standard's.
std::optional<VYXDrwStdSheetFormat> ResolveFormat(const VYXUnicodeString& name, const VYXIDftStandard& standard,
                                                  IUnknown* context) {
  VYXIDrwFormatManager_var manager;
  // A context without a drawing ends up like no context at all: the manager stays null and the
  // list of the standard is searched.
  if (context != nullptr) VYXDftModelToolbox::FindDrawing(context, IID_VYXIDrwFormatManager, manager.Out());
  if (!manager) {
    const std::vector<VYXDrwStdSheetFormat> formats = VYXDftStandardServices::GetSheetFormats(&standard);
    const auto found = std::ranges::find(formats, name, &VYXDrwStdSheetFormat::name);
    return found != formats.end() ? std::optional(*found) : std::nullopt;
  }

  VYXIDftFormat_var format;
  // The record keeps the name that was asked for; only the sizes and the orientation type are
  // read. If one of them fails the whole record is dropped, so no half-filled format gets into a
  // style.
  VYXDrwStdSheetFormat record{name};
  const bool read = SUCCEEDED(manager->FindFormatByName(name, IID_VYXIDftFormat, format.Out())) &&
                    SUCCEEDED(format->GetFormatWidth(record.width)) &&
                    SUCCEEDED(format->GetFormatHeight(record.height)) &&
                    SUCCEEDED(format->GetOrientationsType(record.orientationsType));
  return read ? std::optional(record) : std::nullopt;
}

/// S_OK for a complete style, S_FALSE for one that has only the pieces of the older standards, E_FAIL for any other.
HRESULT ReadSheetStyle(const VYXIDftStyle& style, const VYXIDftStandard& standard, IUnknown* context,
                       VYXDrwStdSheetStyle& record) {
  using enum VYXDrwStdSheetStyle::ProjectionMethod;
  using enum VYXDrwStdSheetStyle::PositionMode;
  // Gives nothing for a parameter that cannot be read, so the code below can tell a missing text
  // from an unexpected one.
  const auto text = [&](const char* parameter) {
    VYXUnicodeString value;
    return SUCCEEDED(style.GetString(parameter, 1, value)) ? std::optional(value) : std::nullopt;
  };

  VYXWideText name;
  const bool hasName = SUCCEEDED(style.GetName(name.Out()));
  record.name = name.Text();
  const bool hasScale = SUCCEEDED(style.GetReal("GlobalScale", 1, record.globalScale));

  VYXSheetOrientation orientation{};
  if (SUCCEEDED(VYXDftSheetOrientConversions::GetEnumFromName(text("Orientation").value_or(""), orientation))) {
    record.orientation = orientation;
  }
  const auto projection = text("ProjectionMethod");
  // The method itself is set to FirstAngle even for a missing or unknown text; this flag is what
  // tells whether the text was valid.
  const bool hasProjection = projection == "First angle" || projection == "Third angle";
  record.projectionMethod = projection == "Third angle" ? ThirdAngle : FirstAngle;
  // Any other text leaves the position mode unset, and the style can then no longer count as
  // complete.
  if (const auto mode = text("GenViewsPosMode"); mode == "FixedCG" || mode == "FixedAxis") {
    record.positionMode = mode == "FixedCG" ? FixedCG : FixedAxis;
  }
  // Only the exact text No gives false; every other text that is present gives true.
  if (const auto display = text("DisplayFormat")) record.displayFormat = *display != "No";
  // A format that is named but not found stays unset, just as if the style named none.
  if (const auto format = text("Format")) record.format = ResolveFormat(*format, standard, context);

  // Name, scale and projection are needed in both cases. A style that adds an orientation but no
  // format is neither complete nor of the older kind, so it falls through to E_FAIL. The position
  // mode plays no part in S_FALSE.
  if (hasName && hasScale && hasProjection) {
    if (record.positionMode && record.orientation && record.displayFormat && record.format) return S_OK;
    if (!record.orientation && !record.displayFormat && !record.format) return S_FALSE;
  }
  VYXSysLogAbend(">>> FATAL ERROR in VYXAnnStandardServices - Imbedded sheet style structure.\n");
  return E_FAIL;
}

HRESULT ReadSheetStyles(VYXIDftStandard* standard, IUnknown* context, VYXDrwStdSheetStyle** result, int& count) {
  VYX_REQUIRE_POINTER(standard);
  VYX_REQUIRE_POINTER(result);
  const VYXIDftStyleManager_var manager(standard);
  VYXIUnknownList_var list;
  if (!manager || FAILED(manager->GetStyles(L"Sheet", list.Out())) || !list || list->Items().IsEmpty()) return E_FAIL;

  const VYXListValVYXBaseUnknown_var& styles = list->Items();
  auto records = std::make_unique<VYXDrwStdSheetStyle[]>(styles.Size());
  // Keeps the result of the style read last, which becomes the return value: S_FALSE followed by
  // S_OK gives S_OK, the reverse order gives S_FALSE.
  HRESULT last = E_FAIL;
  bool allRead = true;
  for (int position = 1; position <= styles.Size(); ++position) {
    const VYXIDftStyle_var style(styles[position]);
    // A bad style does not end the loop, so the remaining ones are still read and their faults
    // logged; one failure is enough to discard the whole array.
    last = style ? ReadSheetStyle(*style, *standard, context, records[position - 1]) : E_FAIL;
    allRead &= SUCCEEDED(last);
  }

  *result = allRead ? records.release() : nullptr;
  // On failure the caller's pointer has just been set to null, and count keeps its former value.
  VYX_REQUIRE_THAT(allRead, "Bad imbedded standard structure", E_FAIL);
  count = styles.Size();
  return last;
}

}  // namespace

wchar_t* VYXDftStandardToolbox::AllocateWChar(const VYXUnicodeString& text, const int& spare) {
  return VYXWyvStandardToolbox::AllocateWChar(text, spare);
}

HRESULT VYXDftStandardToolbox::ApplyStyle(IUnknown* element, const VYXUnicodeString& type, const VYXUnicodeString& name,
                                          DftStyleApplyMode mode, DftStyleApplyContext context,
                                          const VYXUnicodeString& fallback) {
  return VYXDftStyleToolbox::ApplyStyle(element, type, name, mode, context, fallback);
}

HRESULT VYXDftStandardToolbox::GetStyle(IUnknown* element, const VYXUnicodeString& type, VYXIDftStyle** style,
                                        const VYXUnicodeString& name, const VYXUnicodeString& fallback) {
  return VYXDftStyleToolbox::GetStyle(element, type, style, name, fallback);
}

VYXListValVYXUnicodeString VYXDftStandardToolbox::GetAvailableStandards() {
  return VYXDftStandardServices::ListStandards();
}

HRESULT VYXDftStandardToolbox::GetAvailableStandardStyles(const VYXUnicodeString& standard,
                                                          VYXListValVYXDrwStdSheetStyle& styles) {
  // Emptied first, so no entries of an earlier call remain when this one fails.
  styles.RemoveAll();
  // An unknown name is turned away before any services object is made for it.
  if (!GetAvailableStandards().Contains(standard)) return E_FAIL;
  return SUCCEEDED(VYXAnnStandardServices(standard).GetSheetStyles(styles)) ? S_OK : E_FAIL;
}

HRESULT VYXDftStandardToolbox::GetBestAvailableStandard(const VYXUnicodeString& wished,
                                                        const VYXUnicodeString& fallback, VYXUnicodeString& name) {
  const VYXListValVYXUnicodeString available = GetAvailableStandards();
  // Without any standard the name is left as it was.
  if (available.IsEmpty()) return E_FAIL;
  if (available.Contains(wished)) {
    name = wished;
  } else {
    // With A and B available and C wished for, the fallback B gives B, while the fallback D gives
    // A, the first in the list.
    name = available.Contains(fallback) ? fallback : available[1];
  }
  return S_OK;
}

HRESULT VYXDftStandardToolbox::GetCurrentStandard(IUnknown* feature, const IID& iid, IUnknown** standard,
                                                  int& version) {
  VYX_REQUIRE_POINTER(feature);
  VYX_REQUIRE_POINTER(standard);
  const VYXIDrwStandard_var current = FindStandard(feature);
  if (!current) return E_FAIL;
  // The version is set before the query, so the caller has it even when the standard lacks the
  // requested interface.
  version = current->GetVersion();
  return VYXQueryInto(current, iid, standard);
}

HRESULT VYXDftStandardToolbox::IsPostR14EmbededStandard(IUnknown* feature, unsigned char& newer) {
  VYX_REQUIRE_POINTER(feature);
  const VYXIDrwStandard_var standard = FindStandard(feature);
  // Written before the check, so without a standard the flag is 0 and the call still returns
  // E_FAIL.
  newer = standard && standard->GetVersion() >= kVYXNewerStandardVersion;
  VYX_REQUIRE_MSG(standard, "Internal error", E_FAIL);
  return S_OK;
}

HRESULT VYXDftStandardToolbox::GetDefaultSheetFormat(IUnknown* feature, VYXDrwStdSheetFormat& format) {
  VYX_REQUIRE_POINTER(feature);
  const VYXIDrwStandard_var standard = FindStandard(feature);
  // An older standard is refused at once, even if the drawing holds formats.
  if (!standard || standard->GetVersion() < kVYXNewerStandardVersion) return E_FAIL;
  // The first format of the drawing takes precedence; the sheet style steps in when there is none
  // or when it could not be read in full.
  return ReadFirstFormatOfDrawing(feature, format) ? S_OK : ReadFormatOfSheetStyle(feature, *standard, format);
}

HRESULT VYXDftStandardToolbox::GetImbeddedSheetFormats(IUnknown* feature, VYXDrwStdSheetFormat** formats, int& count) {
  VYX_REQUIRE_POINTER(feature);
  VYX_REQUIRE_POINTER(formats);
  const VYXIDrwStandard_var standard = FindStandard(feature);
  // A missing standard and a missing list both become 0, so the one test below covers them along
  // with an empty list.
  const int size = standard ? CountSheetFormats(*standard).value_or(0) : 0;
  if (size < 1) return E_FAIL;

  *formats = nullptr;
  // The array comes from new[], so the caller who receives it has to free it with delete[].
  auto records = std::make_unique<VYXDrwStdSheetFormat[]>(size);
  for (int index = 1; index <= size; ++index) {
    // Returning from here frees the records read so far and leaves the caller with a null pointer
    // and an unchanged count.
    VYX_REQUIRE_THAT(SUCCEEDED(VYXDftStandardServices::GetFormatData(standard, index, records[index - 1])),
                     "Bad imbedded standard structure", E_FAIL);
  }
  *formats = records.release();
  count = size;
  return S_OK;
}

HRESULT VYXDftStandardToolbox::GetImbeddedSheetStyles(IUnknown* feature, VYXDrwStdSheetStyle** styles, int& count) {
  VYX_REQUIRE_POINTER(feature);
  VYX_REQUIRE_POINTER(styles);
  const VYXIDrwStandard_var standard = FindStandard(feature);
  // The feature is also the context, so formats named by the styles are looked up in its drawing
  // if it has one.
  return standard ? ReadSheetStyles(standard, feature, styles, count) : E_FAIL;
}

HRESULT VYXDftStandardToolbox::GetStandardSheetStyles(VYXIDftStandard* standard, VYXDrwStdSheetStyle** styles,
                                                      int& count) {
  // Without a context there is no drawing to search, so the named formats come from the list of
  // the standard itself.
  return ReadSheetStyles(standard, nullptr, styles, count);
}
