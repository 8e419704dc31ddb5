#pragma once

#include <VYXExport.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The host's error log: the standard error stream, unless it is captured.
VYX_EXPORT void VYXSysLogError(std::string_view text);
/// The host's log of abnormal ends, likewise. Writing to it ends nothing.
VYX_EXPORT void VYXSysLogAbend(std::string_view text);

/// Whether the host runs in a development stage. It does not, until it says so.
VYX_EXPORT bool VYXDevelopmentStage();
VYX_EXPORT void VYXSetDevelopmentStage(bool on);

/// Collects what goes to the logs and the traces for as long as it lives. The innermost capture gets it all.
class VYX_EXPORT VYXLogCapture {
 public:
  VYXLogCapture();
  VYXLogCapture(const VYXLogCapture&) = delete;
  VYXLogCapture& operator=(const VYXLogCapture&) = delete;
  ~VYXLogCapture();

  /// Each hands over what has come since it was last called.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  std::vector<std::string> TakeAbends() { return std::exchange(abends_, {}); }
  std::string TakeTraces() { return std::exchange(traces_, {}); }

 private:
  friend struct VYXLogAccess;  ///< For VYXSysLogError and VYXSysLogAbend, which cannot be friends of a class that is
                               ///< imported.
  friend class VYXTrace;

  static VYXLogCapture* innermost_;

  VYXLogCapture* outer_;
  std::vector<std::string> errors_;
  std::vector<std::string> abends_;
  std::string traces_;
};
