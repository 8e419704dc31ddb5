/*
 * Checks how a drawing manages its sheets: creation, current sheet, removal, order, hidden sheets,
 * table continuation, and the toolbox calls that finish a new drawing. The tests share the
 * fixture's drawing and reach it through several interfaces, so a change made through one is read
 * back through another. Features are found again by the names they were given, and sheet positions
 * count from 1, with 0 standing for no current sheet. Failures the library reports through its
 * checks are collected by the fixture, and a test that provokes some names them in ExpectChecks
 * right after the calls. Two helper classes write callbacks down as text lines, so that both their
 * order and their content can be compared.
 */
#include <VYXAppDrawing.h>
#include <VYXDftReorderToolbox.h>
#include <VYXDocumentServices.h>
#include <VYXDrwCoordConverter.h>
#include <VYXFactoryAdapterToolbox.h>
#include <VYXIDftReorder.h>
#include <VYXIDrawingServices.h>
#include <VYXIHuxParmFactory.h>
#include <VYXIJovDittoVisuParamProvider.h>
#include <VYXIJovSheetFactory.h>
#include <VYXIJovSheetsContainer.h>
#include <VYXIPatternMappingTable.h>
#include <VYXISheetPageManager.h>
#include <VYXIVisProperties.h>
#include <VYXIWyvCsvTableRootGenerator.h>
#include <VYXIWyvPrivateSheetsManager.h>
#include <VYXIWyvSheetFormat.h>
#include <VYXIWyvSheetsContainer.h>
#include <VYXLayer.h>
#include <VYXSession.h>
#include <VYXSettingRepository.h>
#include <VYXSpecObjServices.h>
#include <VYXWyvSheetServices.h>

#include "OwnProcess.h"
#include "SheetTest.h"

namespace {

// Turns each container callback into one text line. All callbacks go through Add and return
// E_FAIL, so a test that sees several lines also proves that a failing observer does not stop
// later notifications.
class SheetsRecorder final : public VYXIWyvSheetsContainerObserver {
 public:
  explicit SheetsRecorder(Lines& lines) : lines_(lines) {}

  HRESULT OnSheetAdded(const VYXIWyvSheetsContainer_var& sheets, const VYXBaseUnknown_var& sheet) override {
    // The position is asked for during the callback, so the line is only right if the sheet is
    // already in the container when observers are told. The second visible sheet gives "added at
    // 2".
    unsigned index = 0;
    sheets->GetSheetIndex(sheet, index);
    return Add("added at " + std::to_string(index));
  }
  HRESULT OnSheetChanged(const VYXIWyvSheetsContainer_var&, const VYXBaseUnknown_var& sheet) override {
    return Add("changed " + NameOf(sheet));
  }
  HRESULT OnSheetsChanged(const VYXIWyvSheetsContainer_var&) override { return Add("changed"); }
  HRESULT OnSheetsReordered(const VYXIWyvSheetsContainer_var&) override { return Add("reordered"); }

 private:
  HRESULT Add(std::string line) {
    lines_.push_back(std::move(line));
    return E_FAIL;
  }

  // Held by reference: the list must outlive the recorder. The test passes told_, so these lines
  // mix with those of Record in the order they happen.
  Lines& lines_;
};

/// A drawing that may lose its last sheet, and notes its current-sheet index at each hook of a removal.
class WatchedDrawing final : public VYXAppDrawing {
  VYX_CLASS(WatchedDrawing, VYXAppDrawing)
 public:
  // Static because the tests never hold a WatchedDrawing themselves. It outlives a single case, so
  // each reader empties it with std::exchange; otherwise old lines would show up in the next
  // comparison.
  static inline Lines hooks;

 private:
  // Lets even the only sheet go, which the plain drawing refuses. The table case that ends without
  // a current sheet depends on it.
  int CanBeRemoved() override { return 1; }
  HRESULT DoSetCurrentSheet(const VYXISheet_var&) override { return Note("set"); }
  void DoDispatchSheetDelete(VYXISheet*, int onClose) override { Note(onClose ? "close" : "delete"); }
  void DoAfterCurrentSheetUpdate() override { Note("after"); }

