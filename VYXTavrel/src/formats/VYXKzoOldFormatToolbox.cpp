/*
 * Serves default formats from the predefined ones, and creates and copies format objects. The name
 * lookups rest on FindPredefinedFormat. A default is found in two stages:
 * GetOldDefaultFormatForSheet gets the name of the parent standard, and
 * GetOldDefaultFormatForStandard takes the built-in format for that name and lays the drawing's
 * own values over it. CreateDrwFormat gives a new format its width and height parameters, which
 * start at zero and are filled in later by the caller.
 */
#include "VYXKzoOldFormatToolbox.h"

#include <VYXDftModelToolbox.h>
#include <VYXDftStandardToolbox.h>
#include <VYXIDrwFormatManager.h>
#include <VYXIHuxParmFactory.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXRollbackScope.h>
#include <VYXXebSUHandler.h>

#include "PredefinedFormats.h"

namespace {

using Format = VYXIKzoPrivateDrwFormat;

// Creates a length parameter and hangs it on the format under the key. The attribute is checked
// first, so nothing is created when the format lacks it. A failure after CreateLength does not
// remove the parameter here; that is left to the rollback scope of CreateDrwFormat.
HRESULT CreateFormatLengthParameter(IUnknown* container, VYXAttrKey key, const char* name, VYXISpecObject& format) {
  VYX_REQUIRE(format.HasAttribute(key));
  const VYXIHuxParmFactory_var factory(container);
  VYX_REQUIRE_HANDLE(factory);
  const VYXIHuxParm_var length = factory->CreateLength(name, 0);
  VYX_REQUIRE_HANDLE(length);
  VYX_REQUIRE_OK(length->Valuate("0 mm"));
  VYX_REQUIRE_OK(format.SetSpecObject(key, length));
  return S_OK;
}

// Value is deduced from the getter and the setter alike, so a pair with different types does not
// compile. The && keeps a failed read from writing the zero of value{} to the target.
template <class Value>
bool CopyValue(Format& source, HRESULT (Format::*get)(Value&), Format& target, HRESULT (Format::*set)(Value),
               const char* unread, const char* unwritten) {
  Value value{};
  return VYX_CHECK_THAT(SUCCEEDED((source.*get)(value)), unread) &&
         VYX_CHECK_THAT(SUCCEEDED((target.*set)(value)), unwritten);
}

}  // namespace

HRESULT VYXKzoOldFormatToolbox::ConvertISOFormatNameToJIS(const VYXUnicodeString& name, VYXUnicodeString& twin) {
  const PredefinedFormat* format = FindPredefinedFormat(name);
  // An unknown name and a known format without a twin fail alike. The family is not looked at, so
  // any format with a jisTwin converts.
  if (format == nullptr || format->jisTwin == nullptr) return E_FAIL;
  twin = format->jisTwin;
  return S_OK;
}

HRESULT VYXKzoOldFormatToolbox::GetStandardNameFromFormatName(const VYXUnicodeString& name, VYXUnicodeString& family) {
  const PredefinedFormat* format = FindPredefinedFormat(name);
  if (format == nullptr) return E_FAIL;
  family = format->family;
  return S_OK;
}

HRESULT VYXKzoOldFormatToolbox::GetStandardNameOfFormat(VYXIDftFormat* format, VYXUnicodeString& family) {
  VYX_REQUIRE_POINTER(format);
  VYXUnicodeString name;
  // A failure to read the name is passed on with its own code, which need not be E_FAIL.
  VYX_PROPAGATE(format->GetFormatName(name));
  return GetStandardNameFromFormatName(name, family);
}

