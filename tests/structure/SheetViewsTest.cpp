/*
 * Exercises how a sheet adds, orders, scales, announces and removes its views, both directly and
 * through its published interface. A sheet keeps its views and their make-ups in two parallel
 * lists and the current view as a position counted from 1; the tests check that these stay in
 * step, also when an operation is refused halfway. Events and listener calls end up as lines in
 * told_, in the order in which they arrive. Failed checks inside the sheet are claimed with
 * ExpectChecks after the calls that cause them. The replacement classes act while a test holds a
 * scoped binding for them.
 */
#include <VYXAppSheet.h>
#include <VYXDftReorderToolbox.h>
#include <VYXDocumentServices.h>
#include <VYXDrwUpdateToolbox.h>
#include <VYXI2DDitto.h>
#include <VYXI2DWFFactory.h>
#include <VYXIDftDrawing.h>
#include <VYXIDftReorder.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDftSheetViews.h>
#include <VYXIDftView.h>
#include <VYXIDrwFactory.h>
#include <VYXIDrwLock.h>
#include <VYXIDrwStandard.h>
#include <VYXIDrwSubscriber.h>
#include <VYXIExecLogEnv.h>
#include <VYXIHuxParm.h>
#include <VYXIJovViewPositioningLink.h>
#include <VYXIJovViewsContainer.h>
#include <VYXIModelEvents.h>
#include <VYXIRedrawEvent.h>
#include <VYXISketch.h>
#include <VYXIWyvPrintArea.h>
#include <VYXIWyvViewsContainer.h>
#include <VYXKzoPrivateSpecToolbox.h>
#include <VYXSessionUndo.h>
#include <VYXSheetViewsAdapter.h>
#include <VYXWyvTolerances.h>

#include "OwnProcess.h"
#include "SheetTest.h"

namespace {

/// A sheet whose removal hooks answer what the test says.
class ScriptedSheet final : public VYXAppSheet {
  VYX_CLASS(ScriptedSheet, VYXAppSheet)
 public:
  // With 1 the sheet goes on with its ordinary removal. With 0 the hook counts as having dealt
  // with it, so the view stays unless the hook itself removed it.
  static inline HRESULT removal = 1;
  // Static, like the answer above, because a test has no hold on the extension object that the
  // binding brings in. It runs for one removal and is then empty.
  static inline std::function<void(ScriptedSheet&, VYXISpecObject*)> duringRemoval;

 private:
  HRESULT DoHandleSpecificRemove(VYXISpecObject* object, int) override {
    // The action is taken out before it is called. An action that deletes another view comes back
    // into this method, and would otherwise call itself again without end.
    if (const auto action = std::exchange(duringRemoval, nullptr)) action(*this, object);
    return removal;
  }
  // Success means that the hook has dealt with the link, so a view that follows the removed one
  // keeps it.
  HRESULT DoHandleLinkToRemovedView(VYXIDftViewMakeUp*, VYXIDrwRelation*) override { return S_OK; }
  // The failure vetoes the removal of a view that has no make-up.
  HRESULT AcceptViewWithoutMakeUp() override { return E_FAIL; }
};
VYX_DATA_EXTENSION(ScriptedSheet, "Sheet");

// Counts subscriptions against unsubscriptions. A test binds it after adding its views, so the
// balance starts at 0 although these are subscribed already, and a refused removal must bring it
// back to 0.
class CountedSubscriber final : public VYXIDrwSubscriber {
  VYX_CLASS(CountedSubscriber, VYXIDrwSubscriber)
 public:
  static inline int balance = 0;

  HRESULT Subscribe() override { return ++balance, S_OK; }
  HRESULT Unsubscribe() override { return --balance, S_OK; }
};
VYX_CODE_EXTENSION(CountedSubscriber, "ViewMakeUp");

constexpr double kPosition[] = {30, 40};

/// Calls what the sheet views adapter offers the classes that derive from it.
class ViewsIntegrity final : public VYXSheetViewsAdapter {
 public:
  using VYXSheetViewsAdapter::CheckMainAndBackgroundViewsIntegrity;

