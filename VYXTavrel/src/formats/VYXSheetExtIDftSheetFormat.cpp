/*
 * Gives a sheet its format, which it keeps as a private copy in the model, and tells the display
 * and the observers of changes. SetFormat reads the present orientation and visibility, has
 * StoreCopyOf build and attach a filled copy, deletes the old one and then announces the change.
 * SetOrientation and SetShow edit the copy in place and announce through the same method. How
 * sizes are stored depends on the age of the standard, so SetOrientation and GetSize must agree:
 * an older standard keeps them already turned, while a newer one has them turned on reading.
 */
#include <VYXDftModelToolbox.h>
#include <VYXDftStandardToolbox.h>
#include <VYXIDrawing.h>
#include <VYXIDrwFormatManager.h>
#include <VYXIWyvSheetFormat.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXRollbackScope.h>
#include <VYXWyvVisuEventsToolbox.h>

#include "FormatChangeOperation.h"
#include "FormatConventions.h"
#include "VYXKzoOldFormatToolbox.h"

namespace {

using Format = VYXIKzoPrivateDrwFormat;
using VYXSheetFormatOperation = FormatChangeOperation<VYXIDftSheetFormatObserver>;
using Change = VYXSheetFormatOperation::Change;

// The one slot through which the sheet's format is read, replaced and stored. The methods must
// share it, or they would work on different formats.
VYXAttrKey OwnFormatKey() { return VYXKeySetDraftCatalog::GetKeySheetFormatSheet(); }

/// What a sheet carries over from one format to the next.
struct Presentation {
  int orientation = VYXSheetLandscape;
  bool show = true;
};

// The two "ByDefault" types yield to the orientation the sheet already has; the two "Only" types
// override it. A portrait sheet that gets a VYXLandscapeByDefault format stays portrait, but turns
// to landscape with VYXLandscapeOnly. Without a current presentation the type's own default
// applies.
int ChooseOrientation(int orientationsType, const std::optional<Presentation>& current) {
  switch (orientationsType) {
    case VYXLandscapeByDefault:
      return current ? current->orientation : VYXSheetLandscape;
    case VYXPortraitByDefault:
      return current ? current->orientation : VYXSheetPortrait;
    case VYXPortraitOnly:
      return VYXSheetPortrait;
    default:
      VYX_CHECK_THAT(orientationsType == VYXLandscapeOnly, "Bad orientation type");
      return VYXSheetLandscape;
  }
}

// Copies name, sizes, orientation type and standard, then sets what belongs to the sheet. It stops
// at the first failure with the copy half filled, and relies on the rollback scope of StoreCopyOf
// to discard it.
HRESULT FillCopy(Format& source, Format& copy, const std::optional<Presentation>& current) {
  VYXDrwStdSheetFormat paper;
  VYXUnicodeString family;
  VYX_REQUIRE(SUCCEEDED(source.GetFormatName(paper.name)) && SUCCEEDED(copy.SetFormatName(paper.name)));
  VYX_REQUIRE(SUCCEEDED(source.GetFormatWidth(paper.width)) && SUCCEEDED(copy.SetFormatWidth(paper.width)));
  VYX_REQUIRE(SUCCEEDED(source.GetFormatHeight(paper.height)) && SUCCEEDED(copy.SetFormatHeight(paper.height)));
  VYX_REQUIRE(SUCCEEDED(source.GetOrientationsType(paper.orientationsType)) &&
              SUCCEEDED(copy.SetOrientationsType(paper.orientationsType)));
  VYX_REQUIRE(SUCCEEDED(source.GetStandard(family)) && SUCCEEDED(copy.SetStandard(family)));

  // Needs the orientation type read above.
  VYX_REQUIRE_OK(copy.SetOrientation(ChooseOrientation(paper.orientationsType, current)));
  // A sheet without an earlier format shows its new one.
  VYX_REQUIRE_OK(copy.SetShowFormat(!current || current->show));
  // Comes last, when the copy already has its sizes and its orientation.
  VYX_REQUIRE_OK(TurnCopiedSizes(source, copy));
  return S_OK;
}

}  // namespace

// The observers are the only state this object holds itself; the format lives in the model under
// OwnFormatKey and is fetched anew by each method that needs it.
class VYXSheetExtIDftSheetFormat final : public VYXIDftSheetFormat {
  VYX_CLASS(VYXSheetExtIDftSheetFormat, VYXIDftSheetFormat)
 public:
  HRESULT GetFormat(const IID& iid, void** format) override;
  HRESULT SetFormat(VYXIDftFormat* format) override;
  HRESULT SetFormatByName(const VYXUnicodeString& name) override;
  HRESULT GetOrientation(int& orientation) override;
  HRESULT SetOrientation(int orientation) override;
  HRESULT GetShow(bool& show) override;
  HRESULT SetShow(bool show) override;
  HRESULT GetSize(double& width, double& height) override;

