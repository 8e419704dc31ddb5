#include "OwnProcess.h"

#include <VYXScopeExit.h>

#include <gtest/gtest.h>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// After windows.h, which it needs.
#include <psapi.h>
#include <winioctl.h>
#else
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

#ifdef _WIN32

/// Of a process that it ends, as a kill would leave it.
constexpr UINT kKilledExitCode = 137;
constexpr const char* kPathSeparator = ";";
/// The longest path that the system takes, in characters.
constexpr std::size_t kLongestPath = 32767;

std::wstring Wide(const std::string& text) {
  std::wstring wide(::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        static_cast<int>(wide.size()));
  return wide;
}

/// The name of an environment entry "NAME=value", which Windows compares without regard to case. A name may start
/// with "=".
std::wstring NameOf(std::wstring_view entry) {
  std::wstring name(entry.substr(0, entry.find(L'=', 1)));
  std::ranges::transform(name, name.begin(), [](wchar_t c) { return std::towupper(c); });
  return name;
}

/// The path of this program, empty when the system cannot tell it.
std::wstring ProgramPath() {
  std::wstring program(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (length < program.size()) return program.substr(0, length);
    // A path that does not fit is cut to the buffer, which it then fills.
    if (program.size() > kLongestPath) return {};
    program.resize(2 * program.size());
  }
}

std::intptr_t Start(const std::string& filter, const std::vector<std::string>& environment) {
  const std::wstring program = ProgramPath();
  std::wstring command = L"\"" + program + L"\" " + Wide(filter) + L" --gtest_brief=1";

  // The block of the environment: the given variables, then those of this process that they do not replace. The first
  // of a name is the one.
  std::vector<std::wstring> entries;
  const auto given = [&](std::wstring_view entry) {
    return std::ranges::any_of(entries, [&](const std::wstring& earlier) { return NameOf(earlier) == NameOf(entry); });
  };
  for (const std::string& variable : environment) {
    if (!given(Wide(variable))) entries.push_back(Wide(variable));
  }
  wchar_t* inherited = ::GetEnvironmentStringsW();
  if (inherited == nullptr) return 0;
  const VYXScopeExit free([&] { ::FreeEnvironmentStringsW(inherited); });
  for (const wchar_t* entry = inherited; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
    if (!given(entry)) entries.emplace_back(entry);
  }
  std::wstring block;
  for (const std::wstring& entry : entries) block += entry + L'\0';
  block += L'\0';

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                        block.data(), nullptr, &startup, &process)) {
    return 0;
  }
  ::CloseHandle(process.hThread);
  return reinterpret_cast<std::intptr_t>(process.hProcess);
}

void Kill(std::intptr_t process) { ::TerminateProcess(reinterpret_cast<HANDLE>(process), kKilledExitCode); }

std::uint64_t IdOf(std::intptr_t process) { return ::GetProcessId(reinterpret_cast<HANDLE>(process)); }

/// The exit code, or nothing for a process that was ended by Kill.
std::optional<int> Wait(std::intptr_t process, bool killed) {
  const HANDLE handle = reinterpret_cast<HANDLE>(process);
  const VYXScopeExit close([&] { ::CloseHandle(handle); });
  DWORD code = 0;
  ::WaitForSingleObject(handle, INFINITE);
  ::GetExitCodeProcess(handle, &code);
  if (killed && code == kKilledExitCode) return std::nullopt;
  return static_cast<int>(code);
}

#else

constexpr const char* kPathSeparator = ":";

std::intptr_t Start(std::string filter, const std::vector<std::string>& environment) {
  std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::string brief = "--gtest_brief=1";
  char* const arguments[] = {program.data(), filter.data(), brief.data(), nullptr};

  // The given variables, then those of this process that they do not replace: the first of a name is the one.
  std::vector<std::string> added = environment;
  std::vector<char*> variables;
  const auto given = [&](std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    return std::ranges::any_of(variables,
                               [&](const char* variable) { return std::string_view(variable).starts_with(name); });
  };
  for (std::string& variable : added) {
    if (!given(variable)) variables.push_back(variable.data());
  }
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!given(*variable)) variables.push_back(*variable);
  }
  variables.push_back(nullptr);

  pid_t child = 0;
  return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, variables.data()) == 0 ? child : 0;
}

void Kill(std::intptr_t process) { kill(static_cast<pid_t>(process), SIGKILL); }

std::uint64_t IdOf(std::intptr_t process) { return process; }

