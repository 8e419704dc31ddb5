/*
 * Reads and writes a drawing, its sheets and its views through attributes looked up by name, and
 * compares the answers with the model. The fixture adds one top view and a factory for loose
 * values, which the tests hand to SetValue. Tables of cases run in order on one model, so a row
 * sees what earlier rows wrote. Further tests cover the keys that number sheets and the parameters
 * published under a drawing. Where a call is expected to trip an internal check, ExpectChecks
 * names the message right after it.
 */
#include <VYXI2DWFFactory.h>
#include <VYXIAlias.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDftViewPositioning.h>
#include <VYXIHuxParmFactory.h>
#include <VYXIInstance.h>
#include <VYXISheetPageManager.h>
#include <VYXIView.h>
#include <VYXIWyvAppKeys.h>
#include <VYXIWyvPrivateSheetsManager.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXParmDictionary.h>
#include <VYXXebSUHandler.h>

#include "DrawingTest.h"
#include "Patterns.h"

namespace {

class Knowledge : public DrawingTest {
 protected:
  // Turns a missing value into a text of its own, so that a table can expect absence in the same
  // column as a value, and no null is dereferenced.
  static std::string Read(const VYXIInstance_var& object, const char* name) {
    const VYXIValue_var value = object->GetValue(name);
    return value ? value->AsString().Utf8() : "no value";
  }
  static VYXIWyvAppKey_var OnlyKeyOf(const VYXIWyvAppKeys_var& object) {
    std::vector<VYXIWyvAppKey_var> keys;
    EXPECT_EQ(object->GetListOfKey(keys), S_OK);
    EXPECT_EQ(keys.size(), 1u);
    // EXPECT_EQ does not stop the test, so an empty list gets this far; at throws then, where an
    // index would be undefined behaviour.
    return keys.at(0);
  }

