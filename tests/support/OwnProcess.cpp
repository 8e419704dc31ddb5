#include "OwnProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

bool InOwnProcess(const std::vector<std::string>& environment) {
  if (std::getenv("VYX_TEST_IN_OWN_PROCESS") != nullptr) return true;

  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
  std::string brief = "--gtest_brief=1";
  char* const arguments[] = {program.data(), filter.data(), brief.data(), nullptr};

  std::vector<std::string> added = environment;
  added.push_back("VYX_TEST_IN_OWN_PROCESS=1");
  std::vector<char*> variables;
  for (std::string& variable : added) variables.push_back(variable.data());
  for (char** variable = environ; *variable != nullptr; ++variable) variables.push_back(*variable);
  variables.push_back(nullptr);

  pid_t child = 0;
  int status = -1;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, variables.data()) == 0)
    waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "The test failed in its own process.";
  return false;
}
