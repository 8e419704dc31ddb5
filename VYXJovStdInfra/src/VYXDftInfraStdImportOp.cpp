/*
 * Swaps the paper formats of a drawing when its container changes standard. Preprocess needs the
 * old standard still in place: it deletes the formats and remembers the version. Postprocess needs
 * the new one: it creates formats, converts between conventions where the version crosses
 * kVYXNewerStandardVersion, applies the formats to the sheets and updates the view names. The old
 * version travels in a member, so both steps must be called on the same object. Without a drawing
 * both succeed and do nothing.
 */
#include <VYXDftModelToolbox.h>
#include <VYXDftStandardServices.h>
#include <VYXDftStdImportOp.h>
#include <VYXIDftDrawingFormats.h>
#include <VYXIDrwFormatManager.h>
#include <VYXIDrwStandard.h>
#include <VYXIViewNameOwner.h>
#include <VYXJovViewToolbox.h>

#include "formats/FormatConventions.h"

/// Replaces the paper formats of a container's drawing by those of the new standard, and lets its view names follow.
class VYXDftInfraStdImportOp final : public VYXDftStdImportOp {
 public:
  VYXDftInfraStdImportOp(VYXIContainer* container, DFTImportType type) : VYXDftStdImportOp(container), type_(type) {}

  HRESULT Preprocess() override;
  HRESULT Postprocess() override;

 private:
  static constexpr int kNoVersion = DftStdDescription::kNoVersion;

  VYXBaseUnknown_var FindDrawing() const;
  static void DeleteFormats(const VYXBaseUnknown_var& drawing);
  void RaiseViewNameVersions(int version) const;

  int previousVersion_ = kNoVersion;  ///< Carried from the first step to the second.
  DFTImportType type_;
};

VYXBaseUnknown_var VYXDftInfraStdImportOp::FindDrawing() const {
  VYX_REQUIRE_HANDLE(GetDftContainer(), nullptr);
  VYXBaseUnknown_var drawing;
  VYXDftModelToolbox::FindDrawing(GetDftContainer(), CLSID_VYXBaseUnknown, drawing.Out());
  return drawing;
}

HRESULT VYXDftInfraStdImportOp::Preprocess() {
  const VYXBaseUnknown_var drawing = FindDrawing();
  if (!drawing) return S_OK;
  // Any other value here means that an earlier Preprocess was not followed by its Postprocess; it
  // is reported and reset.
  VYX_CHECK_THAT(std::exchange(previousVersion_, kNoVersion) == kNoVersion, "Bad data member management");
  DeleteFormats(drawing);

  const VYXIDrwStandard_var standard(GetDrwStandard());
  VYX_REQUIRE_HANDLE(standard);
  previousVersion_ = standard->GetVersion();
  VYX_REQUIRE(previousVersion_ >= 0);
  return S_OK;
}

void VYXDftInfraStdImportOp::DeleteFormats(const VYXBaseUnknown_var& drawing) {
  const VYXIDrwFormatManager_var manager(drawing);
  VYX_REQUIRE_HANDLE(manager, void());
  const VYXIDftDrawingFormats_var owner(drawing);
  VYX_REQUIRE_HANDLE(owner, void());
  VYXListValVYXISpecObject_var formats;
  VYX_REQUIRE_OK(owner->GetFormats(formats), void());
  for (const VYXISpecObject_var& format : formats) {
    // A format that is null or cannot be removed is reported, and the loop goes on with the next.
    if (VYX_CHECK_HANDLE(format)) VYX_CHECK_MSG(SUCCEEDED(manager->RemoveFormat(format)), "Internal error");
  }
}

HRESULT VYXDftInfraStdImportOp::Postprocess() {
  const VYXBaseUnknown_var drawing = FindDrawing();
  if (!drawing) return S_OK;
  // Taking the value and resetting the member together leaves the object ready for another pair of
  // steps, even if a line below returns early.
  const int previousVersion = std::exchange(previousVersion_, kNoVersion);
  VYX_CHECK_MSG(previousVersion >= 0, "Internal error");

  const VYXIDrwFormatManager_var manager(drawing);
  VYX_REQUIRE_HANDLE(manager);
  VYX_REQUIRE_OK(manager->CreateStandardFormats());

  const VYXIDrwStandard_var standard(GetDrwStandard());
  VYX_REQUIRE_HANDLE(standard);
  const int version = standard->GetVersion();
  const bool wasNewer = previousVersion >= kVYXNewerStandardVersion;
  const bool isNewer = version >= kVYXNewerStandardVersion;
  // Compares the sides of the threshold, not the versions themselves: when both versions lie on
  // the same side, neither this branch nor the next one runs.
  if (!wasNewer && isNewer) VYX_REQUIRE_OK(manager->UpgradeFormats());
  // Only a forced import goes back. The hidden sheets, which get no format applied, would be left lying sideways.
  if (wasNewer && !isNewer) {
    VYX_REQUIRE_OK(ConvertSheetFormats(drawing, &VYXIKzoPrivateDrwFormat::ConvertToPreR14Convention));
  }

  VYX_REQUIRE_OK(manager->ApplyFormatsToSheets(type_ == DFTStdUpgrade));
  RaiseViewNameVersions(version);
  return S_OK;
}

void VYXDftInfraStdImportOp::RaiseViewNameVersions(int version) const {
  // An owner that fails is reported, but neither stops the others nor changes the result of
  // Postprocess.
  for (const VYXIViewNameOwner_var owner : GetDftContainer()->GetMembers(IID_VYXIViewNameOwner)) {
    if (VYX_CHECK_HANDLE(owner)) VYX_CHECK_OK(VYXJovViewToolbox::UpdateStandardVersion(owner, version));
  }
}

class VYXExtIDftInfraStdImportOpFactory final : public VYXIDftInfraStdImportOpFactory {
  VYX_CLASS(VYXExtIDftInfraStdImportOpFactory, VYXIDftInfraStdImportOpFactory)
 public:
  // The clean flag has no name because this operation makes no use of it.
  std::unique_ptr<VYXDftStdImportOp> CreateImportOp(DFTImportType type, bool) override {
    // The extension belongs to the container object, so the container is reached by querying this
    // object.
    const VYXIContainer_var container(this);
    VYX_REQUIRE_HANDLE(container, nullptr);
    return std::make_unique<VYXDftInfraStdImportOp>(container, type);
  }
};

VYX_CODE_EXTENSION(VYXExtIDftInfraStdImportOpFactory, "VYXDrwCont", "VYX2DLCont");
VYX_BIND_BOA(VYXIDftInfraStdImportOpFactory, VYXExtIDftInfraStdImportOpFactory);
