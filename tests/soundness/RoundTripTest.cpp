// What a save writes opens again, in a process that did not make it, to the same model, and saves again to the same
// bytes.

#include <VYXDocumentServices.h>
#include <VYXIHuxRelation.h>
#include <VYXSessionUndo.h>
#include <VYXSystem.h>

#include <chrono>
#include <memory>

#include "Edits.h"
#include "FeatureEdits.h"
#include "Files.h"
#include "Inspection.h"
#include "OwnProcess.h"
#include "SessionTest.h"
#include "TestStandards.h"

namespace {

namespace fs = std::filesystem;

/// Gives the process that reopens the files the folder where they lie.
constexpr const char* kFolderVariable = "VYX_TEST_REOPEN_IN";

/// The first line in which the texts differ, of both, numbered from 1; empty when they do not.
std::string FirstDifference(const std::string& saved, const std::string& opened) {
  std::istringstream savedLines(saved), openedLines(opened);
  std::string savedLine, openedLine;
  for (int number = 1;; ++number) {
    const bool savedHasOne = static_cast<bool>(std::getline(savedLines, savedLine));
    const bool openedHasOne = static_cast<bool>(std::getline(openedLines, openedLine));
    if (!savedHasOne && !openedHasOne) return {};
    if (savedHasOne != openedHasOne || savedLine != openedLine) {
      return VYXFormatText("line %d\n  saved:  %s\n  opened: %s", number,
                           savedHasOne ? VYXPrintable(savedLine) : "(none)",
                           openedHasOne ? VYXPrintable(openedLine) : "(none)");
    }
  }
}

/// Builds documents by random public operations, saves each, has another process open, describe and save them again,
/// and compares. The trials of a batch share that process, which starts each of them in a session of its own.
class RoundTrip : public SessionTest {
 protected:
  static constexpr int kShortRun = 8;
  static constexpr int kRunThatMeetsEveryEdit = 100;
  static constexpr int kStepsOfATrial = 120;
  static constexpr int kTrialsOfAProcess = 50;
  /// Two drawings, and at times a document of features alone.
  static constexpr std::size_t kMostDocuments = 3;

  void Run() {
    const auto start = std::chrono::steady_clock::now();
    const int first = FirstSeed();
    const int count = RunSize(kShortRun);
    if (InChildProcess()) {
      folder_ = PathOf(VYXGetEnv(kFolderVariable));
      return RunTrials(first, count, [&](Random& random) { Reopen(static_cast<int>(random.Seed())); });
    }
    folder_ = PathOf(TemporaryPath("trips"));
    fs::create_directory(folder_);
    for (int batch = first; batch < first + count && !HasFailure(); batch += kTrialsOfAProcess) {
      const int size = std::min(kTrialsOfAProcess, first + count - batch);
      RunTrials(batch, size, [&](Random& random) { BuildAndSave(random); });
      if (HasFailure()) break;
      ChildProcess reopening({VYXFormatText("%s=%s", kFolderVariable, Utf8(folder_)),
                              VYXFormatText("VYX_SOUNDNESS_SEED=%d", batch),
                              VYXFormatText("VYX_SOUNDNESS_SIZE=%d", size)});
      ASSERT_EQ(reopening.Wait(), 0) << "The process that opened the files of the seeds from " << batch << " failed.";
      RunTrials(batch, size, [&](Random& random) { Compare(static_cast<int>(random.Seed())); });
      for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
      if (!HasFailure()) passed_ += size;
    }
    Report(std::chrono::steady_clock::now() - start);
  }

 private:
  /// What was saved of one document, as it was then.
  struct Saved {
    std::size_t which;
    std::string model;
    std::string census;
  };

  std::string FileOf(int seed, std::size_t which, const char* what) const {
    return Utf8(folder_ / VYXFormatText("%d.%d.%s", seed, which, what));
  }

  // In this process.

