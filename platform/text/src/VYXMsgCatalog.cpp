#include <VYXMsgCatalog.h>
#include <VYXSystem.h>

#include <sstream>

namespace {

using Messages = std::map<std::string, VYXUnicodeString, std::less<>>;

struct Catalogs {
  std::string folder;
  std::map<std::string, std::optional<Messages>, std::less<>> read;
};

Catalogs& TheCatalogs() {
  static Catalogs catalogs;
  return catalogs;
}

std::optional<Messages> ReadCatalog(const std::string& folder, std::string_view name) {
  const std::string file = std::string(name) + ".messages";
  if (std::ranges::count(VYXListFiles(folder), file) == 0) return std::nullopt;
  std::string fault;
  const std::optional<std::string> content = VYXReadFile(folder + "/" + file, fault);
  if (!content) return std::nullopt;

  Messages messages;
  std::istringstream lines(*content);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t equals = line.find('=');
    if (line.starts_with('#') || equals == std::string::npos) continue;
    VYXUnicodeString text = VYXUnicodeString(line.substr(equals + 1)).Strip();
    // Quotes keep the blanks at either end of a text.
    if (text.StartsWith("\"") && text.Utf8().ends_with('"')) text = text.SubString(1, text.GetLengthInChar() - 2);
    text.ReplaceAll("\\n", "\n");
    messages[VYXUnicodeString(line.substr(0, equals)).Strip().Utf8()] = text;
  }
  return messages;
}

const std::optional<Messages>& FindCatalog(std::string_view name) {
  Catalogs& catalogs = TheCatalogs();
  const auto found = catalogs.read.find(name);
  if (found != catalogs.read.end()) return found->second;
  return catalogs.read.emplace(name, ReadCatalog(catalogs.folder, name)).first->second;
}

VYXUnicodeString Substitute(std::string_view text, const VYXListValVYXUnicodeString& parameters) {
  std::string result;
  for (std::size_t mark; (mark = text.find("/p")) != std::string_view::npos && mark + 2 < text.size();) {
    const int number = text[mark + 2] - '0';
    const bool known = number >= 1 && number <= std::min(parameters.Size(), 9);
    result.append(text.substr(0, mark)).append(known ? parameters[number].Utf8() : "/p");
    text.remove_prefix(mark + (known ? 3 : 2));
  }
  return result.append(text);
}

}  // namespace

void VYXMsgCatalog::SetFolder(const std::string& folder) { TheCatalogs() = {folder, {}}; }

VYXUnicodeString VYXMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const VYXListValVYXUnicodeString& parameters,
                                             const VYXUnicodeString& defaultText) {
  const std::optional<Messages>& messages = FindCatalog(catalog);
  if (!messages) return defaultText;
  const auto found = messages->find(key);
  if (found == messages->end()) return defaultText;
  return parameters.IsEmpty() ? found->second : Substitute(found->second.Utf8(), parameters);
}

bool VYXMsgCatalog::LoadMsgCatalog(std::string_view catalog) {
  catalog_ = catalog;
  return FindCatalog(catalog).has_value();
}
