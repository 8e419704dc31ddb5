#pragma once

// What the platform asks of the operating system. Names and paths are UTF-8.
//
// A text that is to name a file or a folder is taken whole or not at all: one that holds a zero character, which the
// system would take as its end and so read as the name of another file, is refused.

#include <VYXExport.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The largest file that VYXReadFile reads: 1 GiB.
inline constexpr std::uint64_t kVYXLargestReadFile = std::uint64_t{1} << 30;

/// Whether the system can take the text as a path, whole; otherwise the reason is in `fault`.
VYX_EXPORT bool VYXCheckPath(std::string_view path, std::string& fault);

/// The value of an environment variable, or null when it is not set.
VYX_EXPORT const char* VYXGetEnv(const char* name);

/// A function of an optional library, which is loaded on first need and stays loaded; null when either is missing or
/// a name is null. The library is named without prefix or extension, and is looked for beside the platform, then in
/// the rooted folders of the system's search path: never in the current folder.
VYX_EXPORT void* VYXGetFunctionAddress(const char* library, const char* function);

/// The folder of the shared library that holds that function or variable.
VYX_EXPORT std::string VYXGetLibraryFolder(const void* address);

/// The names of the regular files in a folder, sorted; none when it cannot be read.
VYX_EXPORT std::vector<std::string> VYXListFiles(const std::string& folder);
/// The names of the folders in a folder, sorted; none when it cannot be read.
VYX_EXPORT std::vector<std::string> VYXListFolders(const std::string& folder);

/// The content of a file of at most kVYXLargestReadFile bytes; otherwise nothing, with the reason in `fault`. Memory
/// that cannot be had is such a reason, and is not thrown.
VYX_EXPORT std::optional<std::string> VYXReadFile(const std::string& path, std::string& fault);

/// Takes a content piece by piece.
using VYXSink = std::function<void(std::string_view)>;

/// Whether the text can name a file to write: it is taken whole (see VYXCheckPath), and its last name, after the last
/// of a folder's separators, is neither empty, as when the text is empty or ends in a separator, nor "." or "..",
/// which name folders. Otherwise the reason is in `fault`: "the path names no file" for a path without such a name.
VYX_EXPORT bool VYXCheckFilePath(std::string_view path, std::string& fault);

/// Replaces a file by what `write` gives to its sink. Whatever happens, the file holds either all of its old content or
/// all of the new; otherwise the answer is false, with the reason in `fault`. A path that VYXCheckFilePath refuses is
/// refused before anything is listed or written. What VYXReadFile would refuse to read, a content larger than
/// kVYXLargestReadFile, is not written: the old file stays. Threads may replace one file at once: each has a
/// temporary of its own, and the file ends as one of them wrote it.
///
/// The content goes first to a temporary file beside it, "<name>.<process>-<count>.tmp", whose name is shortened where
/// that would be too long. The count tells apart the saves that the process runs at once: it is the lowest that none
/// of the others holds, so 1 when there are none; a child that a fork made counts its own alone. The saves wait for
/// each other only to take or give back a count, never while one of them works on a file.
///
/// A temporary of the same file that no running save holds was left by a save that was killed, and is removed: one
/// whose process no longer runs, or of the current process but of a count that none of its running saves has, which
/// an earlier process of the same number left; while the save checks one of those, it holds its count too, so that no
/// save that starts meanwhile takes it. So are those that earlier builds named "<name>.<process>.tmp". Yet a
/// file of such a name is removed only when it is a regular file of one name, neither a link nor a file of two names,
/// and holds nothing, a start of `beginning`, or begins with all of it: `beginning` is what every content that `write`
/// gives begins with. Whatever else has such a name is not a save's, and stays; where that is the very name of this
/// save's temporary, the save fails and writes nothing.
///
/// A process is known by its number alone, which is another machine's own. In a folder that machines share, a save
/// can take the temporary of a running save elsewhere for a killed one's and remove it, or, where both processes have
/// one number, put its own under that name. The save that has lost its temporary so finds it gone or another file
/// once it has written it, just before the rename, and fails, leaving the file whole; only what happens in the instant
/// between that check and the rename goes unseen.
VYX_EXPORT bool VYXReplaceFile(const std::string& path, std::string_view beginning,
                               const std::function<void(const VYXSink&)>& write, std::string& fault);
