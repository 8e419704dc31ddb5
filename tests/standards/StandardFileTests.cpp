/*
 * Puts sound, faulty and randomly damaged standard files before the toolbox, and checks what a
 * drawing then takes from them. A typical test writes a file, switches the drawing to it with
 * SwitchTo or Force, then compares Describe, the sheet or the log with what is expected. The
 * document, drawing and sheet belong to the shared fixture, so a later step in a test meets what
 * the earlier ones left there. Expected log entries are claimed where they arise, and ExpectChecks
 * with an empty list states that a failure was a silent one.
 */
#include <VYXDftStandardToolbox.h>
#include <VYXDftStdProviderFactory.h>
#include <VYXDocumentServices.h>
#include <VYXIJovStyleProvider.h>
#include <VYXIStandardToolboxObject.h>
#include <VYXIView.h>
#include <VYXIViewNameOwner.h>
#include <VYXKzoPrivateSpecToolbox.h>
#include <VYXSystem.h>

#include <random>

#include "OwnProcess.h"
#include "StandardsTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Toolbox = VYXDftStandardToolbox;
using StandardFiles = StandardsTest;

// A refusal has to name both the file and the fault, and to leave the drawing as it was. Each case
// overwrites the same Bad.xml, so a switch has to judge the content as it is now, not as it was
// for the case before.
TEST_F(StandardFiles, AMalformedOneIsRefusedByNameAndFault) {
  const std::string head = "<Standard Parent='ISO' Version='200'>";
  std::string deep;
  // Every tag is closed again, so the depth of 50,000 is the only thing wrong with this content.
  for (int level = 0; level < 50'000; ++level) deep += "<a>";
  for (int level = 0; level < 50'000; ++level) deep += "</a>";

  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1"},
      {head + "\n\n<View></Standard>", "line 3"},
      {head + "\xC3(</Standard>", "not UTF-8"},
      {"<Properties/>", "root is not one <Standard>"},
      {"<Standard Version='200'/>", "no Parent"},
      {"<Standard Parent='ISO'/>", "no Version"},
      {"<Standard Parent='ISO' Version='-1'/>", "no Version"},
      {"<Standard Parent='ISO' Version='99999999999'/>", "no Version"},
      {head + "<View>Colon</View></Standard>", "<View> holds text"},
      {head + "<View A='1' A='2'/></Standard>", "View.A is given twice"},
      {head + deep + "</Standard>", "nested too deeply"},
      {head + "<SheetFormat Name='X' Width='nan' Height='1'/></Standard>", "SheetFormat 1 needs"},
      {head + "<SheetFormat Name='X' Width='2' Height='1' Orientations='4'/></Standard>", "SheetFormat 1 needs"},
      {head + "<SheetFormat Name='X' Width='1' Height='2'/></Standard>", "not its long side"},
      {head + "<Style Name='X'/></Standard>", "Style 1 needs"},
      {head + "<Style Type='Sheet' Name='X' GlobalScale='1' ProjectionMethod='Second'/></Standard>", "Style 1 lacks"},
  };
  // Taken once for all the cases: the comparison at the end fails if even one refused file left a
  // trace.
  const std::string before = Describe();
  for (const auto& [content, fault] : cases) {
    WriteFile("drafting", "Bad", content);
    EXPECT_EQ(SwitchTo("Bad"), S_FALSE) << fault;
    // Exactly two entries, in this order: the fault, then the check that failed because of it. A
    // further message would fail the test too.
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr("Bad.xml"), HasSubstr(fault)), HasSubstr("BOOL IS FALSE")));
  }
  WriteFile("drafting", "Bad", "");
  // One byte over the limit, so that the size alone decides. A sparse file has that size without
  // its content being written out.
  MakeSparseFile(TemporaryPath("standards/drafting/Bad.xml"), kVYXLargestReadFile + 1);
  EXPECT_EQ(SwitchTo("Bad"), S_FALSE);
  EXPECT_THAT(TakeLog(),
              ElementsAre(AllOf(HasSubstr("Bad.xml"), HasSubstr("larger than")), HasSubstr("BOOL IS FALSE")));
  EXPECT_EQ(Describe(), before);
}