  void BuildAndSave(Random& random) {
    const int seed = static_cast<int>(random.Seed());
    session_.emplace();
    UseTestStandards();
    drawings_[0] = session_->NewDrawing(random.Among({"ISO", "Older", "Newer"}));
    drawings_[1] = random.OneIn(4) ? session_->NewLayout() : session_->NewDrawing("ANSI");
    clipboard_.RemoveAll();
    documents_.clear();
    for (const VYXIDrawing_var& drawing : drawings_) {
      Workbench bench{random, drawing, nullptr, clipboard_};
      Furnish(bench);
      documents_.push_back(DocumentOf(drawing));
    }
    if (random.OneIn(3)) {
      if (VYXDocument_var plain = NewPlainDocument(random)) documents_.push_back(plain);
    }
    FurnishFeatures(random, documents_);
    std::string& steps = steps_[seed];
    Made(steps, ResetHistory(random));

    for (int step = 0; step < kStepsOfATrial && !HasFailure(); ++step) Step(random, steps);
    if (HasFailure()) return ADD_FAILURE() << "The steps were:\n" << steps;

    // Opening computes each formula again, by design. So they compute here first, so that a value that an edit left
    // behind its formula's inputs, as when one of them went, is not taken for what the save changed. One that reads a
    // parameter that a save does not keep, of another document or of the session alone, would compute otherwise
    // without it: it stops.
    const auto readsAbroad = [](const VYXISpecObject_var& formula) {
      const auto abroad = [&](const VYXISpecObject_var& input) { return !IsSavedWith(input, DocumentOf(formula)); };
      return std::ranges::any_of(formula->GetSpecObjects(formula->GetAttrKey("Inputs")), abroad);
    };
    for (const VYXDocument_var& document : documents_) {
      for (const VYXIContainer_var& container : document->ListContainers()) {
        for (const VYXISpecObject_var formula : container->GetMembers(IID_VYXIHuxRelation)) {
          if (readsAbroad(formula)) VYXIHuxRelation_var(formula)->SetActive(false);
          if (const VYXIParmRestore_var restorable(formula); restorable) restorable->Restore();
        }
      }
    }
    ExpectChecks({});
    for (std::size_t which = 0; which < documents_.size(); ++which) Save(seed, which);
  }

  /// Undoes, redoes, resets the history, edits outside any transaction between replays, or makes an edit in a
  /// transaction, which it closes, or at times aborts.
  void Step(Random& random, std::string& steps) {
    const std::size_t percent = random.Below(100);
    if (percent < 5) return Made(steps, Replayed(VYXSessionUndo::Undo, "undo"));
    if (percent < 9) return Made(steps, Replayed(VYXSessionUndo::Redo, "redo"));
    if (percent < 11) return Made(steps, ResetHistory(random));
    if (percent < 44) return EditOutsideTheHistory(random, steps);

    EXPECT_EQ(VYXSessionUndo::OpenTransaction(), S_OK);
    std::string name;
    if (percent < 60) {
      const std::size_t which = NotAside(random.Below(2), drawings_.size());
      const Edit& edit = ChooseEdit(random);
      Workbench bench{random, drawings_[which], drawings_[1 - which], clipboard_};
      edit.TryOn(bench);
      name = VYXFormatText("%s in document %d", edit.name, which);
    } else {
      const std::size_t which = NotAside(random.Below(documents_.size()), documents_.size());
      const FeatureEdit& edit = ChooseFeatureEdit(random);
      const VYXDocument_var& edited = documents_[which];
      const std::string before = VYXDocumentServices::Describe(edited);
      FeatureBench bench{random, edited, documents_};
      edit.TryOn(bench);
      name = VYXFormatText("%s in document %d", edit.name, which);
      if (VYXDocumentServices::Describe(edited) != before) ++effects_[edit.name];
    }
    if (random.OneIn(50)) {
      EXPECT_EQ(VYXSessionUndo::AbortTransaction(), S_OK);
      return Made(steps, name + ", aborted");
    }
    EXPECT_EQ(VYXSessionUndo::CloseTransaction(), S_OK);
    Made(steps, name);
  }

