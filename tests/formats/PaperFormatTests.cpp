/*
 * Exercises paper formats: the list a drawing keeps, the copy each sheet owns, and the conversions
 * between two ways of storing a portrait sheet. Under the older convention a portrait A3 is stored
 * as shown, 297x420 with orientation 0; under the newer one it stays 420x297 and the orientation
 * alone turns it. Most tests start a drawing under a named standard, change the sheet or the list,
 * and compare the stored values with what the sheet shows. ExpectChecks takes the messages
 * reported since its previous call, so it has to follow closely on the calls that cause them.
 * Failure tests also compare a description of the drawing before and after, to show that nothing
 * half done remains.
 */
#include <LifeCycleObject.h>
#include <VYXDftFormatToolbox.h>
#include <VYXDftStandardToolbox.h>
#include <VYXDrwFormatCustomFormatPrecond.h>
#include <VYXICutAndPastable.h>
#include <VYXIFormatable.h>
#include <VYXIHuxParmFactory.h>
#include <VYXIKzoPrivateDrwFormat.h>
#include <VYXIModelEvents.h>
#include <VYXIWyvPrivateSheetsManager.h>
#include <VYXIWyvSheetFormat.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXKzoFormatManagementToolbox.h>
#include <VYXModify.h>
#include <VYXPrintForm.h>

#include "OwnProcess.h"
#include "StandardsTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using Keys = VYXKeySetDraftCatalog;
using Management = VYXKzoFormatManagementToolbox;
using Stored = VYXIKzoPrivateDrwFormat_var;

// Raw gives the stored numbers, while the inherited Shown gives the size as the sheet presents it.
// For a portrait sheet under the newer convention the two differ, so choose the one that the test
// is about.
class PaperFormats : public StandardsTest {
 protected:
  VYXIDrwFormatManager_var Manager() const { return drawing_; }

  // Writes the attributes directly, without the checks of SetCustomFormatSize, so tests can store
  // sizes such as -1x0 or 297x420 that the custom format calls would refuse.
  static void Store(const Stored& format, double width, double height, int orientation) {
    format->SetFormatWidth(width);
    format->SetFormatHeight(height);
    format->SetOrientation(orientation);
  }
  /// Such as "A3 ISO 420x297 1": the name, the stored sizes and the stored orientation.
  static std::string Raw(const Stored& format) {
    // Neither portrait (0) nor landscape (1), so a getter that writes nothing becomes visible in
    // the text.
    int orientation = -1;
    format->GetOrientation(orientation);
    return VYXFormatText("%s %d", NameFormat(format), orientation);
  }
  static VYXUnicodeString FamilyOf(const VYXIFormatable_var& format) { return format->GetStandard(); }
  // Removes the parameter itself rather than setting it to zero, so later reads of the width fail.
  static void DeleteWidth(const VYXIFormatable_var& format) {
    LifeCycleObject_var(format->GetWidthParameter())->remove();
  }

  std::string DefaultFormat() const {
    VYXDrwStdSheetFormat format;
    if (FAILED(Management::GetDefaultFormatForSheet(sheet_, format))) return "none";
    return VYXFormatText("%s %gx%g", format.name, format.width, format.height);
  }
};

TEST_F(PaperFormats, PredefinedNamesHaveTheirPaperSizes) {
  using enum VyxPaperSize;
  // Predefined and known as a paper size are separate questions: "B4 ISO" is a reserved name but
  // maps to USER. The comparison heeds case, so "a3 iso" is free for a custom format.
  const struct {
    const char* name;
    bool predefined;
    const char* size;
  } cases[] = {{"A3 JIS", true, "A3"},           {"F ANSI", true, "F"},    {"Legal", true, "Legal"},
               {"J U.S.Standard", true, "USER"}, {"B4 ISO", true, "USER"}, {"C5", true, "USER"},
               {"a3 iso", false, "USER"}};
  for (const auto& [name, predefined, text] : cases) {
    VyxPaperSize size{};
    const HRESULT result = VYXDftFormatToolbox::GetPaperSizeFromFormatName(name, size);
    EXPECT_EQ(result, size == User ? S_FALSE : S_OK) << name;
    EXPECT_EQ(VYXDftFormatToolbox::StringFromPaperSize(size), text);
    EXPECT_EQ(Management::IsNameValidForCustomFormat(name, nullptr), !predefined) << name;
  }
  EXPECT_EQ(VYXDftFormatToolbox::StringFromPaperSize(VyxPaperSize{14}), "");

  VYXIDftFormat_var format;
  EXPECT_EQ(VYXDftFormatToolbox::FindFirstFormatCompliantToPaperSize(drawing_, A3, format.Out()), S_OK);
  EXPECT_EQ(format, Listed("A3 ISO"));
  // The list of this drawing has no format for size A, so the search fails instead of offering
  // another size.
  EXPECT_EQ(VYXDftFormatToolbox::FindFirstFormatCompliantToPaperSize(drawing_, A, format.Out()), E_FAIL);
  StartDrawing("Older");
  EXPECT_EQ(VYXDftFormatToolbox::FindFirstFormatCompliantToPaperSize(drawing_, Legal, format.Out()), S_OK);
  EXPECT_EQ(NameFormat(format), "Legal 355.6x215.9");

  VYXDrwStdSheetFormat record;
  EXPECT_EQ(VYXDftFormatToolbox::GetDefaultFormatPropertiesForStandard("ANSI", record), S_OK);
  EXPECT_EQ(VYXDftFormatToolbox::GetDefaultFormatPropertiesForStandard("DIN", record), E_FAIL);
  EXPECT_EQ(VYXFormatText("%s %gx%g", record.name, record.width, record.height), "A ANSI 279.4x215.9");
  ExpectChecks({"Unknown parent standard name."});
}