// A mutant may be accepted, but then the drawing must survive being reopened unchanged and without
// a message.
TEST_F(StandardFiles, AMutatedOneIsEitherRefusedOrGivesADrawingThatReopens) {
  const std::string sound = ReadFile(VYXDraftingSession::GetDataFolder() + "/standards/drafting/JIS.xml");
  std::mt19937 random(1);
  int accepted = 0;
  for (int round = 0; round < 300; ++round) {
    std::string content = sound;
    // The right side of an assignment is evaluated first, so the new byte is drawn before its
    // position.
    content[random() % content.size()] = static_cast<char>(random());
    // The position is below the size, so erase does not throw, and a length that reaches past the
    // end is cut there. The length is 0 to 29, so a round may erase nothing.
    if (round % 3 == 0) content.erase(random() % content.size(), random() % 30);
    WriteFile("drafting", "Mutant", content);

    // Taken anew in each round, since an accepted mutant stays in force and the next round starts
    // from it.
    const std::string before = Describe();
    if (Force("Mutant") == S_OK) {
      ++accepted;
      const std::string switched = Describe();
      Reopen();
      EXPECT_EQ(Describe(), switched);
      ExpectChecks({});
    } else {
      ExpectCheckAmongOthers("Mutant.xml is refused");
      EXPECT_EQ(Describe(), before);
    }
  }
  // Keeps both branches in use: of 300 mutants, at least 21 are accepted and at least 21 refused.
  EXPECT_THAT(accepted, AllOf(testing::Gt(20), testing::Lt(280)));
}

TEST_F(StandardFiles, ANameOrTypeThatIsNotListedIsNeverRead) {
  // The content has the Parent and Version that a standard needs, so only the name can be the
  // reason for a refusal.
  WriteFile("drafting", "../Outside", "<Standard Parent='ISO' Version='200'/>");
  VYXListValVYXDrwStdSheetStyle styles;
  EXPECT_EQ(Toolbox::GetAvailableStandardStyles("../Outside", styles), E_FAIL);
  EXPECT_EQ(VYXDftStdProviderFactory::CreateXMLStdProvider("../Outside"), nullptr);
  ExpectChecks({});

  const VYXIStandardManager_var entries(document_);
  EXPECT_EQ(entries->ImportFile("../Outside.xml", "drafting"), E_FAIL);
  EXPECT_EQ(entries->ImportFile("Outside.xml", "drafting/.."), E_FAIL);
  EXPECT_EQ(entries->ImportFile("Outside.xml", "."), E_FAIL);
  // The length of 8 keeps the null character after the seven of "ISO.xml". Without it the string
  // would end there and be the plain name.
  EXPECT_EQ(entries->ImportFile(std::string("ISO.xml\0", 8), "drafting"), E_FAIL);
  ExpectChecks({"is not among", "is not among", "is not among", "ISO.xml\\x00 is not among"});
}

TEST_F(StandardFiles, ParametersAreReadByNameIndexAndKind) {
  const VYXIDrwStandard_var standard = StandardOf(sheet_);
  VYXUnicodeString text;
  double real = 0;
  // A value that no parameter is expected to give: if it is still there at the end, none of the
  // failed calls wrote to its output.
  int integer = -7;
  EXPECT_EQ(standard->GetString("SheetFormat.Name", 4, text), S_OK);
  EXPECT_EQ(text, "A3 ISO");
  EXPECT_EQ(standard->GetReal("ViewsSet.ViewsBox.FrontRear", 0, real), S_OK);
  EXPECT_EQ(real, 100);
  for (const auto& [name, index] : {std::pair("SheetFormat.Name", 1),
                                    {"SheetFormat.Width", 9},
                                    {"SheetFormat.Width", -1},
                                    {"SheetFormat", 1},
                                    {"No.Such", 1}}) {
    EXPECT_EQ(standard->GetInteger(name, index, integer), E_FAIL) << name;
  }
  EXPECT_EQ(integer, -7);
}

TEST_F(StandardFiles, ASavedDrawingWorksInAProcessThatHasNone) {
  StartDrawing("ANSI");
  const std::string path = TemporaryPath("ansi.drawing");
  ASSERT_EQ(VYXDocumentServices::SaveAs(document_, path), S_OK);
  // One process leaves here. The other goes on, and takes the file from SAVED_BY_PARENT, not from
  // its own `path`.
  if (!InOwnProcess({"SAVED_BY_PARENT=" + path})) return;

  // Must precede Open: from here on no folder offers a standard, so the formats, styles and view
  // names below have to come from the saved drawing.
  VYXStdServices::SetFolders({});
  ASSERT_EQ(VYXDocumentServices::Open(std::getenv("SAVED_BY_PARENT"), document_), S_OK);
  drawing_ = VYXDraftingSession::GetDrawing(document_);
  sheet_ = AddSheet();
  Toolbox::ApplyStyle(sheet_, "Sheet", "Small part");
  EXPECT_EQ(Shown(sheet_), "A ANSI 215.9x279.4 portrait");
  EXPECT_EQ(VYXKzoPrivateSpecToolbox::GetAttrAsLiteral(sheet_, "Scale")->Show(), "2/1");
  EXPECT_TRUE(VYXIViewNameOwner_var(AddView())->GetViewNameAsLiteral()->AsString().StartsWith("Front"));
}

