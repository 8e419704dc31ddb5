#include <VYXDocument.h>
#include <VYXDocumentServices.h>
#include <VYXSystem.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "DrawingTest.h"
#include "Files.h"
#include "OwnProcess.h"
#include "Trials.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The hash that tells apart the shortened names of temporaries, in this build as in earlier ones.
std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261U;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return hash;
}

/// Lets threads go on together once all of them have come to it. It rests on a mutex and a condition variable, as the
/// gates of these tests must: the Windows compiler's library builds the atomic waits, on which std::barrier, std::latch
/// and the semaphores rest, on a pool of condition variables that can miss a wake-up, and then a thread waits for ever.
class StartGate {
 public:
  explicit StartGate(int threads) : waited_(threads) {}

  void ArriveAndWait() {
    std::unique_lock lock(guard_);
    if (--waited_ == 0) return opened_.notify_all();
    opened_.wait(lock, [&] { return waited_ == 0; });
  }

 private:
  std::mutex guard_;
  std::condition_variable opened_;
  int waited_;
};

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
  /// The name that a process gives the temporary of a file while it saves it, with the count of that save among those
  /// that the process runs at once: 1 when it runs no other.
  static std::string Temporary(const std::string& file, std::uint64_t process, std::uint64_t count = 1) {
    return VYXFormatText("%s.%d-%d.tmp", file, process, count);
  }
  /// The name that earlier builds gave it, which their killed saves may have left.
  static std::string EarlierTemporary(const std::string& file, std::uint64_t process) {
    return VYXFormatText("%s.%d.tmp", file, process);
  }
  int CountFiles() const { return std::distance(fs::directory_iterator(folder_), {}); }
  /// The name of the other file in the folder.
  std::string FindTemporary() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      if (entry.path() != PathOf(path_)) return Utf8(entry.path().filename());
    }
    return {};
  }

  std::string SaveAndRead() {
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(VYXDocumentServices::SaveAs(document_, path_), S_OK);
    saveTime_ = Clock::now() - start;
    return Read();
  }

  /// In a process that StartSave started, saves the drawing where the test that started it has it, and ends.
  void SaveIfChild() {
    if (!InChildProcess()) return;
    std::_Exit(SUCCEEDED(VYXDocumentServices::SaveAs(document_, VYXGetEnv("VYX_TEST_SAVE_INTO"))) ? 0 : 1);
  }

  /// Saves the same drawing in a process of its own, which builds it anew and saves it once SaveIfChild is called.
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

  /// Ends a save while it writes, so that it leaves its temporary; false when it could not.
  bool EndSaveWhileItWrites() {
#ifdef _WIN32
    // A kill that comes once the save has renamed its temporary does not count, though the process may not have ended
    // yet: the kill counts only when the temporary is left.
    for (int tries = 0; tries < 10; ++tries) {
      RestoreOldFile();
      const std::unique_ptr<ChildProcess> child = StartSave();
      AwaitFirstWrite();
      child->Kill();
      if (!child->Wait() && !FindTemporary().empty()) return true;
    }
    return false;
#else
    // The save ends where its file grows too large.
    const int status = Wait(StartSave([] {
      const rlimit none{0, 0};
      setrlimit(RLIMIT_CORE, &none);
      const rlimit room{4096, 4096};
      setrlimit(RLIMIT_FSIZE, &room);
    }));
    return WIFSIGNALED(status);
#endif
  }

  /// Saves a small file in a folder of its own, apart from the file of the test and what is beside it.
  bool SaveOtherFile() const {
    std::string fault;
    return VYXReplaceFile(
        other_, "<?xml", [](const VYXSink& sink) { sink("<?xml another file"); }, fault);
  }

  /// Puts beside the file temporaries of this process that no save holds, with a user's content, of the counts from
  /// kFirstLongSweepCount on, which are beyond those of the few saves that the test runs at once. Gives the start of a
  /// content that keeps the sweep of a save a while at each of them: the sweep compares as long a start of each file
  /// with it, and allocates and fills a buffer of that size to read the start into, though the file is short.
  std::string PrepareLongSweep(int temporaries) const {
    RestoreOldFile();
    fs::create_directory(PathOf(other_).parent_path());
    const std::string name = Utf8(PathOf(path_).filename());
    for (int count = kFirstLongSweepCount; count < kFirstLongSweepCount + temporaries; ++count) {
      WriteFile(Utf8(folder_ / PathOf(Temporary(name, CurrentProcessId(), count))), "a user's notes");
    }
    return "<?xml" + std::string(std::size_t{64} << 20, ' ');
  }

  /// Saves the file of the test, as a save whose content has that beginning, and calls `swept` once its sweep is done.
  bool SaveAfterSweep(const std::string& beginning, const std::function<void()>& swept) const {
    std::string fault;
    return VYXReplaceFile(
        path_, beginning,
        [&](const VYXSink& sink) {
          swept();
          sink("<?xml");  // which is all that the sweep asks of the beginning
        },
        fault);
  }

  /// Waits until the child has touched the folder, in whatever way, or five minutes have gone, which only a hang takes.
  void AwaitFirstWrite() const {
    std::error_code missing;
    for (const Clock::time_point end = Clock::now() + std::chrono::minutes(5);
         CountFiles() == 1 && fs::file_size(PathOf(path_), missing) == old_.size(); std::this_thread::yield()) {
      if (Clock::now() > end) return ADD_FAILURE() << "The save has not started.";
    }
  }

  /// What saves of another file showed beside long sweeps.
  struct BesideSweeps {
    int sweeps = 0;
    int saves = 0;
    int shown = 0;  ///< Of those saves, the ones that showed what was looked for.
  };

  /// Runs long sweeps of the file of the test, each after `prepare`, one after another, and saves another file by
  /// `saveOther` as long as each lasts, until one of those saves shows what it looks for or kMostLongSweeps are run.
  BesideSweeps SaveBesideLongSweeps(const std::string& beginning, const std::function<void()>& prepare,
                                    const std::function<bool()>& saveOther) const {
    constexpr int kMostLongSweeps = 50;
    BesideSweeps seen;
    while (seen.shown == 0 && seen.sweeps < kMostLongSweeps) {
      ++seen.sweeps;
      prepare();
      std::atomic<bool> swept = false;
      bool saved = false;
      std::jthread sweeping([&] {
        saved = SaveAfterSweep(beginning, [&] { swept = true; });
        swept = true;
      });
      for (; !swept; ++seen.saves) seen.shown += saveOther() ? 1 : 0;
      sweeping.join();
      EXPECT_TRUE(saved);
    }
    return seen;
  }

  static constexpr int kFirstLongSweepCount = 100;

  std::string path_ = TemporaryPath("saved/interrupted.drawing");
  const fs::path folder_ = PathOf(path_).parent_path();
  const std::string other_ = TemporaryPath("elsewhere/other.drawing");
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

    // What the killed save left behind is not in the way of the next, which removes it.
    EXPECT_TRUE(SaveAndRead() == new_);
    EXPECT_EQ(CountFiles(), 1);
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

