#pragma once

#include <VYXStandardData.h>

namespace platform {

/// A file of the standards folders that was found sound.
struct StandardFile {
  std::string content;
  std::shared_ptr<const VYXStandardData> data;
};

inline constexpr std::string_view kXmlSuffix = ".xml";

/// Nothing, and one line in the error log, when the file is not listed, cannot be read or is malformed.
std::optional<StandardFile> ReadStandardFile(const VYXUnicodeString& type, const VYXUnicodeString& fileName);

/// The name of a listed file without its suffix.
inline VYXUnicodeString BaseName(const VYXUnicodeString& fileName) {
  return fileName.Utf8().substr(0, fileName.Utf8().size() - kXmlSuffix.size());
}

}  // namespace platform
