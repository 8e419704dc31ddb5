#pragma once

// Constants and helpers that several parts of the library share. A trace, or a name that one file reads, lies in
// that file.

#include <cstdint>

/// The greatest number that has a view identifier: the low 32 bits of 26 to the power 7, which callers rely on.
inline constexpr std::uint32_t ViewIdentBound = static_cast<std::uint32_t>(26ULL * 26 * 26 * 26 * 26 * 26 * 26);
static_assert(ViewIdentBound == 3'736'842'880);

/// The project flag of a document that was written back for an older release.
inline constexpr const char* kWrittenBackFlag = "DFT_VYXBack";

/// Answers the value, after logging a failed check when it is false. Null texts count as empty.
inline bool AssertBool(bool value, const char* file, int line, const char* message) {
  return value || VYXReportFailedCheck("BOOL IS FALSE", message, file, line);
}
