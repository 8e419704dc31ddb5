/*
 * Stores named sets of integers in an extension of the session, which both static lookups reach
 * through SessionState and treat as absent when that gives null.
 */
#include <VYXSettingRepository.h>

#include "documents/src/SessionState.h"

namespace platform {

class SessionSettings final : public VYXBaseUnknown {
  VYX_CLASS(SessionSettings, VYXBaseUnknown)
 public:
  std::map<std::string, VYXSettingRepository, std::less<>> repositories;
};

VYX_DATA_EXTENSION(SessionSettings, "VYXSession");

}  // namespace platform

VYXSettingRepository* VYXSettingRepository::GetRepository(std::string_view name) {
  auto* settings = platform::SessionState<platform::SessionSettings>();
  if (settings == nullptr) return nullptr;
  const auto found = settings->repositories.find(name);
  // The pointer stays valid while other repositories are added, since a std::map does not move its
  // elements.
  return found != settings->repositories.end() ? &found->second : nullptr;
}

VYXSettingRepository* VYXSettingRepository::CreateRepository(std::string_view name) {
  auto* settings = platform::SessionState<platform::SessionSettings>();
  // Indexing creates only what is missing, so a repeated call gives the same repository with its
  // values.
  return settings != nullptr ? &settings->repositories[std::string(name)] : nullptr;
}

std::optional<int> VYXSettingRepository::ReadInteger(std::string_view attribute) const {
  const auto found = values_.find(attribute);
  return found != values_.end() ? std::optional(found->second) : std::nullopt;
}