HRESULT VYXKzoOldFormatToolbox::GetOldDefaultFormatForSheet(IUnknown* feature, VYXDrwStdSheetFormat& format) {
  VYX_REQUIRE_POINTER(feature);
  VYXIDftStandard_var standard;
  int version = 0;
  VYXDftStandardToolbox::GetCurrentStandard(feature, IID_VYXIDftStandard, standard.Out(), version);
  // The handle decides here, not the result code of the call above; the version is taken only
  // because that call returns one.
  VYX_REQUIRE_THAT(standard, "No standard available for this drawing", E_FAIL);
  VYXWideText parent;
  if (FAILED(standard->GetParentName(parent.Out()))) return E_FAIL;

  const HRESULT result = GetOldDefaultFormatForStandard(feature, parent.Text(), format);
  VYX_CHECK_THAT(SUCCEEDED(result), "Default format not found. Bad standard compatibility.");
  return result;
}

HRESULT VYXKzoOldFormatToolbox::GetOldDefaultFormatForStandard(IUnknown* feature, const VYXUnicodeString& parent,
                                                               VYXDrwStdSheetFormat& format) {
  VYXIDrwFormatManager_var manager;
  VYXDftModelToolbox::FindDrawing(feature, IID_VYXIDrwFormatManager, manager.Out());
  // The built-in format alone decides whether there is a default. The drawing can change its size
  // and orientation type but cannot supply a format for an unknown parent, and a drawing without a
  // manager is no error.
  const std::optional<VYXDrwStdSheetFormat> builtIn = FindBuiltInDefaultFormat(parent);
  VYX_REQUIRE_THAT(builtIn, "Bad standard type", E_FAIL);
  format = *builtIn;

  VYXIDftFormat_var listed;
  // The lookup uses the built-in name, which the result keeps. Trouble in reading the listed
  // values does not fail the call, since the format already holds built-in ones.
  if (manager && SUCCEEDED(manager->FindFormatByName(format.name, IID_VYXIDftFormat, listed.Out()))) {
    VYX_CHECK_THAT(SUCCEEDED(listed->GetFormatWidth(format.width)) &&
                       SUCCEEDED(listed->GetFormatHeight(format.height)) &&
                       SUCCEEDED(listed->GetOrientationsType(format.orientationsType)),
                   "Format values retrieving failed");
  }
  return S_OK;
}

HRESULT VYXKzoOldFormatToolbox::CreateDrwFormat(IUnknown* container, VYXISpecObject** result) {
  VYX_REQUIRE_POINTER(container);
  VYX_REQUIRE_POINTER(result);
  // Opened before anything is created, so that an early return below also takes back the new
  // format and a parameter already made for it.
  VYXRollbackScope rollback;
  VYXISpecObject_var format;
  VYXXebSUHandler("DrwFormat", kVYXDraftCatalog).Instantiate(format, container);
  VYX_REQUIRE_HANDLE(format);

  using Keys = VYXKeySetDraftCatalog;
  VYX_PROPAGATE(CreateFormatLengthParameter(container, Keys::GetKeyDrwFormatFormatWidth(), "FormatWidth", *format));
  VYX_PROPAGATE(CreateFormatLengthParameter(container, Keys::GetKeyDrwFormatFormatHeight(), "FormatHeight", *format));
  // Nothing after this point can fail. Detach gives the reference up to the caller, and on the
  // earlier failure paths *result has not been written.
  rollback.Commit();
  *result = format.Detach();
  return S_OK;
}

HRESULT VYXKzoOldFormatToolbox::CopyFormatSizeAndOrientationsType(Format* source, Format* target) {
  VYX_REQUIRE_POINTER(source);
  VYX_REQUIRE_POINTER(target);
  bool copied = CopyValue(*source, &Format::GetFormatWidth, *target, &Format::SetFormatWidth,
                          "Width could not be retrieved on the format", "Width could not be valuated on the format");
  // The &= runs its right side even when copied is already false, so an unreadable width does not
  // keep the height and orientation type from being copied. An && would stop at the first failure.
  copied &= CopyValue(*source, &Format::GetFormatHeight, *target, &Format::SetFormatHeight,
                      "Height could not be retrieved on the format", "Height could not be valuated on the format");
  copied &= CopyValue(*source, &Format::GetOrientationsType, *target, &Format::SetOrientationsType,
                      "Orientation type could not be retrieved on the format",
                      "Orientation type could not be valuated on the format");
  return copied ? S_OK : E_FAIL;
}
