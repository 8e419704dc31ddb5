// The calls of VYXSystemCalls.h, on Windows.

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

#include <VYXScopeExit.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <ranges>
#include <system_error>
#include <type_traits>
#include <utility>

#include "VYXSystemCalls.h"

namespace platform::os {

namespace fs = std::filesystem;

static_assert(std::is_same_v<Error, DWORD> && std::is_same_v<Handle, HANDLE>);

const std::string_view kSeparators = "/\\";
const std::string_view kLibraryPrefix = "";
const std::string_view kLibrarySuffix = ".dll";
const Error kNoError = ERROR_SUCCESS;

namespace {

/// Of a name in a folder, in UTF-16 units, which take at least as many bytes of UTF-8.
constexpr std::size_t kUsualLongestName = 255;

/// The most that one call reads or writes.
constexpr DWORD kLargestTransfer = DWORD{1} << 30;

}  // namespace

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

namespace {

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

HANDLE Open(const std::string& path, DWORD access, DWORD disposition, DWORD flags) {
  const std::optional<std::wstring> wide = Wide(path);
  if (!wide) return INVALID_HANDLE_VALUE;
  // Shared for deletion, so that a temporary can be renamed and removed while it is open.
  const HANDLE handle = ::CreateFileW(wide->c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, disposition, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ExplainMissingPath(*wide);
  return handle;
}

/// What a path names, opened as itself, a link included.
File OpenNamed(const std::string& path, DWORD access) {
  return File(
      Open(path, access | FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT));
}

}  // namespace

void File::Close() {
  if (IsOpen()) ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
}

bool File::IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

File OpenToRead(const std::string& path) {
  return File(Open(path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS));
}
File CreateNew(const std::string& path) {
  return File(Open(path, GENERIC_WRITE | FILE_READ_ATTRIBUTES, CREATE_NEW, FILE_ATTRIBUTE_NORMAL));
}
/// A link opens as itself.
File OpenToSweep(const std::string& path) {
  return File(Open(path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT));
}

bool IsSoleRegularFile(const File& file) {
  constexpr DWORD kNotRegular = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
  BY_HANDLE_FILE_INFORMATION information{};
  return ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &information) &&
         (information.dwFileAttributes & kNotRegular) == 0 && information.nNumberOfLinks == 1;
}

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

std::optional<Identity> IdentityOf(const File& file) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!file.IsOpen() || !::GetFileInformationByHandle(file, &information)) return std::nullopt;
  return Identity{information.dwVolumeSerialNumber,
                  std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow};
}

bool IsNamed(const std::optional<Identity>& file, const std::string& path) {
  return file && IdentityOf(OpenNamed(path, 0)) == file;
}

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

Process ProcessBound() { return Process{std::numeric_limits<DWORD>::max()} + 1; }

bool IsRunning(Process process) {
  if (process == 0 || process >= ProcessBound()) return false;
  const HANDLE handle =
      ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
  if (handle == nullptr) return ::GetLastError() == ERROR_ACCESS_DENIED;  // It runs, but is not ours to look at.
  const VYXScopeExit close([&] { ::CloseHandle(handle); });
  return ::WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
}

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

}  // namespace platform::os
