#include <VYXDftStandardServices.h>

#include "standards/src/SheetRecords.h"
#include "standards/src/StandardFiles.h"

namespace {

/// `find` gives the text of a parameter of the format, if it has that parameter.
template <class Find>
std::optional<VYXDrwStdSheetFormat> MakeSheetFormat(Find find) {
  const VYXUnicodeString name = find("SheetFormat.Name").value_or("");
  const double width = find("SheetFormat.Width").value_or("").ToReal().value_or(0);
  const double height = find("SheetFormat.Height").value_or("").ToReal().value_or(0);
  const int orientations = find("SheetFormat.Orientations").value_or("0").ToInteger().value_or(-1);

  const auto isSize = [](double size) { return std::isfinite(size) && size > 0; };
  if (name.IsEmpty() || !isSize(width) || !isSize(height)) return std::nullopt;
  if (orientations < VYXLandscapeByDefault || orientations > VYXLandscapeOnly) return std::nullopt;
  return VYXDrwStdSheetFormat{name, width, height, orientations};
}

/// Reads a parameter whose two texts stand for 0 and 1. False for any other text; a missing parameter sets nothing.
template <class Value>
bool ReadChoice(const VYXUnicodeString* text, const char* zero, const char* one, std::optional<Value>& value) {
  if (text == nullptr) return true;
  value = static_cast<Value>(*text == one);
  return *text == zero || *text == one;
}

}  // namespace

std::optional<VYXDrwStdSheetFormat> platform::ReadSheetFormat(const VYXStandardData& data, int index) {
  return MakeSheetFormat([&](const char* name) {
    const VYXUnicodeString* text = data.Find(name, index);
    return text != nullptr ? std::optional(*text) : std::nullopt;
  });
}

std::optional<VYXDrwStdSheetStyle> platform::ReadSheetStyle(const VYXStandardData& data, int index) {
  VYXDrwStdSheetStyle style;
  std::optional<VYXDrwStdSheetStyle::ProjectionMethod> projection;
  const bool sound =
      SUCCEEDED(VYXReadStdValue(data.Find("Style.Name", index), style.name)) &&
      SUCCEEDED(VYXReadStdValue(data.Find("Style.GlobalScale", index), style.globalScale)) &&
      ReadChoice(data.Find("Style.ProjectionMethod", index), "First angle", "Third angle", projection) &&
      ReadChoice(data.Find("Style.GenViewsPosMode", index), "FixedCG", "FixedAxis", style.positionMode) &&
      ReadChoice(data.Find("Style.Orientation", index), "Portrait", "Landscape", style.orientation) &&
      ReadChoice(data.Find("Style.DisplayFormat", index), "No", "Yes", style.displayFormat);
  if (!sound || !projection || style.globalScale <= 0) return std::nullopt;
  style.projectionMethod = *projection;

  const VYXUnicodeString* wanted = data.Find("Style.Format", index);
  for (int format = 1; wanted != nullptr && !style.format && format <= std::ssize(data.GetGroups("SheetFormat"));
       ++format) {
    const VYXUnicodeString* name = data.Find("SheetFormat.Name", format);
    if (name != nullptr && *name == *wanted) style.format = ReadSheetFormat(data, format);
  }
  return style;
}

VYXListValVYXUnicodeString VYXDftStandardServices::ListStandards() {
  VYXListValVYXUnicodeString names = VYXStdServices::GetStandardFiles(VYXDftStdPersistence::VYXDftStdType);
  for (VYXUnicodeString& name : names) name = platform::BaseName(name);
  return names;
}

HRESULT VYXDftStandardServices::GetFormatData(const VYXIDftStandard* standard, int index,
                                              VYXDrwStdSheetFormat& format) {
  if (standard == nullptr) return E_FAIL;
  const std::optional<VYXDrwStdSheetFormat> found = MakeSheetFormat([&](const char* name) {
    VYXUnicodeString text;
    return SUCCEEDED(standard->GetString(name, index, text)) ? std::optional(text) : std::nullopt;
  });
  if (!found) return E_FAIL;
  format = *found;
  return S_OK;
}

std::vector<VYXDrwStdSheetFormat> VYXDftStandardServices::GetSheetFormats(const VYXIDftStandard* standard) {
  std::vector<VYXDrwStdSheetFormat> formats;
  for (VYXDrwStdSheetFormat format; SUCCEEDED(GetFormatData(standard, static_cast<int>(formats.size()) + 1, format));) {
    formats.push_back(format);
  }
  return formats;
}

HRESULT VYXAnnStandardServices::CheckXMLStructure() {
  if (!data_) {
    const auto file =
        platform::ReadStandardFile(VYXDftStdPersistence::VYXDftStdType, name_ + VYXUnicodeString(platform::kXmlSuffix));
    data_ = file ? file->data : nullptr;
  }
  return *data_ ? S_OK : E_FAIL;
}

HRESULT VYXAnnStandardServices::GetStandardParentName(VYXUnicodeString& name) {
  VYX_PROPAGATE(CheckXMLStructure());
  name = (*data_)->GetParentName();
  return S_OK;
}

HRESULT VYXAnnStandardServices::GetVersion(int& version) {
  VYX_PROPAGATE(CheckXMLStructure());
  version = (*data_)->GetVersion();
  return S_OK;
}

HRESULT VYXAnnStandardServices::GetSheetStyles(VYXListValVYXDrwStdSheetStyle& styles) {
  VYX_PROPAGATE(CheckXMLStructure());
  const VYXStandardData& data = **data_;
  for (int index = 1; index <= std::ssize(data.GetGroups("Style")); ++index) {
    if (*data.Find("Style.Type", index) == "Sheet") styles.Append(platform::ReadSheetStyle(data, index).value());
  }
  return S_OK;
}

wchar_t* VYXWyvStandardToolbox::AllocateWChar(const VYXUnicodeString& text, const int& spare) {
  const std::wstring wide = text.Wide();
  auto* copy = static_cast<wchar_t*>(std::calloc(wide.size() + std::max(spare, 0) + 1, sizeof(wchar_t)));
  if (copy != nullptr) wide.copy(copy, wide.size());
  return copy;
}
