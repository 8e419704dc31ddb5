#include "standards/src/StandardFiles.h"

#include <VYXDftStandardServices.h>
#include <VYXLog.h>
#include <VYXSystem.h>

#include <cerrno>
#include <cstring>

namespace {

std::vector<std::string>& Folders() {
  static std::vector<std::string> folders;
  return folders;
}

/// The paths of the files of a type, by file name. Each path is made of what the folders list, and of nothing else.
std::map<std::string, std::string> FindFiles(const VYXUnicodeString& type) {
  std::map<std::string, std::string> paths;
  for (const std::string& folder : Folders()) {
    for (const std::string& typeFolder : VYXListFolders(folder)) {
      if (typeFolder != type.Utf8()) continue;
      for (const std::string& file : VYXListFiles(folder + "/" + typeFolder)) {
        if (file.size() > platform::kXmlSuffix.size() && file.ends_with(platform::kXmlSuffix)) {
          paths.emplace(file, folder + "/" + typeFolder + "/" + file);
        }
      }
    }
  }
  return paths;
}

}  // namespace

HRESULT VYXStdServices::SetFolders(std::vector<std::string> folders) {
  for (const std::string& folder : folders) {
    if (std::string fault; !VYXCheckPath(folder, fault)) {
      VYXSysLogError(VYXFormatText("Cannot take \"%s\" as a folder of standards: %s.\n", VYXPrintable(folder), fault));
      return E_FAIL;
    }
  }
  Folders() = std::move(folders);
  return S_OK;
}

const std::vector<std::string>& VYXStdServices::GetFolders() { return Folders(); }

VYXListValVYXUnicodeString VYXStdServices::GetStandardFiles(const VYXUnicodeString& type) {
  VYXListValVYXUnicodeString files;
  for (const auto& [file, path] : FindFiles(type)) files.Append(file);
  return files;
}

std::optional<platform::StandardFile> platform::ReadStandardFile(const VYXUnicodeString& type,
                                                                 const VYXUnicodeString& fileName) {
  const auto paths = FindFiles(type);
  const auto listed = paths.find(fileName.Utf8());
  if (listed == paths.end()) {
    VYXSysLogError(VYXFormatText("The standard file %s is not among those of the type %s.\n",
                                 VYXPrintable(fileName.Utf8()), VYXPrintable(type.Utf8())));
    return std::nullopt;
  }

  std::string fault;
  try {
    if (std::optional<std::string> content = VYXReadFile(listed->second, fault)) {
      if (auto data = VYXStandardData::Parse(type, *content, fault)) return StandardFile{std::move(*content), data};
    }
  } catch (const std::bad_alloc&) {
    fault = std::strerror(ENOMEM);
  }
  VYXSysLogError(VYXFormatText("The standard file %s is refused: %s.\n", VYXPrintable(listed->second), fault));
  return std::nullopt;
}
