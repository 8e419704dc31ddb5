#pragma once

#include <VYXExport.h>

/// The session's journal of what the user does. It is off until the host starts it.
class VYX_EXPORT VYXIExecLogEnv {
 public:
  static void SetLogStarted(bool started);
  /// Whether it is started and not forbidden.
  static bool IsLogActive();
  static void LogForbidden();
  static void LogAuthorized();
};

/// Keeps an operation that the user did not ask for out of the journal.
class VYXExecLogSuspension {
 public:
  VYXExecLogSuspension() : suspended_(VYXIExecLogEnv::IsLogActive()) {
    if (suspended_) VYXIExecLogEnv::LogForbidden();
  }
  VYXExecLogSuspension(const VYXExecLogSuspension&) = delete;
  VYXExecLogSuspension& operator=(const VYXExecLogSuspension&) = delete;
  ~VYXExecLogSuspension() {
    if (suspended_) VYXIExecLogEnv::LogAuthorized();
  }

 private:
  bool suspended_;
};