TEST_F(InterruptedSave, ASaveRemovesTheTemporariesOfItsFileThatNoRunningProcessOwns) {
  if (InChildProcess()) {
    // One of these processes runs on until the test ends it; the other ends at once.
    if (std::getenv("VYX_TEST_RUN_ON") != nullptr) std::this_thread::sleep_for(std::chrono::hours(1));
    std::_Exit(0);
  }
  ChildProcess running({"VYX_TEST_RUN_ON=1"});  // first, so that the ended ones cannot have its number
  ChildProcess ended, alsoEnded, endedToo;
  for (ChildProcess* child : {&ended, &alsoEnded, &endedToo}) child->Wait();
  const std::string name = Utf8(PathOf(path_).filename());
  const std::string notes = "a user's notes";
  struct Case {
    std::string file;
    std::string content;
    bool removed;
  };
  std::vector<Case> cases = {
      // What a killed save leaves: nothing yet, a start of the file, or all of it.
      {Temporary(name, ended.Id()), "", true},
      {Temporary(name, alsoEnded.Id(), 2), new_.substr(0, 20), true},
      {Temporary(name, CurrentProcessId()), new_, true},      // an earlier process had this number
      {Temporary(name, CurrentProcessId(), 2), new_, true},   // and ran two saves at once
      {Temporary(name, running.Id()), new_, false},           // of a save that is running
      {Temporary("other.drawing", ended.Id()), new_, false},  // of another file
      {Temporary(name + ".5", ended.Id()), new_, false},      // of another file too
      {Temporary(name, ended.Id()) + ".kept", new_, false},
      // The same, as earlier builds named their temporaries.
      {EarlierTemporary(name, ended.Id()), "", true},
      {EarlierTemporary(name, alsoEnded.Id()), new_.substr(0, 20), true},
      {EarlierTemporary(name, CurrentProcessId()), new_, true},
      {EarlierTemporary(name, running.Id()), new_, false},
      {EarlierTemporary("other.drawing", ended.Id()), new_, false},
      {EarlierTemporary(name + ".5", ended.Id()), new_, false},
      {name + ".old.tmp", new_, false},  // not a temporary
      {EarlierTemporary(name, ended.Id()) + ".kept", new_, false},
      // The files of a user that a save could have named so, but whose content no save has written.
      {Temporary(name, endedToo.Id()), notes, false},
      {EarlierTemporary(name, endedToo.Id()), notes, false},
      {EarlierTemporary(name, 0), "", false},  // no process has these numbers
      {EarlierTemporary(name, std::numeric_limits<std::uint32_t>::max()), notes, false},
      {EarlierTemporary(name, 3999999), notes, false},
      // No save spells a number so.
      {name + ".0" + std::to_string(ended.Id()) + ".tmp", new_, false},
      {Replaced(Temporary(name, ended.Id()), "-", "-0"), "", false},
      {Replaced(Temporary(name, ended.Id()), "-1", "-"), "", false},
      {Replaced(Temporary(name, ended.Id()), "-", "."), "", false},
      {Temporary(name, ended.Id(), 0), "", false},
      {Temporary(name, ended.Id(), std::uint64_t{1} << 32), "", false},  // beyond the counts that a save gives
      // Numbers that no process can have, whatever the file holds.
      {EarlierTemporary(name, std::uint64_t{1} << 32), new_, false},
      {Temporary(name, 0), "", false},
      {Temporary(name, std::uint64_t{1} << 32), new_, false},
  };
#ifndef _WIN32
  std::uint64_t largest = 0;
  std::ifstream("/proc/sys/kernel/pid_max") >> largest;  // the first number that the system does not give
  if (largest != 0) cases.push_back({EarlierTemporary(name, largest), "", false});
  if (largest != 0) cases.push_back({Temporary(name, largest), "", false});
#endif
  RestoreOldFile();
  for (const auto& c : cases) WriteFile(Utf8(folder_ / PathOf(c.file)), c.content);
  EXPECT_TRUE(SaveAndRead() == new_);
  for (const auto& c : cases) {
    EXPECT_EQ(fs::exists(folder_ / PathOf(c.file)), !c.removed) << c.file;
    if (!c.removed) {
      EXPECT_TRUE(ReadFile(Utf8(folder_ / PathOf(c.file))) == c.content) << c.file;
    }
  }
}