TEST_F(PaperFormats, AStandardWithoutFormatsTakesThePrintersSheets) {
  // Replaces the printer's forms for this test only. The forms are upright, but the list stores
  // the longer side as width: 210x297 becomes 297x210. The form whose last value is true is left
  // out, and the A4 and B4 forms each give a second, JIS format.
  const VYXScopedValue forms(
      VYXPrintForm::GetStandardForms(),
      {{"A4 ISO", 210, 297}, {"Roll", 900, 5000, true}, {"B4", 250, 353}, {"Letter", 215.9, 279.4}, {"Own", 1, 2}});
  StartDrawing("Older");
  EXPECT_THAT(Formats(), ElementsAre("A4 ISO 297x210", "A4 JIS 297x210", "B4 353x250", "B4 JIS 353x250",
                                     "Letter 279.4x215.9", "Own 2x1"));
  for (const auto& [name, family] : {std::pair("A4 ISO", "ISO"), {"A4 JIS", "JIS"}, {"Letter", "ANSI"}}) {
    EXPECT_EQ(FamilyOf(Listed(name)), family);
  }
}

TEST_F(PaperFormats, TheDefaultDependsOnTheKindOfStandard) {
  StartDrawing("Newer");
  EXPECT_EQ(DefaultFormat(), "A3 ISO 420x297");
  // Plate is among the formats removed, so the 500x400 found next cannot come from the drawing's
  // list.
  for (const char* name : {"A3 ISO", "Plate", "Column", "Banner"}) Manager()->RemoveFormat(Listed(name));
  EXPECT_EQ(DefaultFormat(), "Plate 500x400");  // That of the sheet style.

  // Two formats share the name X, which shows which one wins: the first, 2x1, while the drawing
  // lists them, and the second, 4x3, once only the standard is left to ask.
  WriteStandard("Twins", "ISO", 60,
                "<SheetFormat Name='X' Width='2' Height='1'/><SheetFormat Name='X' Width='4' Height='3'/>"
                "<Style Type='Sheet' Name='S' GlobalScale='1' ProjectionMethod='First angle' Format='X'/>");
  StartDrawing("Twins");
  EXPECT_EQ(DefaultFormat(), "X 2x1");
  // Each pass removes one X, so it takes two to empty the list of that name.
  for (int count = 0; count < 2; ++count) Manager()->RemoveFormat(Listed("X"));
  EXPECT_EQ(DefaultFormat(), "X 4x3");  // Of the standard's two, the later.

  StartDrawing("Older");
  // The listed format has priority over the standard's values, so the changed 1000x700 is the
  // default until the format is removed and 1189x841 returns.
  Store(Listed("A0 ISO"), 1000, 700, VYXSheetLandscape);
  EXPECT_EQ(DefaultFormat(), "A0 ISO 1000x700");
  Manager()->RemoveFormat(Listed("A0 ISO"));
  EXPECT_EQ(DefaultFormat(), "A0 ISO 1189x841");

  WriteStandard("Foreign", "DIN", 59);
  StartDrawing("Foreign");
  EXPECT_EQ(DefaultFormat(), "none");
  ExpectChecks({"Bad standard type", "Default format not found."});
  // Applying looks up the default again, so the first two messages appear a second time before its
  // own.
  EXPECT_EQ(Manager()->ApplyFormatsToSheets(false), S_FALSE);
  ExpectChecks({"Bad standard type", "Default format not found.", "No default format to apply"});
}

TEST_F(PaperFormats, ACustomFormatStartsFromItsModelOrTheDefaultAndNeedsAFreeName) {
  StartDrawing("Newer");
  VYXIDftCustomFormat_var format, again;
  EXPECT_EQ(Manager()->CreateCustomFormat("Mine", format.Out()), S_OK);
  EXPECT_EQ(Raw(format), "Mine 420x297 1");
  // A name already in the list gives back the existing format with S_FALSE and ignores the model:
  // Mine stays 420x297 rather than taking Plate's 500x400.
  EXPECT_EQ(Manager()->CreateCustomFormat("Mine", again.Out(), Listed("Plate")), S_FALSE);
  EXPECT_EQ(again, format);
  EXPECT_EQ(Manager()->CreateCustomFormat("Model", format.Out(), Listed("Plate")), S_OK);
  EXPECT_EQ(Raw(format), "Model 500x400 1");
  EXPECT_EQ(FamilyOf(format), "ISO");

  // This returns the listed Plate, which the next line then removes. After that the name is still
  // refused, because it is reserved even when the list no longer has it.
  EXPECT_EQ(Manager()->CreateCustomFormat("Plate", format.Out()), S_FALSE);
  Manager()->RemoveFormat(format);
  EXPECT_EQ(Manager()->CreateCustomFormat("Plate", format.Out()), E_INVALIDARG);
  EXPECT_EQ(Manager()->CreateCustomFormat("Letter", format.Out()), E_INVALIDARG);
  EXPECT_EQ(Manager()->CreateCustomFormat("Null", nullptr), E_UNEXPECTED);
  EXPECT_EQ(Manager()->FindFormatByName("Plate", IID_VYXIDftFormat, nullptr), E_UNEXPECTED);
  ExpectChecks({"Try to create a custom format", "Try to create a custom format", "ON POINTER", "ON POINTER"});

  StartDrawing("Older");
  // Without a model, a custom format under this standard starts at 200x100, not at the size of the
  // default A0 ISO.
  Manager()->CreateCustomFormat("Mine", format.Out());
  EXPECT_EQ(Raw(format), "Mine 200x100 1");
}

