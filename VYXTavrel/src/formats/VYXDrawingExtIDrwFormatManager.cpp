/*
 * Manages the list of formats that a drawing holds and keeps the copies on its sheets in line with
 * it. Formats are created from the drawing's standard, from printer forms when the standard has
 * none, or on request as custom ones, and each new one enters the list through Enlist.
 * ApplyFormatsToSheets matches sheets to the list by format name and gives a default format to
 * those whose name is not kept. UpgradeFormats changes how sizes are stored, in the list and on
 * the sheets.
 */
#include <VYXDftFormatToolbox.h>
#include <VYXDftModelToolbox.h>
#include <VYXDftStandardToolbox.h>
#include <VYXIDftDrawingFormats.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDrawing.h>
#include <VYXIDrwFormatManager.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoFormatManagementToolbox.h>
#include <VYXPrintForm.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "FormatConventions.h"
#include "PredefinedFormats.h"
#include "VYXKzoOldFormatToolbox.h"

namespace {

// The size of a custom format when the drawing has no current sheet or the default for that sheet
// cannot be read.
constexpr double kCustomWidth = 200;
constexpr double kCustomHeight = 100;

VYXAttrKey FormatListKey() { return VYXKeySetDraftCatalog::GetKeyDrwDrawingFormatList(); }

// The format is made visible only if the orientation could be set.
bool ShowInLandscape(VYXIKzoPrivateDrwFormat& format) {
  return SUCCEEDED(format.SetOrientation(VYXSheetLandscape)) && SUCCEEDED(format.SetShowFormat(true));
}

bool PutLongSideFirst(const VYXIKzoPrivateDrwFormat_var& format) {
  VYX_REQUIRE_THAT(format, "Failed to retrieve interface VYXIKzoPrivateDrwFormat.", false);
  double width = 0;
  double height = 0;
  VYX_REQUIRE_THAT(SUCCEEDED(format->GetFormatWidth(width)) && SUCCEEDED(format->GetFormatHeight(height)),
                   "Failed to retrieve the format's caracteristics.", false);
  // Equal sides need no swap, and a format that already has its long side first is untouched, so
  // running this twice does no harm: 210 x 297 becomes 297 x 210 and then stays.
  return VYX_CHECK_THAT(!(height > width) || SUCCEEDED(SwapFormatSizes(*format)),
                        "Failed to upgrade the caracteristics for a format under the drwdrawing.");
}

}  // namespace

class VYXDrawingExtIDrwFormatManager final : public VYXIDrwFormatManager {
  VYX_CLASS(VYXDrawingExtIDrwFormatManager, VYXIDrwFormatManager)
 public:
  HRESULT RemoveFormat(IUnknown* format) override;
  HRESULT FindFormatByName(const VYXUnicodeString& name, const IID& iid, void** format) override;
  HRESULT CreateCustomFormat(const VYXUnicodeString& name, VYXIDftCustomFormat** format, IUnknown* model) override;
  HRESULT ApplyFormatsToSheets(bool upgrade) override;
  HRESULT UpgradeFormats() override;
  HRESULT CreateStandardFormats() override;

 private:
  VYXIContainer_var GetFeatureContainer() const;
  /// Adds a new format to the list and hands it out; deletes it when either cannot be done.
  HRESULT Enlist(const VYXISpecObject_var& format, const IID& iid, void** result);
  void GiveDefaultSize(VYXIDftCustomFormat& custom, VYXIKzoPrivateDrwFormat& format) const;

  HRESULT AddStandardFormat(const VYXDrwStdSheetFormat& record, VYXIDftFormat** result);
  HRESULT CreateFormatsFromPrinterForms();
  bool AddPrinterFormat(const VYXUnicodeString& name, const VYXPrintForm& form);

  /// Each answers whether the sheet changed.
  bool ApplyFormatToSheet(VYXIDftSheetFormat& sheet, bool upgrade);
  static bool ApplyDefaultFormat(VYXIDftSheetFormat& sheet);
  /// Whether a sheet keeps the format of that name under the current standard.
  bool Survives(const VYXUnicodeString& name, bool upgrade);
  void KeepAsCustomFormat(VYXIKzoPrivateDrwFormat& own, const VYXUnicodeString& name);

