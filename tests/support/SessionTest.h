#pragma once

#include <VYXDraftingSession.h>
#include <VYXLog.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

/// A running session. The test fails if anything reaches the error or abort log that it does not expect.
class SessionTest : public testing::Test {
 protected:
  ~SessionTest() override;

  /// Expects what was logged since the last call to be exactly these entries, in order. Each is a part of its entry,
  /// such as "NULL handler" or "BOOL IS FALSE"; the log keeps only the first 40 characters of a check's message.
  void ExpectChecks(const std::vector<std::string>& expected);
  /// Expects one of the entries since the last call to hold that text, and accepts the checks that it set off.
  void ExpectCheckAmongOthers(const std::string& expected);

  /// The path of a file in a folder that is the test's own and goes with it.
  std::string TemporaryPath(const std::string& name);

  /// The error log, then the abort log, since the last call.
  std::vector<std::string> TakeLog();

  VYXLogCapture log_;
  std::optional<VYXDraftingSession> session_{std::in_place};

 private:
  std::filesystem::path folder_;
};

/// Matches an entry of the log that a terminal shows as one line of text: UTF-8 without a control character, and one
/// end of line at its end.
testing::Matcher<const std::string&> IsOneLine();

/// Binds an interface to a test's own extension class, over any other binding of its types, while it lives.
template <class Interface, class Extension>
struct ScopedBinding : VYXFillDictionary {
  explicit ScopedBinding(VYXPrecondition precondition = nullptr)
      : VYXFillDictionary(VYXBoaBinding<Interface, Extension>(precondition)) {}
};

template <class T>
void PrintTo(const VYXHandle<T>& handle, std::ostream* stream) {
  *stream << (handle ? VYXFormatText("%s %#x", handle->GetImpl()->IsA(), handle) : "null");
}