  /// Edits outside any transaction, mostly the document that the transactions leave alone, mostly between undoing some
  /// transactions and redoing as many, or before undoing some: the replay meets changes that the history does not
  /// hold, which may reach the features that it replays through a chain of instances.
  void EditOutsideTheHistory(Random& random, std::string& steps) {
    const std::size_t first = random.Below(6);
    const bool undoFirst = first < 4;
    const bool redoFirst = first == 4;
    const std::size_t replays = 1 + random.Below(3);
    if (undoFirst) Replay(steps, VYXSessionUndo::Undo, "undo", replays);
    if (redoFirst) Replay(steps, VYXSessionUndo::Redo, "redo", replays);
    const std::size_t edits = 1 + random.Below(3);
    for (std::size_t count = 0; count < edits && !HasFailure(); ++count) {
      const std::size_t which = aside_ < documents_.size() ? aside_ : random.Below(documents_.size());
      const FeatureEdit& edit = ChooseEditOutsideTheHistory(random);
      const VYXDocument_var& edited = documents_[which];
      const std::string before = VYXDocumentServices::Describe(edited);
      FeatureBench bench{random, edited, documents_};
      edit.TryOn(bench);
      if (VYXDocumentServices::Describe(edited) != before) ++outsideEffects_[edit.name];
      Made(steps, VYXFormatText("%s in document %d, outside any transaction", edit.name, which));
    }
    const bool undo = random.OneIn(4) ? undoFirst : !undoFirst;
    if (undo) Replay(steps, VYXSessionUndo::Undo, "undo", replays);
    if (!undo) Replay(steps, VYXSessionUndo::Redo, "redo", replays);
  }

  void Replay(std::string& steps, HRESULT (*replay)(), const char* name, std::size_t times) {
    for (std::size_t time = 0; time < times && !HasFailure(); ++time) Made(steps, Replayed(replay, name));
  }

  /// Undoes or redoes. Changes outside the history may leave nothing to replay, but never make the replay fail.
  static std::string Replayed(HRESULT (*replay)(), const char* name) {
    const HRESULT result = replay();
    EXPECT_TRUE(result == S_OK || result == S_FALSE)
        << "The " << name << " failed: " << std::hex << std::showbase << static_cast<std::uint32_t>(result);
    return result == S_OK ? name : VYXFormatText("%s, of nothing", name);
  }

  /// Forgets the history, so that every document leaves it, and chooses the document that the transactions leave
  /// alone until the next reset, or none.
  std::string ResetHistory(Random& random) {
    VYXSessionUndo::Reset();
    const bool none = random.OneIn(5);
    aside_ = none ? documents_.size() : random.Below(documents_.size());
    return none ? "reset the history"
                : VYXFormatText("reset the history; transactions leave document %d alone", aside_);
  }

  /// The document drawn, or the next one when the transactions leave that one alone.
  std::size_t NotAside(std::size_t which, std::size_t count) const {
    return which == aside_ ? (which + 1) % count : which;
  }

  /// Notes a step that has been made. After each, the log is empty, and the features keep the rules of chains and
  /// components.
  void Made(std::string& steps, const std::string& step) {
    steps += step + '\n';
    ExpectChecks({});
    // Closing documents whose references go round would not end, so the session is then left as it is.
    if (!ExpectSoundChains(documents_)) std::construct_at(&session_);
  }

  /// Every save succeeds: what a save could not write so that it reads back, the operations that would make it
  /// refuse, and the trials make nothing that a save refuses on purpose.
  void Save(int seed, std::size_t which) {
    const VYXDocument_var& document = documents_[which];
    const std::string path = FileOf(seed, which, "drawing");
    Saved saved{which, VYXDocumentServices::Describe(document), Census(document)};
    const HRESULT result = VYXDocumentServices::SaveAs(document, path);
    const std::vector<std::string> log = TakeLog();
    EXPECT_EQ(result, S_OK) << "The save of document " << which << " was refused.";
    EXPECT_THAT(log, testing::IsEmpty()) << "The steps were:\n" << steps_[seed];
    if (result == S_OK) saved_[seed].push_back(std::move(saved));
  }

