#pragma once

#include <VYXExport.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// A named set of user settings. The repositories last as long as the session.
class VYX_EXPORT VYXSettingRepository {
 public:
  /// Null when the session has no repository of that name.
  static VYXSettingRepository* GetRepository(std::string_view name);
  /// The repository of that name, which is created when it is missing; null without a session.
  static VYXSettingRepository* CreateRepository(std::string_view name);

  std::optional<int> ReadInteger(std::string_view attribute) const;
  void WriteInteger(std::string_view attribute, int value) { values_[std::string(attribute)] = value; }

 private:
  std::map<std::string, int, std::less<>> values_;
};
