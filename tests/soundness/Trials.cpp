#include "Trials.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

// A sanitizer that finds a fault ends the process through SIGABRT, so that the seed is reported then too.
VYX_EXPORT_BY_NAME const char* __asan_default_options() { return "abort_on_error=1"; }
VYX_EXPORT_BY_NAME const char* __ubsan_default_options() { return "abort_on_error=1"; }

namespace {

constexpr std::chrono::seconds kUntilHang{60};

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

/// Ends the process through SIGABRT when it rings, unless it is set again or off before.
class HangAlarm {
 public:
  HangAlarm() : watcher_([this] { Watch(); }) {}
  HangAlarm(const HangAlarm&) = delete;
  HangAlarm& operator=(const HangAlarm&) = delete;
  ~HangAlarm() {
    Set(std::nullopt, true);
    watcher_.join();
  }

  void Set(std::optional<std::chrono::seconds> after, bool stopping = false) {
    {
      const std::lock_guard lock(mutex_);
      deadline_ = after ? std::optional(Clock::now() + *after) : std::nullopt;
      stopping_ = stopping;
    }
    changed_.notify_one();
  }

 private:
  using Clock = std::chrono::steady_clock;

  void Watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (deadline_ && Clock::now() >= *deadline_) ReportAndDie(SIGABRT);
      if (deadline_) {
        changed_.wait_until(lock, *deadline_);
      } else {
        changed_.wait(lock);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Clock::time_point> deadline_;
  bool stopping_ = false;
  std::thread watcher_;
};

}  // namespace

int RunSize(int shortSize) { return Setting("VYX_SOUNDNESS_SIZE", shortSize); }

void RunTrials(int count, const std::function<void(Random&)>& trial) {
  static HangAlarm alarm;
  std::signal(SIGABRT, ReportAndDie);
  const int first = Setting("VYX_SOUNDNESS_SEED", 1);
  for (int seed = first; seed < first + count && !testing::Test::HasFailure(); ++seed) {
    howToRepeat = VYXFormatText("Repeat this trial with VYX_SOUNDNESS_SEED=%d\n", seed);
    SCOPED_TRACE(howToRepeat);
    alarm.Set(kUntilHang);
    Random random(seed);
    if (GTEST_FLAG_GET(catch_exceptions)) {
      EXPECT_NO_THROW(trial(random));
    } else {
      trial(random);  // An exception then aborts where it is thrown.
    }
  }
  alarm.Set(std::nullopt);
  howToRepeat.clear();
}
