#include <VYXDocumentServices.h>
#include <VYXKzoDetailServices.h>
#include <VYXSessionUndo.h>
#include <VYXSpecObjServices.h>
#include <VYXXebSUHandler.h>

#include "Edits.h"
#include "Inspection.h"
#include "SessionTest.h"
#include "TestStandards.h"

namespace {

using Feature = VYXISpecObject_var;

/// Those of the shared table, and those that make the two drawings share features.
std::span<const Edit> WalkEdits() {
  static const std::vector<Edit> edits = [] {
    std::vector<Edit> all(AllEdits().begin(), AllEdits().end());
    all.insert(all.end(), SharingEdits().begin(), SharingEdits().end());
    return all;
  }();
  return edits;
}

/// Walks over the public operations on two documents. The walk goes in episodes, each in a new session, which keeps
/// the model small and lets a failure be repeated alone.
class RandomWalk : public SessionTest {
 protected:
  static constexpr int kStepsOfAnEpisode = 100;

  void WalkEpisode(Random& random) {
    StartSession(random);
    for (int step = 0; step < kStepsOfAnEpisode && !HasFailure(); ++step) {
      Step(random);
      ExpectChecks({});
    }
    if (!HasFailure()) UndoEverything();
    EXPECT_FALSE(HasFailure()) << "The steps were:\n" << steps_;
  }

  /// How often each kind of step has changed something.
  std::map<std::string, int> effects_{{"undo", 0}, {"redo", 0}, {"abort", 0}, {"save and reopen", 0}};
  /// How often a comparison of the other drawing met each part of the rule of deletions, and how many there were.
  std::map<std::string, int> cuts_{{"cut a link", 0}, {"took over a value", 0}, {"no longer read a component", 0}};
  int comparisons_ = 0;

 private:
  /// What a drawing holds: its description, which is what a save writes, and what a save leaves out, its references
  /// and links into the other drawing.
  struct Model {
    std::string described;
    std::string abroad;
    bool operator==(const Model&) const = default;
  };
  using Models = std::array<Model, 2>;

  void StartSession(Random& random) {
    LeaveLightWeightMode();
    session_.emplace();
    UseTestStandards();
    if (random.OneIn(4)) VYXKzoDetailServices::ActivateLightWeightMode();
    drawings_[0] = session_->NewDrawing(random.Among({"ISO", "Older", "Newer"}));
    drawings_[1] = random.OneIn(4) ? session_->NewLayout() : session_->NewDrawing("ANSI");
    clipboard_.RemoveAll();
    for (const VYXIDrawing_var& drawing : drawings_) {
      Workbench bench{random, drawing, nullptr, clipboard_};
      Furnish(bench);
    }
    Workbench first{random, drawings_[0], drawings_[1], clipboard_};
    Workbench second{random, drawings_[1], drawings_[0], clipboard_};
    FurnishShared(first, second);
    steps_.clear();
    StartHistory();
  }

  void TearDown() override { LeaveLightWeightMode(); }

  static void LeaveLightWeightMode() {
    if (VYXKzoDetailServices::IsLightWeightModeActivated()) VYXKzoDetailServices::DeActivateLightWeightMode();
  }

  void Step(Random& random) {
    const std::size_t percent = random.Below(100);
    if (percent < 7) return Undo();
    if (percent < 8) return SaveAndReopen(random.Below(2));
    if (percent < 40 && present_ + 1 < history_.size()) return Redo();
    TryEdit(random, /*abort=*/percent >= 98);
  }

  void TryEdit(Random& random, bool abort) {
    const Edit& edit = ChooseAmong(WalkEdits(), random);
    const std::size_t edited = random.Below(2);
    steps_ += VYXFormatText("%s in drawing %d%s\n", edit.name, edited, abort ? ", and abort" : "");

    VYXSessionUndo::OpenTransaction();
    history_.resize(present_ + 1);
    const OwnModel other(DocumentOf(drawings_[1 - edited]));
    Workbench bench{random, drawings_[edited], drawings_[1 - edited], clipboard_};
    edit.TryOn(bench);

    // The other document changes only as what goes of this one changes it. Undo gives both back.
    ExpectOwnModel(1 - edited, other);
    Models models{ModelOf(0), ModelOf(1)};
    if (models == history_[present_]) {
      EXPECT_EQ(VYXSessionUndo::AbortTransaction(), S_OK);
    } else if (abort) {
      EXPECT_EQ(VYXSessionUndo::AbortTransaction(), S_OK);
      ExpectModels(history_[present_]);
      ++effects_["abort"];
    } else {
      EXPECT_EQ(VYXSessionUndo::CloseTransaction(), S_OK);
      ExpectSoundModel(drawings_[edited]);
      history_.push_back(std::move(models));
      ++present_;
      ++effects_[edit.name];
    }
  }

  void Undo() {
    steps_ += "undo\n";
    ASSERT_EQ(VYXSessionUndo::Undo(), present_ > 0 ? S_OK : S_FALSE);
    if (present_ == 0) return;
    ExpectModels(history_[--present_]);
    ++effects_["undo"];
  }