  HRESULT UpgradeDrawingFormats();
  HRESULT UpgradeSheetFormats() {
    // The sheets use the format's own conversion method, whereas the formats in the list go
    // through PutLongSideFirst.
    return ConvertSheetFormats(this, &VYXIKzoPrivateDrwFormat::ConvertToPostR14Convention);
  }
};

VYX_CODE_EXTENSION(VYXDrawingExtIDrwFormatManager, "DrwDrawing", "Layout2DL");
VYX_BIND_BOA(VYXIDrwFormatManager, VYXDrawingExtIDrwFormatManager);

VYXIContainer_var VYXDrawingExtIDrwFormatManager::GetFeatureContainer() const {
  const VYXIContainer_var container = VYXISpecObject_var(this)->GetFeatContainer();
  VYX_CHECK_THAT(container, "No featcont associated withg the feature");
  return container;
}

HRESULT VYXDrawingExtIDrwFormatManager::RemoveFormat(IUnknown* format) {
  VYX_REQUIRE_POINTER(format);
  return VYXDftModelToolbox::DeleteSpec(format);
}

// The first entry with that exact name wins, and entries that are no format or whose name cannot
// be read are passed over. The result is that of the interface query, so a format that is found
// can still give a failure.
HRESULT VYXDrawingExtIDrwFormatManager::FindFormatByName(const VYXUnicodeString& wanted, const IID& iid,
                                                         void** result) {
  VYX_REQUIRE_POINTER(result);
  const VYXListValVYXISpecObject_var entries = VYXISpecObject_var(this)->GetSpecObjects(FormatListKey());
  VYX_CHECK_THAT(!entries.IsEmpty(), "Problem while retrieving the list of formats");
  for (const VYXISpecObject_var& entry : entries) {
    VYX_CHECK_THAT(entry, "Null format in the aggregated list");
    const VYXIDftFormat_var format(entry);
    if (VYXUnicodeString name; format && SUCCEEDED(format->GetFormatName(name)) && name == wanted) {
      return format->QueryInterface(iid, result);
    }
  }
  return E_FAIL;
}

// From here on the format either belongs to the list or is gone, so callers need no cleanup of
// their own. A failed query deletes a format that is already in the list.
HRESULT VYXDrawingExtIDrwFormatManager::Enlist(const VYXISpecObject_var& format, const IID& iid, void** result) {
  HRESULT outcome = VYXISpecObject_var(this)->SetSpecObject(FormatListKey(), format);
  if (SUCCEEDED(outcome)) outcome = format->QueryInterface(iid, result);
  if (FAILED(outcome)) {
    RemoveFormat(format);
    VYX_FAIL("Problem while creating a format");
  }
  return outcome;
}

HRESULT VYXDrawingExtIDrwFormatManager::CreateCustomFormat(const VYXUnicodeString& name, VYXIDftCustomFormat** result,
                                                           IUnknown* model) {
  VYX_REQUIRE_POINTER(result);
  // The list is searched before the name is judged, so asking again for an existing custom format
  // hands that one out with S_FALSE and ignores the model. An existing format that is not a custom
  // one gives E_INVALIDARG.
  if (VYXIDftFormat_var listed; SUCCEEDED(FindFormatByName(name, IID_VYXIDftFormat, listed.Out()))) {
    return SUCCEEDED(VYXQueryInto(listed, IID_VYXIDftCustomFormat, result)) ? S_FALSE : E_INVALIDARG;
  }
  // Nothing has been created up to this point, so a refused name leaves the drawing as it was.
  VYX_REQUIRE_THAT(VYXKzoFormatManagementToolbox::IsNameValidForCustomFormat(name, this),
                   "Try to create a custom format with forbidden name", E_INVALIDARG);
  const VYXIContainer_var container = GetFeatureContainer();
  VYX_REQUIRE_THAT(container, "No featcont associated with the feature", E_FAIL);
  VYXISpecObject_var feature;
  VYX_REQUIRE_THAT(SUCCEEDED(VYXKzoOldFormatToolbox::CreateDrwFormat(container, feature.Out())),
                   "The format could not be created", E_FAIL);

  const VYXIKzoPrivateDrwFormat_var format(feature);
  const VYXIDftCustomFormat_var custom(feature);
  // The name has to be set before the format is enlisted, as FindFormatByName knows entries by it.
  format->SetFormatName(name);
  if (model == nullptr) {
    GiveDefaultSize(*custom, *format);
  } else if (const VYXIDftFormat_var source{model}) {
    // A copy that fails is only reported; the format is still enlisted and handed out.
    VYX_CHECK_THAT(SUCCEEDED(VYXDftFormatToolbox::DuplicateFormatAttributeValues(source, custom)),
                   "The format attributes could not be copied");
  }
  return Enlist(feature, IID_VYXIDftCustomFormat, reinterpret_cast<void**>(result));
}

