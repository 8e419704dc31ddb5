// A damaged file is either read or refused with an error that names it. The sanitizers watch for the rest.

#include <VYXDftGVSManagerAdapter.h>
#include <VYXDocumentServices.h>
#include <VYXIView.h>
#include <VYXIWyvUseEntity.h>
#include <VYXSession.h>
#include <VYXSessionUndo.h>

#include "Damage.h"
#include "Edits.h"
#include "Files.h"
#include "Inspection.h"
#include "Patterns.h"
#include "StandardsTest.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;

class DamagedFiles : public StandardsTest {
 protected:
  ~DamagedFiles() override {
    std::cout << VYXFormatText("%d files were read and %d refused\n", read_, refused_);
    if (HasFailure()) return;
    EXPECT_GT(read_, 0);
    EXPECT_GT(refused_, 0);
  }

  void Furnish(const VYXIDrawing_var& drawing, Random& random) {
    Workbench bench{random, drawing, nullptr, clipboard_};
    ::Furnish(bench);
  }

  /// Edits a drawing at random, whatever that logs; `drawing_` is the source of what comes from elsewhere.
  void EditAtRandom(const VYXIDrawing_var& drawing, int count, Random& random) {
    clipboard_.RemoveAll();
    Workbench bench{random, drawing, drawing_, clipboard_};
    for (int i = 0; i < count; ++i) ChooseEdit(random).TryOn(bench);
    TakeLog();
  }

  /// The files of some drawings that hold a little of everything.
  std::vector<std::string> SampleDrawings() {
    Random random(0);
    Furnish(drawing_, random);
    EditAtRandom(drawing_, 30, random);
    std::vector<std::string> samples;
    for (const char* standard : {"ISO", "ANSI", "JIS", "Older", "Newer", "ISO"}) {
      const VYXIDrawing_var drawing = samples.empty() ? session_->NewLayout(standard) : session_->NewDrawing(standard);
      Furnish(drawing, random);
      EditAtRandom(drawing, 70, random);
      samples.push_back(SaveAndClose(DocumentOf(drawing)));
    }
    return samples;
  }

  std::string SaveAndClose(const VYXDocument_var& document) {
    const std::string path = TemporaryPath("sample.drawing");
    EXPECT_EQ(VYXDocumentServices::SaveAs(document, path), S_OK);
    EXPECT_EQ(VYXDocumentServices::Close(document), S_OK);
    return ReadFile(path);
  }

  /// Looks at a drawing, edits it, and takes that back.
  void Use(const VYXIDrawing_var& drawing, Random& random) {
    Appearance(drawing);
    if (const VYXIWyvUseEntity_var entity{drawing}) entity->Update();
    VYXSessionUndo::OpenTransaction();
    EditAtRandom(drawing, 20, random);
    VYXSessionUndo::CloseTransaction();
    if (random.OneIn(2)) VYXSessionUndo::Undo();
  }

  /// Each line of the log is whole, and one names the file, and the place in it when `placed`.
  void ExpectRefusal(const std::string& fileName, bool placed = false) {
    ++refused_;
    const testing::Matcher<const std::string&> place =
        placed ? MatchesPattern(".* at byte [0-9]+\\.\n") : testing::A<const std::string&>();
    EXPECT_THAT(TakeLog(), AllOf(Each(IsOneLine()), Contains(AllOf(HasSubstr(fileName), place))));
  }

  VYXListValVYXBaseUnknown_var clipboard_;
  int read_ = 0;
  int refused_ = 0;
};

TEST_F(DamagedFiles, Drawings) {
  const std::vector<std::string> samples = SampleDrawings();
  const std::string path = TemporaryPath("damaged.drawing");
  RunTrials(RunSize(100), [&](Random& random) {
    ::WriteFile(path, Damage(random.Among(samples), random));
    const VYXList<VYXDocument_var> documents = VYXSession::GetPtrSession()->GetDocuments();
    VYXDocument_var document;
    if (FAILED(VYXDocumentServices::Open(path, document))) {
      EXPECT_TRUE(!document && VYXSession::GetPtrSession()->GetDocuments() == documents);
      return ExpectRefusal(path, true);
    }
    ++read_;
    if (const VYXIDrawing_var drawing = VYXDraftingSession::GetDrawing(document)) Use(drawing, random);
    VYXDocumentServices::SaveAs(document, path);
    EXPECT_EQ(VYXDocumentServices::Close(document), S_OK);
    TakeLog();
  });
}

TEST_F(DamagedFiles, Standards) {
  const std::string folder = VYXDraftingSession::GetDataFolder() + "/standards/drafting/";
  const std::string samples[] = {ReadFile(folder + "ISO.xml"), ReadFile(folder + "ANSI.xml"),
                                 ReadFile(VYX_TEST_DATA "/standards/drafting/Newer.xml")};
  WriteStandard("Lowest", "ISO", 0,
                "<SheetFormat Name='A3 ISO' Width='420' Height='297'/>");  // Any other may follow it.
  RunTrials(RunSize(70), [&](Random& random) {
    WriteFile("drafting", "Damaged", Damage(random.Among(samples), random));
    const VYXIDrawing_var drawing = session_->NewDrawing("Lowest");
    Furnish(drawing, random);
    const VYXDocument_var document = DocumentOf(drawing);
    const std::string before = VYXDocumentServices::Describe(document);
    if (VYXJovStandardSwitchToolbox::ImportDftStandard(drawing, "Damaged") == S_OK) {
      ++read_;
      VYXJovStandardSwitchToolbox::UpgradeDftStandard(drawing);
      Use(drawing, random);
      ExpectSoundModel(drawing);
      if (const VYXIDrawing_var born = session_->NewDrawing("Damaged")) {
        ExpectSoundModel(born);
        VYXDocumentServices::Close(DocumentOf(born));
      }
    } else {
      EXPECT_EQ(VYXDocumentServices::Describe(document), before);
      ExpectRefusal("Damaged.xml");
    }
    VYXDocumentServices::Close(document);
    TakeLog();
  });
}

TEST_F(DamagedFiles, Properties) {
  constexpr const char* kType = VYXDftGVSManagerAdapter::kViewStyleType;
  const std::string sample = ReadFile(VYXDraftingSession::GetDataFolder() + "/standards/" + kType + "/Workshop.xml");
  const VYXIDftGVSManager_var styles(drawing_);
  const VYXISpecObject_var view = AddView();
  RunTrials(RunSize(200), [&](Random& random) {
    WriteFile(kType, "Damaged", Damage(sample, random));
    const std::string before = Describe();
    if (const VYXIDftGVSProperties_var style = styles->AddViewStyleProperties("Damaged")) {
      ++read_;
      EXPECT_EQ(style->AssociateViewStyle(view), S_OK);
      EXPECT_TRUE(VYXIStandardManager_var(document_)->GetEntry(VYXIStandardManager::MakeKey(kType, "Damaged")));
      EXPECT_EQ(random.OneIn(2) ? style->DissociateViewStyle(view) : styles->RemoveViewStyleProperties(style), S_OK);
      ExpectChecks({});
    } else {
      EXPECT_EQ(Describe(), before);
      ExpectRefusal("Damaged.xml");
    }
  });
}

}  // namespace
