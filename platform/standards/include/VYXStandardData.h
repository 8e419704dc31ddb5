#pragma once

#include <VYXUnicodeString.h>

#include <map>
#include <memory>
#include <span>
#include <vector>

/// What a name of a standard designates.
enum class VYXStdValueType {
  Value = 1,  ///< A parameter.
  Group = 8,  ///< One or more groups of parameters, such as the sheet formats.
};

/// The parameters of a standard file or a property file. They never change once read.
class VYX_EXPORT VYXStandardData {
 public:
  /// The parameters of one element of the file, by name.
  using Group = std::map<std::string, VYXUnicodeString, std::less<>>;

  /// Reads and checks the content of a file of that type; otherwise gives null, with the reason in `fault`.
  static std::shared_ptr<const VYXStandardData> Parse(const VYXUnicodeString& type, const std::string& content,
                                                      std::string& fault);

  /// The groups of a dotted name, in the order of the file.
  std::span<const Group> GetGroups(std::string_view name) const;
  /// A parameter of the group at that index, counted from 1; 0 means the first. Null when there is none.
  const VYXUnicodeString* Find(std::string_view name, int index = 0) const;

  /// Of a drafting standard.
  const VYXUnicodeString& GetParentName() const { return parentName_; }
  int GetVersion() const { return version_; }

 private:
  class Reader;

  std::map<std::string, std::vector<Group>, std::less<>> groups_;
  VYXUnicodeString parentName_;
  int version_ = 0;
};

/// The three ways to read a parameter that was looked up. E_FAIL, leaving `value` alone, when it is missing or is not
/// of that kind.
VYX_EXPORT HRESULT VYXReadStdValue(const VYXUnicodeString* parameter, VYXUnicodeString& value);
VYX_EXPORT HRESULT VYXReadStdValue(const VYXUnicodeString* parameter, int& value);
VYX_EXPORT HRESULT VYXReadStdValue(const VYXUnicodeString* parameter, double& value);
