#include <VYXDocumentServices.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <thread>

#include "DrawingTest.h"
#include "Files.h"
#include "OwnProcess.h"
#include "Trials.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A file that holds a drawing as it was, and that drawing, which has grown since.
class InterruptedSave : public DrawingTest {
 protected:
  InterruptedSave() {
    fs::create_directory(folder_);
    old_ = SaveAndRead();
    drawing_->SetComment(std::string(1 << 18, 'x'));  // Most of a save's time then goes to the file.
    new_ = SaveAndRead();
  }

  void RestoreOldFile() const {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    WriteFile(path_, old_);
  }

  std::string Read() const { return ReadFile(path_); }
  int CountFiles() const { return std::distance(fs::directory_iterator(folder_), {}); }

  std::string SaveAndRead() {
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK);
    saveTime_ = Clock::now() - start;
    return Read();
  }

  /// Saves the drawing where the test that started this process has it, if this is such a process, and ends it.
  void SaveIfChild() {
    if (!InChildProcess()) return;
    std::_Exit(SUCCEEDED(VYXDocumentServices::SaveAs(document_, std::getenv("VYX_TEST_SAVE_INTO"))) ? 0 : 1);
  }

  /// Saves the same drawing in a process of its own, which builds it anew.
  std::unique_ptr<ChildProcess> StartSave() const {
    return std::make_unique<ChildProcess>(std::vector<std::string>{"VYX_TEST_SAVE_INTO=" + path_});
  }

#ifndef _WIN32
  /// Saves in a child process, after preparing it. The child's exit code is 0 for success and 1 for a failure that is
  /// logged with the path.
  pid_t StartSave(const std::function<void()>& prepare) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) return child;
    prepare();
    if (SUCCEEDED(VYXDocumentServices::SaveAs(document_, path_))) std::_Exit(0);
    std::_Exit(testing::Value(TakeLog(), testing::ElementsAre(testing::HasSubstr(path_))) ? 1 : 2);
  }

  static int Wait(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
#endif

  /// Waits until the child has touched the folder, in whatever way.
  void AwaitFirstWrite() const {
    std::error_code missing;
    while (CountFiles() == 1 && fs::file_size(PathOf(path_), missing) == old_.size()) std::this_thread::yield();
  }

  const std::string path_ = TemporaryPath("saved/interrupted.drawing");
  const fs::path folder_ = PathOf(path_).parent_path();
  std::string old_;
  std::string new_;
  Clock::duration saveTime_{};  ///< Of the last save.
};

TEST_F(InterruptedSave, AKillLeavesTheOldFileOrTheNewOne) {
  SaveIfChild();
  int olds = 0, news = 0, finished = 0;
  RunTrials(RunSize(40), [&](Random& random) {
    // Half of the kills aim at the first moments, when the file is being written and not yet flushed.
    const Clock::duration span = saveTime_ / random.Among({1, 1, 16, 256});
    // A save that ends before its kill does not count: it is tried again with less time.
    for (Clock::duration delay(random.Below(span.count()));; delay /= 2, ++finished) {
      RestoreOldFile();
      const std::unique_ptr<ChildProcess> child = StartSave();
      AwaitFirstWrite();
      for (const Clock::time_point end = Clock::now() + delay; Clock::now() < end;) std::this_thread::yield();
      child->Kill();
      if (!child->Wait()) break;
    }
    const std::string content = Read();
    ASSERT_TRUE(content == old_ || content == new_) << "The file has " << content.size() << " bytes.";
    ++(content == old_ ? olds : news);

    // What the killed save left behind is not in the way of the next.
    EXPECT_TRUE(SaveAndRead() == new_);
  });
  std::cout << VYXFormatText("%d kills left the old file and %d the new; %d came too late\n", olds, news, finished);
}

TEST_F(InterruptedSave, AFailedWriteIsReportedAndLeavesOnlyTheOldFile) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no limit on the size of the files that a process writes, which would fail its writes.";
#else
  RunTrials(RunSize(20), [&](Random& random) {
    RestoreOldFile();
    const rlim_t room = random.Among({std::size_t{0}, new_.size() - 1, random.Below(new_.size())});
    const int status = Wait(StartSave([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{room, room};
      setrlimit(RLIMIT_FSIZE, &limit);
    }));
    EXPECT_EQ(status, W_EXITCODE(1, 0));
    EXPECT_TRUE(Read() == old_);
    EXPECT_EQ(CountFiles(), 1);
  });
#endif
}

}  // namespace
