/*
 * Prints the lines of active traces to the innermost log capture, or else to standard error, and
 * indents them by the depth of nested calls.
 */
#include <VYXLog.h>
#include <VYXSystem.h>
#include <VYXTrace.h>

#include <cstdio>

namespace {

std::vector<VYXTrace*>& AllTraces() {
  // A static local is made at the first call, so traces that are global objects can register
  // whatever the order of their initialisation.
  static std::vector<VYXTrace*> traces;
  return traces;
}

}  // namespace

int VYXJovTraIndent::depth_ = 0;

VYXTrace::VYXTrace(const char* name, const char* description)
    : name_(name), description_(description), active_(VYXGetEnv(name) != nullptr) {
  AllTraces().push_back(this);
}

VYXTrace::~VYXTrace() { std::erase(AllTraces(), this); }

int VYXTrace::SetActive(std::string_view name, bool active) {
  int count = 0;
  for (VYXTrace* trace : AllTraces()) {
    if (trace->name_ != name) continue;
    trace->active_ = active;
    ++count;
  }
  return count;
}

std::string VYXTrace::Indentation() { return std::string(2 * VYXJovTraIndent::depth_, ' '); }

void VYXTrace::Print(std::string_view text) const {
  if (!active_) return;
  if (VYXLogCapture::innermost_ != nullptr) {
    VYXLogCapture::innermost_->traces_ += text;
  } else {
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
}

void VYXJovTraAutoInOutAndIndent::Enter(std::string_view arguments) {
  VYX_TRACE_LINE(trace_, "%s--> %s %s%s", label_, arguments, arguments.ends_with('\n') ? "" : "\n");
  indent_.emplace();
}

void VYXJovTraAutoInOutAndIndent::Leave() {
  // The indentation ends before the line is printed, so that it lines up with the one from Enter.
  indent_.reset();
  VYX_TRACE_LINE(trace_, "%s<-- %s\n", label_);
}