  // Reads the stored index at the moment of the hook, not afterwards. A line such as "set 3"
  // therefore tells both which hook ran and that the index had already been moved to 3 by then.
  HRESULT Note(const char* hook) {
    hooks.push_back(
        VYXFormatText("%s %d", hook, VYXISpecObject_var(this)->GetInteger(Keys::GetKeyDrwDrawingCurrent_Sheet())));
    return S_OK;
  }
};
VYX_CODE_EXTENSION(WatchedDrawing, "DrwDrawing");

class DrawingRoot : public SheetTest {
 protected:
  // Keeps the behaviour in behavior_ because a bare reference is returned; a temporary handle
  // would let go of it at the end of this function. A behaviour of another type makes the cast
  // throw std::bad_cast, which fails the test.
  VYXDrawingAdapter& Adapter() { return dynamic_cast<VYXDrawingAdapter&>(*(behavior_ = drawing_)); }
  VYXIWyvPrivateSheetsManager_var Hidden() { return drawing_; }
  std::string Current() { return NameOf(drawing_->GetCurrentSheet()); }

  VYXISpecBehavior_var behavior_;
};

TEST_F(DrawingRoot, ANewDrawingHasACurrentSheetWithItsTwoViewsAndTheFirstFormat) {
  EXPECT_EQ(Current(), "S1");
  EXPECT_EQ(Views(), "M B");
  EXPECT_EQ(NameOf(sheet_->GetCurrentView()), "M");
  EXPECT_EQ(VYXIDrawingServices_var(drawing_)->GetStandardName(), "ISO");

  Features formats;
  VYXIDftDrawingFormats_var(drawing_)->GetFormats(formats);
  VYXIDftFormat_var own;
  ASSERT_EQ(VYXIDftSheetFormat_var(sheet_)->GetFormat(IID_VYXIDftFormat, own.Out()), S_OK);
  VYXUnicodeString first, name;
  // The list is indexed from 1, so this is the first format of the standard, not the second.
  VYXIDftFormat_var(formats[1])->GetFormatName(first);
  own->GetFormatName(name);
  EXPECT_EQ(name, first);

  for (const auto& [view, expected] :
       {std::pair{"M", VYXPickAttribut::Pickable}, {"B", VYXPickAttribut::NotPickable}}) {
    VYXVisPropertiesValues values;
    VYXIVisProperties_var(MakeUpOf(Get(view)))->GetProperties(values, VYXVisPropertyType::VYXVPPick);
    VYXPickAttribut pick{-1};
    values.GetPickAttr(pick);
    EXPECT_EQ(pick, expected) << view;
  }
}

TEST_F(DrawingRoot, AnUnknownStandardGivesNoDrawingAndNoDocument) {
  EXPECT_EQ(session_->NewDrawing("Nowhere"), nullptr);
  // The one document left is the fixture's own; a failed creation must not leave a half-built
  // document in the session.
  EXPECT_EQ(VYXSession::GetPtrSession()->GetDocuments().Size(), 1);
}

TEST_F(DrawingRoot, KeepsItsTextsAndChildren) {
  drawing_->SetComment("first issue");
  drawing_->SetResponsible("Ada");
  VYXIAlias_var(drawing_)->SetAlias("Gearbox");
  const VYXIHuxParmFactory_var parameters(container_);
  const VYXISpecObject_var mass = parameters->CreateReal("Mass", 2);
  drawing_->Append(mass);
  drawing_->Append(parameters->CreateReal("Price", 3));
  drawing_->RemoveChild(mass);
  drawing_->RemoveChild(nullptr);
  // Reopening comes before all expectations, so they test what was stored rather than what the
  // live objects still remember. Only "Price" may come back: "Mass" was removed, and removing a
  // null child changed nothing.
  Reopen();

  EXPECT_EQ(drawing_->GetComment(), "first issue");
  EXPECT_EQ(drawing_->GetResponsible(), "Ada");
  EXPECT_EQ(VYXIAlias_var(drawing_)->GetAlias(), "Gearbox");
  Features children;
  drawing_->GetDirectChildren("VYXIHuxParm", children);
  EXPECT_EQ(NamesOf(children), "Price");
}

TEST_F(DrawingRoot, TheWalkStartsOnTheDrawingAndEntersNeitherFormatsNorWhatTheHookRefuses) {
  AddViews("V");
  Hidden()->CreatePrivateSheet("Partner", false);
  // The drawing itself is part of the result. The hidden "Partner" sheet and its views are missing
  // from the sheet and view rows, and the format row is empty although a new drawing does have
  // formats.
  const std::pair<const char*, const char*> cases[] = {
      {"VYXIDrawing", "Drawing"}, {"VYXISheet", "S1"}, {"VYXIView", "M B V"}, {"VYXIDftFormat", ""}};
  for (const auto& [interfaceName, expected] : cases) {
    Features found;
    drawing_->GetAllChildren(interfaceName, found);
    EXPECT_EQ(NamesOf(found), expected);
  }
}

TEST_F(DrawingRoot, RefusedAndWithdrawnOperationsChangeNothing) {
  const std::string before = Describe();
  Adapter().Prepend(Get("S1"));
  Adapter().AddChild(Get("S1"), 1);
  Adapter().ChangePosition(Get("S1"), 1);
  // Both results are added so that one expectation covers two calls. With the three calls above
  // and GetChildAtPosition below, that makes the six messages expected next.
  EXPECT_EQ(Adapter().GetPosition(Get("S1")) + Adapter().GetNumberOfChildren(), 0);
  EXPECT_EQ(Adapter().GetChildAtPosition(1), nullptr);
  ExpectChecks(Lines(6, "Invalid call to VYXDrawingAdapter::"));
  EXPECT_EQ(Adapter().GetFirstFreeViewIdent(), "");
  // The answer is false although a view named "M" exists: the adapter reports a check instead of
  // searching.
  EXPECT_FALSE(Adapter().ExistingViewName(Get("M"), "M"));
  ExpectChecks({"GetFirstFreeViewIdent: this", "ExistingViewName: this"});
  EXPECT_EQ(Describe(), before);
}

TEST_F(DrawingRoot, MakingASheetCurrentAlwaysRunsTheHookAndRefusesAStranger) {
  AddSheets("S2");
  // Gives the main view of S2 an origin that can be recognised. The active converter must later
  // map the view's zero point to {5, 7}, which shows that it follows the new current sheet.
  VYXIDftViewPositioning_var(VYXISheet_var(Get("S2"))->GetMainView())->SetOrigin({5, 7});
  Record(drawing_, VYXISheetPageManager::kPageActivated, "activated");
  drawing_->SetCurrentSheet(Get("S2"));
  // Repeated on purpose: choosing the sheet that is already current still sends the activation,
  // hence two "activated" lines.
  drawing_->SetCurrentSheet(Get("S2"));
  EXPECT_EQ(TakeTold(), Lines(2, "activated"));
  EXPECT_EQ(VYXIDrawingServices_var(drawing_)->GetActiveViewConverter()->ViewToSheet(VYXMathPoint2D()),
            (VYXMathPoint2D{5, 7}));

  // A sheet of another drawing is refused with two checks, and S2 stays current.
  drawing_->SetCurrentSheet(session_->NewDrawing()->GetCurrentSheet());
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});
  EXPECT_EQ(Current(), "S2");
  EXPECT_EQ(sheet_->IsCurrent(), 0);
}

