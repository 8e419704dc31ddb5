#include "Trials.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "OwnProcess.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

// A sanitizer that finds a fault ends the process through SIGABRT, so that the seed is reported then too.
VYX_EXPORT_BY_NAME const char* __asan_default_options() { return "abort_on_error=1"; }
VYX_EXPORT_BY_NAME const char* __ubsan_default_options() { return "abort_on_error=1"; }

namespace {

/// For hangs alone: a trial takes well under a second, and some seconds under Wine on a loaded machine.
constexpr unsigned kSecondsUntilHang = 300;

/// Written beforehand, since a signal handler may not format.
std::string howToRepeat;

int Setting(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  return text != nullptr ? std::stoi(text) : fallback;
}

void ReportAndDie(int signal) {
  std::ignore = write(STDERR_FILENO, howToRepeat.data(), howToRepeat.size());
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_print_stack_trace();
#endif
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// A crash too, even one that exhausts the stack, which is why the report runs on a stack of its own. A sanitizer
/// reports a crash itself, and then aborts.
void ReportCrashes() {
#ifndef __SANITIZE_ADDRESS__
  constexpr int kCrashes[] = {SIGSEGV, SIGFPE, SIGILL};
#ifdef _WIN32
  for (const int crash : kCrashes) std::signal(crash, ReportAndDie);
#else
  static std::vector<char> reportStack(1 << 16);
  stack_t stack{};
  stack.ss_sp = reportStack.data();
  stack.ss_size = reportStack.size();
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = ReportAndDie;
  action.sa_flags = SA_ONSTACK;
  for (const int crash : kCrashes) sigaction(crash, &action, nullptr);
#endif
#endif
}

}  // namespace

int RunSize(int shortSize) { return Setting("VYX_SOUNDNESS_SIZE", shortSize); }

int FirstSeed() { return Setting("VYX_SOUNDNESS_SEED", 1); }

void RunTrials(int first, int count, const std::function<void(Random&)>& trial) {
  std::signal(SIGABRT, ReportAndDie);
  ReportCrashes();
  for (int seed = first; seed < first + count && !testing::Test::HasFailure(); ++seed) {
    howToRepeat = VYXFormatText("Repeat this trial with VYX_SOUNDNESS_SEED=%d\n", seed);
    SCOPED_TRACE(howToRepeat);
    SetHangAlarm(kSecondsUntilHang, [] { ReportAndDie(SIGABRT); });
    Random random(seed);
    if (GTEST_FLAG_GET(catch_exceptions)) {
      EXPECT_NO_THROW(trial(random));
    } else {
      trial(random);  // An exception then aborts where it is thrown.
    }
  }
  SetHangAlarm(0, nullptr);
  howToRepeat.clear();
}