std::optional<int> Wait(std::intptr_t process, bool /*killed*/) {
  int status = 0;
  while (waitpid(static_cast<pid_t>(process), &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

#endif

/// The variables by which the system's library finds the temporary folder.
std::vector<std::string> TemporaryFolderVariables(const std::string& folder) {
#ifdef _WIN32
  // GetTempPathW reads TMP first, and TEMP where TMP is not set.
  return {"TMP=" + folder, "TEMP=" + folder};
#else
  return {"TMPDIR=" + folder};
#endif
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& environment)
    : folder_(MakeTemporaryFolder("drafting-child-")) {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::vector<std::string> added = environment;
  // A killed child removes nothing that it made: what it makes in its temporary folder goes with that folder.
  std::ranges::move(TemporaryFolderVariables(folder_), std::back_inserter(added));
  added.push_back("VYX_TEST_IN_OWN_PROCESS=1");
  process_ = Start(std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name(), added);
  if (process_ != 0) id_ = IdOf(process_);
}

ChildProcess::~ChildProcess() {
  Kill();
  Wait();
}

void ChildProcess::Kill() {
  if (process_ == 0) return;
  ::Kill(process_);
  killed_ = true;
}

std::optional<int> ChildProcess::Wait() {
  const std::optional<int> code = process_ != 0 ? ::Wait(process_, killed_) : -1;
  process_ = 0;
  RemoveFolder();
  return code;
}

void ChildProcess::RemoveFolder() {
  if (folder_.empty()) return;
  std::error_code fault;
  std::filesystem::remove_all(std::u8string(folder_.begin(), folder_.end()), fault);
  EXPECT_FALSE(fault) << "Cannot remove the temporary folder " << folder_ << " of a child process: " << fault.message();
  folder_.clear();
}

std::string MakeTemporaryFolder(const char* prefix) {
  std::random_device random;
  for (int tries = 100; tries > 0; --tries) {
    std::array<char, 16> number{};
    std::snprintf(number.data(), number.size(), "%08x", static_cast<unsigned>(random()));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / (prefix + std::string(number.data()));
    if (std::filesystem::create_directory(folder)) {
      const std::u8string text = folder.u8string();
      return std::string(text.begin(), text.end());
    }
  }
  throw std::runtime_error("Cannot create a temporary folder");
}

std::uint64_t CurrentProcessId() {
#ifdef _WIN32
  return ::GetCurrentProcessId();
#else
  return getpid();
#endif
}

namespace {

void (*ringing)() = nullptr;

#ifdef _WIN32
HANDLE alarmTimer = nullptr;

void CALLBACK Ring(void* /*context*/, BOOLEAN /*timedOut*/) { ringing(); }
#else
void Ring(int /*signal*/) { ringing(); }
#endif

}  // namespace

void SetHangAlarm(unsigned seconds, void (*ring)()) {
#ifdef _WIN32
  if (alarmTimer != nullptr) ::DeleteTimerQueueTimer(nullptr, std::exchange(alarmTimer, nullptr), nullptr);
  ringing = ring;
  if (seconds != 0) ::CreateTimerQueueTimer(&alarmTimer, nullptr, Ring, nullptr, seconds * 1000, 0, WT_EXECUTEONLYONCE);
#else
  alarm(0);
  ringing = ring;
  std::signal(SIGALRM, Ring);
  alarm(seconds);
#endif
}

void MakeSparseFile(const std::string& path, std::uint64_t size) {
#ifdef _WIN32
  const HANDLE file =
      ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("Cannot create " + path);
  const VYXScopeExit close([&] { ::CloseHandle(file); });
  DWORD ignored = 0;
  ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr);  // where the disk can
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(size);
  if (!::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) || !::SetEndOfFile(file))
    throw std::runtime_error("Cannot resize " + path);
#else
  std::ofstream(path, std::ios::binary | std::ios::trunc).close();
  std::filesystem::resize_file(path, size);
#endif
}

bool MakeSymbolicLink(const std::string& target, const std::string& link) {
#ifdef _WIN32
  const std::wstring made = Wide(link);
  ::CreateSymbolicLinkW(made.c_str(), Wide(target).c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
  // Whatever the call answered: Wine answers that it made a link and makes none.
  const DWORD attributes = ::GetFileAttributesW(made.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
  return ::symlink(target.c_str(), link.c_str()) == 0;
#endif
}

bool LimitMemory(std::size_t more) {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS_EX used{};
  if (!::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&used), sizeof used))
    return false;
  const HANDLE job = ::CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return false;
  // The process stays in the job, and under its limit, when the job's handle is closed.
  const VYXScopeExit close([&] { ::CloseHandle(job); });
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit{};
  limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
  limit.ProcessMemoryLimit = used.PrivateUsage + more;
  if (!::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limit, sizeof limit) ||
      !::AssignProcessToJobObject(job, ::GetCurrentProcess())) {
    return false;
  }
  // Some systems take the limit without holding to it.
  void* beyond = ::VirtualAlloc(nullptr, 2 * more, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (beyond == nullptr) return true;
  ::VirtualFree(beyond, 0, MEM_RELEASE);
  return false;
#else
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t room = pages * sysconf(_SC_PAGESIZE) + more;
  const rlimit limit{room, room};
  return setrlimit(RLIMIT_AS, &limit) == 0;
#endif
}

bool InChildProcess() { return std::getenv("VYX_TEST_IN_OWN_PROCESS") != nullptr; }

bool InOwnProcess(const std::vector<std::string>& environment) {
  if (InChildProcess()) return true;
  EXPECT_EQ(ChildProcess(environment).Wait(), 0) << "The test failed in its own process.";
  return false;
}

std::string LibraryPath(const std::vector<std::string>& folders) {
#ifdef _WIN32
  std::string path = "PATH=";
#else
  std::string path = "LD_LIBRARY_PATH=";
#endif
  for (const std::string& folder : folders) path += (&folder == &folders.front() ? "" : kPathSeparator) + folder;
  return path;
}