TEST_F(PaperFormats, ASheetKeepsItsOrientationWhereTheFormatAllowsAndAlwaysItsDisplay) {
  StartDrawing("Newer");
  Paper()->SetShow(false);
  // The order matters, as each step starts from the orientation the previous one left. Column
  // forces portrait, A3 ISO allows both and so stays portrait, and Banner forces landscape.
  const std::pair<const char*, const char*> steps[] = {
      {"Plate", "Plate 500x400 landscape hidden"},
      {"Column", "Column 200x600 portrait hidden"},
      {"A3 ISO", "A3 ISO 297x420 portrait hidden"},
      {"Banner", "Banner 900x300 landscape hidden"},
  };
  for (const auto& [name, shown] : steps) {
    // Held across the change to show that the sheet deletes its former copy and makes a new one,
    // instead of pointing at the listed format.
    const VYXIDftFormat_var old = OwnFormat(sheet_);
    EXPECT_EQ(Paper()->SetFormatByName(name), S_OK);
    EXPECT_EQ(Shown(sheet_), shown);
    EXPECT_TRUE(old->IsNull());
    EXPECT_NE(OwnFormat(sheet_), Listed(name));
  }
  EXPECT_EQ(Paper()->SetFormatByName("plate"), E_INVALIDARG);

  // Without its own copy the sheet has no size, orientation or display to work on, so these calls
  // fail until SetFormat gives it a new copy. That one comes out portrait and visible, although
  // the removed copy was landscape and hidden.
  LifeCycleObject_var(OwnFormat(sheet_))->remove();
  double width = 0, height = 0;
  EXPECT_EQ(Paper()->GetSize(width, height), E_FAIL);
  EXPECT_EQ(Paper()->SetOrientation(VYXSheetPortrait), E_FAIL);
  EXPECT_EQ(Paper()->SetShow(true), E_FAIL);
  const VYXIWyvSheetFormat_var sibling(sheet_);
  sibling->SetFormat(Listed("Plate"));
  EXPECT_EQ(Shown(sibling), "Plate 400x500 portrait");
  EXPECT_EQ(sibling->GetFormatsManager(), drawing_);

  // With an orientations type that is not recognised, the format is still applied, but the sheet
  // goes from portrait to landscape and a check is reported.
  Stored(Listed("Plate"))->SetOrientationsType(7);
  Paper()->SetFormatByName("Plate");
  EXPECT_EQ(Shown(sheet_), "Plate 500x400 landscape");
  ExpectChecks({"Bad orientation type"});

  VYXListValVYXISpecObject_var users;
  // The second sheet has another format, so it must not appear among the users of Plate.
  AddSheet();
  EXPECT_EQ(Management::GetSheetsAssociatedWithFormat(Listed("Plate"), users, drawing_), S_OK);
  EXPECT_THAT(users, ElementsAre(sheet_));
}

TEST_F(PaperFormats, EachConventionStoresAPortraitSheetItsOwnWay) {
  for (const auto& [standard, stored] : {std::pair("ISO", "A3 ISO 420x297 0"), {"Older", "A3 ISO 297x420 0"}}) {
    StartDrawing(standard);
    // A stored orientation that is neither 0 nor 1. Setting landscape from here must leave
    // 1189x841 as it is instead of turning the sides.
    Stored(OwnFormat(sheet_))->SetOrientation(5);
    Paper()->SetOrientation(VYXSheetLandscape);
    EXPECT_EQ(Shown(sheet_), "A0 ISO 1189x841 landscape");

    Paper()->SetOrientation(VYXSheetPortrait);
    Paper()->SetFormatByName("A3 ISO");
    EXPECT_EQ(Raw(OwnFormat(sheet_)), stored);
    EXPECT_EQ(Shown(sheet_), "A3 ISO 297x420 portrait");

    // The new sheet keeps its own landscape orientation. Under Older the source copy holds
    // 297x420, so the sides have to be turned back to 420x297 on the way.
    const VYXIDftSheetFormat_var landscape(AddSheet());
    landscape->SetFormat(OwnFormat(sheet_));
    EXPECT_EQ(Shown(landscape), "A3 ISO 420x297 landscape");
  }
}

