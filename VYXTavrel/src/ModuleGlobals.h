#pragma once

// Constants and helpers that several parts of the library share. A trace, or a name that one file reads, lies in
// that file.

#include <VYXCheck.h>
#include <VYXFormatText.h>
#include <VYXISpecObject.h>

#include <cstdint>

/// The greatest number that has a view identifier: the low 32 bits of 26 to the power 7, which callers rely on.
inline constexpr std::uint32_t ViewIdentBound = static_cast<std::uint32_t>(26ULL * 26 * 26 * 26 * 26 * 26 * 26);
static_assert(ViewIdentBound == 3'736'842'880);

/// The project flag of a document that was written back for an older release.
inline constexpr const char* kWrittenBackFlag = "DFT_VYXBack";

/// For a write whose operation answers the same whatever came of it: a value that could not be written, as under an
/// attribute of that name that was given another kind, is a failed check that names the attribute and the feature.
inline void ReportUnwritten(HRESULT written, const VYXISpecObject& feature, const char* attribute, const char* file,
                            int line) {
  if (SUCCEEDED(written)) return;
  const std::string message = VYXFormatText("Could not write \"%s\" of %s", attribute, feature.GetName());
  VYXReportFailedCheck("", message.c_str(), file, line);
}

/// Answers the value, after logging a failed check when it is false. Null texts count as empty.
inline bool AssertBool(bool value, const char* file, int line, const char* message) {
  return value || VYXReportFailedCheck("BOOL IS FALSE", message, file, line);
}