TEST_F(InterruptedSave, ALinkNamedLikeATemporaryStaysAndSoDoesWhatItPointsTo) {
  if (InChildProcess()) std::_Exit(0);
  ChildProcess ended;
  ended.Wait();
  const std::string name = Utf8(PathOf(path_).filename());
  // Each file has one name, but for the hard links that the test makes.
  const std::string drawing = Utf8(folder_ / "user.drawing"), empty = Utf8(folder_ / "empty"),
                    nowhere = Utf8(folder_ / "gone"), linked = Utf8(folder_ / "linked.drawing"),
                    linkedEmpty = Utf8(folder_ / "linked");
  const struct {
    std::string link;
    std::string target;
    bool symbolic;
  } cases[] = {
      {Temporary(name, ended.Id()), drawing, true},
      {Temporary(name, ended.Id(), 2), empty, true},
      {Temporary(name, ended.Id(), 3), nowhere, true},
      {Temporary(name, CurrentProcessId(), 2), drawing, true},
      {EarlierTemporary(name, ended.Id()), drawing, true},
      // A save's temporary has one name: a file of two is a user's, whichever name it is found by.
      {Temporary(name, ended.Id(), 4), linked, false},
      {Temporary(name, CurrentProcessId(), 3), linkedEmpty, false},
      {EarlierTemporary(name, CurrentProcessId()), linkedEmpty, false},
  };
  RestoreOldFile();
  for (const std::string& file : {drawing, linked}) WriteFile(file, new_);
  for (const std::string& file : {empty, linkedEmpty}) WriteFile(file, "");
  int unmade = 0;
  std::vector<std::string> links;
  for (const auto& c : cases) {
    const std::string link = Utf8(folder_ / PathOf(c.link));
    if (c.symbolic ? MakeSymbolicLink(c.target, link) : (fs::create_hard_link(PathOf(c.target), PathOf(link)), true)) {
      links.push_back(link);
    } else {
      ++unmade;
    }
  }
  EXPECT_TRUE(SaveAndRead() == new_);
  for (const std::string& link : links) {
    EXPECT_TRUE(fs::exists(fs::symlink_status(PathOf(link)))) << link;
  }
  for (const std::string& file : {drawing, linked}) EXPECT_TRUE(ReadFile(file) == new_) << file;
  for (const std::string& file : {empty, linkedEmpty}) EXPECT_EQ(ReadFile(file), "") << file;
  EXPECT_FALSE(fs::exists(PathOf(nowhere)));
  EXPECT_EQ(CountFiles(), 5 + std::ssize(links));
  if (unmade > 0) GTEST_SKIP() << "The system made no symbolic link, so " << unmade << " cases were not tried.";
}

