/*
 * Holds a test to an empty log: each look takes the entries out, so those already accounted for
 * are not counted again when the fixture goes. The destructor ends the session, checks what is
 * left in the log and then removes the folder, if TemporaryPath made one.
 */
#include "SessionTest.h"

#include "Files.h"
#include "OwnProcess.h"

using testing::HasSubstr;

SessionTest::~SessionTest() {
  // Entries written while the session closes must count too, so it ends before the log is read.
  session_.reset();
  EXPECT_THAT(TakeLog(), testing::IsEmpty()) << "The test did not expect these entries in the log.";
  if (folder_.empty()) return;
  // A folder that cannot be removed fails this test alone, rather than ending the program in a destructor.
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
  if (error) ADD_FAILURE() << "The test's folder " << Utf8(folder_) << " could not be removed: " << error.message();
}

std::vector<std::string> SessionTest::TakeLog() {
  std::vector<std::string> entries = log_.TakeErrors();
  // Abort entries follow the error entries whatever their order in time, so ExpectChecks must name
  // them last.
  std::ranges::move(log_.TakeAbends(), std::back_inserter(entries));
  return entries;
}

void SessionTest::ExpectChecks(const std::vector<std::string>& expected) {
  std::vector<testing::Matcher<std::string>> matchers;
  for (const std::string& text : expected) matchers.push_back(HasSubstr(text));
  EXPECT_THAT(TakeLog(), testing::ElementsAreArray(matchers));
}

void SessionTest::ExpectCheckAmongOthers(const std::string& expected) {
  EXPECT_THAT(TakeLog(), testing::Contains(HasSubstr(expected)));
}

std::string SessionTest::TemporaryPath(const std::string& name) {
  // A folder that this call creates is the test's own.
  if (folder_.empty()) folder_ = PathOf(MakeTemporaryFolder("drafting-test-"));
  return Utf8(folder_ / PathOf(name));
}

testing::Matcher<const std::string&> IsOneLine() {
  return testing::Truly([](const std::string& entry) {
    // For an empty entry the length wraps round and the view is empty; ends_with then answers
    // false.
    const std::string_view line = std::string_view(entry).substr(0, entry.size() - 1);
    return entry.ends_with('\n') && VYXPrintable(line) == line;
  });
}