TEST_F(PaperFormats, UnderAnOlderStandardSizesTurnOnTheirWayToAndFromAPortraitSheet) {
  StartDrawing("Older");
  const VYXIDftFormat_var poster = AddCustomFormat("Poster", 800, 400);
  Paper()->SetFormat(poster);
  Paper()->SetOrientation(VYXSheetPortrait);

  // The height of the portrait copy corresponds to the width of the landscape original: the sheet
  // goes from 400x800 to 400x900, and the listed Poster from 800x400 to 900x400.
  VYXIDftCustomFormat_var(OwnFormat(sheet_))->SetCustomFormatHeight(900);
  EXPECT_EQ(Raw(poster), "Poster 900x400 1");
  Paper()->SetFormat(poster);
  EXPECT_EQ(Shown(sheet_), "Poster 400x900 portrait");

  VYXIDftCustomFormat_var modelled;
  // The model is the portrait copy, stored as 400x900, but a new list entry is landscape, so its
  // sides are turned.
  Manager()->CreateCustomFormat("Modelled", modelled.Out(), OwnFormat(sheet_));
  EXPECT_EQ(Raw(modelled), "Modelled 900x400 1");

  // Only the sizes of A3 ISO arrive: the copy keeps its name and its portrait orientation, and the
  // listed Poster receives them turned back, as 420x297.
  VYXIFormatable_var(OwnFormat(sheet_))->DuplicateFrom(Listed("A3 ISO"));
  EXPECT_EQ(Shown(sheet_), "Poster 297x420 portrait");
  EXPECT_EQ(Raw(poster), "Poster 420x297 1");
}

TEST_F(PaperFormats, APortraitSheetCanTakeThePaperOfOneUnderTheOtherConvention) {
  for (const auto& [from, to] : {std::pair("ISO", "Older"), {"Older", "ISO"}}) {
    StartDrawing(from);
    Paper()->SetFormatByName("A3 ISO");
    Paper()->SetOrientation(VYXSheetPortrait);
    // This format was stored under the first standard's convention, 420x297 for ISO or 297x420 for
    // Older. Taking the numbers over unconverted would give the new sheet the wrong sides.
    const VYXIDftFormat_var foreign = OwnFormat(sheet_);
    StartDrawing(to);
    Paper()->SetOrientation(VYXSheetPortrait);
    EXPECT_EQ(Paper()->SetFormat(foreign), S_OK);
    EXPECT_EQ(Shown(sheet_), "A3 ISO 297x420 portrait") << from << " to " << to;
  }
}

TEST_F(PaperFormats, APortraitSheetStaysPortraitThroughEverySwitch) {
  // The flag tells which paper the sheets get before the switch: A3 ISO where the standard has it,
  // otherwise A ANSI.
  const struct {
    const char* name;
    bool hasA3;
  } standards[] = {{"Older", true}, {"OlderANSI", false}, {"Newer", true}, {"ISO", true}, {"ANSI", false}};
  const auto paperOf = [](const auto& standard) {
    return standard.hasA3 ? "A3 ISO 297x420 portrait" : "A ANSI 215.9x279.4 portrait";
  };

  for (const auto& from : standards) {
    for (const auto& to : standards) {
      SCOPED_TRACE(VYXFormatText("%s to %s", from.name, to.name));
      StartDrawing(from.name);
      // A private sheet is not given new paper by the switch. It must still show its old one
      // upright, although the convention around it may have changed.
      const VYXIDftSheetFormat_var hidden(
          VYXIWyvPrivateSheetsManager_var(drawing_)->CreatePrivateSheet("Partner", false));
      for (const VYXIDftSheetFormat_var& sheet : {Paper(), hidden}) {
        sheet->SetOrientation(VYXSheetPortrait);
        sheet->SetFormatByName(from.hasA3 ? "A3 ISO" : "A ANSI");
      }

      // Force is tried only when the ordinary switch does not return S_OK.
      ASSERT_TRUE(SwitchTo(to.name) == S_OK || Force(to.name) == S_OK);
      // A sheet on A ANSI finds no such format under an ISO type standard and gets the default,
      // which is A0 for Older and ISO but A3 for Newer. The std::string makes this a comparison of
      // text rather than of pointers.
      const bool takesA0 = !from.hasA3 && to.hasA3 && to.name != std::string("Newer");
      EXPECT_EQ(Shown(sheet_), takesA0 ? "A0 ISO 841x1189 portrait" : paperOf(to));
      EXPECT_EQ(Shown(hidden), paperOf(from));
    }
  }
}