TEST_F(InterruptedSave, WhatNoSaveLeftIsNeitherRemovedNorOverwritten) {
  if (InChildProcess()) std::_Exit(0);
  ChildProcess ended;
  ended.Wait();
  const std::string mine = Utf8(folder_ / PathOf(Temporary(Utf8(PathOf(path_).filename()), CurrentProcessId())));
  // Would be the temporaries of a file without name, and of the names of folders.
  std::vector<std::string> strangers;
  for (const std::string name : {"", ".", ".."}) {
    strangers.push_back(Utf8(folder_ / PathOf(Temporary(name, ended.Id()))));
    strangers.push_back(Utf8(folder_ / PathOf(EarlierTemporary(name, ended.Id()))));
  }
  RestoreOldFile();
  WriteFile(mine, "a user's notes");
  for (const std::string& stranger : strangers) WriteFile(stranger, new_);
  const std::string folder = Utf8(folder_);
  const struct {
    std::string path;
    const char* fault;
  } cases[] = {
      {path_, "File exists, for its temporary"},  // the name that this process would give its temporary is taken
      {"", "the path names no file"},
      {folder + "/", "the path names no file"},
      {folder + "/.", "the path names no file"},
      {folder + "/..", "the path names no file"},
      {folder + "/../" + Utf8(folder_.filename()) + "/.", "the path names no file"},
#ifdef _WIN32
      {folder + "\\", "the path names no file"},
      {folder + "\\.", "the path names no file"},
      {folder + "\\..", "the path names no file"},
#endif
  };
  for (const auto& [path, fault] : cases) {
    EXPECT_EQ(VYXDocumentServices::SaveAs(document_, path), E_FAIL) << path;
    EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(fault), IsOneLine()))) << path;
  }
  EXPECT_TRUE(Read() == old_);
  EXPECT_EQ(ReadFile(mine), "a user's notes");
  for (const std::string& stranger : strangers) EXPECT_TRUE(ReadFile(stranger) == new_) << stranger;
  EXPECT_EQ(CountFiles(), 2 + std::ssize(strangers));
}

