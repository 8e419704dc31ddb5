// The only file that calls the operating system. The calls are the small functions of `os`, one set for each system,
// which are all that a port to another system replaces; the exported functions after them check and decide alike on
// every system. Names and paths are UTF-8 throughout.

#ifdef _WIN32
// The system's headers come first, and what they call by the platform's names takes other names, so that the
// platform's own are the ones seen after them.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#define GUID VYXSystemGuid
#define IID VYXSystemIid
#define HRESULT VYXSystemResult
#include <windows.h>
#undef GUID
#undef IID
#undef HRESULT
#undef S_OK
#undef S_FALSE
#undef E_NOTIMPL
#undef E_NOINTERFACE
#undef E_FAIL
#undef E_UNEXPECTED
#undef E_ACCESSDENIED
#undef E_INVALIDARG
#undef SUCCEEDED
#undef FAILED
#undef LoadLibrary
#else
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <VYXFormatText.h>
#include <VYXLog.h>
#include <VYXScopeExit.h>
#include <VYXSystem.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <forward_list>
#include <limits>
#include <map>
#include <mutex>
#include <ranges>
#include <set>
#include <system_error>
#include <utility>

namespace {

namespace os {

namespace fs = std::filesystem;

#ifdef _WIN32

constexpr std::string_view kSeparators = "/\\";
constexpr std::string_view kLibraryPrefix = "";
constexpr std::string_view kLibrarySuffix = ".dll";
/// Of a name in a folder, in UTF-16 units, which take at least as many bytes of UTF-8.
constexpr std::size_t kUsualLongestName = 255;

using Error = DWORD;
constexpr Error kNoError = ERROR_SUCCESS;
using Process = std::uint64_t;

/// The most that one call reads or writes.
constexpr DWORD kLargestTransfer = DWORD{1} << 30;

Error LastError() { return ::GetLastError(); }

/// Of the system's errors that a caller may meet, those that the C library names, in its words, as on other systems.
std::string Describe(Error error) {
  constexpr struct {
    DWORD error;
    int number;
  } kNamed[] = {
      {ERROR_FILE_NOT_FOUND, ENOENT},    {ERROR_PATH_NOT_FOUND, ENOENT},
      {ERROR_INVALID_DRIVE, ENOENT},     {ERROR_BAD_NETPATH, ENOENT},
      {ERROR_DIRECTORY, ENOTDIR},        {ERROR_ACCESS_DENIED, EACCES},
      {ERROR_SHARING_VIOLATION, EACCES}, {ERROR_LOCK_VIOLATION, EACCES},
      {ERROR_WRITE_PROTECT, EROFS},      {ERROR_FILE_EXISTS, EEXIST},
      {ERROR_ALREADY_EXISTS, EEXIST},    {ERROR_DISK_FULL, ENOSPC},
      {ERROR_HANDLE_DISK_FULL, ENOSPC},  {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
      {ERROR_NOT_ENOUGH_MEMORY, ENOMEM}, {ERROR_OUTOFMEMORY, ENOMEM},
      {ERROR_INVALID_NAME, EINVAL},
  };
  for (const auto& [named, number] : kNamed) {
    if (error == named) return std::strerror(number);
  }
  return std::system_category().message(static_cast<int>(error));
}

/// The system's form of a UTF-8 text; nothing, with the system's error set, when it is not UTF-8.
std::optional<std::wstring> Wide(std::string_view text) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring wide(length, L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(length, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

/// A path that the system could not find may have failed on a file that stands where a folder should: that is said
/// as it is on other systems.
void ExplainMissingPath(const std::wstring& path) {
  if (::GetLastError() != ERROR_PATH_NOT_FOUND) return;
  for (fs::path above = fs::path(path).parent_path(); !above.empty() && above != above.parent_path();
       above = above.parent_path()) {
    const DWORD attributes = ::GetFileAttributesW(above.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) continue;
    ::SetLastError((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? ERROR_PATH_NOT_FOUND : ERROR_DIRECTORY);
    return;
  }
  ::SetLastError(ERROR_PATH_NOT_FOUND);
}

class File {
 public:
  File(const std::string& path, DWORD access, DWORD disposition, DWORD flags) {
    const std::optional<std::wstring> wide = Wide(path);
    if (!wide) return;
    // Shared for deletion, so that a temporary can be renamed and removed while it is open.
    handle_ = ::CreateFileW(wide->c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            disposition, flags, nullptr);
    if (!IsOpen()) ExplainMissingPath(*wide);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { Close(); }

  /// Before it goes: a file that is open cannot be renamed over.
  void Close() {
    if (IsOpen()) ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
  }

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  operator HANDLE() const { return handle_; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

/// A folder opens too, so that it can be told from a file.
File OpenToRead(const std::string& path) {
  return File(path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS);
}
/// Fails when the file is there already. What file it is can be asked.
File CreateNew(const std::string& path) {
  return File(path, GENERIC_WRITE | FILE_READ_ATTRIBUTES, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
}
/// A link opens as itself, and a folder does not open.
File OpenToSweep(const std::string& path) {
  return File(path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
}

/// Whether it is a regular file that has no other name, and no link.
bool IsSoleRegularFile(const File& file) {
  constexpr DWORD kNotRegular = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  BY_HANDLE_FILE_INFORMATION information{};
  return ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &information) &&
         (information.dwFileAttributes & kNotRegular) == 0 && information.nNumberOfLinks == 1;
}

/// The size of a regular file; otherwise nothing, with the reason.
std::optional<std::uint64_t> RegularFileSize(const File& file, std::string& fault) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    fault = "Not a regular file";
    return std::nullopt;
  }
  if (!::GetFileInformationByHandle(file, &information)) {
    fault = Describe(LastError());
    return std::nullopt;
  }
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    fault = "Not a regular file";
    return std::nullopt;
  }
  return std::uint64_t{information.nFileSizeHigh} << 32 | information.nFileSizeLow;
}

/// What comes next, up to `size` bytes: 0 at the end, nothing when it fails.
std::optional<std::size_t> Read(const File& file, char* data, std::size_t size) {
  DWORD got = 0;
  if (!::ReadFile(file, data, static_cast<DWORD>(std::min<std::size_t>(size, kLargestTransfer)), &got, nullptr)) {
    return std::nullopt;
  }
  return got;
}

bool WriteAll(const File& file, std::string_view content) {
  while (!content.empty()) {
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(std::min<std::size_t>(content.size(), kLargestTransfer));
    if (!::WriteFile(file, content.data(), size, &written, nullptr)) return false;
    content.remove_prefix(written);
  }
  return true;
}

/// A new file takes the access rights that its folder hands down; those that the replaced file was given besides are
/// not carried over.
bool InheritPermissions(const File& /*file*/, const std::string& /*replaced*/) { return true; }

bool Flush(const File& file) { return ::FlushFileBuffers(file) != 0; }

/// Replaces `to`, if it is there, unless it is open. The new name is on disk when this returns.
bool Rename(const std::string& from, const std::string& to) {
  // The system holds the file that it renames open until the call returns: the renames of the process's threads are
  // made one at a time, so that none of them finds its target held open by another.
  static std::mutex oneAtATime;
  const std::optional<std::wstring> wideFrom = Wide(from), wideTo = Wide(to);
  const std::lock_guard lock(oneAtATime);
  return wideFrom && wideTo &&
         ::MoveFileExW(wideFrom->c_str(), wideTo->c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

/// What tells a file from every other, whatever its names.
struct Identity {
  DWORD volume;
  DWORD high;
  DWORD low;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const File& file) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!file.IsOpen() || !::GetFileInformationByHandle(file, &information)) return std::nullopt;
  return Identity{information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

/// What a path names, opened as itself, a link included.
File OpenNamed(const std::string& path, DWORD access) {
  return File(path, access | FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
}

/// Whether the path names that file; never when the file is not known.
bool IsNamed(const std::optional<Identity>& file, const std::string& path) {
  return file && IdentityOf(OpenNamed(path, 0)) == file;
}

/// Removes the name, as long as it names that file. A link is removed itself, never what it points to.
void RemoveIfNamed(const std::optional<Identity>& file, const std::string& path) {
  const File named = OpenNamed(path, DELETE);
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  if (file && IdentityOf(named) == file) {
    ::SetFileInformationByHandle(named, FileDispositionInfo, &disposition, sizeof disposition);
  }
}

/// Renaming with MOVEFILE_WRITE_THROUGH has put the folder on disk already.
void FlushFolder(const std::string& /*folder*/) {}

/// As the volume that holds the folder reports it, or the usual length where it does not.
std::size_t LongestName(const std::string& folder) {
  const std::optional<std::wstring> wide = Wide(folder);
  std::wstring volume(MAX_PATH + 1, L'\0');
  DWORD longest = 0;
  if (!wide || !::GetVolumePathNameW(wide->c_str(), volume.data(), static_cast<DWORD>(volume.size())) ||
      !::GetVolumeInformationW(volume.c_str(), nullptr, 0, nullptr, &longest, nullptr, nullptr, 0) || longest == 0) {
    return kUsualLongestName;
  }
  return longest;
}

Process CurrentProcess() { return ::GetCurrentProcessId(); }

/// Whether the system could give a process that number.
bool IsProcessNumber(Process process) { return process != 0 && process <= std::numeric_limits<DWORD>::max(); }

bool IsRunning(Process process) {
  if (!IsProcessNumber(process)) return false;
  const HANDLE handle =
      ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
  if (handle == nullptr) return ::GetLastError() == ERROR_ACCESS_DENIED;  // It runs, but is not ours to look at.
  const VYXScopeExit close([&] { ::CloseHandle(handle); });
  return ::WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
}

/// The names of the folders in a folder, or those of its regular files, in no order.
std::vector<std::string> List(const std::string& folder, bool folders) {
  std::vector<std::string> names;
  const std::optional<std::wstring> wide = Wide(folder);
  if (!wide) return names;
  std::error_code error;
  for (fs::directory_iterator entry(*wide, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (folders ? entry->is_directory(ignored) : entry->is_regular_file(ignored)) {
      names.push_back(Narrow(entry->path().filename().native()));
    }
  }
  return names;
}

std::optional<std::string> Environment(const char* name);

/// A library named without a folder is looked for only in the rooted folders of the PATH: the system's own search would
/// try the current folder first, and an empty or relative entry would be taken from it, where anyone may have put a
/// library of that name.
void* LoadLibrary(const std::string& path) {
  const std::optional<std::wstring> wide = Wide(path);
  if (!wide) return nullptr;
  const auto load = [](const fs::path& file) {
    // The libraries that it needs are looked for beside it first.
    return reinterpret_cast<void*>(::LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
  };
  const fs::path file(*wide);
  if (file.has_parent_path()) return file.has_root_directory() ? load(file) : nullptr;

  const std::optional<std::wstring> folders = Wide(Environment("PATH").value_or(""));
  for (const auto& entry : std::views::split(folders.value_or(L""), L';')) {
    const fs::path folder(std::wstring(entry.begin(), entry.end()));
    std::error_code ignored;
    if (!folder.has_root_directory() || !fs::is_regular_file(folder / file, ignored)) continue;
    if (void* library = load(folder / file)) return library;
  }
  return nullptr;
}

void* FindFunction(void* library, const std::string& name) {
  return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name.c_str()));
}

std::string LibraryFolder(const void* address) {
  HMODULE library = nullptr;
  if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(address), &library)) {
    return {};
  }
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(library, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      break;
    }
    name.resize(2 * name.size());
  }
  return Narrow(fs::path(name).parent_path().native());
}

/// Nothing when the variable is not set.
std::optional<std::string> Environment(const char* name) {
  const std::optional<std::wstring> wide = Wide(name);
  if (!wide) return std::nullopt;
  std::wstring value(64, L'\0');
  for (;;) {
    ::SetLastError(ERROR_SUCCESS);
    const DWORD length = ::GetEnvironmentVariableW(wide->c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0 && ::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    if (length < value.size()) {
      value.resize(length);
      return Narrow(value);
    }
    value.resize(length);
  }
}

#else

constexpr std::string_view kSeparators = "/";
constexpr std::string_view kLibraryPrefix = "lib";
constexpr std::string_view kLibrarySuffix = ".so";
/// Of a name in a folder, on most file systems.
constexpr std::size_t kUsualLongestName = 255;

using Error = int;
constexpr Error kNoError = 0;
using Process = std::uint64_t;

Error LastError() { return errno; }
std::string Describe(Error error) { return std::strerror(error); }

class File {
 public:
  File(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { Close(); }

  /// Before it goes, as on systems where a file that is open cannot be renamed over.
  void Close() {
    if (IsOpen()) ::close(std::exchange(number_, -1));
  }

  bool IsOpen() const { return number_ >= 0; }
  operator int() const { return number_; }

 private:
  int number_;
};

/// Does not wait for a writer, as it would for a pipe.
File OpenToRead(const std::string& path) { return File(path, O_RDONLY | O_NONBLOCK); }
/// Fails when the file is there already.
File CreateNew(const std::string& path) { return File(path, O_WRONLY | O_CREAT | O_EXCL); }
/// A link does not open; a pipe does not wait for a writer, and a terminal does not become the process's own.
File OpenToSweep(const std::string& path) { return File(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW); }

/// Whether it is a regular file that has no other name.
bool IsSoleRegularFile(const File& file) {
  struct stat status {};
  return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

/// The size of a regular file; otherwise nothing, with the reason.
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

/// What comes next, up to `size` bytes: 0 at the end, nothing when it fails.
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

/// Replaces `to`, if it is there.
bool Rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

/// What tells a file from every other, whatever its names.
struct Identity {
  dev_t device;
  ino_t node;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const File& file) {
  struct stat status {};
  if (!file.IsOpen() || ::fstat(file, &status) != 0) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

/// Whether the path names that file; never when the file is not known.
bool IsNamed(const std::optional<Identity>& file, const std::string& path) {
  struct stat status {};
  return file && ::lstat(path.c_str(), &status) == 0 && Identity{status.st_dev, status.st_ino} == file;
}

/// Removes the name, as long as it names that file. A link is removed itself, never what it points to.
void RemoveIfNamed(const std::optional<Identity>& file, const std::string& path) {
  if (IsNamed(file, path)) ::unlink(path.c_str());
}

/// The new names in a folder survive a power cut only once the folder is on disk too.
void FlushFolder(const std::string& folder) {
  const File file(folder + ".", O_RDONLY | O_DIRECTORY);
  if (file.IsOpen()) ::fsync(file);
}

std::size_t LongestName(const std::string& folder) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : kUsualLongestName;
}

Process CurrentProcess() { return ::getpid(); }

/// Whether the system could give a process that number: the kernel numbers them from 1 to below its bound.
bool IsProcessNumber(Process process) {
  constexpr Process kLargestOfType = std::numeric_limits<pid_t>::max();
  Process bound = kLargestOfType;
  const File file("/proc/sys/kernel/pid_max", O_RDONLY);
  std::array<char, 32> text{};
  const ssize_t got = file.IsOpen() ? ::read(file, text.data(), text.size() - 1) : -1;
  if (got > 0) std::from_chars(text.data(), text.data() + got, bound);
  return process != 0 && process < std::min(bound, kLargestOfType);
}

bool IsRunning(Process process) {
  if (!IsProcessNumber(process)) return false;
  return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

/// The names of the folders in a folder, or those of its regular files, in no order.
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

/// Nothing when the variable is not set.
std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

#endif

}  // namespace os

constexpr std::string_view kTemporaryExtension = ".tmp";
/// Between the process number and the count of a temporary's name: not a dot, so that no other file's temporary, which
/// has one more dot after the stem, can be taken for one of this stem.
constexpr std::string_view kCountSeparator = "-";
/// The digits of a process number, on any system.
constexpr std::size_t kLongestProcessNumber = std::numeric_limits<std::uint32_t>::digits10 + 1;
/// The count of a save among those that its process runs at once.
using SaveNumber = std::uint32_t;
constexpr std::size_t kLongestSaveNumber = std::numeric_limits<SaveNumber>::digits10 + 1;
/// The most that ".<process>-<count>.tmp" adds to the stem of a temporary.
constexpr std::size_t kLongestTemporarySuffix =
    1 + kLongestProcessNumber + kCountSeparator.size() + kLongestSaveNumber + kTemporaryExtension.size();
/// The most that ".<process>.tmp" added, as earlier builds named the temporaries that killed saves may have left.
constexpr std::size_t kLongestEarlierSuffix = 1 + kLongestProcessNumber + kTemporaryExtension.size();
/// What Hash gives: "~" and eight hexadecimal digits.
constexpr std::size_t kHashSize = 9;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string Hash(std::string_view text) {
  std::uint32_t hash = 2166136261U;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return VYXFormatText("~%08x", hash);
}

/// The stem of the temporaries of a file: its name, unless the name and a suffix of that length might not fit in the
/// folder. Then it is the start of the name, cut between two characters, and a hash of the whole, which tells apart
/// the names that start alike.
std::string TemporaryStem(std::string_view name, std::size_t longestName, std::size_t longestSuffix) {
  if (name.size() + longestSuffix <= longestName) return std::string(name);
  std::size_t kept = longestName - std::min(longestName, longestSuffix + kHashSize);
  while (kept > 0 && IsContinuation(name[kept])) --kept;
  return std::string(name.substr(0, kept)) + Hash(name);
}

/// The stems of a file's temporaries: as this build names them, and as earlier builds did, which differ only for long
/// names.
struct Stems {
  std::string current;
  std::string earlier;
};

/// A number as a save spells it: digits without a leading zero, so neither 0 nor another spelling of a number.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text, std::size_t longest) {
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.size() > longest || error != std::errc() || end != text.data() + text.size() || text.starts_with('0')) {
    return std::nullopt;
  }
  return number;
}

/// What is between "<stem>." and ".tmp" in a file's name, if it is named so.
std::optional<std::string_view> TemporaryPart(std::string_view file, std::string_view stem) {
  if (!file.starts_with(stem) || !file.ends_with(kTemporaryExtension)) return std::nullopt;
  file.remove_prefix(std::min(file.size(), stem.size()));
  if (!file.starts_with('.') || file.size() < 1 + kTemporaryExtension.size()) return std::nullopt;
  return file.substr(1, file.size() - 1 - kTemporaryExtension.size());
}

/// The save that writes a file: its process, and its count among the saves of that process, which earlier builds
/// did not give.
struct Owner {
  os::Process process;
  std::optional<SaveNumber> count;
};

/// The save that writes that file of the folder, if it is named as a temporary of that stem: with the number of a
/// process that the system could give, and a count.
std::optional<Owner> OwnerOf(std::string_view file, std::string_view stem) {
  const std::optional<std::string_view> part = TemporaryPart(file, stem);
  const std::size_t separator = part ? part->find(kCountSeparator) : std::string_view::npos;
  if (separator == std::string_view::npos) return std::nullopt;
  const std::optional<os::Process> process = ReadNumber<os::Process>(part->substr(0, separator), kLongestProcessNumber);
  const std::optional<SaveNumber> count =
      ReadNumber<SaveNumber>(part->substr(separator + kCountSeparator.size()), kLongestSaveNumber);
  if (!process || !count || !os::IsProcessNumber(*process)) return std::nullopt;
  return Owner{*process, count};
}

/// The same, of a file named as earlier builds named their temporaries, without a count.
std::optional<Owner> EarlierOwnerOf(std::string_view file, std::string_view stem) {
  const std::optional<std::string_view> part = TemporaryPart(file, stem);
  const std::optional<os::Process> process =
      part ? ReadNumber<os::Process>(*part, kLongestProcessNumber) : std::nullopt;
  if (!process || !os::IsProcessNumber(*process)) return std::nullopt;
  return Owner{*process, std::nullopt};
}

/// The counts that the running saves of this process have given their temporaries.
struct RunningSaves {
  std::mutex guard;
  std::set<SaveNumber> counts;
};

RunningSaves& Running() {
  static RunningSaves running;
  return running;
}

/// A save's count among those that the process runs, which makes the name of its temporary its own. It is the lowest
/// that no other running save has, so that a process that saves one file at a time names its temporary alike each
/// time. It is held until the temporary is gone, under whatever name.
class SaveCount {
 public:
  SaveCount() {
    const std::lock_guard lock(Running().guard);
    while (!Running().counts.insert(count_).second) ++count_;
  }
  SaveCount(const SaveCount&) = delete;
  SaveCount& operator=(const SaveCount&) = delete;
  ~SaveCount() {
    const std::lock_guard lock(Running().guard);
    Running().counts.erase(count_);
  }

  SaveNumber Value() const { return count_; }

 private:
  SaveNumber count_ = 1;
};

/// Whether a file holds what a save may have left of a content that starts so: nothing, or a start of it.
bool HoldsStartOf(const os::File& file, std::string_view beginning) {
  std::string start(beginning.size(), '\0');
  std::size_t filled = 0;
  for (std::optional<std::size_t> got = 0; filled < start.size(); filled += *got) {
    got = os::Read(file, start.data() + filled, start.size() - filled);
    if (!got) return false;
    if (*got == 0) break;
  }
  return beginning.starts_with(std::string_view(start).substr(0, filled));
}

/// Removes the file if it could be what a killed save left: a regular file, which has no other name, and which holds
/// what a save writes first. The file is opened, never through a link, and what is tested and removed is the file
/// that is open.
void RemoveIfLeftBySave(const std::string& path, std::string_view beginning) {
  const os::File file = os::OpenToSweep(path);
  if (file.IsOpen() && os::IsSoleRegularFile(file) && HoldsStartOf(file, beginning))
    os::RemoveIfNamed(os::IdentityOf(file), path);
}

/// A save that was killed leaves its temporary behind, and no process then owns it. One of the current process that
/// no running save holds was left by an earlier process that had the same number, or names the temporary that the
/// save of that count is about to create. A file is taken for such a temporary only when its name and its content
/// could both be a save's: whatever else a user keeps under such a name stays.
void RemoveStaleTemporaries(const std::string& folder, const Stems& stems, std::string_view beginning,
                            const SaveCount& own) {
  for (const std::string& file : os::List(folder.empty() ? "." : folder, false)) {
    std::optional<Owner> owner = OwnerOf(file, stems.current);
    if (!owner) owner = EarlierOwnerOf(file, stems.earlier);
    if (!owner) continue;
    if (owner->process != os::CurrentProcess()) {
      if (!os::IsRunning(owner->process)) RemoveIfLeftBySave(folder + file, beginning);
      continue;
    }
    // No save of the process starts or ends meanwhile, so that the one that holds that count cannot be just starting.
    const std::lock_guard lock(Running().guard);
    if (owner->count && *owner->count != own.Value() && Running().counts.contains(*owner->count)) continue;
    RemoveIfLeftBySave(folder + file, beginning);
  }
}

std::vector<std::string> ListSorted(const std::string& folder, bool folders) {
  std::string ignored;
  if (!VYXCheckPath(folder, ignored)) return {};
  std::vector<std::string> names = os::List(folder, folders);
  std::ranges::sort(names);
  return names;
}

}  // namespace

bool VYXCheckPath(std::string_view path, std::string& fault) {
  if (path.find('\0') == std::string_view::npos) return true;
  fault = "the name holds a zero character";
  return false;
}

const char* VYXGetEnv(const char* name) {
  // Each value that was given out stays valid, as the system's own would. Switches are read as function-local statics
  // are initialised, which may happen on any thread.
  static std::mutex guard;
  static std::map<std::string, std::forward_list<std::string>, std::less<>> given;
  const std::optional<std::string> value = os::Environment(name);
  if (!value) return nullptr;
  const std::lock_guard lock(guard);
  std::forward_list<std::string>& values = given[name];
  if (values.empty() || values.front() != *value) values.push_front(*value);
  return values.front().c_str();
}

void* VYXGetFunctionAddress(const char* library, const char* function) {
  if (library == nullptr || function == nullptr) return nullptr;
  if (std::string_view(library).find_first_of(os::kSeparators) != std::string_view::npos) return nullptr;
  const std::string file = std::string(os::kLibraryPrefix).append(library).append(os::kLibrarySuffix);
  void* module = os::LoadLibrary(VYXGetLibraryFolder(reinterpret_cast<const void*>(&os::LoadLibrary)) + "/" + file);
  if (module == nullptr) module = os::LoadLibrary(file);
  return module != nullptr ? os::FindFunction(module, function) : nullptr;
}

std::string VYXGetLibraryFolder(const void* address) { return os::LibraryFolder(address); }

std::vector<std::string> VYXListFiles(const std::string& folder) { return ListSorted(folder, false); }

std::vector<std::string> VYXListFolders(const std::string& folder) { return ListSorted(folder, true); }

std::optional<std::string> VYXReadFile(const std::string& path, std::string& fault) {
  if (!VYXCheckPath(path, fault)) return std::nullopt;
  const os::File file = os::OpenToRead(path);
  if (!file.IsOpen()) {
    fault = os::Describe(os::LastError());
    return std::nullopt;
  }
  const std::optional<std::uint64_t> size = os::RegularFileSize(file, fault);
  if (!size) return std::nullopt;
  if (*size > kVYXLargestReadFile) {
    fault = VYXFormatText("the file is larger than %d MiB", kVYXLargestReadFile >> 20);
    return std::nullopt;
  }

  std::string content;
  try {
    content.resize(*size);
  } catch (const std::bad_alloc&) {
    fault = std::strerror(ENOMEM);
    return std::nullopt;
  }
  for (std::size_t filled = 0; filled < content.size();) {
    const std::optional<std::size_t> got = os::Read(file, content.data() + filled, content.size() - filled);
    if (!got) {
      fault = os::Describe(os::LastError());
      return std::nullopt;
    }
    if (*got == 0) content.resize(filled);
    filled += *got;
  }
  return content;
}

bool VYXCheckFilePath(std::string_view path, std::string& fault) {
  // Each of these, as the last name of a path, names a folder.
  constexpr std::string_view kNamesOfFolders[] = {"", ".", ".."};
  if (!VYXCheckPath(path, fault)) return false;
  const std::string_view name = path.substr(path.find_last_of(os::kSeparators) + 1);  // all when there is no separator
  if (std::ranges::find(kNamesOfFolders, name) == std::ranges::end(kNamesOfFolders)) return true;
  fault = "the path names no file";
  return false;
}

bool VYXReplaceFile(const std::string& path, std::string_view beginning,
                    const std::function<void(const VYXSink&)>& write, std::string& fault) {
  if (!VYXCheckFilePath(path, fault)) return false;
  const std::size_t nameStart = path.find_last_of(os::kSeparators) + 1;  // 0 when there is no separator
  const std::string folder = path.substr(0, nameStart);
  const std::string_view name = std::string_view(path).substr(nameStart);
  const std::size_t longestName = os::LongestName(folder.empty() ? "." : folder);
  const Stems stems{TemporaryStem(name, longestName, kLongestTemporarySuffix),
                    TemporaryStem(name, longestName, kLongestEarlierSuffix)};
  // Held until the temporary is renamed or removed, and its handle closed, which on some systems is when its name goes.
  const SaveCount count;
  RemoveStaleTemporaries(folder, stems, beginning, count);
  const std::string temporary = VYXFormatText("%s%s.%d%s%d%s", folder, stems.current, os::CurrentProcess(),
                                              kCountSeparator, count.Value(), kTemporaryExtension);

  os::File file = os::CreateNew(temporary);
  if (!file.IsOpen()) {
    // Not ours to remove: it may be another file of that name.
    fault = VYXFormatText("%s, for its temporary \"%s\"", os::Describe(os::LastError()), VYXPrintable(temporary));
    return false;
  }
  // Whatever the name of the temporary names by then, if it is not the file that was written, is not this save's.
  const std::optional<os::Identity> written = os::IdentityOf(file);
  const VYXScopeExit removeUnlessRenamed([&] {
    file.Close();
    os::RemoveIfNamed(written, temporary);
  });
  os::Error error = os::InheritPermissions(file, path) ? os::kNoError : os::LastError();
  std::uint64_t size = 0;
  bool tooLarge = false;
  if (error == os::kNoError) {
    write([&](std::string_view piece) {
      if (error != os::kNoError || tooLarge) return;
      // What VYXReadFile would not read back is not written.
      tooLarge = (size += piece.size()) > kVYXLargestReadFile;
      if (!tooLarge && !os::WriteAll(file, piece)) error = os::LastError();
    });
  }
  if (tooLarge) {
    fault = VYXFormatText("the file would be larger than %d MiB", kVYXLargestReadFile >> 20);
    return false;
  }
  if (error == os::kNoError && !os::Flush(file)) error = os::LastError();
  file.Close();
  // A save elsewhere, in a folder that machines share, may have taken the temporary for a killed save's, and put its
  // own under the name: renaming that would answer for a content that this save did not write.
  if (error == os::kNoError && !os::IsNamed(written, temporary)) {
    fault = VYXFormatText("its temporary \"%s\" was removed or replaced while it was written", VYXPrintable(temporary));
    return false;
  }
  if (error == os::kNoError && !os::Rename(temporary, path)) error = os::LastError();
  if (error != os::kNoError) {
    fault = os::Describe(error);
    return false;
  }
  os::FlushFolder(folder);
  return true;
}