// The upgraded standard has no Poster, so the sheet's size survives under a new name at the end of
// the list. The sheet shows 400x800 while the list holds the landscape 800x400.
TEST_F(PaperFormats, AnUpgradeKeepsACustomSizeAsACopy) {
  for (const char* standard : {"ISO", "Older", "OlderANSI"}) {
    SCOPED_TRACE(standard);
    StartDrawing(standard);
    Paper()->SetFormat(AddCustomFormat("Poster", 800, 400));
    Paper()->SetOrientation(VYXSheetPortrait);
    EXPECT_EQ(Upgrade(), S_OK);
    EXPECT_EQ(Shown(sheet_), "Copy of Poster 400x800 portrait");
    EXPECT_EQ(Formats().back(), "Copy of Poster 800x400");
    EXPECT_EQ(Listed("Poster"), nullptr);
  }

  // A predefined format of another family is no custom one.
  StartDrawing("Older");
  Paper()->SetFormatByName("A3 JIS");
  Upgrade();
  EXPECT_EQ(Shown(sheet_), "A0 ISO 1189x841 landscape");
}

TEST_F(PaperFormats, TheConversionsKeepWhatTheSheetShows) {
  const Stored format(OwnFormat(sheet_));
  // The sizes decide the result, not the stored orientation: a width below the height means
  // portrait, and anything else, squares included, becomes landscape. So 297x420 with orientation
  // 1 turns into 420x297 with 0. S_FALSE means there was nothing to change.
  const struct {
    double width, height;
    int orientation;
    HRESULT result;
    const char *newer, *older;
  } cases[] = {
      {420, 297, 1, S_FALSE, "420x297 1", "420x297 1"}, {297, 420, 1, S_OK, "420x297 0", "297x420 0"},
      {297, 420, 0, S_OK, "420x297 0", "297x420 0"},    {297, 420, 5, S_OK, "420x297 0", "297x420 0"},
      {420, 297, 0, S_OK, "420x297 1", "420x297 1"},    {300, 300, 0, S_OK, "300x300 1", "300x300 1"},
  };
  for (const auto& c : cases) {
    Store(format, c.width, c.height, c.orientation);
    EXPECT_EQ(format->ConvertToPostR14Convention(), c.result);
    EXPECT_THAT(Raw(format), testing::EndsWith(c.newer));
    // Starts from the result of the first conversion, so only formats now marked portrait have
    // their sides turned back; 420x297 with 0 becomes 297x420 with 0.
    format->ConvertToPreR14Convention();
    EXPECT_THAT(Raw(format), testing::EndsWith(c.older));
  }

  // A listed format ends up landscape, 297x210 with orientation 1, whereas a sheet's own copy with
  // an upright size becomes portrait.
  Store(Listed("A4 ISO"), 210, 297, VYXSheetLandscape);
  EXPECT_EQ(Manager()->UpgradeFormats(), S_OK);
  EXPECT_EQ(Raw(Listed("A4 ISO")), "A4 ISO 297x210 1");

  // Under the newer convention the width may not be below the height. Such a portrait format is
  // reported as corrupted, and the sheet shows its sides turned to 420x297.
  Store(format, 297, 420, VYXSheetPortrait);
  EXPECT_EQ(Shown(sheet_), "A0 ISO 420x297 portrait");
  ExpectChecks({"Corrupted format"});
}

TEST_F(PaperFormats, ASwapThatCannotBeFinishedIsTakenBack) {
  const Stored format(OwnFormat(sheet_));
  // Has to come before the height is replaced below, because it writes the height itself.
  Store(format, -1, 0, VYXSheetPortrait);
  // A height that holds text cannot take a number, so neither conversion can complete its swap.
  // The description must then match the earlier one, with no side left changed.
  const VYXIHuxParm_var unwritable = VYXIHuxParmFactory_var(container_)->CreateString("FormatHeight", "tall");
  VYXISpecObject_var(format)->SetSpecObject(Keys::GetKeyDrwFormatFormatHeight(), unwritable);
  const std::string before = Describe();
  EXPECT_EQ(format->ConvertToPreR14Convention(), E_FAIL);
  EXPECT_EQ(format->ConvertToPostR14Convention(), E_FAIL);
  EXPECT_EQ(Describe(), before);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});
}

// A parameter factory whose Create methods all return null, so that a format created while it is
// bound gets no parameters.
class NoLengths final : public VYXIHuxParmFactory {
  VYX_CLASS(NoLengths, VYXIHuxParmFactory)
  VYXIHuxParm_var CreateReal(const VYXUnicodeString&, double) override { return nullptr; }
  VYXIHuxParm_var CreateLength(const VYXUnicodeString&, double) override { return nullptr; }
  VYXIHuxParm_var CreateAngle(const VYXUnicodeString&, double) override { return nullptr; }
  VYXIHuxParm_var CreateString(const VYXUnicodeString&, const VYXUnicodeString&) override { return nullptr; }
  void PrepareStartUps() override {}
};
VYX_CODE_EXTENSION(NoLengths, "VYXDrwCont");

TEST_F(PaperFormats, AFormatThatCannotBeMadeOrFilledLeavesNothingBehind) {
  DeleteWidth(Listed("A0 ISO"));
  // Taken after the width is deleted, so that this deliberate damage counts as part of the state
  // to be preserved.
  const std::string before = Describe();
  EXPECT_EQ(Paper()->SetFormatByName("A0 ISO"), E_UNEXPECTED);
  ExpectChecks({"ON POINTER", "BOOL IS FALSE"});
  {
    // The braces limit the replacement factory to this one creation, and the description is
    // compared after it has gone.
    const ScopedBinding<VYXIHuxParmFactory, NoLengths> binding;
    VYXIDftCustomFormat_var format;
    EXPECT_EQ(Manager()->CreateCustomFormat("Mine", format.Out()), E_FAIL);
    ExpectChecks({"NULL handler", "The format could not be created"});
  }
  EXPECT_EQ(Describe(), before);

  // The sheet's own A0 ISO still refers by name to the damaged listed format, so synchronizing it
  // fails for the missing width.
  Manager()->ApplyFormatsToSheets(false);
  ExpectChecks({"ON POINTER", "Width could not be retrieved", "Format could not be synchronized"});
}

