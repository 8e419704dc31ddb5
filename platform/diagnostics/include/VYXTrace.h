#pragma once

#include <VYXFormatText.h>

/// A named trace. It prints only while it is active: from the start when an environment variable bears its name.
class VYX_EXPORT VYXTrace {
 public:
  VYXTrace(const char* name, const char* description);
  VYXTrace(const VYXTrace&) = delete;
  VYXTrace& operator=(const VYXTrace&) = delete;
  ~VYXTrace();

  /// Switches all the traces of that name; answers how many there are.
  static int SetActive(std::string_view name, bool active);
  /// The indentation that all traces share: one step for each open scope.
  static std::string Indentation();

  const char* GetName() const { return name_; }
  const char* GetDescription() const { return description_; }
  bool IsActive() const { return active_; }
  /// Writes to the standard error stream, unless the logs are captured.
  void Print(std::string_view text) const;

 private:
  const char* name_;
  const char* description_;
  bool active_;
};

/// One more step of indentation for as long as it lives, unless it is switched off.
class VYX_EXPORT VYXJovTraIndent {
 public:
  explicit VYXJovTraIndent(bool off = false) : on_(!off) { depth_ += on_; }
  VYXJovTraIndent(const VYXJovTraIndent&) = delete;
  VYXJovTraIndent& operator=(const VYXJovTraIndent&) = delete;
  ~VYXJovTraIndent() { depth_ -= on_; }

 private:
  friend class VYXTrace;
  static int depth_;

  bool on_;
};

/// Traces the entry to a scope and the exit from it, and indents what is traced in between.
class VYX_EXPORT VYXJovTraAutoInOutAndIndent {
 public:
  /// `describe` gives the argument line; it runs only when the trace is active.
  template <class Describe>
  VYXJovTraAutoInOutAndIndent(const VYXTrace& trace, const char* label, Describe describe)
      : trace_(trace), label_(label) {
    if (trace.IsActive()) Enter(describe());
  }
  VYXJovTraAutoInOutAndIndent(const VYXJovTraAutoInOutAndIndent&) = delete;
  VYXJovTraAutoInOutAndIndent& operator=(const VYXJovTraAutoInOutAndIndent&) = delete;
  ~VYXJovTraAutoInOutAndIndent() {
    if (indent_) Leave();
  }

 private:
  void Enter(std::string_view arguments);
  void Leave();

  const VYXTrace& trace_;
  const char* label_;
  std::optional<VYXJovTraIndent> indent_;
};

// None of these evaluates its arguments while the trace is off.

/// Prints a formatted text.
#define VYX_TRACE(trace, ...)                                          \
  do {                                                                 \
    if ((trace).IsActive()) (trace).Print(VYXFormatText(__VA_ARGS__)); \
  } while (false)

/// Prints a line whose format begins with "%s", which receives the indentation.
#define VYX_TRACE_LINE(trace, format, ...) VYX_TRACE(trace, format, VYXTrace::Indentation() __VA_OPT__(, ) __VA_ARGS__)

/// Traces the enclosing scope under a label, with an optional format and its arguments.
#define VYX_TRACE_SCOPE(trace, label, ...)                    \
  const VYXJovTraAutoInOutAndIndent tracedScope(trace, label, \
                                                [&] { return std::string(__VA_OPT__(VYXFormatText(__VA_ARGS__))); })