TEST_F(InterruptedSave, APathThatNamesNoFileIsRefusedBeforeTheDocumentIsChecked) {
  // A clipboard is never saved, but where the path names no file, that is the first fault.
  const VYXDocument_var clipboard = VYXDocumentServices::New(VYXDocument::kClipboardType);
  for (const std::string& path : {std::string(), Utf8(folder_) + "/", Utf8(folder_) + "/.."}) {
    EXPECT_EQ(VYXDocumentServices::SaveAs(clipboard, path), E_FAIL) << path;
    EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("the path names no file"))) << path;
  }
  VYXDocumentServices::Close(clipboard);
}

TEST_F(InterruptedSave, WhatSavesOfEarlierBuildsLeftIsRemovedWhateverTheLengthOfTheName) {
  if (InChildProcess()) std::_Exit(0);
  ChildProcess ended;
  ended.Wait();
  // Earlier builds shortened names from 241 bytes on, as this one does from 230, in a folder of names up to 255.
  for (const std::size_t length : {200, 229, 230, 240, 241, 248}) {
    const std::string name(length, 'n');
    path_ = Utf8(folder_ / PathOf(name));
    RestoreOldFile();
    const std::string shortened = name.substr(0, 231) + VYXFormatText("~%08x", Fnv1a(name));
    const std::string earlier = EarlierTemporary(length <= 240 ? name : shortened, ended.Id());
    WriteFile(Utf8(folder_ / PathOf(earlier)), new_.substr(0, 20));
    EXPECT_TRUE(SaveAndRead() == new_) << length;
    EXPECT_EQ(CountFiles(), 1) << length;
  }
}

TEST_F(InterruptedSave, TwoThreadsThatSaveOneFileAtOnceBothSucceedAndLeaveItWhole) {
  // Each content begins as the sweep expects, so that either save's temporary would pass for a killed one's.
  const std::string beginning = "<?xml";
  const std::string contents[] = {beginning + std::string(1 << 18, 'a'), beginning + std::string(1 << 18, 'b')};
  RunTrials(RunSize(300), [&](Random&) {
    StartGate start(2);
    bool saved[2] = {};
    std::string faults[2];
    {
      std::vector<std::jthread> threads;
      for (const int i : {0, 1}) {
        threads.emplace_back([&, i] {
          start.ArriveAndWait();
          saved[i] = VYXReplaceFile(
              path_, beginning,
              [&](const VYXSink& sink) {
                constexpr std::size_t kPiece = 1 << 12;  // so that the two saves interleave
                for (std::size_t at = 0; at < contents[i].size(); at += kPiece) {
                  sink(std::string_view(contents[i]).substr(at, kPiece));
                }
              },
              faults[i]);
        });
      }
    }
    EXPECT_TRUE(saved[0]) << faults[0];
    EXPECT_TRUE(saved[1]) << faults[1];
    const std::string content = Read();
    EXPECT_TRUE(content == contents[0] || content == contents[1]) << "The file has " << content.size() << " bytes.";
    EXPECT_EQ(CountFiles(), 1) << FindTemporary();
  });
}

