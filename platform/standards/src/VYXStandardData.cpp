#include <VYXDftStandardServices.h>
#include <VYXStandardData.h>

#include <pugixml.hpp>

#include "standards/src/SheetRecords.h"

namespace {

/// Bounds the nesting of a file, and the memory that its names can take.
constexpr std::size_t kLongestGroupName = 200;

/// Whether a document can embed the text and give it back unchanged.
bool IsPlainUtf8(const std::string& text) {
  const auto isControl = [](unsigned char c) { return c < ' ' && c != '\t' && c != '\n' && c != '\r'; };
  return std::ranges::none_of(text, isControl) && VYXUnicodeString(VYXUnicodeString(text).Characters()).Utf8() == text;
}

template <class Number>
HRESULT Assign(const std::optional<Number>& number, Number& value) {
  if (!number || !std::isfinite(*number)) return E_FAIL;
  value = *number;
  return S_OK;
}

}  // namespace

/// Fills the data from a file. Each step answers false at the first fault.
class VYXStandardData::Reader {
 public:
  Reader(VYXStandardData& data, std::string& fault) : data_(data), fault_(fault) {}

  bool Read(const std::string& content, bool isStandard) {
    if (!IsPlainUtf8(content)) return Refuse("it is not UTF-8 text");
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(content.data(), content.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
      const std::string_view before = std::string_view(content).substr(0, parsed.offset);
      return Refuse("line %d: %s", std::ranges::count(before, '\n') + 1, parsed.description());
    }

    const pugi::xml_node root = document.document_element();
    const std::string_view rootName = isStandard ? "Standard" : "Properties";
    if (root.name() != rootName || root.next_sibling()) return Refuse("its root is not one <%s> element", rootName);
    return ReadGroups(root, "") && (!isStandard || (ReadHeader(root) && CheckFormats() && CheckStyles()));
  }

 private:
  template <class... Arguments>
  bool Refuse(std::string_view format, const Arguments&... arguments) {
    fault_ = VYXFormatText(format, arguments...);
    return false;
  }

  bool ReadGroups(pugi::xml_node parent, const std::string& prefix) {
    for (const pugi::xml_node element : parent.children()) {
      if (element.type() != pugi::node_element) return Refuse("<%s> holds text, not only elements", parent.name());
      const std::string name = prefix + element.name();
      if (name.size() > kLongestGroupName) return Refuse("a group is nested too deeply, or its name is too long");

      Group& group = data_.groups_[name].emplace_back();
      for (const pugi::xml_attribute parameter : element.attributes()) {
        if (!IsPlainUtf8(parameter.value())) return Refuse("%s.%s is not plain text", name, parameter.name());
        if (!group.emplace(parameter.name(), parameter.value()).second) {
          return Refuse("%s.%s is given twice", name, parameter.name());
        }
      }
      if (!ReadGroups(element, name + ".")) return false;
    }
    return true;
  }

  bool ReadHeader(pugi::xml_node root) {
    data_.parentName_ = root.attribute("Parent").value();
    if (data_.parentName_.IsEmpty() || !IsPlainUtf8(data_.parentName_.Utf8())) return Refuse("it names no Parent");
    const std::optional<int> version = VYXUnicodeString(root.attribute("Version").value()).ToInteger();
    if (!version || *version < 0) return Refuse("it has no Version that is a whole number from 0 up");
    data_.version_ = *version;
    return true;
  }

  bool CheckFormats() {
    for (int index = 1; index <= std::ssize(data_.GetGroups("SheetFormat")); ++index) {
      const std::optional<VYXDrwStdSheetFormat> format = platform::ReadSheetFormat(data_, index);
      if (!format)
        return Refuse("SheetFormat %d needs a Name, a positive Width and Height, and Orientations 0 to 3", index);
      if (data_.version_ >= kVYXNewerStandardVersion && format->height > format->width) {
        return Refuse("the Width of SheetFormat \"%s\" is not its long side", format->name);
      }
    }
    return true;
  }

  bool CheckStyles() {
    for (int index = 1; index <= std::ssize(data_.GetGroups("Style")); ++index) {
      const VYXUnicodeString* type = data_.Find("Style.Type", index);
      if (type == nullptr || data_.Find("Style.Name", index) == nullptr) {
        return Refuse("Style %d needs a Type and a Name", index);
      }
      if (*type == "Sheet" && !platform::ReadSheetStyle(data_, index)) {
        return Refuse("Style %d lacks its GlobalScale or ProjectionMethod, or has a value that is not allowed", index);
      }
    }
    return true;
  }

  VYXStandardData& data_;
  std::string& fault_;
};

std::shared_ptr<const VYXStandardData> VYXStandardData::Parse(const VYXUnicodeString& type, const std::string& content,
                                                              std::string& fault) {
  auto data = std::make_shared<VYXStandardData>();
  return Reader(*data, fault).Read(content, type == VYXDftStdPersistence::VYXDftStdType) ? data : nullptr;
}

std::span<const VYXStandardData::Group> VYXStandardData::GetGroups(std::string_view name) const {
  const auto found = groups_.find(name);
  return found != groups_.end() ? std::span<const Group>(found->second) : std::span<const Group>();
}

const VYXUnicodeString* VYXStandardData::Find(std::string_view name, int index) const {
  const std::size_t dot = name.rfind('.');
  if (dot == name.npos) return nullptr;
  const std::span<const Group> groups = GetGroups(name.substr(0, dot));
  if (groups.empty() || index < 0 || index > std::ssize(groups)) return nullptr;
  const Group& group = groups[std::max(index, 1) - 1];
  const auto found = group.find(name.substr(dot + 1));
  return found != group.end() ? &found->second : nullptr;
}

HRESULT VYXReadStdValue(const VYXUnicodeString* parameter, VYXUnicodeString& value) {
  if (parameter == nullptr) return E_FAIL;
  value = *parameter;
  return S_OK;
}

HRESULT VYXReadStdValue(const VYXUnicodeString* parameter, int& value) {
  return parameter != nullptr ? Assign(parameter->ToInteger(), value) : E_FAIL;
}

HRESULT VYXReadStdValue(const VYXUnicodeString* parameter, double& value) {
  return parameter != nullptr ? Assign(parameter->ToReal(), value) : E_FAIL;
}