void VYXDrawingExtIDrwFormatManager::GiveDefaultSize(VYXIDftCustomFormat& custom,
                                                     VYXIKzoPrivateDrwFormat& format) const {
  const VYXIDrawing_var drawing(this);
  const VYXISheet_var sheet = drawing ? drawing->GetCurrentSheet() : nullptr;
  VYXDrwStdSheetFormat size;
  // A failed read may leave the record half filled, so it is replaced as a whole. The fallback
  // lies in landscape, as ShowInLandscape then declares it.
  if (!sheet || FAILED(VYXDftStandardToolbox::GetDefaultSheetFormat(sheet, size))) {
    size = {.width = kCustomWidth, .height = kCustomHeight};
  }
  // The condition stops at the first write that fails, so later attributes, the orientation among
  // them, are then not set.
  VYX_CHECK_THAT(SUCCEEDED(custom.SetCustomFormatWidth(size.width)) &&
                     SUCCEEDED(custom.SetCustomFormatHeight(size.height)) &&
                     SUCCEEDED(format.SetOrientationsType(size.orientationsType)) && ShowInLandscape(format),
                 "A valuation of a format attribute failed");
}

HRESULT VYXDrawingExtIDrwFormatManager::CreateStandardFormats() {
  const std::vector<VYXDrwStdSheetFormat> records = ListStandardFormats(this);
  // Printer forms are a fallback only: one record in the standard is enough to leave them out.
  if (records.empty()) return CreateFormatsFromPrinterForms();

  bool added = false;
  for (const VYXDrwStdSheetFormat& record : records) {
    VYXIDftFormat_var format;
    // The call stands on the right of |=, so every record is tried, whatever came before. One
    // format added is enough for S_OK.
    added |= VYX_CHECK_THAT(SUCCEEDED(AddStandardFormat(record, format.Out())),
                            "The standard format could not be added in the drawing");
  }
  return added ? S_OK : E_FAIL;
}

// Only a missing container, a feature that cannot be created or a failure in Enlist makes this
// fail. An attribute that cannot be set is reported, and the format is added without it.
HRESULT VYXDrawingExtIDrwFormatManager::AddStandardFormat(const VYXDrwStdSheetFormat& record, VYXIDftFormat** result) {
  const VYXIContainer_var container = GetFeatureContainer();
  if (!container) return E_FAIL;
  VYXISpecObject_var feature;
  VYX_REQUIRE_THAT(SUCCEEDED(VYXKzoOldFormatToolbox::CreateDrwFormat(container, feature.Out())),
                   "Failed to instanciate the format feature", E_FAIL);

  constexpr const char* kNotValuated = "A format attribute could not be valuated";
  const VYXIKzoPrivateDrwFormat_var format(feature);
  VYX_CHECK_THAT(SUCCEEDED(format->SetFormatName(record.name)) && SUCCEEDED(format->SetFormatWidth(record.width)) &&
                     SUCCEEDED(format->SetFormatHeight(record.height)) &&
                     SUCCEEDED(format->SetOrientationsType(record.orientationsType)),
                 kNotValuated);
  VYX_CHECK_THAT(ShowInLandscape(*format), kNotValuated);
  // The standard's family is optional: when the drawing's parent standard cannot be read, the
  // format simply carries none from here.
  if (VYXUnicodeString parent;
      SUCCEEDED(VYXDftFormatToolbox::GetDrawingParentStandardName(VYXIDrawing_var(this), parent))) {
    VYX_CHECK_THAT(SUCCEEDED(format->SetStandard(parent)), kNotValuated);
  }
  return Enlist(feature, IID_VYXIDftFormat, reinterpret_cast<void**>(result));
}