TEST_F(DrawingRoot, ObserversAndPagesFollowTheVisibleSheets) {
  const VYXIWyvSheetsContainerObservable_var observable(drawing_);
  const auto recorder = VYXMake<SheetsRecorder>(told_);
  observable->AddObserver(recorder);
  Record(drawing_, VYXISheetPageManager::kPageAdded, "page");
  Record(drawing_, VYXISheetPageManager::kPagesChanged, "pages");

  AddSheets("S2");
  // Leaves no trace in the expected lines: a hidden sheet is announced neither to observers nor as
  // a page.
  Hidden()->CreatePrivateSheet("private_Sheet", true);
  EXPECT_EQ(VYXIJovSheetFactory_var(drawing_)->AppendSheet(Get("S2")), E_UNEXPECTED);
  ExpectChecks({"Trying to add a Sheet that is already"});
  // The order is already in place, so the call succeeds silently. Only the swap that follows gives
  // "reordered" and "pages".
  EXPECT_EQ(drawing_->ReorderSheets(List("S1 S2")), S_OK);
  EXPECT_EQ(drawing_->ReorderSheets(List("S2 S1")), S_OK);
  VYXIAlias_var(sheet_)->SetAlias("Cover");
  Delete(Get("S2"));
  // In order: adding S2 gives "added at 2" and "page", the swap "reordered" and "pages", the alias
  // "changed S1", and the deletion "changed" and "pages".
  EXPECT_EQ(TakeTold(), (Lines{"added at 2", "page", "reordered", "pages", "changed S1", "changed", "pages"}));

  observable->RemoveObserver(recorder);
  EXPECT_EQ(observable->AddObserver(nullptr), E_UNEXPECTED);
  observable->AddObserver(subscriber_);
  EXPECT_EQ(VYXIWyvSheetsContainerModification_var(drawing_)->NotifySheetsChanged(), S_OK);
  ExpectChecks({"NULL handler", "NULL handler"});
  EXPECT_EQ(TakeTold(), Lines());
}