  void Compare(int seed) {
    const std::string steps = std::exchange(steps_[seed], {});
    for (const Saved& saved : std::exchange(saved_[seed], {})) {
      const auto path = [&](const char* what) { return FileOf(seed, saved.which, what); };
      SCOPED_TRACE(VYXFormatText("in document %d", saved.which));
      const std::string file = ReadFile(path("drawing"));
      EXPECT_EQ(XmlFault(file), "") << "The file is not well-formed XML.";
      const std::string log = ReadFile(path("log"));
      EXPECT_EQ(log, "") << "Opening the file and saving it again logged this.";
      if (!log.empty()) continue;
      ExpectSame(WithoutFlags(file), WithoutFlags(ReadFile(path("again"))), "the file that the opened model saved");
      ExpectSame(saved.model, ReadFile(path("model")), "its Describe");
      ExpectSame(saved.census, ReadFile(path("census")), "its census");
    }
    if (HasFailure()) ADD_FAILURE() << "The steps were:\n" << steps;
  }

  void ExpectSame(const std::string& saved, const std::string& opened, const char* what) {
    const std::string difference = FirstDifference(saved, opened);
    if (difference.empty()) return;
    const auto sorted = [](const std::string& text) {
      std::vector<std::string> lines;
      for (std::istringstream stream(text); std::getline(stream, lines.emplace_back());) {
      }
      std::ranges::sort(lines);
      return lines;
    };
    ADD_FAILURE() << "After the file was opened, " << what
                  << (sorted(saved) == sorted(opened) ? " has the same lines, but" : "") << " differs at "
                  << difference;
  }

  void Report(std::chrono::steady_clock::duration time) const {
    std::cout << VYXFormatText("%d trials of %d steps passed in %.1f s\n", passed_, kStepsOfATrial,
                               std::chrono::duration<double>(time).count());
    // The run that every build runs meets every edit, with every compiler, and so does a long one. Another short run,
    // such as one that repeats a trial, need not.
    const bool isTheBuildsRun = FirstSeed() == 1 && passed_ == kShortRun;
    const bool meetsEveryEdit = !HasFailure() && (isTheBuildsRun || passed_ >= kRunThatMeetsEveryEdit);
    const auto report = [&](std::span<const FeatureEdit> edits, const std::map<std::string, int>& effects,
                            const char* where) {
      for (const FeatureEdit& edit : edits) {
        const auto found = effects.find(edit.name);
        const int count = found != effects.end() ? found->second : 0;
        std::cout << VYXFormatText("%8d %s%s\n", count, edit.name, where);
        if (meetsEveryEdit) {
          EXPECT_GT(count, 0) << "This edit never had an effect" << where << ": " << edit.name;
        }
      }
    };
    report(AllFeatureEdits(), effects_, "");
    report(AllEditsOutsideTheHistory(), outsideEffects_, ", outside any transaction");
  }

  // In the process that reopens the files.

  /// Writes, beside each file of the trial, its model, its census and the file that it saves again to, or what the
  /// log took instead.
  void Reopen(int seed) {
    session_.emplace();
    UseTestStandards();
    for (std::size_t which = 0; which < kMostDocuments; ++which) {
      const std::string path = FileOf(seed, which, "drawing");
      if (!fs::exists(PathOf(path))) continue;
      VYXDocument_var document;
      if (VYXDocumentServices::Open(path, document) == S_OK) {
        WriteFile(FileOf(seed, which, "model"), VYXDocumentServices::Describe(document));
        WriteFile(FileOf(seed, which, "census"), Census(document));
        VYXDocumentServices::SaveAs(document, FileOf(seed, which, "again"));
        VYXDocumentServices::Close(document);
      }
      std::string log;
      for (const std::string& entry : TakeLog()) log += entry;
      WriteFile(FileOf(seed, which, "log"), log);
    }
  }

  fs::path folder_;
  std::array<VYXIDrawing_var, 2> drawings_;
  std::vector<VYXDocument_var> documents_;
  VYXListValVYXBaseUnknown_var clipboard_;
  std::map<int, std::string> steps_;
  std::map<int, std::vector<Saved>> saved_;
  std::map<std::string, int> effects_;
  std::map<std::string, int> outsideEffects_;
  /// The document that the transactions leave alone since the history was last reset; none when past the last.
  std::size_t aside_ = 0;
  int passed_ = 0;  ///< Trials, of batches that passed.
};

TEST_F(RoundTrip, WhatIsOpenedIsTheModelThatWasSavedAndSavesToTheSameFile) { Run(); }

}  // namespace
