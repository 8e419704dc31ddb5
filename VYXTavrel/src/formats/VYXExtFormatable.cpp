#include <VYXDftFormatToolbox.h>
#include <VYXIFormatable.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoFormatManagementToolbox.h>
#include <VYXSystem.h>

#include <charconv>

#include "VYXKzoOldFormatToolbox.h"

namespace {

using Stored = VYXIKzoPrivateDrwFormat;

/// The finite number that a text begins with, as in "297.5 mm".
std::optional<double> ReadLeadingReal(const VYXUnicodeString& text) {
  const std::string digits = text.Strip().Utf8();
  double value = 0;
  const auto read = std::from_chars(digits.data() + digits.starts_with('+'), digits.data() + digits.size(), value);
  return read.ec == std::errc() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

class VYXExtFormatable final : public VYXIFormatable {
  VYX_CLASS(VYXExtFormatable, VYXIFormatable)
 public:
  VYXUnicodeString GetName() override { return Read(&VYXIDftFormat::GetFormatName, "Cant retrieve the format name"); }
  int GetFitToViews() override {
    return Read(&Stored::GetFitToViews, "Cant retrieve the format fitToViews attribute.");
  }
  int GetSameAsPrinter() override {
    return Read(&Stored::GetSameAsPrinter, "Cant retrieve the format sameAsPrinter attribute.");
  }
  int GetOrientation() override {
    return Read(&Stored::GetOrientation, "Cant retrieve the format orientation attribute.");
  }
  int GetRoll() override { return Read(&Stored::GetRoll, "Cant retrieve the format roll attribute."); }
  int GetShowFormat() override {
    return Read(&Stored::GetShowFormat, "Cant retrieve the format show format attribute.");
  }
  double GetHeight() override { return Read(&VYXIDftFormat::GetFormatHeight, "Cant retrieve the format height"); }
  double GetWidth() override { return Read(&VYXIDftFormat::GetFormatWidth, "Cant retrieve the format width"); }
  VYXISpecObject_var GetHeightParameter() override {
    return GetParameter(VYXKeySetDraftCatalog::GetKeyDrwFormatFormatHeight());
  }
  VYXISpecObject_var GetWidthParameter() override {
    return GetParameter(VYXKeySetDraftCatalog::GetKeyDrwFormatFormatWidth());
  }
  VYXUnicodeString GetStandard() override {
    return Read(&Stored::GetStandard, "Cant retrieve the format standard attribute");
  }

  void SetName(const VYXUnicodeString& name) override {
    if (MayModify()) Write(&VYXIDftCustomFormat::SetCustomFormatName, name, "Cant set the format name.");
  }
  void SetFitToViews(int fit) override {
    if (MayModify()) Write(&Stored::SetFitToViews, fit, "Cant set the fit to views attribute.");
  }
  void SetSameAsPrinter(int same) override {
    if (MayModify()) Write(&Stored::SetSameAsPrinter, same, "Cant set the same as printer attribute.");
  }
  void SetOrientation(int orientation) override {
    Write(&Stored::SetOrientation, orientation, "Cant set the orientation attribute.");
  }
  void SetRoll(int roll) override {
    if (MayModify()) Write(&Stored::SetRoll, roll, "Cant set the roll attribute.");
  }
  void SetShowFormat(int show) override { Write(&Stored::SetShowFormat, show, "Cant set the show format attribute."); }
  void SetHeight(double height) override { WriteHeight(height); }
  void SetHeightFromText(VYXUnicodeString text) override { WriteHeight(ReadLeadingReal(text)); }
  void SetWidth(double width) override { WriteWidth(width); }
  void SetWidthFromText(VYXUnicodeString text) override { WriteWidth(ReadLeadingReal(text)); }
  void SetStandard(const VYXUnicodeString& family) override;
  void SetStandardFromName() override;
  void DuplicateFrom(VYXBaseUnknown_var source) override;

 private:
  bool MayModify();
  VYXISpecObject_var GetParameter(VYXAttrKey key) const;

  template <class Interface, class Value>
  Value Read(HRESULT (Interface::*get)(Value&), const char* failure) {
    const VYXHandle<Interface> format(this);
    VYX_REQUIRE_HANDLE(format, {});
    Value value{};
    VYX_REQUIRE_THAT(SUCCEEDED(std::invoke(get, *format, value)), failure, {});
    return value;
  }

  template <class Interface, class Argument>
  void Write(HRESULT (Interface::*set)(Argument), const std::remove_cvref_t<Argument>& value, const char* failure) {
    const VYXHandle<Interface> format(this);
    VYX_REQUIRE_HANDLE(format, void());
    VYX_CHECK_THAT(SUCCEEDED(std::invoke(set, *format, value)), failure);
  }

  void WriteHeight(std::optional<double> height) {
    WriteSide(&VYXIDftCustomFormat::SetCustomFormatHeight, height, "Cant set the format height");
  }
  void WriteWidth(std::optional<double> width) {
    WriteSide(&VYXIDftCustomFormat::SetCustomFormatWidth, width, "Cant set the format width");
  }
  void WriteSide(HRESULT (VYXIDftCustomFormat::*set)(double), std::optional<double> length, const char* failure) {
    if (MayModify() && VYX_CHECK_THAT(length, failure)) Write(set, *length, failure);
  }
};

VYX_DATA_EXTENSION(VYXExtFormatable, "DrwFormat");
VYX_BIND_BOA(VYXIFormatable, VYXExtFormatable);

bool VYXExtFormatable::MayModify() {
  const VYXIKzoPrivateDrwFormat_var format(this);
  if (!format) return false;
  VYXUnicodeString name;
  VYX_REQUIRE_THAT(SUCCEEDED(format->GetFormatName(name)), "Unable to retrieve the format name.", false);

  bool isStandard = true;
  VYX_CHECK_THAT(SUCCEEDED(VYXKzoFormatManagementToolbox::IsAStandardFormat(name, this, isStandard)),
                 "Cant find the DrwFormat type.");
  static const bool all = VYXGetEnv("ZRN14_FORMATABLE_FULL") != nullptr;
  return all || !isStandard;
}

VYXISpecObject_var VYXExtFormatable::GetParameter(VYXAttrKey key) const {
  const VYXISpecAttrAccess_var format(this);
  VYX_REQUIRE_THAT(format->HasAttribute(key), "This format doesnt have the requested attribute \n", nullptr);
  return format->GetSpecObject(key);
}

void VYXExtFormatable::SetStandard(const VYXUnicodeString& family) {
  if (!MayModify()) return;
  Write(&Stored::SetStandard, family, "Cant set the standard attribute.");
  // Callers rely on the renaming whatever the family is.
  if (VYXUnicodeString twin; SUCCEEDED(VYXKzoOldFormatToolbox::ConvertISOFormatNameToJIS(GetName(), twin))) {
    Write(&Stored::SetFormatName, twin, "Cant change the format name.\n");
  }
}

void VYXExtFormatable::SetStandardFromName() {
  const VYXIDftFormat_var format(this);
  VYX_REQUIRE_HANDLE(format, void());
  if (VYXUnicodeString family; SUCCEEDED(VYXKzoOldFormatToolbox::GetStandardNameOfFormat(format, family))) {
    Write(&Stored::SetStandard, family, "Cant set the standard for this format.\n");
  }
}

void VYXExtFormatable::DuplicateFrom(VYXBaseUnknown_var source) {
  if (!MayModify()) return;
  const VYXIDftCustomFormat_var target(this);
  VYX_REQUIRE_HANDLE(target, void());
  const VYXIDftFormat_var model(source);
  VYX_REQUIRE_HANDLE(model, void());
  VYX_CHECK_THAT(SUCCEEDED(VYXDftFormatToolbox::DuplicateFormatAttributeValues(model, target)),
                 "Cant duplicate format properties.\n");
}
