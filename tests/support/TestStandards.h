#pragma once

#include <VYXDftStandardServices.h>

/// Adds the standards of tests/data for the rest of the session: "Older" and "OlderANSI", of version 59, and "Newer",
/// of version 60.
inline void UseTestStandards() {
  std::vector<std::string> folders = VYXStdServices::GetFolders();
  folders.push_back(VYX_TEST_DATA "/standards");
  VYXStdServices::SetFolders(std::move(folders));
}
