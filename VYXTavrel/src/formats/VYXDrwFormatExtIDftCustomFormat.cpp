#include <VYXDftFormatToolbox.h>
#include <VYXDftStandardToolbox.h>
#include <VYXDrwFormatCustomFormatPrecond.h>
#include <VYXKzoFormatManagementToolbox.h>
#include <VYXSystem.h>

#include "FormatChangeOperation.h"
#include "VYXKzoOldFormatToolbox.h"

namespace {

using CustomFormatOperation = FormatChangeOperation<VYXIDftCustomFormatObserver>;
using Change = CustomFormatOperation::Change;

constexpr const char* kNotSynchronized = "Failed to synchronize the drawing format list with this modification\n";

}  // namespace

/// Checks each change of a format, lets the drawing's format follow a sheet's copy, and tells the observers.
class VYXDrwFormatExtIDftCustomFormat final : public VYXIDftCustomFormat {
  VYX_CLASS(VYXDrwFormatExtIDftCustomFormat, VYXIDftCustomFormat)
 public:
  HRESULT SetCustomFormatName(const VYXUnicodeString& name) override;
  HRESULT SetCustomFormatSize(double width, double height) override;
  HRESULT SetCustomFormatWidth(double width) override {
    return SetSide(&VYXIKzoPrivateDrwFormat::SetFormatWidth, width);
  }
  HRESULT SetCustomFormatHeight(double height) override {
    return SetSide(&VYXIKzoPrivateDrwFormat::SetFormatHeight, height);
  }

  HRESULT AddObserver(IUnknown* observer) {
    VYX_REQUIRE_POINTER(observer);
    return observers_.AddListener(observer);
  }
  HRESULT RemoveObserver(IUnknown* observer) {
    VYX_REQUIRE_POINTER(observer);
    return observers_.RemoveListener(observer);
  }

 private:
  HRESULT SetSide(HRESULT (VYXIKzoPrivateDrwFormat::*set)(double), double length);
  HRESULT Synchronize();
  void Notify(Change change);

  VYXJovObservable observers_;
};

VYX_DATA_EXTENSION(VYXDrwFormatExtIDftCustomFormat, "DrwFormat");
VYX_BIND_BOA(VYXIDftCustomFormat, VYXDrwFormatExtIDftCustomFormat);
VYX_BIND_TIE(VYXIDftCustomFormatObservable, VYXDrwFormatExtIDftCustomFormat);
VYX_BIND_TIE(VYXIWyvCustomFormat, VYXDrwFormatExtIDftCustomFormat);

HRESULT VYXDrwFormatExtIDftCustomFormat::SetCustomFormatName(const VYXUnicodeString& name) {
  const VYXIKzoPrivateDrwFormat_var format(this);
  VYX_REQUIRE_HANDLE(format);
  // A valid name is never a predefined one, so it has no family and the format keeps its own.
  VYX_REQUIRE_THAT(VYXKzoFormatManagementToolbox::IsNameValidForCustomFormat(name, this),
                   "Custom format name not valid", E_FAIL);
  const HRESULT written = format->SetFormatName(name);
  VYX_CHECK_THAT(SUCCEEDED(Synchronize()), kNotSynchronized);
  if (FAILED(written)) return E_FAIL;
  Notify(&VYXIDftCustomFormatObserver::OnNameChanged);
  return S_OK;
}

HRESULT VYXDrwFormatExtIDftCustomFormat::SetCustomFormatSize(double width, double height) {
  VYX_REQUIRE(width > 0 && height > 0);
  const VYXIKzoPrivateDrwFormat_var format(this);
  VYX_REQUIRE_HANDLE(format);
  unsigned char newer = 0;
  VYX_REQUIRE_OK(VYXDftStandardToolbox::IsPostR14EmbededStandard(this, newer));
  VYX_REQUIRE(!newer || height <= width);

  HRESULT result = format->SetFormatWidth(width);
  if (SUCCEEDED(result)) result = format->SetFormatHeight(height);
  if (SUCCEEDED(result)) result = Synchronize();
  VYX_REQUIRE_MSG(SUCCEEDED(result), "Internal error", result);
  Notify(&VYXIDftCustomFormatObserver::OnSizeChanged);
  return result;
}

HRESULT VYXDrwFormatExtIDftCustomFormat::SetSide(HRESULT (VYXIKzoPrivateDrwFormat::*set)(double), double length) {
  const VYXIKzoPrivateDrwFormat_var format(this);
  VYX_REQUIRE_HANDLE(format);
  const HRESULT written = std::invoke(set, *format, length);
  VYX_CHECK_THAT(SUCCEEDED(Synchronize()), kNotSynchronized);
  if (SUCCEEDED(written)) Notify(&VYXIDftCustomFormatObserver::OnSizeChanged);
  return written;
}

HRESULT VYXDrwFormatExtIDftCustomFormat::Synchronize() {
  const VYXIDftFormat_var format(this);
  VYX_REQUIRE_HANDLE(format);
  return VYXDftFormatToolbox::SynchronizeDrawingWithSheetFormat(format);
}

void VYXDrwFormatExtIDftCustomFormat::Notify(Change change) {
  VYX_CHECK_MSG(SUCCEEDED(observers_.InvokeClients(CustomFormatOperation(*GetImpl(), change))),
                "Failed to invoke observers!");
}

int VYXDrwFormatCustomFormatPrecond(IUnknown* object) {
  static const bool all = VYXGetEnv("ZRN14_FORMATABLE_FULL") != nullptr;
  if (all) return 1;
  VYX_REQUIRE_POINTER(object, 0);
  const VYXIKzoPrivateDrwFormat_var format(object);
  VYX_REQUIRE_HANDLE(format, 0);
  VYXUnicodeString name;
  VYX_REQUIRE_THAT(SUCCEEDED(format->GetFormatName(name)), "Unable to retrieve the format name.\n", 0);
  bool isStandard = false;
  VYX_REQUIRE_THAT(SUCCEEDED(VYXKzoFormatManagementToolbox::IsAStandardFormat(name, object, isStandard)),
                   "Unable to determine the format type.\n", 0);
  return !isStandard;
}
