#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// For what happens once per process. Runs the current test again in a new process with these further environment
/// variables, each as "NAME=value", and fails it if that fails. Answers true only in that process:
///
///     if (!InOwnProcess({"WITHOUT_DEFAULTCONT=1"})) return;
bool InOwnProcess(const std::vector<std::string>& environment = {});

/// Whether this is the new process of InOwnProcess or ChildProcess.
bool InChildProcess();

/// The current test run again in a new process, as InOwnProcess does, which the test waits for or ends itself. It is
/// ended, if need be, when this goes.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Ends it at once, as a crash would, unless it has ended.
  void Kill();
  /// Waits until it ends: its exit code, or nothing when it was killed.
  std::optional<int> Wait();

 private:
  std::intptr_t process_ = 0;  ///< 0 when it could not start or has been waited for.
  bool killed_ = false;
};

/// The environment variable, as "NAME=value", that has the system look for libraries loaded by name in those folders,
/// and in no other but its own.
std::string LibraryPath(const std::vector<std::string>& folders);