  void Redo() {
    steps_ += "redo\n";
    ASSERT_EQ(VYXSessionUndo::Redo(), S_OK);
    ExpectModels(history_[++present_]);
    ++effects_["redo"];
  }

  void UndoEverything() {
    steps_ += "undo everything\n";
    for (std::size_t i = 0; i < present_; ++i) ASSERT_EQ(VYXSessionUndo::Undo(), S_OK);
    ExpectModels(history_.front());
    EXPECT_EQ(Appearances(), firstAppearances_);
    ExpectChecks({});
  }

  /// Closing a document ends the history, so that is first run through to its start and back.
  void SaveAndReopen(std::size_t which) {
    const std::string appearances = Appearances();
    UndoEverything();
    steps_ += VYXFormatText("redo everything, then save and reopen drawing %d\n", which);
    for (std::size_t i = 0; i < present_; ++i) ASSERT_EQ(VYXSessionUndo::Redo(), S_OK);
    ExpectModels(history_[present_]);

    const std::string path = TemporaryPath("walk.drawing");
    VYXDocument_var document = DocumentOf(drawings_[which]);
    ASSERT_EQ(VYXDocumentServices::SaveAs(document, path), S_OK);
    const OwnModel other(DocumentOf(drawings_[1 - which]));
    ASSERT_EQ(VYXDocumentServices::Close(document), S_OK);
    // Closing a document deletes its features, which changes the other one as any deletion does. Opening it again
    // changes nothing there.
    ExpectOwnModel(1 - which, other);
    // Links to other documents are not saved, and an instance of another document's feature is saved as one of its
    // start-up.
    Models expected = history_[present_];
    expected[which].abroad.clear();
    expected[1 - which] = ModelOf(1 - which);
    ASSERT_EQ(VYXDocumentServices::Open(path, document), S_OK);
    drawings_[which] = VYXDraftingSession::GetDrawing(document);

    ExpectModels(expected);
    StartHistory();
    EXPECT_EQ(firstAppearances_, appearances);
    ++effects_["save and reopen"];
  }

  void StartHistory() {
    VYXSessionUndo::Reset();
    firstAppearances_ = Appearances();
    history_ = {{ModelOf(0), ModelOf(1)}};
    for (const VYXIDrawing_var& drawing : drawings_) ExpectSoundModel(drawing);
    present_ = 0;
  }

  Model ModelOf(std::size_t which) const {
    return {VYXDocumentServices::Describe(DocumentOf(drawings_[which])), Abroad(which)};
  }

  /// A line for each feature of the drawing that is an instance of a feature of another document, or links to one:
  /// the reference, and every feature of each such link, by their numbers and drawings.
  std::string Abroad(std::size_t which) const {
    const VYXDocument_var document = DocumentOf(drawings_[which]);
    const auto identity = [&](const Feature& feature) {
      const VYXDocument_var of = DocumentOf(feature);
      const char* where = of == document ? "" : of == DocumentOf(drawings_[1 - which]) ? " of the other" : " elsewhere";
      return VYXFormatText("#%d%s", VYXGetUniqueIdentifier(feature), where);
    };
    const auto isAbroad = [&](const Feature& feature) { return DocumentOf(feature) != document; };
    std::string abroad;
    for (const VYXIContainer_var& container : document->ListContainers()) {
      for (const Feature feature : container->GetMembers(IID_VYXISpecObject)) {
        std::string shown;
        if (const Feature reference = feature->GetReference();
            VYXSpecIsAStartUp(reference) != S_OK && isAbroad(reference))
          shown += " of " + identity(reference);
        for (const VYXAttrKey key : feature->ListAttrKeys()) {
          if (key->HoldsComponents() || !key->HoldsFeatures() || !feature->IsLocallyValuated(key)) continue;
          const VYXListValVYXISpecObject_var targets = feature->GetSpecObjects(key);
          if (std::ranges::none_of(targets, isAbroad)) continue;
          shown += VYXFormatText(" %s:", key->GetName());
          for (const Feature& target : targets) shown += ' ' + identity(target);
        }
        if (!shown.empty()) abroad += identity(feature) + shown + '\n';
      }
    }
    return abroad;
  }
  std::string Appearances() const { return Appearance(drawings_[0]) + Appearance(drawings_[1]); }

  /// Every model of the history was found sound, and so is one that has the same description.
  void ExpectModels(const Models& expected) const {
    for (const std::size_t which : {0, 1}) {
      const Model model = ModelOf(which);
      EXPECT_EQ(model.described, expected[which].described) << "in drawing " << which;
      EXPECT_EQ(model.abroad, expected[which].abroad) << "in drawing " << which;
    }
  }