TEST_F(DrawingRoot, RemovingASheetKeepsASensibleCurrentOne) {
  // Each number in hooks is the current index when that hook ran. In the first row S2 is current
  // at 2; "set 3" picks S3 while S2 is still listed, then the removal shifts S3 down to 2. Without
  // a change of current sheet there is no "set" line, as when S1 goes and S3 merely moves from 3
  // to 2.
  const struct {
    const char *others, *current, *removed, *expected;
    Lines hooks;
  } cases[] = {
      {"S2 S3", "S2", "S2", "S3", {"set 3", "delete 2", "after 2"}},  // the next sheet is preferred
      {"S2 S3", "S3", "S3", "S2", {"set 2", "delete 2", "after 2"}},  // the last one has no next
      {"S2 S3", "S3", "S1", "S3", {"delete 2", "after 2"}},           // the index follows its sheet
      {"S2 S3", "S1", "S3", "S1", {"delete 1", "after 1"}},           // and is never 0 while a sheet stays
      {"", "S1", "S1", "null", {"set 1", "delete 0", "after 0"}},
  };
  for (const auto& c : cases) {
    StartOver();
    AddSheets(c.others);
    drawing_->SetCurrentSheet(Get(c.current));
    // Bound after SetCurrentSheet, so that preparing the case leaves no "set" line among the hooks
    // of the removal.
    const ScopedBinding<VYXISpecBehavior, WatchedDrawing> watched;
    Delete(Get(c.removed));
    EXPECT_TRUE(Get(c.removed)->IsNull());
    EXPECT_EQ(Current(), c.expected);
    EXPECT_EQ(std::exchange(WatchedDrawing::hooks, {}), c.hooks);
  }
}

TEST_F(DrawingRoot, ClosingOnlyDispatchesTheSheets) {
  AddSheets("S2");
  const ScopedBinding<VYXISpecBehavior, WatchedDrawing> watched;
  VYXDocumentServices::Close(document_);
  // One line for each of the two sheets, both with index 1: closing neither picks another current
  // sheet nor runs the "after" hook.
  EXPECT_EQ(std::exchange(WatchedDrawing::hooks, {}), Lines(2, "close 1"));
}

TEST_F(DrawingRoot, TheLastVisibleSheetStaysButAHiddenOneMayAlwaysGo) {
  VYXTrace::SetActive("DI_DRWADAPT", true);
  drawing_->RemoveSheet(sheet_);
  VYXTrace::SetActive("DI_DRWADAPT", false);
  EXPECT_THAT(log_.TakeTraces(), testing::HasSubstr("Child SHALL *NOT* be removed"));
  EXPECT_EQ(Adapter().CanRemove(sheet_), 0);
  EXPECT_EQ(Adapter().CanRemove(Hidden()->CreatePrivateSheet("Partner", false)), 1);

  AddSheets("S2 S3");
  EXPECT_EQ(VYXSpecObjServices::RemoveAll(List("S1 S2")), S_OK);
  EXPECT_EQ(Sheets(), "S3");
  AddSheets("S4");
  // Removing both remaining sheets succeeds only in part, hence S_FALSE. The test asks that a
  // sheet survives, not which one.
  EXPECT_EQ(VYXSpecObjServices::RemoveAll(List("S3 S4")), S_FALSE);
  EXPECT_FALSE(drawing_->GetSheetList().IsEmpty());
}

