// The calls of VYXSystemCalls.h, on POSIX systems.

#include <VYXScopeExit.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <ranges>
#include <system_error>
#include <utility>

#include "VYXSystemCalls.h"

namespace platform::os {

namespace fs = std::filesystem;

const std::string_view kSeparators = "/";
const std::string_view kLibraryPrefix = "lib";
const std::string_view kLibrarySuffix = ".so";
const Error kNoError = 0;

namespace {

/// Of a name in a folder, on most file systems.
constexpr std::size_t kUsualLongestName = 255;

File Open(const std::string& path, int flags) { return File(::open(path.c_str(), flags | O_CLOEXEC, 0666)); }

}  // namespace

Error LastError() { return errno; }
std::string Describe(Error error) { return std::strerror(error); }

void File::Close() {
  if (IsOpen()) ::close(std::exchange(handle_, -1));
}

bool File::IsOpen() const { return handle_ >= 0; }

File OpenToRead(const std::string& path) { return Open(path, O_RDONLY | O_NONBLOCK); }
File CreateNew(const std::string& path) { return Open(path, O_WRONLY | O_CREAT | O_EXCL); }
/// A link does not open.
File OpenToSweep(const std::string& path) { return Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW); }

bool IsSoleRegularFile(const File& file) {
  struct stat status {};
  return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

std::optional<std::uint64_t> RegularFileSize(const File& file, std::string& fault) {
  struct stat status {};
  if (::fstat(file, &status) != 0) {
    fault = Describe(LastError());
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    fault = "Not a regular file";
    return std::nullopt;
  }
  return status.st_size;
}

std::optional<std::size_t> Read(const File& file, char* data, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(file, data, size);
    if (got >= 0) return got;
    if (errno != EINTR) return std::nullopt;
  }
}

bool WriteAll(const File& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

/// Gives a new file the permissions of the one that it is going to replace.
bool InheritPermissions(const File& file, const std::string& replaced) {
  struct stat status {};
  return ::stat(replaced.c_str(), &status) != 0 || ::fchmod(file, status.st_mode & 0777) == 0;
}

bool Flush(const File& file) { return ::fsync(file) == 0; }

bool Rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

std::optional<Identity> IdentityOf(const File& file) {
  struct stat status {};
  if (!file.IsOpen() || ::fstat(file, &status) != 0) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

bool IsNamed(const std::optional<Identity>& file, const std::string& path) {
  struct stat status {};
  return file && ::lstat(path.c_str(), &status) == 0 && Identity{status.st_dev, status.st_ino} == file;
}

void RemoveIfNamed(const std::optional<Identity>& file, const std::string& path) {
  if (IsNamed(file, path)) ::unlink(path.c_str());
}

void FlushFolder(const std::string& folder) {
  const File file = Open(folder + ".", O_RDONLY | O_DIRECTORY);
  if (file.IsOpen()) ::fsync(file);
}

std::size_t LongestName(const std::string& folder) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : kUsualLongestName;
}

Process CurrentProcess() { return ::getpid(); }

/// The kernel's own bound, which an administrator may set, within what its type holds.
Process ProcessBound() {
  constexpr Process kLargestOfType = std::numeric_limits<pid_t>::max();
  Process bound = kLargestOfType;
  const File file = Open("/proc/sys/kernel/pid_max", O_RDONLY);
  std::array<char, 32> text{};
  const ssize_t got = file.IsOpen() ? ::read(file, text.data(), text.size() - 1) : -1;
  if (got > 0) std::from_chars(text.data(), text.data() + got, bound);
  return std::min(bound, kLargestOfType);
}

bool IsRunning(Process process) {
  // Any other number would name a group of processes, or all of them.
  if (process == 0 || process >= std::numeric_limits<pid_t>::max()) return false;
  return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

std::vector<std::string> List(const std::string& folder, bool folders) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (folders ? entry->is_directory(ignored) : entry->is_regular_file(ignored)) {
      names.push_back(entry->path().filename());
    }
  }
  return names;
}

namespace {

/// The folders in which the system looks for a library that the platform loads by a bare name, in the system's order:
/// those of LD_LIBRARY_PATH as the process started with it, those of the platform's run path, the system's own. An
/// empty entry comes as ".". Nothing when the system does not tell.
std::optional<std::vector<fs::path>> SearchPath() {
  Dl_info platform{};
  if (::dladdr(reinterpret_cast<const void*>(&SearchPath), &platform) == 0) return std::nullopt;
  void* library = ::dlopen(platform.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return std::nullopt;
  const VYXScopeExit close([&] { ::dlclose(library); });
  Dl_serinfo size{};
  if (::dlinfo(library, RTLD_DI_SERINFOSIZE, &size) != 0) return std::nullopt;
  std::vector<std::max_align_t> buffer(size.dls_size / sizeof(std::max_align_t) + 1);
  auto* information = new (buffer.data()) Dl_serinfo(size);
  if (::dlinfo(library, RTLD_DI_SERINFO, information) != 0) return std::nullopt;
  std::vector<fs::path> folders;
  for (unsigned int i = 0; i < information->dls_cnt; ++i) folders.emplace_back(information->dls_serpath[i].dls_name);
  return folders;
}

}  // namespace

/// A library named without a folder is looked for only in the rooted folders of the system's search path: an empty
/// or relative entry would be taken from the current folder, where anyone may have put a library of that name. When
/// every folder is rooted, the system's own search is the same, and consults the system's cache of libraries too.
void* LoadLibrary(const std::string& path) {
  const auto load = [](const fs::path& file) { return ::dlopen(file.c_str(), RTLD_NOW); };
  const fs::path file(path);
  if (file.has_parent_path()) return file.has_root_directory() ? load(file) : nullptr;

  const std::optional<std::vector<fs::path>> folders = SearchPath();
  if (!folders) return nullptr;
  const auto rooted = [](const fs::path& folder) { return folder.has_root_directory(); };
  if (std::ranges::all_of(*folders, rooted)) return load(file);
  for (const fs::path& folder : *folders | std::views::filter(rooted)) {
    std::error_code ignored;
    if (!fs::is_regular_file(folder / file, ignored)) continue;
    if (void* library = load(folder / file)) return library;
  }
  return nullptr;
}

void* FindFunction(void* library, const std::string& name) { return ::dlsym(library, name.c_str()); }

std::string LibraryFolder(const void* address) {
  Dl_info library{};
  if (::dladdr(address, &library) == 0) return {};
  std::error_code ignored;
  return fs::weakly_canonical(library.dli_fname, ignored).parent_path();
}

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace platform::os