TEST_F(PaperFormats, AFormatThatASheetHasGivenUpRefusesEveryCall) {
  Paper()->SetFormat(AddCustomFormat("Poster", 800, 400));
  const VYXIDftFormat_var old = OwnFormat(sheet_);
  Paper()->SetFormatByName("A3 ISO");
  // Taken once the sheet has moved to A3 ISO, so any later difference would come from the calls on
  // the abandoned Poster copy.
  const std::string before = Describe();

  double width = 0;
  EXPECT_TRUE(FAILED(old->GetFormatWidth(width)));
  EXPECT_TRUE(FAILED(VYXIDftCustomFormat_var(old)->SetCustomFormatWidth(900)));
  EXPECT_TRUE(FAILED(VYXIDftCustomFormat_var(old)->SetCustomFormatName("Bill")));
  EXPECT_TRUE(FAILED(Paper()->SetFormat(old)));
  ExpectCheckAmongOthers("doesnt have the requested");
  EXPECT_EQ(Describe(), before);
}

// Answers for the name, the sizes and the orientations type with S_OK and leaves the arguments
// untouched. It offers no way to read the orientation itself.
class SizeOnly final : public VYXIDftFormat {
  VYX_CLASS(SizeOnly, VYXIDftFormat)
  HRESULT GetFormatName(VYXUnicodeString&) override { return S_OK; }
  HRESULT GetFormatWidth(double&) override { return S_OK; }
  HRESULT GetFormatHeight(double&) override { return S_OK; }
  HRESULT GetOrientationsType(int&) override { return S_OK; }
};
VYX_CODE_EXTENSION(SizeOnly, "Literal");

TEST_F(PaperFormats, ASheetWhoseOrientationCannotBeReadHasNoSize) {
  const ScopedBinding<VYXIDftFormat, SizeOnly> binding;
  // Puts a plain real parameter in place of the sheet's format. With SizeOnly bound to it, reading
  // width and height succeeds, so the missing orientation is what makes GetSize fail.
  VYXISpecObject_var(sheet_)->SetSpecObject(Keys::GetKeySheetFormatSheet(),
                                            VYXIHuxParmFactory_var(container_)->CreateReal("", 0));
  double width = 0, height = 0;
  EXPECT_EQ(Paper()->GetSize(width, height), E_FAIL);
}

TEST_F(PaperFormats, ASheetTellsTheVisualisationAndThenItsObservers) {
  struct Observer final : VYXIDftSheetFormatObserver {
    void OnShowChanged(VYXBaseUnknown*) override { heard.push_back("show"); }
    void OnFormatReplaced(VYXBaseUnknown*) override { heard.push_back("format"); }
    void OnOrientationChanged(VYXBaseUnknown*) override { heard.push_back("orientation"); }
    Texts heard;
  };
  const auto observer = VYXMake<Observer>();
  const VYXIDftSheetFormatObservable_var observable(sheet_);
  observable->AddObserver(observer);
  // Records model events in the same list as the observer calls, which makes their relative order
  // testable. Events of other kinds are ignored.
  AddCallback(observer, sheet_, VYXIModelEvents::kEvent, [&](VYXNotification* notification, VYXCallback) {
    if (notification->IsAKindOf(VYXModifyFormat::ClassName())) observer->heard.push_back("redraw");
  });

  Paper()->SetShow(false);
  // Setting the sheet's own copy again changes nothing and is not announced: the single "format"
  // belongs to the switch to A4 ISO.
  Paper()->SetFormat(OwnFormat(sheet_));
  Paper()->SetFormatByName("A4 ISO");
  Paper()->SetOrientation(VYXSheetLandscape);
  // Ends the observer calls only. The model callback remains, which is why applying the formats
  // still adds the last "redraw".
  observable->RemoveObserver(observer);
  EXPECT_EQ(Manager()->ApplyFormatsToSheets(false), S_OK);
  EXPECT_THAT(observer->heard, ElementsAre("redraw", "show", "redraw", "format", "redraw", "orientation", "redraw"));

  // The drawing does not serve as a sheet format observer, so the next change meets a null handler
  // and returns E_UNEXPECTED.
  observable->AddObserver(drawing_);
  EXPECT_EQ(Paper()->SetShow(true), E_UNEXPECTED);
  ExpectChecks({"NULL handler", "BOOL IS FALSE"});
}

