/*
 * Sends log text to the innermost living VYXLogCapture, or to standard error when there is none.
 */
#include <VYXLog.h>

#include <cstdio>

namespace {

bool developmentStage = false;

void WriteToStandardError(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  // An empty text still gives a line break.
  if (!text.ends_with('\n')) std::fputc('\n', stderr);
}

}  // namespace

VYXLogCapture* VYXLogCapture::innermost_ = nullptr;

VYXLogCapture::VYXLogCapture() : outer_(std::exchange(innermost_, this)) {}

// Captures form a stack through outer_, so they must end in the reverse order of their creation;
// otherwise innermost_ would be left pointing to a dead one.
VYXLogCapture::~VYXLogCapture() { innermost_ = outer_; }

struct VYXLogAccess {
  static void Log(std::string_view text, bool abend) {
    VYXLogCapture* capture = VYXLogCapture::innermost_;
    if (capture == nullptr) return WriteToStandardError(text);
    (abend ? capture->abends_ : capture->errors_).emplace_back(text);
  }
};

void VYXSysLogError(std::string_view text) { VYXLogAccess::Log(text, false); }

void VYXSysLogAbend(std::string_view text) { VYXLogAccess::Log(text, true); }

bool VYXDevelopmentStage() { return developmentStage; }

void VYXSetDevelopmentStage(bool on) { developmentStage = on; }