  // These three are not used by the integrity check under test, which gets its list of views as an
  // argument.
  HRESULT GetTreeChildren(VYXListValVYXBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetViewsForReordering(VYXListValVYXBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetAllViews(VYXListValVYXBaseUnknown_var&) override { return E_NOTIMPL; }
};

class Sheet : public SheetTest {
 protected:
  // The recorder keeps a reference to told_, and the base fixture ends the session in its
  // destructor, while told_ still exists. It answers each call with a failure, so a listening test
  // also shows that the sheet carries on regardless.
  void Listen() { sheet_->AddViewsListener(VYXMake<ViewsRecorder>(told_)); }
  std::string Current() { return NameOf(sheet_->GetCurrentView()); }
  VYXIDftViewPositioning_var Placed(const char* view) { return Get(view); }
  VYXIDftSheet_var Published() { return sheet_; }

  // A failed ASSERT leaves this helper but not the test that called it; the test is still marked
  // as failed.
  void Link(const char* view, const char* reference) {
    ASSERT_EQ(
        VYXIJovViewPositioningLink_var(Get(view))->SetReferenceView(Get(reference), VYXDftViewLinkType::Relative, 0),
        S_OK);
  }
  // The result of the call is the answer; the reference and the relation it hands out are dropped.
  bool IsLinked(const char* view) {
    VYXIDftViewMakeUp_var reference;
    VYXBaseUnknown_var relation;
    return SUCCEEDED(MakeUpOf(Get(view))->GetPositionLink(reference, relation));
  }
  /// From now on, each model notification of that class that reaches the sheet adds its object's name to `told_`.
  template <class Notification>
  void RecordModel(IUnknown* publisher) {
    // Model notifications of different classes share one event, so the cast picks out the wanted
    // class and the others leave no line.
    AddCallback(subscriber_, publisher, VYXIModelEvents::kEvent, [this](VYXNotification* notification, VYXCallback) {
      if (auto* wanted = dynamic_cast<Notification*>(notification)) told_.push_back(NameOf(wanted->GetObject()));
    });
  }
};

TEST_F(Sheet, IsCalledByItsAliasOrElseByItsName) {
  const VYXIAlias_var alias(sheet_);
  // An alias of blanks alone counts as none and the name S1 shows instead, while the blanks around
  // A1 are kept as written.
  for (const auto& [written, read] : {std::pair{" A1 ", " A1 "}, {"  ", "S1"}, {"", "S1"}}) {
    alias->SetAlias(written);
    EXPECT_EQ(sheet_->GetDisplayName(), read);
  }
  EXPECT_EQ(AddSheet()->GetDisplayName(), "Sheet.1");
  EXPECT_EQ(AddDetailSheet()->GetDisplayName(), "Sheet.2 (Detail)");
  sheet_->SetComment("cover");
  EXPECT_EQ(sheet_->GetComment(), "cover");
}

TEST_F(Sheet, KeepsItsFrameForTheSessionOnly) {
  const auto frame = VYXMake<VYXISheetFrame>();
  sheet_->SetSheetFrame(frame);
  EXPECT_EQ(drawing_->GetCurrentSheet()->GetSheetFrame(), frame);
  Reopen();
  EXPECT_EQ(sheet_->GetSheetFrame(), nullptr);
}

TEST_F(Sheet, AnEmptyOrCorruptedSheetAnswersNullViews) {
  // Instantiated straight from the catalogue, so it has neither a main nor a background view,
  // unlike a sheet made by AddSheet.
  const VYXISheet_var empty = NewFeature("Sheet");
  VYXIDftViewMakeUp_var makeUp;
  EXPECT_EQ(empty->GetMainView(), nullptr);
  EXPECT_EQ(empty->GetMainViewMakeUp(makeUp.Out()), E_FAIL);
  EXPECT_EQ(empty->IsCurrent(), 0);
  EXPECT_EQ(empty->GetScale(), 1.0);
  EXPECT_EQ(empty->GetBackgroundView(), nullptr);
  EXPECT_EQ(empty->GetCurrentViewMakeUp(makeUp.Out()), E_FAIL);
  EXPECT_EQ(empty->AddView(MakeUpOf(LooseView("B2", VYXDrwViewType::Background)), true), E_FAIL);
  ExpectChecks(
      {"Corrupted model", "BOOL IS FALSE", "Trying to add a background view before", "Failed to check whether"});

  // Spoils the type of the main view in place. The lookup by view then finds no main view, while
  // the lookup of the make-ups below still succeeds.
  Get("M")->SetInteger(Keys::GetKeyViewType(), static_cast<int>(VYXDrwViewType::Untyped));
  EXPECT_EQ(sheet_->GetMainView(), nullptr);
  VYXListValVYXBaseUnknown_var views;
  EXPECT_EQ(VYXIDftSheetViews_var(sheet_)->GetAllViews(views), E_UNEXPECTED);
  ExpectChecks({"Corrupted model", "BOOL IS FALSE"});
  EXPECT_EQ(sheet_->GetMainViewMakeUp(makeUp.Out()), S_OK);
  EXPECT_EQ(makeUp, MakeUpOf(Get("M")));
  EXPECT_EQ(sheet_->GetBackgroundViewMakeUp(makeUp.Out()), S_OK);
  EXPECT_EQ(makeUp, MakeUpOf(Get("B")));
}

TEST_F(Sheet, ItsViewsStartWithTheMainAndTheBackgroundView) {
  AddViews("U");
  // The list must start with a main view and then a background view. A sheet in either place, as
  // in "S1 B", is no view at all and fails earlier, with another check.
  const struct {
    const char* views;
    HRESULT result;
    Lines checks;
  } cases[] = {
      {"M B U", S_OK, {}},
      {"M", E_UNEXPECTED, {"BOOL IS FALSE"}},
      {"B M", E_UNEXPECTED, {"BOOL IS FALSE"}},
      {"M U", E_UNEXPECTED, {"BOOL IS FALSE"}},
      {"S1 B", E_UNEXPECTED, {"NULL handler"}},
      {"M S1", E_UNEXPECTED, {"NULL handler"}},
  };
  const auto integrity = VYXMake<ViewsIntegrity>();
  for (const auto& c : cases) {
    VYXListValVYXBaseUnknown_var views;
    for (const VYXISpecObject_var& view : List(c.views)) views.Append(view);
    EXPECT_EQ(integrity->CheckMainAndBackgroundViewsIntegrity(views), c.result) << c.views;
    ExpectChecks(c.checks);
  }
}

TEST_F(Sheet, AnAddedViewIsPlacedConnectedAndAnnounced) {
  const VYXIView_var view = LooseView("V");
  Named("makeUp", MakeUpOf(view));
  Listen();
  RecordModel<VYXCreate>(sheet_);
  Record(sheet_, VYXIRedrawEvent::kRedraw, "redraw");
  sheet_->AddView(view, kPosition);
  // The order is part of the promise: the make-up enters the model first, the redraw follows, and
  // listeners hear of the view last.
  EXPECT_EQ(TakeTold(), (Lines{"makeUp", "redraw", "added V"}));
  EXPECT_EQ(Views(), "M B V");
  EXPECT_EQ(Placed("V")->GetOrigin(), (VYXMathPoint2D{30, 40}));
  EXPECT_TRUE(VYXDrwUpdateToolbox::DependsOn(sheet_, view));

  unsigned number = 0;
  // Numbers count from 1, so V after M and B is 3. The interface given as the last argument
  // filters: asked for details, this sheet has 0.
  EXPECT_EQ(VYXIWyvViewsContainer_var(sheet_)->GetViewNumber(view, number, IID_VYXIView), S_OK);
  EXPECT_EQ(number, 3u);
  VYXIWyvViewsContainer_var(sheet_)->GetNumberOfViews(number, IID_VYXI2DDetail);
  EXPECT_EQ(number, 0u);
  EXPECT_EQ(sheet_->AddViewsListener(subscriber_), E_UNEXPECTED);
  ExpectChecks({"NULL handler"});
}

TEST_F(Sheet, ABackgroundViewGoesSecondAndTheCurrentViewStaysTheSame) {
  AddViews("V");
  sheet_->SetCurrentView(VYXIView_var(Get("V")));
  // The new background view takes the second place and pushes V from the third to the fourth, so
  // the stored position must grow by one for V to remain current.
  sheet_->AddView(LooseView("B2", VYXDrwViewType::Background), kPosition);
  EXPECT_EQ(Views(), "M B2 B V");
  EXPECT_EQ(Current(), "V");
}

TEST_F(Sheet, ARefusedViewChangesNothing) {
  AddViews("V");
  const VYXISheet_var other = AddSheet();
  const VYXISheet_var details = AddDetailSheet();
  const VYXIView_var loose = LooseView("L");
  const VYXIView_var bare = NewFeature("View");
  // Counted after the loose and the bare view exist, so a make-up left behind by a refused call
  // would raise the number.
  const int features = container_->CountMembersHere(IID_VYXISpecObject);

  other->AddView(VYXIView_var(Get("V")), kPosition);
  // This form of the call is not asked for a result; that V did not move to 30, 40 shows the
  // refusal.
  EXPECT_EQ(Placed("V")->GetOrigin(), VYXMathPoint2D());
  EXPECT_EQ(other->AddView(MakeUpOf(Get("V")), true), E_INVALIDARG);
  EXPECT_EQ(VYXIDftSheet_var(details)->AddView(MakeUpOf(loose), true), E_INVALIDARG);
  details->AddView(bare, kPosition);
  EXPECT_EQ(container_->CountMembersHere(IID_VYXISpecObject), features) << "The make-up that was made for it stays.";
  // Main and background view on each of the two sheets make 4, so neither took in a further view.
  EXPECT_EQ(other->GetViewList().Size() + details->GetViewList().Size(), 4);

  // A free make-up whose view another sheet holds already; a view for which no make-up can be made.
  ASSERT_EQ(VYXISpecObject_var(other)->InsertSpecObject(Keys::GetKeySheetViewList(), loose, 0), S_OK);
  // The make-up alone looks free. The refusal comes from its view, which was put into the list of
  // the other sheet directly.
  EXPECT_EQ(sheet_->AddView(MakeUpOf(loose), true), E_FAIL);
  ExpectChecks({"View has already a father", "Failed to check whether"});
  {
    const ScopedRefusal<VYXIDrwFactory> noFactory("VYXDrwCont");
    sheet_->AddView(VYXIView_var(NewFeature("View")), kPosition);
    ExpectChecks({"NULL handler", "View Must have Makup"});
  }
  EXPECT_EQ(Views(), "M B V");
}

TEST_F(Sheet, AMakeUpOfAnotherDocumentLeavesBothListsAsTheyWere) {
  const VYXIDftViewMakeUp_var foreign = MakeUpOf(LooseView("Elsewhere"));
  StartOver();
  // Gives the make-up from the first document a view from the new one. The view could enter this
  // sheet's list but the make-up cannot, so a view already entered has to come out again.
  ASSERT_EQ(VYXKzoPrivateSpecToolbox::SetViewOnMakeup(foreign, NewFeature("View")), S_OK);
  EXPECT_EQ(sheet_->AddView(foreign, true), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});
  EXPECT_EQ(Views(), "M B");
}

TEST_F(Sheet, AMakeUpThatCannotSubscribeStaysOnTheSheet) {
  const VYXIView_var bare = Named("V", NewFeature("View"));
  const ScopedRefusal<VYXIDrwSubscriber> refusal("ViewMakeUp");
  // The failed subscription raises checks but does not undo the placing, so view and make-up are
  // both listed afterwards.
  sheet_->AddView(bare, kPosition);
  ExpectChecks({"NULL handler", "BOOL IS FALSE"});
  EXPECT_EQ(Views(), "M B V");

  // Removal asks for the same subscriber and gives up without it, which leaves the view where it
  // was.
  Delete(bare);
  ExpectChecks({"Failed to retrieve VYXIDrwSubscriber", "Failed to remove a View", "BOOL IS FALSE"});
  EXPECT_EQ(Views(), "M B V");
}

// Fails on every request, to show that the views container reports a factory's E_FAIL as its own
// E_UNEXPECTED.
class RefusingFactory final : public VYXIJovViewFactory {
  VYX_CLASS(RefusingFactory, VYXIJovViewFactory)
 public:
  HRESULT CreateView(const VYXDrwViewType&, VYXBaseUnknown_var&) override { return E_FAIL; }
  HRESULT CreateDetail(VYXBaseUnknown_var&) override { return E_FAIL; }
  HRESULT AppendView(const VYXIView_var&) override { return E_FAIL; }
};
VYX_CODE_EXTENSION(RefusingFactory, "Sheet");

TEST_F(Sheet, TheViewsContainerRefusesWhatASheetCannotHave) {
  const VYXIJovViewsContainer_var design(sheet_), details(AddDetailSheet());
  VYXBaseUnknown_var view;
  EXPECT_EQ(design->CreateView(VYXDrwViewType::Main, view), E_UNEXPECTED);
  EXPECT_EQ(design->CreateView(VYXDrwViewType::Background, view), E_UNEXPECTED);
  EXPECT_EQ(design->CreateDetailView(view), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE", "The sheet is not a detail sheet"});
  // A detail sheet's container does make an ordinary view, but leaves it on no sheet.
  EXPECT_EQ(details->CreateView(VYXDrwViewType::Front, view), S_OK);
  EXPECT_EQ(VYXIView_var(view)->GetSheet(), nullptr);

  const ScopedBinding<VYXIJovViewFactory, RefusingFactory> refusing;
  EXPECT_EQ(details->CreateDetailView(view), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});
}

TEST_F(Sheet, OnlyAChangeOfTheCurrentViewIsAnnounced) {
  AddViews("V");
  Listen();
  EXPECT_EQ(sheet_->SetCurrentView(MakeUpOf(Get("V")).Get()), S_OK);
  // V is current already, through its make-up, so this second call is not announced.
  sheet_->SetCurrentView(VYXIView_var(Get("V")));
  EXPECT_TRUE(VYXISketch_var(Get("V"))->IsInEdition());
  sheet_->SetCurrentView(LooseView("L"));
  ExpectChecks({"Error during the computation of the"});
  // Position 0 stands for no current view, which is why the next change is told as coming from
  // null.
  Get("S1")->SetInteger(Keys::GetKeySheetCurrent_View(), 0);
  sheet_->SetCurrentView(VYXIView_var(Get("M")));
  EXPECT_EQ(TakeTold(), (Lines{"current M -> V", "current null -> M"}));
}

TEST_F(Sheet, ReorderingMovesTheMakeUpsAndKeepsTheCurrentView) {
  AddViews("U V W");
  sheet_->SetCurrentView(VYXIView_var(Get("U")));
  Listen();
  Record(Get("V"), VYXIRedrawEvent::kRedraw, "redraw");
  EXPECT_EQ(sheet_->ReorderViews(List("M B W V U")), S_OK);
  // Asking for the order that already holds still redraws and tells the listeners, with that same
  // order as the former one.
  EXPECT_EQ(sheet_->ReorderViews(List("M B W V U")), S_OK);
  // Refused in turn because the main view is not first, because U is missing, and because W stands
  // twice while V is missing.
  for (const char* order : {"B M W V U", "M B W V", "M B W W U"}) {
    EXPECT_EQ(sheet_->ReorderViews(List(order)), E_UNEXPECTED) << order;
    ExpectChecks({"BOOL IS FALSE"});
  }
  EXPECT_EQ(TakeTold(), (Lines{"redraw", "was M B U V W", "redraw", "was M B W V U"}));
  EXPECT_EQ(Views(), "M B W V U");
  // U moved from position 3 to 5, so the stored position had to follow it.
  EXPECT_EQ(Current(), "U");
}

TEST_F(Sheet, AReorderingThatFailsChangesNothing) {
  // The description is compared as a whole, so a list rewritten halfway or a shifted current
  // position would show.
  const auto expectRefusal = [&](const VYXISheet_var& sheet, HRESULT expected, const char* check) {
    const std::string before = Describe();
    EXPECT_EQ(VYXDftReorderToolbox::ReorderViews(sheet, List("M B V U")), expected);
    ExpectCheckAmongOthers(check);
    EXPECT_EQ(Describe(), before);
  };
  AddViews("U V");
  Get("S1")->SetInteger(Keys::GetKeySheetCurrent_View(), 0);
  expectRefusal(sheet_, E_UNEXPECTED, "NULL handler");
  // Restores a valid current view, so that the cases below fail for their own reason and not for
  // this one.
  Get("S1")->SetInteger(Keys::GetKeySheetCurrent_View(), 1);

  // An instance that has the views as its own, but only reads the make-ups through, cannot rewrite these.
  Get("S1")->Unset(Keys::GetKeySheetViewList());
  const VYXISpecObject_var instance = Get("S1")->Instantiate(container_);
  for (const VYXISpecObject_var& view : List("M B U V")) instance->SetSpecObject(Keys::GetKeySheetViewList(), view);
  expectRefusal(instance, E_FAIL, "Internal error");

  // Leaves three make-ups for four views, so the two lists no longer match and the order cannot be
  // carried over.
  Get("S1")->RemovePosition(Keys::GetKeySheetViewMU(), 4);
  expectRefusal(instance, E_UNEXPECTED, "Internal error");
}

TEST_F(Sheet, TheTreeMovesViewsAroundAnother) {
  AddViews("U V W");
  Named("Foreign", AddView(VYXDrwViewType::Front, AddSheet()));
  const VYXIDftReorderViews_var tree(sheet_);
  // 0 means before the target: W goes in front of U, and M B U V W becomes M B W U V.
  EXPECT_EQ(tree->ReorderObjects(List("W"), Get("U"), 0), S_OK);
  EXPECT_EQ(Views(), "M B W U V");
  // Several objects land behind the target in the order given, so U and W follow V. The tree's
  // children leave out the main and the background view.
  EXPECT_EQ(tree->ReorderObjects(List("U W"), Get("V"), 1), S_OK);
  Features children;
  tree->GetSpecsTreeOrderedChildren(children);
  EXPECT_EQ(NamesOf(children), "V U W");
  EXPECT_EQ(tree->ReorderObjects(List("U"), Get("W"), 2), S_OK);
  EXPECT_EQ(Views(), "M B V W U") << "Any value but 0 means after.";

  // In turn: the main view as target, the background view moved, a target among the moved views,
  // and a view of another sheet on either side.
  for (const auto& [moved, target] :
       {std::pair{"U", "M"}, {"B", "U"}, {"U V", "V"}, {"U", "Foreign"}, {"Foreign", "U"}}) {
    // S_FALSE is a success code, so a caller that tests with SUCCEEDED would miss the refusal.
    EXPECT_EQ(tree->ValidateObjectsOrder(List(moved), Get(target), 0), S_FALSE) << moved << ", " << target;
  }
  EXPECT_EQ(tree->ReorderObjects(List("U"), Get("M"), 0), E_FAIL);
  ExpectChecks({"Objects are not valid for reordering"});
}

TEST_F(Sheet, RescalingTakesTheUnlockedViewsAlong) {
  AddViews("Free Locked");
  Placed("Free")->SetScale(3);
  VYXIDrwLock_var(Get("Locked"))->SetLock(true, "");
  // Gives the scale of the sheet, then those of M, B, Free and Locked, in that order.
  const auto scales = [&] {
    std::vector<double> values{sheet_->GetScale()};
    for (const VYXIDftViewPositioning_var view : sheet_->GetViewList()) values.push_back(view->GetScale());
    return values;
  };
  sheet_->SetScale(2);
  // Views are multiplied by the new scale over the old one: Free goes from 3 to 6 with the factor
  // 2, then to 1.5 with the factor 0.25. Locked stays at 1.
  sheet_->SetScale(0.5);
  // With this variable set, the main view follows the sheet to 0.5 as well; without it the main
  // view stays at 1. The first process goes on to the last expectation.
  if (InOwnProcess({"VYX_SSIMN_LA=1"})) {
    EXPECT_THAT(scales(), testing::ElementsAre(0.5, 0.5, 1, 1.5, 1));
    return;
  }
  EXPECT_THAT(scales(), testing::ElementsAre(0.5, 1, 1, 1.5, 1));
}

TEST_F(Sheet, AScaleMustLieWithinTheBoundsOrElseBeFiniteAndPositive) {
  const double smallest = GetWyvTolerance(WyvToleranceType::SmallestScale);
  const double largest = GetWyvTolerance(WyvToleranceType::LargestScale);
  // Both bounds are themselves allowed. 1.0 comes last so that the refused values below have a
  // known scale to leave in place.
  for (const double scale : {smallest, largest, 1.0}) {
    sheet_->SetScale(scale);
    EXPECT_EQ(sheet_->GetScale(), scale);
  }
  for (const double scale : {smallest / 2, largest * 2, std::nan("")}) {
    // The result is S_OK even for a refused scale; the raised check and the unchanged value are
    // the signs of refusal.
    EXPECT_EQ(Published()->SetScale(scale), S_OK);
    ExpectChecks({"BOOL IS FALSE"});
  }
  const ScopedRefusal<VYXIWyvTolerancesManager> noBounds("VYXDrwCont");
  for (const double scale : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    sheet_->SetScale(scale);
    ExpectChecks({"NULL handler", "BOOL IS FALSE"});
  }
  EXPECT_EQ(sheet_->GetScale(), 1.0);
}

TEST_F(Sheet, AStoredScaleOutOfBoundsCountsAsOneForTheViews) {
  AddViews("V");
  Placed("V")->SetScale(0.5);
  // Written straight into the parameter, past the bounds that SetScale keeps.
  VYXIHuxParm_var(Get("S1")->GetSpecObject(Keys::GetKeySheetScale()))->Valuate(std::nan(""));
  // The unusable old scale is taken as 1, so the factor is 2 / 1 and V goes from 0.5 to 1.
  // Dividing by the stored value would have made the view's scale not a number.
  sheet_->SetScale(2);
  ExpectChecks({"Internal error"});
  EXPECT_EQ(Placed("V")->GetScale(), 1);
}

TEST_F(Sheet, TakesOverThePropertiesOfAnother) {
  AddViews("V");
  const VYXISheet_var source = AddSheet();
  const VYXIDftSheetFormat_var paper(source);
  paper->SetFormatByName("A3 ISO");
  paper->SetOrientation(0);
  paper->SetShow(false);
  source->SetScale(2);
  VYXIDftSheet_var(source)->SetProjectionMethod(VYXDftProjectionMethod::ThirdAngle);
  sheet_->DuplicatePropertiesFrom(source);

  // Starts with ones so that the zeros expected for the first corner must really have been
  // written.
  double corners[4] = {1, 1, 1, 1};
  EXPECT_EQ(Published()->GetFramePoints(corners[0], corners[1], corners[2], corners[3]), S_OK);
  EXPECT_THAT(corners, testing::ElementsAre(0, 0, 297, 420));
  bool shown = true;
  VYXIDftSheetFormat_var(sheet_)->GetShow(shown);
  EXPECT_FALSE(shown);
  EXPECT_EQ(Placed("V")->GetScale(), 2);
  EXPECT_EQ(Get("S1")->GetInteger(Keys::GetKeySheetProjectionMethod()), 1);

  // A bare sheet cannot serve as source. It would read as scale 1, so the 2 that remains shows
  // that its scale was not taken.
  sheet_->DuplicatePropertiesFrom(NewFeature("Sheet"));
  ExpectChecks({"NULL handler"});
  EXPECT_EQ(sheet_->GetScale(), 2);
}

TEST_F(Sheet, TheProjectionMethodComesFromTheStandardOnItsFirstRead) {
  using enum VYXDftProjectionMethod;
  const VYXAttrKey key = Keys::GetKeySheetProjectionMethod();
  VYXDftProjectionMethod method{};
  for (const auto& [standard, expected] : {std::pair{"ISO", FirstAngle}, {"ANSI", ThirdAngle}, {"JIS", ThirdAngle}}) {
    StartDrawing(standard);
    EXPECT_EQ(Published()->GetProjectionMethod(&method), S_OK);
    EXPECT_EQ(method, expected);
    // Reading stores the method on the sheet, so later reads no longer depend on the standard.
    EXPECT_TRUE(VYXISpecObject_var(sheet_)->IsValuated(key));
  }
  // A stored number that is no projection method reads as first angle.
  VYXISpecObject_var(sheet_)->SetInteger(key, 5);
  Published()->GetProjectionMethod(&method);
  EXPECT_EQ(method, FirstAngle);

  // A new sheet is needed here, because the former one has a stored value and would not ask the
  // standard.
  sheet_ = AddSheet();
  VYXIDrwStandard_var(VYXSpecGetFirstObject(container_, IID_VYXIDrwStandard))->SetParentName(L"House");
  EXPECT_EQ(Published()->GetProjectionMethod(&method), S_OK);
  ExpectChecks({"Unknown parent standard"});
  EXPECT_EQ(method, ThirdAngle);
  // The method answered for an unknown standard is a fallback and is not stored, unlike one that
  // came from a known standard.
  EXPECT_FALSE(VYXISpecObject_var(sheet_)->IsValuated(key));
}

TEST_F(Sheet, ThePublishedInterfaceTranslates) {
  const VYXIDftSheet_var sheet = Published();
  AddViews("U");
  EXPECT_EQ(sheet->AddView(VYXIDftView_var(LooseView("V")), kPosition), S_OK);
  EXPECT_EQ(sheet->AddView(MakeUpOf(LooseView("W")), true), S_OK);
  VYXIUnknownListImpl order(VYXListValVYXBaseUnknown_var(List("M B W U V")));
  // An object that is no view is skipped in the order, so both calls below still succeed.
  order.Append(subscriber_);
  EXPECT_EQ(sheet->ValidateViewOrder(&order), S_OK);
  EXPECT_EQ(sheet->ReorderViews(&order), S_OK);
  VYXIUnknownListImpl tooShort({Get("M")});
  EXPECT_EQ(sheet->ReorderViews(&tooShort), E_FAIL);
  VYXIUnknownList_var views;
  EXPECT_EQ(sheet->GetViews(views.Out()), S_OK);
  // The published list leaves out the main and the background view, although an order passed in
  // has to contain them.
  EXPECT_EQ(NamesOf(views->Items()), "W U V");

  VYXIDftView_var main, background, active;
  EXPECT_EQ(sheet->SetDefaultActiveView(VYXIDftView_var(Get("V"))), S_OK);
  sheet->GetMainView(main.Out());
  sheet->GetBackgroundView(background.Out());
  sheet->GetDefaultActiveView(active.Out());
  EXPECT_EQ(NamesOf(Features{main, background, active}), "M B V");
  VYXIDftDrawing_var drawing;
  VYXIDftSheet_var current;
  sheet->GetDrawing(drawing.Out());
  drawing->GetActiveSheet(current.Out());
  EXPECT_EQ(current, sheet);

  bool isCurrent = false;
  EXPECT_TRUE(sheet->IsCurrent(&isCurrent) == S_OK && isCurrent);
  // isCurrent is still true from the line before, so the call must write false and not just leave
  // it alone.
  EXPECT_TRUE(VYXIDftSheet_var(AddSheet())->IsCurrent(&isCurrent) == S_OK && !isCurrent);
  double scale = 0;
  sheet->SetScale(2);
  EXPECT_TRUE(sheet->GetScale(&scale) == S_OK && scale == 2);

  const double area[] = {1, 2, 3, 4};
  double read[4] = {};
  sheet->SetPrintArea(area);
  sheet->SetPrintAreaActivationState(true);
  VYXIWyvPrintArea_var(sheet)->GetArea(read);
  EXPECT_THAT(read, testing::ElementsAreArray(area));
  EXPECT_TRUE(VYXIWyvPrintArea_var(sheet)->IsActive());
}

TEST_F(Sheet, ThePublishedInterfaceRefusesNullPointers) {
  const VYXIDftSheet_var sheet = Published();
  // The refusal codes are not uniform: these calls answer E_INVALIDARG, while those below answer
  // E_FAIL or E_UNEXPECTED. Callers cannot rely on a single code.
  for (const HRESULT result : {sheet->GetDrawing(nullptr), sheet->IsCurrent(nullptr), sheet->IsDetail(nullptr),
                               sheet->GetMainView(nullptr), sheet->GetProjectionMethod(nullptr)}) {
    EXPECT_EQ(result, E_INVALIDARG);
  }
  EXPECT_EQ(sheet->GetViews(nullptr), E_FAIL);
  EXPECT_EQ(sheet->SetDefaultActiveView(nullptr), E_FAIL);
  EXPECT_EQ(sheet->GetScale(nullptr), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});