  /// What a drawing holds itself is what it held before a step, but for what the deletions of the step cut.
  void ExpectOwnModel(std::size_t which, const OwnModel& before) {
    const OwnModel now(DocumentOf(drawings_[which]));
    OwnModel::Cuts cuts;
    const OwnModel expected = before.AfterDeletions(&cuts);
    ++comparisons_;
    cuts_["cut a link"] += cuts.link ? 1 : 0;
    cuts_["took over a value"] += cuts.value ? 1 : 0;
    cuts_["no longer read a component"] += cuts.component ? 1 : 0;
    EXPECT_TRUE(now == expected) << "in drawing " << which << ", which holds\n"
                                 << now.Show() << "rather than\n"
                                 << expected.Show();
  }

  std::array<VYXIDrawing_var, 2> drawings_;
  VYXListValVYXBaseUnknown_var clipboard_;
  std::vector<Models> history_;  ///< What undo and redo must give.
  std::size_t present_ = 0;      ///< In the history.
  std::string firstAppearances_;
  std::string steps_;
};

TEST_F(RandomWalk, KeepsTheModelSoundAndCanBeUndone) {
  constexpr int kShortRun = 2000;  // steps
  const int steps = RunSize(kShortRun);
  RunTrials(steps / kStepsOfAnEpisode, [&](Random& random) { WalkEpisode(random); });
  if (HasFailure()) return;

  // A run as long as that of the build meets every kind of step; a shorter one, such as one that repeats an episode,
  // need not.
  for (const Edit& edit : WalkEdits()) effects_.try_emplace(edit.name);
  for (const auto& [name, count] : effects_) {
    std::cout << VYXFormatText("%8d %s\n", count, name);
    if (steps >= kShortRun) {
      EXPECT_GT(count, 0) << "This step never had an effect: " << name;
    }
  }
  // And each part of the rule by which a step changes the other drawing.
  std::cout << VYXFormatText("%8d comparisons of the other drawing, of which\n", comparisons_);
  for (const auto& [part, count] : cuts_) {
    std::cout << VYXFormatText("%8d %s\n", count, part);
    if (steps >= kShortRun) {
      EXPECT_GT(count, 0) << "No comparison of the other drawing " << part;
    }
  }
}

/// The rule by which the walk checks the other document: a close changes it only as a deletion does.
class OwnModels : public SessionTest {
 protected:
  using Feature = VYXISpecObject_var;

  static VYXIContainer_var NewDocument() {
    const VYXDocument_var document = VYXDocumentServices::New("VYXPart");
    return VYXIFactoryOfContainers_var(document->GetCompoundContainer())->CreateContainer("Notes", "VYXFeatCont");
  }
  static Feature NewFeature(const VYXIContainer_var& container) {
    Feature feature;
    VYXXebSUHandler("TripFeature", "RoundTrip.feat").Instantiate(feature, container);
    return feature;
  }
  static VYXAttrKey Key(const Feature& feature, const char* name) { return feature->GetAttrKey(name); }
};

TEST_F(OwnModels, AClosedDocumentCutsInstancesAndLinksAndNothingElse) {
  const struct {
    const char* change;
    void (*apply)(const Feature& instance, const Feature& watcher);
    bool refused;
  } cases[] = {
      {"none", [](const Feature&, const Feature&) {}, false},
      {"a feature renamed", [](const Feature&, const Feature& watcher) { watcher->SetName("Renamed"); }, true},
      {"a value taken over wrong",
       [](const Feature& instance, const Feature&) { instance->SetInteger(Key(instance, "Count"), 4); }, true},
      {"what the instance read lost",
       [](const Feature& instance, const Feature&) {
         VYXSpecObjServices::PlugInstanceToReference(instance, instance->GetStartUp());
       },
       true},
      {"a link into this document cut",
       [](const Feature&, const Feature& watcher) { watcher->RemovePosition(Key(watcher, "Targets"), 1); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const VYXIContainer_var closed = NewDocument();
    const VYXIContainer_var other = NewDocument();
    const Feature reference = NewFeature(closed);
    reference->SetInteger(Key(reference, "Count"), 3);
    reference->SetSpecObject(Key(reference, "Parts"), NewFeature(closed));
    // The instance reads the count, and gets an instance of its own of the part, which is one of the other too.
    const Feature instance = reference->Instantiate(other);
    const Feature watcher = NewFeature(other);
    watcher->SetSpecObject(Key(watcher, "Target"), reference);
    watcher->SetSpecObject(Key(watcher, "Targets"), instance);
    watcher->SetSpecObject(Key(watcher, "Targets"), reference);

    const OwnModel before(DocumentOf(watcher));
    c.apply(instance, watcher);
    ASSERT_EQ(VYXDocumentServices::Close(DocumentOf(reference)), S_OK);
    const OwnModel expected = before.AfterDeletions();
    EXPECT_FALSE(expected == before) << "the close cuts something";
    EXPECT_EQ(OwnModel(DocumentOf(watcher)) == expected, !c.refused) << expected.Show();
    VYXDocumentServices::Close(DocumentOf(watcher));
  }
}

}  // namespace
