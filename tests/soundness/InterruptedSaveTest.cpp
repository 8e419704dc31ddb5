#include <VYXDocumentServices.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "DrawingTest.h"
#include "Files.h"
#include "Trials.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A file that holds a drawing as it was, and that drawing, which has grown since.
class InterruptedSave : public DrawingTest {
 protected:
  InterruptedSave() {
    fs::create_directory(path_.parent_path());
    old_ = SaveAndRead();
    drawing_->SetComment(std::string(1 << 18, 'x'));  // Most of a save's time then goes to the file.
    new_ = SaveAndRead();
  }

  void RestoreOldFile() const {
    fs::remove_all(path_.parent_path());
    fs::create_directory(path_.parent_path());
    WriteFile(path_, old_);
  }

  std::string Read() const { return ReadFile(path_); }
  int CountFiles() const { return std::distance(fs::directory_iterator(path_.parent_path()), {}); }
  /// The name of the other file in the folder.
  std::string FindTemporary() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(path_.parent_path())) {
      if (entry.path() != path_) return entry.path().filename();
    }
    return {};
  }

  std::string SaveAndRead() {
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK);
    saveTime_ = Clock::now() - start;
    return Read();
  }

  /// Saves in a child process, after preparing it. The child's exit code is 0 for success and 1 for a failure that is
  /// logged with the path.
  pid_t StartSave(const std::function<void()>& prepare) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) return child;
    prepare();
    if (SUCCEEDED(VYXDocumentServices::SaveAs(document_, path_))) std::_Exit(0);
    std::_Exit(testing::Value(TakeLog(), testing::ElementsAre(testing::HasSubstr(path_.native()))) ? 1 : 2);
  }

  static int Wait(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  /// Waits until the child has touched the folder, in whatever way.
  void AwaitFirstWrite() const {
    std::error_code missing;
    while (CountFiles() == 1 && fs::file_size(path_, missing) == old_.size()) std::this_thread::yield();
  }

  fs::path path_ = TemporaryPath("saved/interrupted.drawing");
  std::string old_;
  std::string new_;
  Clock::duration saveTime_{};  ///< Of the last save.
};

TEST_F(InterruptedSave, AKillLeavesTheOldFileOrTheNewOne) {
  int olds = 0, news = 0, finished = 0;
  RunTrials(RunSize(40), [&](Random& random) {
    // Half of the kills aim at the first moments, when the file is being written and not yet flushed.
    const Clock::duration span = saveTime_ / random.Among({1, 1, 16, 256});
    // A save that ends before its kill does not count: it is tried again with less time.
    for (Clock::duration delay(random.Below(span.count()));; delay /= 2, ++finished) {
      RestoreOldFile();
      const pid_t child = StartSave([] {});
      AwaitFirstWrite();
      for (const Clock::time_point end = Clock::now() + delay; Clock::now() < end;) std::this_thread::yield();
      kill(child, SIGKILL);
      if (WIFSIGNALED(Wait(child))) break;
    }
    const std::string content = Read();
    ASSERT_TRUE(content == old_ || content == new_) << "The file has " << content.size() << " bytes.";
    ++(content == old_ ? olds : news);

    // What the killed save left behind is not in the way of the next, which removes it.
    EXPECT_TRUE(SaveAndRead() == new_);
    EXPECT_EQ(CountFiles(), 1);
  });
  std::cout << VYXFormatText("%d kills left the old file and %d the new; %d came too late\n", olds, news, finished);
}

TEST_F(InterruptedSave, AFailedWriteIsReportedAndLeavesOnlyTheOldFile) {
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
}

TEST_F(InterruptedSave, ASaveRemovesTheTemporariesOfItsFileThatNoRunningProcessOwns) {
  const pid_t ended = fork();
  if (ended == 0) std::_Exit(0);
  Wait(ended);
  const std::string name = path_.filename();
  const auto temporary = [](const std::string& file, pid_t process) {
    return VYXFormatText("%s.%d.tmp", file, process);
  };
  const struct {
    std::string file;
    bool removed;
  } cases[] = {
      {temporary(name, ended), true},              // of a save that was killed
      {temporary(name, getpid()), true},           // of an earlier process that had this number
      {temporary(name, getppid()), false},         // of a save that is running
      {temporary("other.drawing", ended), false},  // of another file
      {temporary(name + ".5", ended), false},      // of another file too
      {name + ".old.tmp", false},                  // not a temporary
      {temporary(name, ended) + ".kept", false},
  };
  RestoreOldFile();
  for (const auto& c : cases) WriteFile(path_.parent_path() / c.file, "left over");
  EXPECT_TRUE(SaveAndRead() == new_);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(path_.parent_path() / c.file), !c.removed) << c.file;
}

TEST_F(InterruptedSave, AFileWhoseNameFitsIsSavedThroughATemporaryThatFits) {
  std::string accented;
  for (int i = 0; i < 127; ++i) accented += "é";
  const std::string names[] = {std::string(248, 'n'), std::string(255, 'n'), accented + "n"};
  for (const std::string& name : names) {
    path_ = path_.parent_path() / name;
    RestoreOldFile();
    // The save ends where its file grows too large, and leaves its temporary.
    const int status = Wait(StartSave([] {
      const rlimit none{0, 0};
      setrlimit(RLIMIT_CORE, &none);
      const rlimit room{4096, 4096};
      setrlimit(RLIMIT_FSIZE, &room);
    }));
    ASSERT_TRUE(WIFSIGNALED(status)) << name.size() << " bytes: " << status;
    const std::string left = FindTemporary();
    EXPECT_LE(left.size(), 255U);
    EXPECT_EQ(VYXPrintable(left), left) << "A character is cut in two";
    EXPECT_TRUE(Read() == old_);

    EXPECT_TRUE(SaveAndRead() == new_);
    EXPECT_EQ(CountFiles(), 1);
  }
}

}  // namespace