HRESULT VYXDrawingExtIDrwFormatManager::CreateFormatsFromPrinterForms() {
  bool added = false;
  for (const VYXPrintForm& form : VYXPrintForm::GetStandardForms()) {
    // Rolls are left out. A form that could not be added gets no JIS twin either.
    if (form.IsARoll() || !AddPrinterFormat(form.GetUnicodeName(), form)) continue;
    added = true;
    if (VYXUnicodeString twin;
        SUCCEEDED(VYXKzoOldFormatToolbox::ConvertISOFormatNameToJIS(form.GetUnicodeName(), twin))) {
      // The twin has the size of the form it comes from, and its outcome does not count, since the
      // form itself was added.
      AddPrinterFormat(twin, form);
    }
  }
  return added ? S_OK : E_FAIL;
}

bool VYXDrawingExtIDrwFormatManager::AddPrinterFormat(const VYXUnicodeString& name, const VYXPrintForm& form) {
  // A printer's form stands upright; a format lies on its long side.
  VYXIDftFormat_var added;
  // A form 210 wide and 297 high is recorded with width 297 and height 210, which agrees with the
  // landscape orientation that AddStandardFormat sets.
  if (FAILED(AddStandardFormat({.name = name, .width = form.GetHeight(), .height = form.GetWidth()}, added.Out()))) {
    return false;
  }
  const VYXIKzoPrivateDrwFormat_var format(added);
  format->SetSameAsPrinter(false);
  // This replaces the drawing's parent standard, which AddStandardFormat stored, by the one found
  // for the format itself. If none is found, the parent standard remains.
  if (VYXUnicodeString family; SUCCEEDED(VYXKzoOldFormatToolbox::GetStandardNameOfFormat(added, family))) {
    format->SetStandard(family);
  }
  return true;
}

// S_OK means that at least one sheet changed and S_FALSE that none did, so a caller must tell the
// two apart. Only sheets that report a change get an event.
HRESULT VYXDrawingExtIDrwFormatManager::ApplyFormatsToSheets(bool upgrade) {
  const VYXIDrawing_var drawing(this);
  VYX_REQUIRE_THAT(drawing, "Failed to retrieve VYXIDrawing on a drawing.", E_FAIL);
  HRESULT result = S_FALSE;
  // The loop variable converts each entry to the format interface, so a sheet that lacks it comes
  // out null and is passed over below.
  for (const VYXIDftSheetFormat_var sheet : drawing->GetSheetList()) {
    if (sheet && ApplyFormatToSheet(*sheet, upgrade)) {
      VYXWyvVisuEventsToolbox::DispatchModifyFormat(sheet);
      result = S_OK;
    }
  }
  return result;
}

// There are three outcomes for a sheet with a format: a name that does not survive is replaced by
// the default, a listed name refreshes the sheet's copy, and an unlisted one is kept as a custom
// format during an upgrade.
bool VYXDrawingExtIDrwFormatManager::ApplyFormatToSheet(VYXIDftSheetFormat& sheet, bool upgrade) {
  VYXIKzoPrivateDrwFormat_var own;
  if (FAILED(sheet.GetFormat(IID_VYXIKzoPrivateDrwFormat, own.Out()))) return false;
  VYXUnicodeString name;
  VYX_REQUIRE_THAT(SUCCEEDED(own->GetFormatName(name)), "The format name could not be retrieved", false);
  if (!Survives(name, upgrade)) return ApplyDefaultFormat(sheet);

  if (VYXIKzoPrivateDrwFormat_var listed;
      SUCCEEDED(FindFormatByName(name, IID_VYXIKzoPrivateDrwFormat, listed.Out()))) {
    // The turn has to follow the copy, since it swaps the sizes that have just arrived. A listed
    // 297 x 210 thus ends as 210 x 297 on a sheet that stores upright.
    VYX_CHECK_THAT(SUCCEEDED(VYXKzoOldFormatToolbox::CopyFormatSizeAndOrientationsType(listed, own)) &&
                       SUCCEEDED(TurnCopiedSizes(*listed, *own)),
                   "Format could not be synchronized");
    return true;
  }
  VYX_REQUIRE_THAT(upgrade, "The format is supposed to be compliant we don t manage to get its name.", false);
  // The prefix gives the kept format a name apart from the one that is missing in the list: "A4
  // ISO" becomes "Copy of A4 ISO".
  KeepAsCustomFormat(*own, "Copy of " + name);
  return false;
}

