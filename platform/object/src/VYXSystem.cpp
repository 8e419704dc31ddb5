// What the platform asks of the operating system, as it checks and decides alike on every system. The calls to the
// system itself are those of VYXSystemCalls.h, which VYXSystemPosix.cpp and VYXSystemWindows.cpp make, each on its own
// system: they are all that a port to another system replaces.

#include <VYXFormatText.h>
#include <VYXLog.h>
#include <VYXScopeExit.h>
#include <VYXSystem.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <forward_list>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "VYXSystemCalls.h"

namespace {

namespace os = platform::os;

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

/// Whether the system could give a process that number, where it gives them numbers below that bound.
bool IsProcessNumber(os::Process process, os::Process bound) { return process != 0 && process < bound; }

/// The save that writes that file of the folder, if it is named as a temporary of that stem: with the number of a
/// process that the system could give, below its bound, and a count.
std::optional<Owner> OwnerOf(std::string_view file, std::string_view stem, os::Process bound) {
  const std::optional<std::string_view> part = TemporaryPart(file, stem);
  const std::size_t separator = part ? part->find(kCountSeparator) : std::string_view::npos;
  if (separator == std::string_view::npos) return std::nullopt;
  const std::optional<os::Process> process = ReadNumber<os::Process>(part->substr(0, separator), kLongestProcessNumber);
  const std::optional<SaveNumber> count =
      ReadNumber<SaveNumber>(part->substr(separator + kCountSeparator.size()), kLongestSaveNumber);
  if (!process || !count || !IsProcessNumber(*process, bound)) return std::nullopt;
  return Owner{*process, count};
}

/// The same, of a file named as earlier builds named their temporaries, without a count.
std::optional<Owner> EarlierOwnerOf(std::string_view file, std::string_view stem, os::Process bound) {
  const std::optional<std::string_view> part = TemporaryPart(file, stem);
  const std::optional<os::Process> process =
      part ? ReadNumber<os::Process>(*part, kLongestProcessNumber) : std::nullopt;
  if (!process || !IsProcessNumber(*process, bound)) return std::nullopt;
  return Owner{*process, std::nullopt};
}

/// The counts that the running saves of a process hold. The lock is held only to read or change them, never while a
/// file is worked on, so that no save waits for another's files.
struct RunningSaves {
  const os::Process process = os::CurrentProcess();
  /// The registry that a forked child's replaces, which stays as it was, and reachable.
  const RunningSaves* parent = nullptr;
  std::mutex guard;
  std::set<SaveNumber> counts;
};

/// Those of the current process. A child that a fork made runs none of its parent's saves, and its parent's lock may
/// have been held by a thread that the child does not have: the child starts with a registry of its own.
RunningSaves& Running() {
  static std::atomic<RunningSaves*> running = new RunningSaves;
  RunningSaves* current = running.load();
  while (current->process != os::CurrentProcess()) {
    auto own = std::make_unique<RunningSaves>();
    own->parent = current;
    if (running.compare_exchange_weak(current, own.get())) return *own.release();
  }
  return *current;
}

/// A count among those of the process's running saves, held for as long as it lives. A save holds one, which makes
/// the name of its temporary its own, until the temporary is gone, under whatever name. While a save sweeps, it holds
/// the count of a temporary of its process that it checks, too, so that no save takes that count meanwhile and creates
/// a temporary of that name.
class SaveCount {
 public:
  /// The lowest that no running save holds, so that a process that saves one file at a time names its temporary alike
  /// each time.
  SaveCount() {
    const std::lock_guard lock(running_.guard);
    while (!running_.counts.insert(count_).second) ++count_;
    held_ = true;
  }
  /// That count, unless a running save holds it.
  explicit SaveCount(SaveNumber count) : count_(count) {
    const std::lock_guard lock(running_.guard);
    held_ = running_.counts.insert(count_).second;
  }
  SaveCount(const SaveCount&) = delete;
  SaveCount& operator=(const SaveCount&) = delete;
  ~SaveCount() {
    if (!held_) return;
    const std::lock_guard lock(running_.guard);
    running_.counts.erase(count_);
  }

  SaveNumber Value() const { return count_; }
  bool IsHeld() const { return held_; }

 private:
  RunningSaves& running_ = Running();
  SaveNumber count_ = 1;
  bool held_ = false;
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
/// no running save holds was left by an earlier process that had the same number, or names the temporary that this
/// save is about to create. A file is taken for such a temporary only when its name and its content could both be a
/// save's: whatever else a user keeps under such a name stays.
void RemoveStaleTemporaries(const std::string& folder, const Stems& stems, std::string_view beginning,
                            const SaveCount& own) {
  // Once for the whole folder, which may hold many names to check.
  const os::Process bound = os::ProcessBound();
  const os::Process current = os::CurrentProcess();
  for (const std::string& file : os::List(folder.empty() ? "." : folder, false)) {
    std::optional<Owner> owner = OwnerOf(file, stems.current, bound);
    if (!owner) owner = EarlierOwnerOf(file, stems.earlier, bound);
    if (!owner) continue;
    if (owner->process != current) {
      if (!os::IsRunning(owner->process)) RemoveIfLeftBySave(folder + file, beginning);
      continue;
    }
    // No save of this build names a temporary without a count, and this save holds its own.
    if (!owner->count || *owner->count == own.Value()) {
      RemoveIfLeftBySave(folder + file, beginning);
      continue;
    }
    // Held while the file is checked and removed, so that no save that starts meanwhile takes it.
    const SaveCount checked(*owner->count);
    if (checked.IsHeld()) RemoveIfLeftBySave(folder + file, beginning);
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