TEST_F(InterruptedSave, ASaveIsNotHeldUpByTheSweepOfAnotherThatChecksManyFiles) {
  // While the long sweep checks a temporary of this process, it holds that temporary's count. A save of another file
  // finds that count held when its own sweep meets a temporary of that count, and leaves it in place, whereas it
  // removes it at any other moment, as one that a killed save left: the files of the other folder that stay show which
  // counts that save found held. The long sweep checks each of its temporaries once, so two saves of another file in a
  // row that find the same count held both swept while one check went on, and the first ran from its start to its end
  // meanwhile. A save that a check holds up gets through only between two checks, and the one after it finds that
  // count held only where the sweep stalls as it gives the count back, which no sweep does at each of its checks.
  constexpr int kTemporaries = 4;
  const std::string beginning = PrepareLongSweep(kTemporaries);
  const std::string otherName = Utf8(PathOf(other_).filename());
  std::vector<std::string> probes;
  for (int count = kFirstLongSweepCount; count < kFirstLongSweepCount + kTemporaries; ++count) {
    probes.push_back(Utf8(PathOf(other_).parent_path() / PathOf(Temporary(otherName, CurrentProcessId(), count))));
  }
  // Of each count, beside the sweep that goes on: whether the last save of another file found it held, and whether its
  // check went on through a whole save.
  std::vector<bool> heldBefore, spanned;
  int foundHeld = 0, foundAgain = 0;
  const BesideSweeps seen = SaveBesideLongSweeps(
      beginning,
      [&] {
        heldBefore.assign(kTemporaries, false);
        spanned.assign(kTemporaries, false);
      },
      [&] {
        for (const std::string& probe : probes) WriteFile(probe, "<?xml");  // as a save writes first
        EXPECT_TRUE(SaveOtherFile());
        std::vector<bool> held;
        for (const std::string& probe : probes) held.push_back(fs::exists(PathOf(probe)));
        bool again = false;
        for (int i = 0; i < kTemporaries; ++i) {
          if (held[i] && heldBefore[i]) spanned[i] = again = true;
        }
        foundHeld += std::ranges::find(held, true) != held.end() ? 1 : 0;
        foundAgain += again ? 1 : 0;
        heldBefore = held;
        return std::ranges::find(spanned, false) == spanned.end();
      });
  EXPECT_GT(seen.shown, 0) << "In none of " << seen.sweeps << " sweeps did each of the " << kTemporaries
                           << " checks go on through a whole save of another file; of " << seen.saves << " saves, "
                           << foundHeld << " found a count held, " << foundAgain << " as the one before did.";
  std::cout << VYXFormatText(
      "%d of %d saves of another file found a count held, %d as the one before did, in %d sweeps\n", foundHeld,
      seen.saves, foundAgain, seen.sweeps);
  EXPECT_EQ(CountFiles(), 1 + kTemporaries);
}

TEST_F(InterruptedSave, ASaveThatStartsWhileAnotherChecksATemporaryOfItsProcessTakesAnotherCount) {
  // The long save holds count 1 as its own, or 2 where a save of another file held 1 as it started, and beside its file
  // are temporaries of this process of both counts, with a save's start. While it checks the other one, it holds that
  // one's count too: a save that starts meanwhile takes count 3, and never the name that is checked, whereas at any
  // other moment it takes 1 or 2. So a save of another file that takes 3 started while the check went on.
  const std::string beginning = PrepareLongSweep(0);
  const std::string name = Utf8(PathOf(path_).filename());
  const fs::path otherFolder = PathOf(other_).parent_path();
  const std::string otherName = Utf8(PathOf(other_).filename());
  const BesideSweeps seen = SaveBesideLongSweeps(
      beginning,
      [&] {
        for (const int count : {1, 2}) {
          WriteFile(Utf8(folder_ / PathOf(Temporary(name, CurrentProcessId(), count))), "<?xml");
        }
      },
      [&] {
        // A save of another file starts a moment after the long one, and after the last save of another file, so that
        // the count that it takes is at times free when the long sweep comes to the temporary of that count.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::string fault;
        bool tookThird = false;
        EXPECT_TRUE(VYXReplaceFile(
            other_, "<?xml",
            [&](const VYXSink& sink) {
              tookThird = fs::exists(otherFolder / PathOf(Temporary(otherName, CurrentProcessId(), 3)));
              sink("<?xml another file");
            },
            fault))
            << fault;
        return tookThird;
      });
  EXPECT_GT(seen.shown, 0) << "None of " << seen.saves << " saves of another file took count 3, in " << seen.sweeps
                           << " sweeps.";
  std::cout << VYXFormatText("%d of %d saves of another file took count 3, in %d sweeps\n", seen.shown, seen.saves,
                             seen.sweeps);
}