TEST_F(PaperFormats, AChangeToASheetsCopyIsCheckedAndReachesTheDrawing) {
  struct Observer final : VYXIDftCustomFormatObserver {
    void OnNameChanged(VYXBaseUnknown* format) override { heard.push_back("name " + NameFormat(format)); }
    void OnSizeChanged(VYXBaseUnknown* format) override { heard.push_back("size " + NameFormat(format)); }
    Texts heard;
  };
  Paper()->SetFormat(AddCustomFormat("Poster", 800, 400));
  const VYXIWyvCustomFormat_var own(OwnFormat(sheet_));
  const auto observer = VYXMake<Observer>();
  VYXIDftCustomFormatObservable_var(own)->AddObserver(observer);

  // Under this standard a custom size needs a width not below its height, and a height above zero.
  // The refused calls must not reach the observer either.
  EXPECT_EQ(own->SetCustomFormatSize(297, 420), E_UNEXPECTED);
  EXPECT_EQ(own->SetCustomFormatSize(420, 0), E_UNEXPECTED);
  EXPECT_EQ(own->SetCustomFormatName("A4 JIS"), E_FAIL);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE", "Custom format name not valid"});

  // Copy and listed format still share the name Poster, so the new size is carried over to the
  // list.
  EXPECT_EQ(own->SetCustomFormatSize(900, 450), S_OK);
  EXPECT_EQ(own->SetCustomFormatName("Apart"), S_OK);
  // After the rename no listed format matches the copy. The size changes on the sheet alone, which
  // S_FALSE tells, and Poster stays 900x450.
  EXPECT_EQ(own->SetCustomFormatSize(950, 450), S_FALSE);
  EXPECT_EQ(Formats().back(), "Poster 900x450");
  EXPECT_THAT(observer->heard, ElementsAre("size Poster 900x450", "name Apart 900x450", "size Apart 950x450"));
  EXPECT_EQ(VYXDrwFormatCustomFormatPrecond(own), 1);
  EXPECT_EQ(VYXDrwFormatCustomFormatPrecond(Listed("A4 ISO")), 0);

  StartDrawing("Older");
  // The older convention accepts the upright 297x420 that was refused above.
  EXPECT_EQ(NameFormat(AddCustomFormat("Upright", 297, 420)), "Upright 297x420");
}

TEST_F(PaperFormats, DuplicatingADrawingsFormatOntoASheetsCopyKeepsTheSource) {
  const VYXIDftFormat_var source = AddCustomFormat("Poster", 500, 300);
  Paper()->SetFormat(source);
  Store(source, 800, 400, VYXSheetLandscape);
  Stored(source)->SetStandard("JIS");

  // A change to the copy is passed on to the listed format of the same name, which here is the
  // source itself. Both must end with 800x400 and JIS, not with the copy's former values.
  VYXIFormatable_var(OwnFormat(sheet_))->DuplicateFrom(source);
  for (const VYXIDftFormat_var& format : {source, OwnFormat(sheet_)}) {
    EXPECT_EQ(NameFormat(format), "Poster 800x400");
    EXPECT_EQ(FamilyOf(format), "JIS");
  }
  EXPECT_EQ(VYXDftFormatToolbox::DuplicateFormatAttributeValues(source, VYXIDftCustomFormat_var(source)), E_FAIL);
  ExpectChecks({"Duplication to self."});
}

class Formatable : public PaperFormats {
 protected:
  // Tries every setter and then reads everything back, so the text shows which calls had an
  // effect. The values 2, 3 and 4 differ so that a mix-up between the attributes would be noticed.
  static std::string Change(const VYXIFormatable_var& format) {
    format->SetFitToViews(2);
    format->SetSameAsPrinter(3);
    format->SetRoll(4);
    format->SetOrientation(0);
    format->SetShowFormat(0);
    format->SetWidth(700);
    // Covers a leading blank, a sign, an exponent and a unit in one text, which should be read as
    // 350.
    format->SetHeightFromText(" +3.5e2 mm");
    format->SetStandard("ANSI");
    return VYXFormatText("%s %gx%g %s %d %d %d %d %d", format->GetName(), format->GetWidth(), format->GetHeight(),
                         format->GetStandard(), format->GetFitToViews(), format->GetSameAsPrinter(), format->GetRoll(),
                         format->GetOrientation(), format->GetShowFormat());
  }
};

TEST_F(Formatable, AStandardFormatSilentlyRefusesAllButItsOrientationAndDisplay) {
  // Only the orientation and the display have become 0; the sizes, the family and the other
  // attributes keep their values.
  EXPECT_EQ(Change(Listed("A4 ISO")), "A4 ISO 297x210 ISO 0 0 0 0 0");

  const VYXIFormatable_var custom(AddCustomFormat("Poster", 800, 400));
  custom->SetName("Bill");
  EXPECT_EQ(Change(custom), "Bill 700x350 ANSI 2 3 4 0 0");
  EXPECT_EQ(VYXIHuxParm_var(custom->GetHeightParameter())->AsReal(), 350);

  // The ISO standard has no format "B4", so this one may change.
  Stored(custom)->SetFormatName("B4");
  // Setting the family also completes the name, here to "B4 JIS", while the family stays as given
  // until SetStandardFromName derives JIS from the name.
  custom->SetStandard("ANSI");
  EXPECT_EQ(custom->GetName(), "B4 JIS");
  custom->SetStandardFromName();
  EXPECT_EQ(custom->GetStandard(), "JIS");

  // With its parameter gone, the width reads as 0 and checks are reported, since this getter
  // returns the value itself and no result code.
  DeleteWidth(custom);
  EXPECT_EQ(custom->GetWidth(), 0);
  ExpectChecks({"ON POINTER", "Cant retrieve the format width"});
}

