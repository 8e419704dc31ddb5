#include <VYXLog.h>

#include <cstdio>

namespace {

bool developmentStage = false;

void WriteToStandardError(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  if (!text.ends_with('\n')) std::fputc('\n', stderr);
}

}  // namespace

VYXLogCapture* VYXLogCapture::innermost_ = nullptr;

VYXLogCapture::VYXLogCapture() : outer_(std::exchange(innermost_, this)) {}

VYXLogCapture::~VYXLogCapture() { innermost_ = outer_; }

void VYXSysLogError(std::string_view text) {
  if (VYXLogCapture::innermost_ == nullptr) return WriteToStandardError(text);
  VYXLogCapture::innermost_->errors_.emplace_back(text);
}

void VYXSysLogAbend(std::string_view text) {
  if (VYXLogCapture::innermost_ == nullptr) return WriteToStandardError(text);
  VYXLogCapture::innermost_->abends_.emplace_back(text);
}

bool VYXDevelopmentStage() { return developmentStage; }

void VYXSetDevelopmentStage(bool on) { developmentStage = on; }