TEST_F(InterruptedSave, AChildThatAForkMakesWhileAnotherThreadSavesSavesToo) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows makes no process by a fork.";
#else
  // The child saves while the thread that saves in the parent sweeps, or writes: in the child, that thread is gone.
  const auto saveInChild = [&] {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) return child;
    // The child runs no other save, so it gives its temporary the count 1.
    const std::string temporary = Temporary(other_, CurrentProcessId());
    std::string fault;
    const bool saved = VYXReplaceFile(
        other_, "<?xml", [&](const VYXSink& sink) { sink(fs::exists(PathOf(temporary)) ? "<?xml 1" : "<?xml"); },
        fault);
    std::_Exit(saved && ReadFile(other_) == "<?xml 1" ? 0 : 1);
  };
  // What the children did: ended as they should, failed, or hung.
  const auto awaitChild = [](pid_t child) {
    constexpr auto kLongestSave = std::chrono::seconds(20);
    int status = 0;
    for (const Clock::time_point end = Clock::now() + kLongestSave; waitpid(child, &status, WNOHANG) == 0;) {
      if (Clock::now() > end) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return std::string("hung");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return WIFEXITED(status) ? VYXFormatText("ended with %d", WEXITSTATUS(status)) : std::string("was killed");
  };

  const std::string beginning = PrepareLongSweep(12);
  std::vector<pid_t> children;
  pid_t writing = -1;
  std::atomic<bool> swept = false;
  bool saved = false;
  {
    std::jthread sweeping([&] {
      saved = SaveAfterSweep(beginning, [&] {
        swept = true;
        writing = saveInChild();
      });
      swept = true;
    });
    for (int i = 0; i < 5 && !swept; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      children.push_back(saveInChild());
    }
  }
  EXPECT_TRUE(saved);
  EXPECT_GE(children.size(), 3U) << "Too few children were made while the sweep went on.";
  if (writing > 0) children.push_back(writing);
  for (const pid_t child : children) EXPECT_EQ(awaitChild(child), "ended with 0") << child;
#endif
}

TEST_F(InterruptedSave, ASaveWhoseTemporaryIsTakenFromItFailsAndRemovesNothingThatIsNotItsOwn) {
  // As a save of another machine that shares the folder could do, whose process has the same number: it takes the
  // temporary for a killed save's, and writes its own under that name.
  const std::string beginning = "<?xml";
  const std::string other = beginning + " of another save";
  const fs::path moved = folder_ / "moved";
  RestoreOldFile();
  std::string fault;
  const bool saved = VYXReplaceFile(
      path_, beginning,
      [&](const VYXSink& sink) {
        sink(beginning);
        const std::string temporary = Utf8(folder_ / PathOf(FindTemporary()));
        fs::rename(PathOf(temporary), moved);
        WriteFile(temporary, other);
        sink(" and more");
      },
      fault);
  EXPECT_FALSE(saved);
  EXPECT_THAT(fault, testing::HasSubstr("was removed or replaced while it was written"));
  EXPECT_TRUE(Read() == old_);
  EXPECT_EQ(ReadFile(Utf8(folder_ / PathOf(Temporary(Utf8(PathOf(path_).filename()), CurrentProcessId())))), other);
  EXPECT_EQ(CountFiles(), 3);
}

TEST_F(InterruptedSave, AFileWhoseNameFitsIsSavedThroughATemporaryThatFits) {
  SaveIfChild();
  std::string accented;
  for (int i = 0; i < 127; ++i) accented += "é";
  const std::string names[] = {std::string(248, 'n'), std::string(255, 'n'), accented + "n"};
  for (const std::string& name : names) {
    path_ = Utf8(folder_ / PathOf(name));
    RestoreOldFile();
    ASSERT_TRUE(EndSaveWhileItWrites()) << name.size() << " bytes";
    const std::string left = FindTemporary();
    EXPECT_LE(left.size(), 255U);
    EXPECT_EQ(VYXPrintable(left), left) << "A character is cut in two";
    EXPECT_TRUE(Read() == old_) << "The file has " << Read().size() << " bytes.";

    EXPECT_TRUE(SaveAndRead() == new_);
    EXPECT_EQ(CountFiles(), 1);
  }
}

}  // namespace