// A name that cannot be classified does not survive. A custom name does so only during an upgrade,
// and a standard one when the current standard has it, either directly or through its family.
bool VYXDrawingExtIDrwFormatManager::Survives(const VYXUnicodeString& name, bool upgrade) {
  bool isStandard = false;
  const HRESULT known = VYXKzoFormatManagementToolbox::IsAStandardFormat(name, this, isStandard);
  if (FAILED(known)) return false;
  if (!isStandard) return upgrade;
  // S_FALSE goes on to the comparison of families, where a name of the ISO family survives under
  // the parent "ISO" but not under "JIS".
  if (known == S_OK) return true;

  // A standard without formats of its own has the predefined ones of its family.
  VYXUnicodeString family;
  VYXUnicodeString parent;
  return SUCCEEDED(VYXKzoOldFormatToolbox::GetStandardNameFromFormatName(name, family)) &&
         SUCCEEDED(VYXDftFormatToolbox::GetDrawingParentStandardName(VYXIDrawing_var(this), parent)) &&
         family == parent;
}

// False means that the sheet kept its former format, either because no default was found or
// because it could not be set.
bool VYXDrawingExtIDrwFormatManager::ApplyDefaultFormat(VYXIDftSheetFormat& sheet) {
  VYXDrwStdSheetFormat format;
  VYX_REQUIRE_THAT(SUCCEEDED(VYXKzoFormatManagementToolbox::GetDefaultFormatForSheet(&sheet, format)),
                   "No default format to apply", false);
  return VYX_CHECK_THAT(SUCCEEDED(sheet.SetFormatByName(format.name)), "The format could not be set on sheet");
}

void VYXDrawingExtIDrwFormatManager::KeepAsCustomFormat(VYXIKzoPrivateDrwFormat& own, const VYXUnicodeString& name) {
  const VYXIDftDrawingFormats_var formats(this);
  VYX_REQUIRE_THAT(formats, "Failed to retrieve VYXIDftDrawingFormats on the DrwDrawing.", void());
  VYXIDftCustomFormat_var custom;
  // The drawing's format is created first, with the sheet's copy as its model. If that fails, the
  // early return leaves the sheet's copy under its old name, so it never refers to a custom format
  // that was not made.
  VYX_REQUIRE_THAT(SUCCEEDED(formats->CreateCustomFormat(name, custom.Out(), &own)),
                   "Failed to create a custom format.", void());
  VYX_CHECK_THAT(SUCCEEDED(own.SetFormatName(name)), "Format name can not be updated");
}

// The sheets are converted even when the drawing's list failed, and either failure makes the
// result E_FAIL.
HRESULT VYXDrawingExtIDrwFormatManager::UpgradeFormats() {
  bool upgraded =
      VYX_CHECK_THAT(SUCCEEDED(UpgradeDrawingFormats()), "Failed to upgrade the formats under the drwdrawing.");
  upgraded &= VYX_CHECK_THAT(SUCCEEDED(UpgradeSheetFormats()), "Failed to upgrade the formats under the sheets.");
  return upgraded ? S_OK : E_FAIL;
}

HRESULT VYXDrawingExtIDrwFormatManager::UpgradeDrawingFormats() {
  const VYXIDftDrawingFormats_var drawing(this);
  VYX_REQUIRE_HANDLE(drawing);
  VYXListValVYXISpecObject_var formats;
  // A list that cannot be obtained counts as nothing to convert, so the upgrade goes on to the
  // sheets.
  if (FAILED(drawing->GetFormats(formats))) return S_OK;
  // Every format is visited, failed ones included, and the count must match the size of the list.
  // An empty list gives S_OK.
  return std::ranges::count_if(formats, PutLongSideFirst) == formats.Size() ? S_OK : E_FAIL;
}