TEST_F(StandardFiles, ADamagedEmbeddedOneIsReportedAndCanBeReplaced) {
  VYXIContainer_var entries;
  VYXGetApplicativeContainer(entries.Out(), document_, IID_VYXIContainer, "VYXStdCont");
  const VYXISpecObject_var entry = VYXSpecGetFirstObject(entries, IID_VYXISpecObject);
  // An unfinished tag. Reopening then makes the drawing read its standard from this content.
  entry->SetString(entry->GetAttrKey("Content"), "<Standard");
  Reopen();

  VYXUnicodeString separator;
  EXPECT_EQ(StandardOf(sheet_)->GetString("View.ScaleSeparator", 1, separator), E_FAIL);
  EXPECT_EQ(Toolbox::ApplyStyle(sheet_, "Sheet", ""), E_FAIL);
  // Two calls failed above, yet the damage is reported once.
  ExpectChecks({"drafting:ISO is damaged: line 1"});
  EXPECT_EQ(Upgrade(), S_OK);
  EXPECT_EQ(StandardOf(sheet_)->GetString("View.ScaleSeparator", 1, separator), S_OK);
}

// JIS is there and wins over the fallback; DIN is not, so ISO takes its place; with no wish and
// DIN as the fallback, the first one, ANSI, is left. Without folders even ISO fails.
TEST_F(StandardFiles, TheBestStandardIsTheWishThenTheFallbackThenTheFirst) {
  for (const auto& [wished, fallback, best] :
       {std::array{"JIS", "ISO", "JIS"}, {"DIN", "ISO", "ISO"}, {"", "DIN", "ANSI"}}) {
    VYXUnicodeString name;
    EXPECT_EQ(Toolbox::GetBestAvailableStandard(wished, fallback, name), S_OK);
    EXPECT_EQ(name, best);
  }
  VYXStdServices::SetFolders({});
  VYXUnicodeString name;
  EXPECT_EQ(Toolbox::GetBestAvailableStandard("ISO", "", name), E_FAIL);
}

class SheetStyles : public StandardsTest {
 protected:
  static std::string Name(const VYXDrwStdSheetStyle& style) {
    // Tells a piece that is absent, "-", from one that is present with the value 0.
    const auto flag = [](const auto& value) { return value ? std::to_string(*value) : "-"; };
    return VYXFormatText("%s scale %g projection %d mode %s orientation %s display %s width %g", style.name,
                         style.globalScale, style.projectionMethod, flag(style.positionMode), flag(style.orientation),
                         flag(style.displayFormat), style.format ? style.format->width : 0);
  }

  /// The result, then the first style.
  template <class Source>
  static std::string Read(HRESULT (*get)(Source*, VYXDrwStdSheetStyle**, int&), std::type_identity_t<Source>* source) {
    // `Source` is deduced from the function alone, so the second argument may be anything that
    // converts to that pointer.
    VYXDrwStdSheetStyle* array = nullptr;
    int count = 0;
    const HRESULT result = get(source, &array, count);
    // Owns the array from here on, whatever the result. S_FALSE is no failure, so the text starts
    // with 0 or 1, and a success must bring at least one style, since the first is read.
    const std::unique_ptr<VYXDrwStdSheetStyle[]> styles(array);
    return FAILED(result) ? "failed" : VYXFormatText("%d %s", result, Name(styles[0]));
  }
};