  // Stays above yes_ and no_, which are created through it during the initialisation of the
  // members.
  const VYXIVolatileFactory_var values_ = VYXParmDictionary::GetVolatileFactory();
  const VYXIValue_var yes_ = values_->CreateBoolean("", VYXHux::True);
  const VYXIValue_var no_ = values_->CreateBoolean("", VYXHux::False);
  const VYXIView_var view_ = AddView(VYXDrwViewType::Top);
};

TEST_F(Knowledge, ReadsTheModelByName) {
  VYXIDftSheetFormat_var(sheet_)->SetFormatByName("A3 ISO");
  // The view was added by the fixture before this call, and its ViewScale is still expected to
  // read 0.5 in the table below.
  sheet_->SetScale(0.5);
  const VYXISheet_var details = AddDetailSheet();
  const VYXIView_var background = sheet_->GetBackgroundView();
  const struct {
    VYXBaseUnknown_var object;
    const char *name, *expected;
  } cases[] = {
      {drawing_, "Name", "Drawing"},
      {drawing_, "Unknown", "no value"},
      {sheet_, "IsDetailSheet", "false"},
      {details, "IsDetailSheet", "true"},
      {sheet_, "IsCurrentSheet", "true"},
      {details, "IsCurrentSheet", "false"},
      {sheet_, "SheetScale", "0.5"},
      {sheet_, "SheetSize", "(420, 297)"},
      {sheet_, "SheetProjectionMethod", "FirstAngle"},
      {view_, "ViewType", "Top"},
      {background, "ViewType", "Background"},
      {view_, "IsViewBackground", "false"},
      {background, "IsViewBackground", "true"},
      {view_, "IsViewCurrent", "false"},
      {sheet_->GetMainView(), "IsViewCurrent", "true"},
      {view_, "IsViewPureInteractive", "true"},
      {view_, "GetViewUpdateStatus", "UpToDate"},
      {view_, "ViewScale", "0.5"},
      {view_, "IsClippingFrameActivated", "false"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.object, c.name), c.expected) << c.name;

  const VYXIInstance_var view(view_);
  // The enumerators count from zero and the attribute from one, hence the added 1. The same value
  // reads as "Top" when taken as text.
  EXPECT_EQ(view->GetValue("ViewType")->AsInteger(), static_cast<int>(VYXDrwViewType::Top) + 1);
  // The value is the view's own name parameter, not a new one that carries the same text.
  EXPECT_EQ(view->GetValue("ViewName"), view_->GetNameParameter());
  // Items are counted from one: with a size of (420, 297), item 2 is the height, 297.
  EXPECT_EQ(VYXIList_var(VYXIInstance_var(sheet_)->GetValue("SheetSize"))->GetItems()[2]->Name(), "Height");
}

TEST_F(Knowledge, EveryDeclaredAttributeHasAValue) {
  // The first pair has to spell out its type; the braces after it have none of their own and take
  // it from there.
  for (const auto& [object, type] :
       {std::pair<VYXIInstance_var, const char*>{drawing_, "DrwDrawing"}, {sheet_, "DrwSheet"}, {view_, "DrwView"}}) {
    EXPECT_EQ(object->GetType()->Name(), type);
    // Driven by what the type itself declares, so an attribute that is added there but gives no
    // value fails here under its name.
    for (const VYXAttributeInfos& attribute : object->GetType()->GetAttributes())
      EXPECT_TRUE(object->GetValue(attribute.name)) << attribute.name;
  }
}

TEST_F(Knowledge, WritesReachTheModel) {
  // The two rows on the sheet's frame belong in this order: hiding it first makes the write of
  // true a real change.
  const struct {
    VYXIInstance_var object;
    const char* name;
    VYXIValue_var value;
    const char* expected;
  } cases[] = {
      {sheet_, "IsSheetFrameVisible", no_, "false"},
      {sheet_, "IsSheetFrameVisible", yes_, "true"},
      {view_, "IsViewFrameVisible", no_, "false"},
      {view_, "ViewScale", values_->CreateInteger("", 2), "2"},
      {view_, "ViewAngle", values_->CreateReal("", std::acos(0.0)), "90deg"},
      {view_, "Suffix", values_->CreateString("", "(left hand)"), "(left hand)"},
      {view_, "IsClippingFrameActivated", yes_, "true"},
      {sheet_->GetMainView(), "IsClippingFrameActivated", yes_, "false"},  // It cannot be clipped, and does not say so.
      {view_, "IsViewLocked", yes_, "true"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.object->SetValue(c.name, c.value), S_OK) << c.name;
    EXPECT_EQ(Read(c.object, c.name), c.expected) << c.name;
  }
  // The suffix written in the table must also show at the end of the view's full name.
  EXPECT_THAT(Read(view_, "ViewName"), testing::EndsWith("(left hand)"));
}

TEST_F(Knowledge, AWrongNameOrValueGetsAnErrorAndChangesNothing) {
  const VYXIInstance_var sheet(sheet_), view(view_);
  // Taken before the first refused write and compared at the end, so that a write which fails but
  // leaves something behind is noticed.
  const std::string before = Describe();
  EXPECT_EQ(view->SetValue("Unknown", yes_), E_FAIL);
  // This attribute and SheetScale below can be read but not written, and the answer is the same
  // E_FAIL as for an unknown name, even though the value is of a fitting type.
  EXPECT_EQ(view->SetValue("IsViewCurrent", yes_), E_FAIL);
  EXPECT_EQ(sheet->SetValue("SheetScale", values_->CreateReal("", 2)), E_FAIL);
  // From here on the attribute can be written and the value is at fault: a wrong type gives
  // E_INVALIDARG, with no conversion even of the text "true" to a boolean. A null value gives
  // E_UNEXPECTED and trips a check.
  EXPECT_EQ(view->SetValue("ViewScale", values_->CreateString("", "big")), E_INVALIDARG);
  EXPECT_EQ(view->SetValue("Prefix", yes_), E_INVALIDARG);
  EXPECT_EQ(sheet->SetValue("IsSheetFrameVisible", values_->CreateString("", "true")), E_INVALIDARG);
  EXPECT_EQ(view->SetValue("IsViewLocked", nullptr), E_UNEXPECTED);
  ExpectChecks({"NULL handler"});
  EXPECT_EQ(Describe(), before);
}

TEST_F(Knowledge, WritingASheetsAliasRenamesItsPage) {
  std::vector<VYXUnicodeString> titles;
  // Registered before the write, or the notification would be missed. The cast relies on this kind
  // of notification carrying a VYXSheetPageNotification, and the lambda holds titles by reference.
  AddCallback(drawing_, drawing_, VYXISheetPageManager::kPageRenamed, [&](VYXNotification* notification, VYXCallback) {
    titles.push_back(static_cast<VYXSheetPageNotification*>(notification)->title);
  });
  EXPECT_EQ(VYXIInstance_var(sheet_)->SetValue("Alias", values_->CreateString("", "Cover")), S_OK);
  // Exactly one title: a single write must not announce the page twice.
  EXPECT_THAT(titles, testing::ElementsAre("Cover"));
  EXPECT_EQ(sheet_->GetDisplayName(), "Cover");
  EXPECT_EQ(VYXIInstanceAttributes_var(sheet_)->AdviseAttributeChanged("Alias", nullptr), E_UNEXPECTED);
  ExpectChecks({"NULL handler"});
}

TEST_F(Knowledge, ALayoutSectionIsAViewWithoutAViewsAttributes) {
  VYXISpecObject_var section;
  VYXXebSUHandler("Section2DL", kVYXDraftCatalog).Instantiate(section, container_);
  // The type name is the same as that of an ordinary view, so it cannot tell whether an object has
  // the view's attributes; reading or writing one of them does.
  EXPECT_EQ(VYXIInstance_var(section)->GetType()->Name(), "DrwView");
  EXPECT_EQ(Read(section, "IsViewLocked"), "no value");
  EXPECT_EQ(VYXIInstance_var(section)->SetValue("IsViewLocked", yes_), E_FAIL);
}

TEST_F(Knowledge, AStoredViewTypeThatCannotBeCountedFromOneHasNoValue) {
  const VYXISpecObject_var view = AddView();
  // The attribute gives the stored number plus one, as Top shows above, and the largest int has no
  // successor. The reader must notice this before it adds, since signed overflow is undefined.
  view->SetInteger(view->GetAttrKey("ViewType"), std::numeric_limits<int>::max());
  EXPECT_EQ(Read(view, "ViewType"), "no value");
  ExpectChecks({"BOOL IS FALSE"});
}

TEST_F(Knowledge, KeysNumberTheVisibleSheets) {
  const VYXISheet_var second = AddSheet();
  AddDetailSheet();
  // A private sheet that is not visible: it is left out of the drawing's count, which is 3 with
  // the first sheet, the second and the detail sheet, and its own number is 0.
  const VYXBaseUnknown_var hidden = VYXIWyvPrivateSheetsManager_var(drawing_)->CreatePrivateSheet("Partner", false);
  const struct {
    VYXIWyvAppKeys_var object;
    const char *name, *displayedName;
    int expected;
  } cases[] = {{drawing_, "nbSheet", "Number of sheets", 3},
               {second, "numSheet", "Sheet number", 2},
               {hidden, "numSheet", "Sheet number", 0}};
  VYXIValue_var value;
  for (const auto& c : cases) {
    VYXAttributeInfos description;
    OnlyKeyOf(c.object)->GetAttributeInfos(description);
    EXPECT_EQ(description.name, c.name);
    EXPECT_EQ(description.displayedName, c.displayedName);
    // The key is fetched anew rather than kept from above, so a key must work on its object
    // whichever call returned it.
    ASSERT_EQ(c.object->GetValue(OnlyKeyOf(c.object), value), S_OK);
    EXPECT_EQ(value->AsInteger(), c.expected);
  }

  // A key belongs to the object that listed it: the second sheet's key is refused by the first
  // sheet, although both describe the same attribute.
  EXPECT_EQ(VYXIWyvAppKeys_var(sheet_)->GetValue(OnlyKeyOf(second), value), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});
  std::vector<VYXIWyvAppKey_var> keys;
  EXPECT_EQ(VYXIWyvAppKeys_var(view_)->GetListOfKey(keys), S_OK);
  EXPECT_TRUE(keys.empty());
}