  const ScopedRefusal<VYXIDftDrawing> refusal("DrwDrawing");
  VYXIDftDrawing_var drawing;
  EXPECT_EQ(sheet->GetDrawing(drawing.Out()), E_NOINTERFACE);
}

TEST_F(Sheet, RemovingAViewKeepsASensibleCurrentOne) {
  // The view after a removed current one takes over, so V hands on to W; when no ordinary view is
  // left, M does. Removing U before the current W is not announced as a change, though its
  // position drops from 5 to 4. The main view cannot be removed.
  const struct {
    const char *views, *current, *removed, *left, *expected;
    Lines told;
  } cases[] = {
      {"U V W", "V", "V", "M B U W", "W", {"current V -> W", "deleting V", "deleted"}},
      {"U V W", "W", "U", "M B V W", "W", {"deleting U", "deleted"}},
      {"U", "U", "U", "M B", "M", {"current U -> M", "deleting U", "deleted"}},
      {"U", "U", "B", "M U", "U", {"deleting B", "deleted"}},
      {"U", "U", "M", "M B U", "U", {}},
  };
  for (const auto& c : cases) {
    StartOver();
    AddViews(c.views);
    sheet_->SetCurrentView(VYXIView_var(Get(c.current)));
    // Fetched before the removal, since the view may be gone afterwards.
    const VYXIDftViewMakeUp_var makeUp = MakeUpOf(Get(c.removed));
    // Attached after the current view is set, so the setup leaves no lines.
    Listen();
    Delete(Get(c.removed));
    Delete(makeUp);  // Harmless: it went with its view, or stays with it.
    EXPECT_EQ(TakeTold(), c.told);
    EXPECT_EQ(Views(), c.left);
    EXPECT_EQ(Current(), c.expected);
  }
}

TEST_F(Sheet, AViewThatTheHookKeepsStaysSubscribedAndTheIndexRight) {
  AddViews("U V");
  sheet_->SetCurrentView(VYXIView_var(Get("V")));
  const ScopedBinding<VYXISpecBehavior, ScriptedSheet> scripted;
  const ScopedBinding<VYXIDrwSubscriber, CountedSubscriber> counted;
  // Makes the hook answer 0 without removing anything, until the end of the test.
  const VYXScopedValue refusal(ScriptedSheet::removal, 0);
  Delete(Get("U"));
  EXPECT_EQ(Views(), "M B U V");
  EXPECT_EQ(Current(), "V");
  // An unsubscription made on the way to the refused removal would have to be matched by a new
  // subscription.
  EXPECT_EQ(CountedSubscriber::balance, 0);
}

TEST_F(Sheet, TheCurrentViewStaysRightWhileAHookRemovesViews) {
  AddViews("T U V W X");
  sheet_->SetCurrentView(VYXIView_var(Get("W")));
  const ScopedBinding<VYXISpecBehavior, ScriptedSheet> scripted;
  // Deletes V while the removal of U is still under way. W goes from position 6 to 5 and then to
  // 4, so a position worked out before the hook ran would be wrong.
  ScriptedSheet::duringRemoval = [this](ScriptedSheet&, VYXISpecObject*) {
    EXPECT_EQ(Current(), "W");
    Delete(Get("V"));
  };
  Delete(Get("U"));
  EXPECT_EQ(Views(), "M B T W X");
  EXPECT_EQ(Current(), "W");

  const VYXScopedValue handled(ScriptedSheet::removal, 0);
  ScriptedSheet::duringRemoval = [](ScriptedSheet& sheet, VYXISpecObject* view) {
    const VYXIDftViewMakeUp_var makeUp = MakeUpOf(view);
    // The qualified calls go to the base class directly and do not enter the sheet's own removal
    // again. The sheet must still notice that T is gone and move W from position 4 to 3.
    sheet.VYXSpecObjectExt::Remove(view, 0);
    sheet.VYXSpecObjectExt::Remove(makeUp, 0);
  };
  Delete(Get("T"));
  EXPECT_EQ(Views(), "M B W X");
  EXPECT_EQ(Current(), "W");
}

TEST_F(Sheet, AViewLeavesEditionBeforeItGoesAndTheJournalRunsOn) {
  AddViews("U");
  const VYXISketch_var sketch(Get("U"));
  sketch->OpenEdition();
  const ScopedBinding<VYXISpecBehavior, ScriptedSheet> scripted;
  // Starts as true, so the test also fails if the hook is never reached.
  bool inEdition = true;
  ScriptedSheet::duringRemoval = [&](ScriptedSheet&, VYXISpecObject*) { inEdition = sketch->IsInEdition(); };
  VYXIExecLogEnv::SetLogStarted(true);
  Delete(sketch);
  EXPECT_FALSE(inEdition);
  EXPECT_TRUE(VYXIExecLogEnv::IsLogActive());
  // The journal is a setting outside the fixture, so it is switched off again for the tests that
  // follow.
  VYXIExecLogEnv::SetLogStarted(false);
}

TEST_F(Sheet, RemovalNeedsNoRedrawEventAndLeavesOtherSheetsAlone) {
  AddViews("U V");
  const VYXISpecObject_var other = AddSheet();
  const std::string before = Describe();
  other->Remove(Get("U"));
  ExpectChecks({"Illegal call"});
  EXPECT_EQ(Describe(), before);

  const ScopedRefusal<VYXIRedrawEvent> refusal("Sheet");
  Delete(Get("U"));
  EXPECT_EQ(Views(), "M B V");
  const std::string after = Describe();
  // U is no longer on the sheet, so the call changes nothing; a view on a different sheet, as
  // above, raises a check instead.
  VYXISpecObject_var(sheet_)->Remove(Get("U"));
  EXPECT_EQ(Describe(), after) << "A view that is gone already is ignored.";
}

TEST_F(Sheet, TheViewsThatFollowARemovedOneAreReleasedUnlessTheHookKeepsThem) {
  AddViews("A FollowsA C FollowsC");
  Placed("FollowsA")->SetOrigin({50, 60});
  // The follower gets its own origin before it is linked, and must keep that origin when the link
  // is released.
  Link("FollowsA", "A");
  Link("FollowsC", "C");
  Delete(Get("A"));
  EXPECT_FALSE(IsLinked("FollowsA"));
  EXPECT_EQ(Placed("FollowsA")->GetOrigin(), (VYXMathPoint2D{50, 60}));
  EXPECT_TRUE(IsLinked("FollowsC"));

  // The hook's answer for the removal itself is still 1, so C goes, but its answer for links keeps
  // FollowsC linked. The follower's make-up is notified once.
  const ScopedBinding<VYXISpecBehavior, ScriptedSheet> keeping;
  Named("its make-up", MakeUpOf(Get("FollowsC")));
  RecordModel<VYXModifyPositionMatrix>(sheet_);
  Delete(Get("C"));
  EXPECT_TRUE(IsLinked("FollowsC"));
  EXPECT_EQ(TakeTold(), Lines{"its make-up"});
}

TEST_F(Sheet, AFollowerThatIsRemovedFollowsAgainOnceThatIsUndone) {
  AddViews("A Follower");
  Link("Follower", "A");
  {
    const VYXUndoTransaction transaction;
    Delete(Get("Follower"));
  }
  EXPECT_EQ(Views(), "M B A");
  VYXSessionUndo::Undo();
  // Moving A proves that the restored link works, not merely that it is listed again.
  Placed("A")->SetOrigin({10, 20});
  EXPECT_EQ(Placed("Follower")->GetOrigin(), (VYXMathPoint2D{10, 20}));
}

TEST_F(Sheet, AViewWithoutMakeUpGoesOnlyIfTheHookAcceptsIt) {
  Named("Bare", NewFeature("View"));
  // Enters the view into the list directly, without the make-up that AddView would have made for
  // it.
  VYXISpecObject_var(sheet_)->SetSpecObject(Keys::GetKeySheetViewList(), Get("Bare"));
  {
    const ScopedBinding<VYXISpecBehavior, ScriptedSheet> refusing;
    Delete(Get("Bare"));
    ExpectChecks({"Unable to find the associated makeup.", "Failed to remove a View", "BOOL IS FALSE"});
    EXPECT_FALSE(Get("Bare")->IsNull());
  }
  Delete(Get("Bare"));
  EXPECT_EQ(Views(), "M B");
}

TEST_F(Sheet, ARemovedDetailTakesItsDittosOutOfTheVisualisationFirst) {
  const VYXISheet_var details = AddDetailSheet();
  const VYXI2DDetail_var detail = Named("detail", AddDetail(details));
  for (const char* name : {"ditto1", "ditto2"}) {
    VYXISpecObject_var ditto;
    VYXI2DWFFactory_var(Get("M"))->CreateDitto(detail, IID_VYXISpecObject, ditto.Out());
    // Each ditto is its own publisher, and the detail is heard through its sheet, so told_ shows
    // the order across all three.
    RecordModel<VYXDelete>(Named(name, ditto));
  }
  RecordModel<VYXDelete>(details);
  Delete(detail);
  EXPECT_EQ(TakeTold(), (Lines{"ditto1", "ditto2", "detail"}));
}

TEST_F(Sheet, ASheetThatGoesOnlyAnnouncesItsViews) {
  AddViews("V");
  sheet_->SetCurrentView(VYXIView_var(Get("V")));
  Listen();
  // Closing takes the sheet away as a whole, so its views are announced as closing and not as
  // deleting.
  VYXDocumentServices::Close(document_);
  // Further lines and another order are accepted here. What must not appear is a change of the
  // current view, although the current V goes too.
  EXPECT_THAT(told_, testing::IsSupersetOf({"closing V", "closing B", "closing M", "deleted no view"}));
  EXPECT_THAT(told_, testing::Not(testing::Contains(testing::StartsWith("current"))));
}

}  // namespace