  VYXIWyvFormatsManager_var GetFormatsManager();
  HRESULT AddObserver(VYXBaseUnknown* observer) {
    VYX_REQUIRE_POINTER(observer);
    return observers_.AddListener(observer);
  }
  HRESULT RemoveObserver(VYXBaseUnknown* observer) {
    VYX_REQUIRE_POINTER(observer);
    return observers_.RemoveListener(observer);
  }

 private:
  /// The sheet's own copy, or null.
  VYXIKzoPrivateDrwFormat_var GetPrivateFormat() const {
    return VYXISpecObject_var(this)->GetSpecObject(OwnFormatKey());
  }
  std::optional<Presentation> ReadPresentation();
  /// Stores a new copy in place of the old one, which it does not delete. A failure changes nothing.
  HRESULT StoreCopyOf(VYXIDftFormat& format, const std::optional<Presentation>& current);
  HRESULT Announce(Change change);

  VYXJovObservable observers_{"VYXSheetExtIDftSheetFormat"};
};

VYX_DATA_EXTENSION(VYXSheetExtIDftSheetFormat, "Sheet", "Sheet2DL");
VYX_BIND_BOA(VYXIDftSheetFormat, VYXSheetExtIDftSheetFormat);
VYX_BIND_TIE(VYXIDftSheetFormatObservable, VYXSheetExtIDftSheetFormat);
VYX_BIND_TIE(VYXIWyvSheetFormat, VYXSheetExtIDftSheetFormat);

HRESULT VYXSheetExtIDftSheetFormat::GetFormat(const IID& iid, void** format) {
  VYX_REQUIRE_POINTER(format);
  return VYXQueryInto(VYXISpecObject_var(this)->GetSpecObject(OwnFormatKey()), iid, format);
}

HRESULT VYXSheetExtIDftSheetFormat::SetFormat(VYXIDftFormat* format) {
  VYX_REQUIRE_POINTER(format);
  // The old format and its presentation must be read before StoreCopyOf, which puts the new copy
  // in the slot that GetOrientation and GetShow read from.
  const VYXISpecObject_var old = VYXISpecObject_var(this)->GetSpecObject(OwnFormatKey());
  const std::optional<Presentation> current = old ? ReadPresentation() : std::nullopt;
  // Setting the sheet's own format again changes nothing and announces nothing. Going on would
  // replace the very object the caller passed in and delete it.
  if (old == format) return S_OK;

  VYX_PROPAGATE(StoreCopyOf(*format, current));
  // Deleted only once the new copy is in place, so a failed store leaves the sheet with its old
  // format.
  if (old) VYX_REQUIRE_OK(VYXDftModelToolbox::DeleteSpec(old));
  return Announce(&VYXIDftSheetFormatObserver::OnFormatReplaced);
}

std::optional<Presentation> VYXSheetExtIDftSheetFormat::ReadPresentation() {
  Presentation current;
  // Both values or neither: after a failed read the sheet is treated as one that had no format,
  // and the new format's defaults apply.
  VYX_REQUIRE_THAT(SUCCEEDED(GetOrientation(current.orientation)) && SUCCEEDED(GetShow(current.show)),
                   "The current orientation and show information could not be found", std::nullopt);
  return current;
}

HRESULT VYXSheetExtIDftSheetFormat::StoreCopyOf(VYXIDftFormat& format, const std::optional<Presentation>& current) {
  const VYXISpecObject_var sheet(this);
  const VYXIContainer_var container = sheet->GetFeatContainer();
  VYX_REQUIRE_HANDLE(container);
  const VYXIKzoPrivateDrwFormat_var source(&format);
  VYX_REQUIRE_HANDLE(source);

  // Opened ahead of CreateDrwFormat, whose own scope ends with that call, so that a failure in
  // FillCopy or SetSpecObject also undoes the new copy.
  VYXRollbackScope rollback;
  VYXISpecObject_var copy;
  VYX_REQUIRE_OK(VYXKzoOldFormatToolbox::CreateDrwFormat(container, copy.Out()));
  VYX_PROPAGATE(FillCopy(*source, *VYXIKzoPrivateDrwFormat_var(copy), current));
  VYX_REQUIRE_OK(sheet->SetSpecObject(OwnFormatKey(), copy));
  rollback.Commit();
  return S_OK;
}

HRESULT VYXSheetExtIDftSheetFormat::SetFormatByName(const VYXUnicodeString& name) {
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet);
  VYXIDrwFormatManager_var manager;
  VYX_REQUIRE_OK(VYXDftModelToolbox::FindDrawing(sheet, IID_VYXIDrwFormatManager, manager.Out()));
  VYXIDftFormat_var format;
  // A name that the drawing does not list is the caller's error and is told apart by its code. A
  // format that is found stays with the drawing, since SetFormat stores a copy of it.
  if (FAILED(manager->FindFormatByName(name, IID_VYXIDftFormat, format.Out()))) return E_INVALIDARG;
  return SetFormat(format);
}

