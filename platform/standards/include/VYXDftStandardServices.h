#pragma once

#include <VYXDrwStdSheetStyle.h>
#include <VYXIDftStandard.h>

#include <string>
#include <vector>

/// How drafting standards are stored.
struct VYXDftStdPersistence {
  static constexpr const char* VYXDftStdType = "drafting";
  static constexpr const char* VYXDftStdNodeSeparator = ".";
  static constexpr const char* VYXDftStdExtension = "xml";
};

/// From this version on, a standard is of the newer kind: a format's width is its long side, however the paper lies.
inline constexpr int kVYXNewerStandardVersion = 60;

/// The standard files: "<folder>/<type>/<name>.xml". A type or a name is only ever compared with what the folders
/// list; it never becomes a path by itself.
class VYX_EXPORT VYXStdServices {
 public:
  /// Of two files of one type and name, that of the earlier folder counts. E_FAIL, with one line in the error log and
  /// the folders left as they were, when a folder's name holds a zero character.
  static HRESULT SetFolders(std::vector<std::string> folders);
  static const std::vector<std::string>& GetFolders();

  /// The names of the XML files of a type, sorted.
  static VYXListValVYXUnicodeString GetStandardFiles(const VYXUnicodeString& type);
};

class VYX_EXPORT VYXDftStandardServices {
 public:
  /// The names of the drafting standards that have a file, sorted.
  static VYXListValVYXUnicodeString ListStandards();

  /// The sheet format of a standard at an index, counted from 1. E_FAIL, leaving `format` alone, when it has none.
  static HRESULT GetFormatData(const VYXIDftStandard* standard, int index, VYXDrwStdSheetFormat& format);
  /// All those that can be read.
  static std::vector<VYXDrwStdSheetFormat> GetSheetFormats(const VYXIDftStandard* standard);
};

/// Reads the file of a drafting standard, once and on first need. When it is not listed, cannot be read or is
/// malformed, one line of the error log names it and the fault, and every operation answers E_FAIL.
class VYX_EXPORT VYXAnnStandardServices {
 public:
  explicit VYXAnnStandardServices(VYXString name) : name_(std::move(name)) {}

  HRESULT CheckXMLStructure();
  HRESULT GetStandardParentName(VYXUnicodeString& name);
  HRESULT GetVersion(int& version);
  /// Appends the sheet styles.
  HRESULT GetSheetStyles(VYXListValVYXDrwStdSheetStyle& styles);

 private:
  VYXString name_;
  std::optional<std::shared_ptr<const VYXStandardData>> data_;
};

class VYX_EXPORT VYXWyvStandardToolbox {
 public:
  /// A wide copy on the C heap, which the caller frees, with room for `spare` more characters.
  [[nodiscard]] static wchar_t* AllocateWChar(const VYXUnicodeString& text, const int& spare);
};