TEST_F(SheetStyles, AreReadFromTheFileTheStandardOrTheDrawing) {
  StartDrawing("Newer");
  const std::string style = "Default scale 1 projection 0 mode 1 orientation 0 display 0 width ";
  // Changes the format in the drawing only, so that 510 marks what was read from there, and 500
  // what came from the standard or its file.
  VYXIDftCustomFormat_var(Listed("Plate"))->SetCustomFormatWidth(510);
  EXPECT_EQ(Read(Toolbox::GetImbeddedSheetStyles, sheet_), "0 " + style + "510");
  EXPECT_EQ(Read(Toolbox::GetStandardSheetStyles, StandardOf(sheet_)), "0 " + style + "500");

  VYXListValVYXDrwStdSheetStyle styles{{}};
  EXPECT_EQ(
      VYXIJovStyleProvider_var(VYXDftStdProviderFactory::CreateXMLStdProvider("Newer"))->GetAvailableStyles(styles),
      S_OK);
  // The list went in with one blank style, so a size of 1 means that it was replaced, not added
  // to. It counts from 1, unlike the array in Read.
  ASSERT_EQ(styles.Size(), 1);
  EXPECT_EQ(Name(styles[1]), style + "500");

  int count = 0;
  EXPECT_EQ(Toolbox::GetImbeddedSheetStyles(sheet_, nullptr, count), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::GetImbeddedSheetFormats(sheet_, nullptr, count), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::GetStandardSheetStyles(StandardOf(sheet_), nullptr, count), E_UNEXPECTED);
  EXPECT_EQ(Toolbox::GetCurrentStandard(sheet_, IID_VYXIDftStandard, nullptr, count), E_UNEXPECTED);
  ExpectChecks({"ON POINTER", "ON POINTER", "ON POINTER", "ON POINTER"});
}

TEST_F(SheetStyles, HaveAllTheirPiecesOrOnlyTheOlderOnes) {
  Force("Older");
  EXPECT_EQ(Read(Toolbox::GetImbeddedSheetStyles, sheet_),
            "1 Half scale 0.5 projection 0 mode - orientation - display - width 0");
  Force("OlderANSI");
  EXPECT_EQ(Read(Toolbox::GetImbeddedSheetStyles, sheet_), "failed");
  ExpectChecks({});

  // Orientation is given without the other optional pieces, so the style is neither complete nor
  // of the older kind. That is reported, while the failure of OlderANSI above was silent.
  WriteStandard("Partial", "ISO", 60,
                "<Style Type='Sheet' Name='X' GlobalScale='1' ProjectionMethod='First angle' Orientation='Portrait'/>");
  Force("Partial");
  EXPECT_EQ(Read(Toolbox::GetImbeddedSheetStyles, sheet_), "failed");
  ExpectChecks({"Bad imbedded standard structure", "Imbedded sheet style structure"});
}

TEST_F(SheetStyles, TheToolboxObjectGivesASheetItsDefaults) {
  const auto factory =
      reinterpret_cast<VYXIStandardToolboxObject::Factory>(VYXDictionary::FindFactory("VYXJovStandardToolboxObject"));
  const std::unique_ptr<VYXIStandardToolboxObject> toolbox(factory());
  EXPECT_TRUE(toolbox->GetAvailableStandards().Contains("JIS"));
  // The entry already there shows that the names are added to the list.
  VYXListValVYXUnicodeString names{"Kept"};
  EXPECT_EQ(toolbox->GetAvailableSheetStyleNames("JIS", names), S_OK);
  EXPECT_THAT(ToTexts(names), ElementsAre("Kept", "Default", "Small part"));

  using enum VYXIStandardToolboxObject::WishedOrientation;
  // Types 0 and 1 allow both orientations and differ in the default, landscape or portrait. Types
  // 2 and 3 allow only portrait or only landscape, and overrule the wish: type 2 with Landscape
  // wished still gives portrait.
  const struct {
    int type, wished;
    const char* shown;
  } cases[] = {{0, Default, "landscape"},   {0, Portrait, "portrait"},  {1, Default, "portrait"},
               {1, Landscape, "landscape"}, {2, Landscape, "portrait"}, {3, Portrait, "landscape"}};
  for (const auto& [type, wished, shown] : cases) {
    // The same name gets new content in each round, so Force has to read the file again for the
    // cases to differ.
    WriteStandard("One", "ISO", 60,
                  VYXFormatText("<SheetFormat Name='X' Width='2' Height='1' Orientations='%d'/>", type));
    Force("One");
    EXPECT_EQ(toolbox->ApplyDefaultSheetFormat(sheet_, "None", wished), S_OK);
    EXPECT_THAT(Shown(sheet_), testing::EndsWith(shown)) << type << ' ' << wished;
  }

  SwitchTo("ISO");
  EXPECT_EQ(toolbox->ApplyDefaultSheetFormat(sheet_, "Small part", Default), S_OK);
  EXPECT_EQ(Shown(sheet_), "A4 ISO 297x210 landscape");
}

}  // namespace