HRESULT VYXSheetExtIDftSheetFormat::GetOrientation(int& orientation) {
  const VYXIKzoPrivateDrwFormat_var format = GetPrivateFormat();
  if (!format) return E_FAIL;
  int stored = VYXSheetLandscape;
  VYX_REQUIRE_OK(format->GetOrientation(stored));
  // Any stored number other than VYXSheetPortrait reads as landscape, so callers meet just two
  // values. SetOrientation narrows its argument in the same way.
  orientation = stored == VYXSheetPortrait ? VYXSheetPortrait : VYXSheetLandscape;
  return S_OK;
}

HRESULT VYXSheetExtIDftSheetFormat::SetOrientation(int orientation) {
  const VYXIKzoPrivateDrwFormat_var format = GetPrivateFormat();
  if (!format) return E_FAIL;
  const int wanted = orientation == VYXSheetPortrait ? VYXSheetPortrait : VYXSheetLandscape;
  unsigned char newer = 0;
  VYX_REQUIRE_OK(VYXDftStandardToolbox::IsPostR14EmbededStandard(this, newer));
  // Under an older standard the stored width and height follow the orientation. A 400 by 300
  // landscape format becomes 300 by 400 in the model when turned to portrait; under a newer one it
  // stays 400 by 300 and GetSize does the exchange.
  if (!newer) {
    int current = VYXSheetLandscape;
    VYX_PROPAGATE(GetOrientation(current));
    // Only a real change swaps the sizes; asking for portrait twice would otherwise turn them
    // back. The current orientation must therefore be read before the new one is written.
    if (current != wanted) VYX_REQUIRE_OK(SwapFormatSizes(*format));
  }
  VYX_REQUIRE_OK(format->SetOrientation(wanted));
  return Announce(&VYXIDftSheetFormatObserver::OnOrientationChanged);
}

HRESULT VYXSheetExtIDftSheetFormat::GetShow(bool& show) {
  const VYXIKzoPrivateDrwFormat_var format = GetPrivateFormat();
  if (!format) return E_FAIL;
  int stored = 0;
  VYX_REQUIRE_OK(format->GetShowFormat(stored));
  show = stored != 0;
  return S_OK;
}

HRESULT VYXSheetExtIDftSheetFormat::SetShow(bool show) {
  const VYXIKzoPrivateDrwFormat_var format = GetPrivateFormat();
  if (format) VYX_REQUIRE_OK(format->SetShowFormat(show));
  // The observers hear of the request even when there is no format to show.
  VYX_PROPAGATE(Announce(&VYXIDftSheetFormatObserver::OnShowChanged));
  return format ? S_OK : E_FAIL;
}

HRESULT VYXSheetExtIDftSheetFormat::GetSize(double& width, double& height) {
  VYXIDftFormat_var format;
  if (FAILED(GetFormat(IID_VYXIDftFormat, format.Out()))) return E_FAIL;
  double first = 0;
  double second = 0;
  VYX_REQUIRE_THAT(SUCCEEDED(format->GetFormatWidth(first)) && SUCCEEDED(format->GetFormatHeight(second)),
                   "The format has no valid size", E_FAIL);

  unsigned char newer = 0;
  VYX_CHECK_MSG(SUCCEEDED(VYXDftStandardToolbox::IsPostR14EmbededStandard(this, newer)), "Internal error");
  // With a newer standard, 400 by 300 is answered as 300 by 400 for a portrait sheet. For an older
  // one the sizes are answered as stored, since swapping them here would turn them a second time.
  if (newer) {
    VYX_CHECK_THAT(second <= first, "Corrupted format");
    int orientation = VYXSheetLandscape;
    if (FAILED(GetOrientation(orientation))) return E_FAIL;
    if (orientation == VYXSheetPortrait) std::swap(first, second);
  }
  // Written only after the last step that can fail, so the caller's variables keep their values on
  // failure.
  width = first;
  height = second;
  return S_OK;
}

VYXIWyvFormatsManager_var VYXSheetExtIDftSheetFormat::GetFormatsManager() {
  const VYXISheet_var sheet(this);
  VYX_REQUIRE_HANDLE(sheet, nullptr);
  const VYXIWyvFormatsManager_var manager(sheet->GetDrawing());
  VYX_CHECK_HANDLE(manager);
  return manager;
}

// Called after the model has been changed, so that whoever is told reads the new state. The change
// names the observer method to invoke. An error from the observers is returned to the caller, but
// the change itself is not taken back.
HRESULT VYXSheetExtIDftSheetFormat::Announce(Change change) {
  VYXWyvVisuEventsToolbox::DispatchModifyFormat(GetImpl());
  VYX_REQUIRE_OK(observers_.InvokeClients(VYXSheetFormatOperation(*GetImpl(), change)));
  return S_OK;
}