TEST_F(DrawingRoot, AMappingTableThatIsInUseStays) {
  // Answers through the return code alone and never writes the int. S_OK means in use and blocks
  // the removal, S_FALSE allows it.
  struct Table final : VYXIPatternMappingTable {
    HRESULT IsInUse(int&) override { return answer; }
    HRESULT answer = S_OK;
  } table;
  EXPECT_EQ(Adapter().CanRemove(&table), 0);
  table.answer = S_FALSE;
  EXPECT_EQ(Adapter().CanRemove(&table), 1);
}

TEST_F(DrawingRoot, ASheetOrderIsAPermutationWithTheDesignSheetsFirst) {
  AddSheets("D1 S2 D2");
  drawing_->SetCurrentSheet(Get("D1"));
  Features sorted = List("S1");
  // The list passed in already holds S1, yet S1 appears once in the result. The returned 3 is the
  // position of D1, the first detail sheet, in "S1 S2 D1 D2".
  EXPECT_EQ(VYXDftReorderToolbox::GetSortedSheetsList(drawing_, sorted), 3);
  EXPECT_EQ(NamesOf(sorted), "S1 S2 D1 D2");

  // Three ways to be invalid: a detail sheet ahead of a design sheet, a missing sheet, and a list
  // of the right length that repeats S1 and lacks S2.
  for (const char* order : {"S1 D1 S2 D2", "S1 S2 D1", "S1 S1 D1 D2"}) {
    EXPECT_EQ(drawing_->ValidateSheetOrder(List(order)), E_FAIL) << order;
    EXPECT_EQ(drawing_->ReorderSheets(List(order)), E_FAIL) << order;
  }
  EXPECT_EQ(VYXDftReorderToolbox::ReorderSheets(drawing_, List("S2 S1 D2 D1")), S_OK);
  // The toolbox reports an order that is already in place with S_FALSE, whereas ReorderSheets of
  // the drawing returns S_OK for it.
  EXPECT_EQ(VYXDftReorderToolbox::ReorderSheets(drawing_, List("S2 S1 D2 D1")), S_FALSE);
  EXPECT_EQ(Sheets(), "S2 S1 D2 D1");
  EXPECT_EQ(Current(), "D1");
}

TEST_F(DrawingRoot, TheTreeMovesSheetsAroundAnother) {
  AddSheets("D1 S2 S3 S4");
  const VYXIDftReorderDesignSheets_var design(drawing_);
  const VYXIDftReorderDetailSheets_var detail(drawing_);
  Features children = List("M");
  EXPECT_EQ(detail->GetSpecsTreeOrderedChildren(children), S_OK);
  // The sheets are added behind what the list already held, so "M" stays in front. Detail sheets
  // come last although D1 was added before S2.
  EXPECT_EQ(NamesOf(children), "M S1 S2 S3 S4 D1");

  // With 1 the moved sheets go behind the target, in the order given: S3 and S1 leave "S1 S2 S3
  // S4" and follow S4, giving "S2 S4 S3 S1". With 0, as in the next call, they go in front of it.
  EXPECT_EQ(design->ReorderObjects(List("S3 S1"), Get("S4"), 1), S_OK);
  EXPECT_EQ(Sheets(), "S2 S4 S3 S1 D1");
  EXPECT_EQ(detail->ReorderObjects(List("S1"), Get("S2"), 0), S_OK);
  EXPECT_EQ(Sheets(), "S1 S2 S4 S3 D1");

  Named("Foreign", session_->NewDrawing()->GetCurrentSheet());
  // Refused in turn: nothing to move, a target that is itself moved, a moved sheet from another
  // drawing, and a target from another drawing.
  for (const auto& [moved, target] : {std::pair{"", "S1"}, {"S1 S2", "S2"}, {"Foreign", "S1"}, {"S1", "Foreign"}}) {
    EXPECT_EQ(design->ValidateObjectsOrder(List(moved), Get(target), 1), S_FALSE) << moved;
  }
  // Mixing a design sheet with a detail target is a harder error than the cases above: validation
  // gives E_UNEXPECTED, and reordering gives E_FAIL.
  EXPECT_EQ(design->ValidateObjectsOrder(List("S1"), Get("D1"), 1), E_UNEXPECTED);
  EXPECT_EQ(design->ReorderObjects(List("S1"), Get("D1"), 1), E_FAIL);
  ExpectChecks({"Objects are not valid for reordering"});

  VYXBaseUnknown_var owner;
  // Starts with a different interface, so the comparison below proves that GetReorderOwner wrote
  // the one for detail sheets.
  IID iid = IID_VYXIDftReorder;
  EXPECT_EQ(VYXIDftReorderableObject_var(Get("D1"))->GetReorderOwner(owner, iid), S_OK);
  EXPECT_TRUE(owner == drawing_ && iid == IID_VYXIDftReorderDetailSheets);
}