TEST_F(Knowledge, APublisherAddsItsListOnFirstNeedAndListsOnlyDirectChildren) {
  const VYXIParmPublisher_var publisher(drawing_);
  VYXListValVYXISpecObject_var children;
  publisher->GetDirectChildren("VYXIHuxParm", children);
  // Asking for children must not create the list; the key appears only after something is
  // appended.
  EXPECT_EQ(VYXISpecObject_var(drawing_)->GetAttrKey("_FtrList"), nullptr);
  for (const char* name : {"Mass", "Price"})
    EXPECT_EQ(publisher->Append(VYXIHuxParmFactory_var(container_)->CreateReal(name, 1)), S_OK);
  // The trace is still off here, so nothing may have been written by the calls so far.
  EXPECT_EQ(log_.TakeTraces(), "");

  // Switched on for a single call, so that the text taken below comes from that call alone.
  VYXTrace::SetActive("DRW_PARMPUB", true);
  publisher->GetDirectChildren("VYXIHuxParm", children);
  VYXTrace::SetActive("DRW_PARMPUB", false);
  EXPECT_THAT(log_.TakeTraces(),
              ContainsPattern("DUMP DIRECT CHILDREN: obj=Drawing intf=VYXIHuxParm.*obj=Mass.*obj=Price"));
  publisher->GetAllChildren("VYXIHuxParm", children);
  ExpectChecks({"VYXJovParmPublisherAdapter::GetAllChildr"});
  // The same list has been handed to three calls by now, and still holds Mass and Price once each.
  EXPECT_EQ(children.Size(), 2);

  // A point in a view is no place to publish parameters, and says so by E_FAIL without tripping a
  // check.
  const VYXIParmPublisher_var point(VYXI2DWFFactory_var(view_)->CreatePoint({1, 2}));
  EXPECT_EQ(point->Append(VYXIHuxParmFactory_var(container_)->CreateReal("Weight", 1)), E_FAIL);
}

}  // namespace
