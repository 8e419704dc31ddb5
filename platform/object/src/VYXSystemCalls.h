#pragma once

// The calls to the operating system that VYXSystem.cpp makes, which are all that a port to another system replaces:
// VYXSystemPosix.cpp and VYXSystemWindows.cpp define them, and each is built only on its own system. Names and paths
// are UTF-8 throughout.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::os {

/// What separates the names of a path.
extern const std::string_view kSeparators;
/// What the file of a library loaded by name adds before and after that name.
extern const std::string_view kLibraryPrefix;
extern const std::string_view kLibrarySuffix;

#ifdef _WIN32
using Error = unsigned long;  // the system's DWORD
using Handle = void*;         // the system's HANDLE
#else
using Error = int;
using Handle = int;
#endif
extern const Error kNoError;
using Process = std::uint64_t;

Error LastError();
std::string Describe(Error error);

/// An open file, closed as it goes.
class File {
 public:
  explicit File(Handle handle) : handle_(handle) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { Close(); }

  /// Before it goes: on some systems a file that is open cannot be renamed over.
  void Close();

  bool IsOpen() const;
  operator Handle() const { return handle_; }

 private:
  Handle handle_;
};

/// A folder opens too, so that it can be told from a file; a pipe does not wait for a writer.
File OpenToRead(const std::string& path);
/// Fails when the file is there already. What file it is can be asked.
File CreateNew(const std::string& path);
/// A link opens as itself or not at all, and a folder does not open; a pipe does not wait for a writer, and a terminal
/// does not become the process's own.
File OpenToSweep(const std::string& path);

/// Whether it is a regular file that has no other name, and no link.
bool IsSoleRegularFile(const File& file);
/// The size of a regular file; otherwise nothing, with the reason.
std::optional<std::uint64_t> RegularFileSize(const File& file, std::string& fault);
/// What comes next, up to `size` bytes: 0 at the end, nothing when it fails.
std::optional<std::size_t> Read(const File& file, char* data, std::size_t size);
bool WriteAll(const File& file, std::string_view content);
/// Gives a new file what it may keep of the permissions of the one that it is going to replace.
bool InheritPermissions(const File& file, const std::string& replaced);
bool Flush(const File& file);
/// Replaces `to`, if it is there. The new name is on disk once FlushFolder has been called.
bool Rename(const std::string& from, const std::string& to);

/// What tells a file from every other, whatever its names.
struct Identity {
  std::uint64_t volume;
  std::uint64_t file;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const File& file);
/// Whether the path names that file; never when the file is not known.
bool IsNamed(const std::optional<Identity>& file, const std::string& path);
/// Removes the name, as long as it names that file. A link is removed itself, never what it points to.
void RemoveIfNamed(const std::optional<Identity>& file, const std::string& path);
/// The new names in a folder survive a power cut only once the folder is on disk too.
void FlushFolder(const std::string& folder);
/// Of a name in that folder, in bytes.
std::size_t LongestName(const std::string& folder);

Process CurrentProcess();
/// The first number from which the system gives a process none: it numbers them from 1 to below it. The bound may
/// change while the process runs.
Process ProcessBound();
/// Whether a process of that number runs; never for a number that the system could not give.
bool IsRunning(Process process);

/// The names of the folders in a folder, or those of its regular files, in no order.
std::vector<std::string> List(const std::string& folder, bool folders);

/// A library, by a rooted path or by a bare name, which is looked for only in the rooted folders of the system's
/// search path; null when it is not found.
void* LoadLibrary(const std::string& path);
void* FindFunction(void* library, const std::string& name);
/// The folder of the shared library that holds that address.
std::string LibraryFolder(const void* address);
/// Nothing when the variable is not set.
std::optional<std::string> Environment(const char* name);

}  // namespace platform::os