TEST_F(DrawingRoot, HiddenSheetsBelongToTheirPartner) {
  const VYXISheet_var copies = Named("P", Hidden()->CreatePrivateSheet("private_Sheet", true));
  // Asking again for "private_Sheet" returns the existing sheet. Partner "A" gets a new sheet on
  // every call, even with true, while "private_Sheet" with false and an empty partner name are
  // refused.
  EXPECT_EQ(Hidden()->CreatePrivateSheet("private_Sheet", true), copies);
  Named("A1", Hidden()->CreatePrivateSheet("A", false));
  Named("A2", Hidden()->CreatePrivateSheet("A", true));
  EXPECT_EQ(Hidden()->CreatePrivateSheet("private_Sheet", false), nullptr);
  EXPECT_EQ(Hidden()->CreatePrivateSheet("", true), nullptr);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE"});

  bool hidden = false;
  EXPECT_TRUE(VYXWyvSheetServices::IsAHiddenView(copies->GetMainView(), hidden) == S_OK && hidden);
  EXPECT_TRUE(VYXWyvSheetServices::IsAHiddenSheet(sheet_, hidden) == S_OK && !hidden);
  // Any value that is no valid position here would do; it must still be 9 afterwards, because a
  // hidden sheet has no index and the output is left alone.
  unsigned number = 9;
  EXPECT_EQ(VYXIWyvSheetsContainer_var(drawing_)->GetSheetIndex(copies, number), S_FALSE);
  EXPECT_EQ(number, 9u);

  // The sheet exists but belongs to "private_Sheet", so it is not removed on behalf of "A". Its
  // presence after Reopen confirms this.
  EXPECT_EQ(Hidden()->RemovePrivateSheet("A", copies), S_FALSE);
  EXPECT_EQ(Hidden()->RemovePrivateSheet("A", nullptr), E_UNEXPECTED);
  ExpectChecks({"NULL handler"});
  Named("A3", Hidden()->CreatePrivateSheet("A", false));
  EXPECT_EQ(Hidden()->RemovePrivateSheet("A", Get("A2")), S_OK);

  Reopen();
  for (const auto& [partner, expected] : {std::pair{"A", "A1 A3"}, {"private_Sheet", "P"}, {"Nobody", ""}}) {
    VYXListValVYXBaseUnknown_var sheets;
    EXPECT_EQ(Hidden()->GetPrivateSheets(partner, sheets), S_OK);
    EXPECT_EQ(NamesOf(sheets), expected);
  }
  // Begins with a hidden sheet in the list to show that GetSheets replaces the content instead of
  // adding to it.
  Features visible = List("P");
  VYXIJovSheetsContainer_var(drawing_)->GetSheets(visible);
  EXPECT_EQ(NamesOf(visible), "S1");
}

