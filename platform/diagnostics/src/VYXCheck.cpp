/*
 * Logs failed checks; those that go through VYXReportFailedCheck count as abends in the
 * development stage and as errors otherwise.
 */
#include <VYXCheck.h>
#include <VYXFormatText.h>
#include <VYXLog.h>

#include <cstdio>

bool VYXReportFailedCheck(const char* kind, const char* message, const char* file, int line) {
  const std::string text =
      VYXFormatText(">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", kind, message, file, line);
  if (VYXDevelopmentStage()) {
    std::fputs(text.c_str(), stdout);
    VYXSysLogAbend(text);
  } else {
    VYXSysLogError(text);
  }
  // Being false, the result can stand as the last operand of a condition, as in VYXCheckPositive,
  // which then fails as a whole.
  return false;
}

bool VYXCheckPositive(int value, const char* file, int line) {
  return value > 0 ||
         VYXReportFailedCheck(VYXFormatText("ON INT VALUE (VAL=%d)", value).c_str(), "BAD Integer Value", file, line);
}

void __OmyAssertionFailed(const char* file, int line) {
  VYXSysLogError(VYXFormatText("Object modeler assertion failed at %s:%d\n", file, line));
}
