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
/// ended, if need be, when this goes. Its temporary folder is a new one inside that of this process, which is removed
/// with whatever the child left in it once the child has ended.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Ends it at once, as a crash would, unless it has ended.
  void Kill();
  /// Waits until it ends, and removes its temporary folder: its exit code, or nothing when it was killed.
  std::optional<int> Wait();
  /// The number of the process, which the system may give to another once it has been waited for.
  std::uint64_t Id() const { return id_; }

 private:
  void RemoveFolder();

  std::string folder_;         ///< Its temporary folder, in UTF-8; empty once removed.
  std::intptr_t process_ = 0;  ///< 0 when it could not start or has been waited for.
  std::uint64_t id_ = 0;
  bool killed_ = false;
};

/// Makes a new folder in the temporary folder of this process, named by the prefix and a random number, and gives its
/// path in UTF-8. Throws when it cannot.
std::string MakeTemporaryFolder(const char* prefix);

/// The number of the current process.
std::uint64_t CurrentProcessId();

/// Calls `ring` once that many seconds have gone, unless it is set again before; 0 sets it off. `ring` may be called as
/// a signal handler, or on another thread.
void SetHangAlarm(unsigned seconds, void (*ring)());

/// Makes a file of that size, of zeros, which takes no room on the disk where the system can have it so. Throws when
/// it cannot.
void MakeSparseFile(const std::string& path, std::uint64_t size);

/// Makes a symbolic link to `target`, as the system's own tools make one; false where the system cannot make it, as
/// Windows without the right to, or Wine, which pretends to.
bool MakeSymbolicLink(const std::string& target, const std::string& link);

/// Limits the memory of the current process, for good, to what it takes now and `more` bytes; false when the system
/// does not hold it to that.
bool LimitMemory(std::size_t more);

/// The environment variable, as "NAME=value", that has the system look for libraries loaded by name in those folders,
/// and in no other but its own.
std::string LibraryPath(const std::vector<std::string>& folders);