TEST_F(Formatable, ATextThatIsNoNumberChangesNothing) {
  Paper()->SetFormat(AddCustomFormat("Poster", 800, 400));
  const std::string before = Describe();
  const VYXIFormatable_var own(OwnFormat(sheet_));
  // "nan" and "1e999" look like numbers but give no finite value, so they are refused just like
  // plain text.
  for (const char* text : {"abc", "", "nan", "1e999"}) {
    own->SetHeightFromText(text);
    own->SetWidthFromText(text);
    ExpectChecks({"Cant set the format height", "Cant set the format width"});
  }
  EXPECT_EQ(Describe(), before);
}

TEST_F(Formatable, TheEnvironmentCanOpenUpTheStandardFormats) {
  // The variable has to be set for a separate process; where InOwnProcess returns false there is
  // nothing further to check.
  if (!InOwnProcess({"ZRN14_FORMATABLE_FULL=1"})) return;
  // The same calls that a standard format refused before now take effect, and the new family also
  // changes its name from "A4 ISO" to "A4 JIS".
  EXPECT_EQ(Change(Listed("A4 ISO")), "A4 JIS 700x350 ANSI 2 3 4 0 0");
  // With the variable set, the answer is 1 even without a format.
  EXPECT_EQ(VYXDrwFormatCustomFormatPrecond(nullptr), 1);
}

class PastedFormats : public PaperFormats {
 protected:
  // Lists count from 1, so this is the first format offered. Copy and Paste both use it and so
  // agree on the kind of data exchanged.
  const VYXFormat* Native() const { return VYXICutAndPastable_var(container_)->ListExtractFormats()[1]; }

  VYXBaseUnknown_var Copy(const VYXBaseUnknown_var& format) {
    return VYXICutAndPastable_var(container_)->Extract({format}, Native())[1];
  }
  // Pastes into the current drawing, so the standard passed to the latest StartDrawing decides how
  // the result is stored.
  VYXBaseUnknown_var Paste(const VYXBaseUnknown_var& format) {
    VYXListValVYXBaseUnknown_var targets{drawing_};
    return VYXICutAndPastable_var(container_)->Paste({format}, &targets, Native())[1];
  }
};

TEST_F(PastedFormats, FollowTheConventionOfTheirNewDrawing) {
  // The stored sides depend on the target's convention alone: 297x420 for the two older standards,
  // 420x297 for the newer ones, with orientation 0 throughout.
  const struct {
    const char *from, *to, *stored;
  } cases[] = {{"Older", "Newer", "420x297 0"},
               {"Older", "OlderANSI", "297x420 0"},
               {"Newer", "Older", "297x420 0"},
               {"Newer", "ISO", "420x297 0"}};
  for (const bool direct : {false, true}) {
    for (const auto& [from, to, stored] : cases) {
      StartDrawing(from);
      Paper()->SetFormatByName("A3 ISO");
      Paper()->SetOrientation(VYXSheetPortrait);
      // Has to be taken before the second StartDrawing, while the source sheet is still the
      // current one. An extracted copy must carry enough about its origin to be converted later.
      const VYXBaseUnknown_var source = direct ? VYXBaseUnknown_var(OwnFormat(sheet_)) : Copy(OwnFormat(sheet_));
      StartDrawing(to);
      EXPECT_THAT(Raw(Paste(source)), testing::EndsWith(stored)) << from << " to " << to;
    }
  }
}

TEST_F(PastedFormats, RefuseCallsOutsideTheProtocol) {
  const VYXIDftFormat_var format = OwnFormat(sheet_);
  const Stored copy(Copy(format));
  // Calls made out of turn: caching an origin on a copy that Extract has already delivered,
  // caching on a format still in its drawing, and converting such a format for a target.
  EXPECT_EQ(copy->CacheOriginStandardLevel(format), E_UNEXPECTED);
  EXPECT_EQ(Stored(format)->CacheOriginStandardLevel(format), E_UNEXPECTED);
  EXPECT_EQ(Stored(format)->ConvertForTarget(copy), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE", "BOOL IS FALSE"});

  VYXBaseUnknown_Associations associations;
  const VYXICutAndPastable_var protocol(format);
  // Here 0 marks a refusal and not S_OK, as each call also reports a check. The calls lack, in
  // turn, the data format, an association for the format, and the last argument.
  EXPECT_EQ(protocol->Update(associations, nullptr, nullptr), 0);
  EXPECT_EQ(protocol->Update(associations, Native(), nullptr), 0);
  associations.AddAssociation(copy, format);
  EXPECT_EQ(protocol->Update(associations, Native(), nullptr), 0);
  ExpectChecks({"ON POINTER", "NULL handler", "ON POINTER"});
}

}  // namespace