TEST_F(DrawingRoot, AHiddenSheetWithoutPartnerMakesListingsFail) {
  const VYXIJovSheetFactory_var factory(drawing_);
  VYXISheet_var sheet;
  factory->CreateSheet(sheet);
  // Goes through the factory because CreatePrivateSheet refuses an empty partner name. One such
  // sheet is enough to make the listing for an unrelated partner fail.
  factory->AppendPrivateSheet(sheet);
  VYXListValVYXBaseUnknown_var sheets;
  EXPECT_EQ(Hidden()->GetPrivateSheets("A", sheets), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});
}

TEST_F(DrawingRoot, ATableContinuesOnASheetLikeItsOwn) {
  const VYXIDftSheetFormat_var paper(sheet_);
  paper->SetFormatByName("A3 ISO");
  // With orientation 0 the A3 sheet is upright, which is the 297 by 420 expected of every
  // continuation sheet.
  paper->SetOrientation(0);
  const VYXIDftViewPositioning_var placed(Named("V", AddView()));
  placed->SetOrigin({10, 20});
  placed->SetScale(0.5);
  placed->SetAngle(0.25);

  for (const auto& [view, type] :
       {std::pair{"M", VYXDrwViewType::Main}, {"B", VYXDrwViewType::Background}, {"V", VYXDrwViewType::Untyped}}) {
    VYXBaseUnknown_var root;
    ASSERT_EQ(VYXIWyvCsvTableRootGenerator_var(drawing_)->GenerateCsvTableRoot(Get(view), root), S_OK);
    const VYXISheet_var next = VYXIView_var(root)->GetSheet();
    EXPECT_EQ(VYXIView_var(root)->GetViewType(), type);
    // Each call makes a further sheet and makes it current, so later rounds start while another
    // sheet is current; the copy must still follow the sheet and position of the given view.
    EXPECT_TRUE(next != sheet_ && next->IsCurrent());
    double width = 0, height = 0;
    VYXIDftSheetFormat_var(next)->GetSize(width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(297.0, 420.0));
    const VYXIDftViewPositioning_var from(Get(view)), to(root);
    EXPECT_EQ(std::tuple(to->GetOrigin(), to->GetScale(), to->GetAngle()),
              std::tuple(from->GetOrigin(), from->GetScale(), from->GetAngle()));
  }
}

using Finishing = SheetTest;

TEST_F(Finishing, SucceedsWheneverTheDrawingEndsWithFormats) {
  const std::string before = Describe();
  EXPECT_EQ(VYXFactoryAdapterToolbox::FinishDrawing(container_, VYXISpecObject_var(drawing_), nullptr), S_OK);
  // A sheet is not a drawing and has no formats to end with. Without a standard that is a plain
  // E_FAIL; with an unknown one, as below, a check is raised as well.
  EXPECT_EQ(VYXFactoryAdapterToolbox::FinishDrawing(container_, Get("S1"), nullptr), E_FAIL);
  EXPECT_EQ(VYXFactoryAdapterToolbox::FinishDrawing(nullptr, VYXISpecObject_var(drawing_), L"ISO"), E_FAIL);
  EXPECT_EQ(VYXFactoryAdapterToolbox::FinishDrawing(container_, Get("S1"), L"Nowhere"), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});
  EXPECT_EQ(Describe(), before);

  // A bare drawing feature in a fresh container, so the formats counted below can only come from
  // FinishDrawing. The unknown standard raises a check, yet the call succeeds because formats
  // exist in the end.
  container_ = session_->NewDrawingContainer();
  const VYXISpecObject_var root = NewFeature("DrwDrawing");
  EXPECT_EQ(VYXFactoryAdapterToolbox::FinishDrawing(container_, root, L"Nowhere"), S_OK);
  ExpectCheckAmongOthers("BOOL IS FALSE");
  EXPECT_GT(root->GetListSize(Keys::GetKeyDrwDrawingFormatList()), 0);
}

