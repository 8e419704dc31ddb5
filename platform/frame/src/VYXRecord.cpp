/*
 * Holds the innermost captured session and the switches of the journal as process-wide state.
 * Records nest through outer_ and must end in reverse order.
 */
#include <VYXIExecLogEnv.h>
#include <VYXRecord.h>

namespace {

VYXRecord* mainRecord = nullptr;
bool logStarted = false;
bool logForbidden = false;

}  // namespace

VYXRecord::VYXRecord(bool replay, Levels levels)
    : replay_(replay), levels_(std::move(levels)), outer_(std::exchange(mainRecord, this)) {}

VYXRecord::~VYXRecord() { mainRecord = outer_; }

VYXRecord* VYXRecord::GetMain() { return mainRecord; }

int VYXRecord::GetSoftwareRecordLevel(std::string_view name) const {
  const auto found = levels_.find(name);
  return found != levels_.end() ? found->second : 0;
}

void VYXIExecLogEnv::SetLogStarted(bool started) { logStarted = started; }
// Forbidding is a flag, not a count, so one LogAuthorized lifts it; a nested VYXExecLogSuspension
// finds the log inactive and leaves it alone.
bool VYXIExecLogEnv::IsLogActive() { return logStarted && !logForbidden; }
void VYXIExecLogEnv::LogForbidden() { logForbidden = true; }
void VYXIExecLogEnv::LogAuthorized() { logForbidden = false; }