TEST_F(Finishing, GivesAClipboardNoStandard) {
  const VYXDocument_var clipboard = VYXDocumentServices::New(VYXDocument::kClipboardType);
  VYXCreateApplicativeContainer(container_.Out(), clipboard, "VYXDrwCont", IID_VYXIContainer, "VYXFeatCont",
                                "VYXDrwCont");
  const VYXISpecObject_var withoutFormats = NewFeature("Sheet");
  const auto finish = [&] { return VYXFactoryAdapterToolbox::FinishDrawing(container_, withoutFormats, L"ISO"); };
  // The setting is read from the environment, so its case runs in a process of its own and returns
  // early. The lines after the block cover the default. Both give S_OK, but only the setting adds
  // the "Illegal call" check.
  if (InOwnProcess({"STRICT_STD_CLIPBOARD_MGT=1"})) {
    EXPECT_EQ(finish(), S_OK);
    ExpectChecks({"Illegal call"});
    return;
  }
  const std::string before = VYXDocumentServices::Describe(clipboard);
  EXPECT_EQ(finish(), S_OK);
  EXPECT_EQ(VYXDocumentServices::Describe(clipboard), before);
}

TEST_F(Finishing, SetsTheDittoPriorityWhenTheEnvironmentAsks) {
  const auto priority = [&] {
    // Neither expected priority is -1, so a call that leaves the value unwritten fails the test.
    int value = -1;
    VYXIJovDittoVisuParamProvider_var(drawing_)->GetVisuPriority(value);
    return value;
  };
  if (InOwnProcess({"ADVANCED_DITTO_VISU_PRIORITY=1"})) {
    EXPECT_EQ(priority(), 1);
    return;
  }
  EXPECT_EQ(priority(), 0);
}

TEST_F(Finishing, AMakeUpTakesTheCurrentLayerAndTheUsersFrameSetting) {
  // The current layer is shared beyond this test, so it is reset on every way out, including a
  // failed assertion.
  const VYXScopeExit noLayer([] { VYXLayer::SetCurrentLayer(std::nullopt); });
  VYXLayer::SetCurrentLayer(VYXLayer(7));
  const auto layerOf = [](const VYXIVisProperties_var& feature) {
    VYXVisPropertiesValues values;
    feature->GetProperties(values, VYXVisPropertyType::VYXVPLayer);
    int layer = 0;
    values.GetLayer(layer);
    return layer;
  };
  VYXSettingRepository::CreateRepository("DraftingOptions")->WriteInteger("ViewFrame", 0);

  const VYXISpecObject_var sub = NewFeature("ViewMakeUp");
  EXPECT_EQ(VYXFactoryAdapterToolbox::FinishSubViewMakeUp(sub), S_OK);
  EXPECT_EQ(layerOf(sub), 7);
  EXPECT_FALSE(VYXIDftViewMakeUp_var(sub)->IsFrameVisible());
  // Finishing sets layer and frame but no position; the X attribute must stay without a value.
  EXPECT_FALSE(sub->IsValuated(Keys::GetKeyViewMakeUpX()));

  EXPECT_EQ(VYXFactoryAdapterToolbox::FinishViewProperties(Get("M")), S_OK);
  EXPECT_EQ(layerOf(Get("M")), 7);
  EXPECT_THAT(Describe(), testing::HasSubstr("61800"));
  EXPECT_EQ(VYXFactoryAdapterToolbox::FinishSubViewMakeUp(Get("S1")), E_FAIL);
  ExpectChecks({"Internal error"});
}

TEST_F(Finishing, InitialisingAMakeUpAgainReplacesOnlyItsPosition) {
  const VYXIDftViewPositioning_var makeUp(MakeUpOf(Get("M")));
  const int features = container_->CountMembersHere(IID_VYXISpecObject);
  // Only 3 and 4 show up, as the origin; scale and angle stay 1 and 0 whatever the last two
  // arguments are here. The unchanged feature count shows that the existing attributes are reused
  // rather than created a second time.
  EXPECT_EQ(VYXFactoryAdapterToolbox::InitViewMakeUpAttr(VYXISpecObject_var(makeUp), 3, 4, 5, 6), S_OK);
  EXPECT_EQ(std::tuple(makeUp->GetOrigin(), makeUp->GetScale(), makeUp->GetAngle()),
            std::tuple(VYXMathPoint2D{3, 4}, 1.0, 0.0));
  EXPECT_EQ(container_->CountMembersHere(IID_VYXISpecObject), features);
}

}  // namespace
