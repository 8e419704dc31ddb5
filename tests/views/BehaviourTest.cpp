/*
 * Checks how a view converts coordinates, takes picks and edition, reports its update status, and
 * keeps or loses its marks, areas and locks. Most tests change a view and then read its state
 * along with the events that EventLog gathered, and they take the events step by step so that each
 * step is judged alone. Where a class must answer differently, an extension is bound for the
 * length of a scope. Checks logged by refused calls are taken with ExpectChecks before the test
 * ends.
 */
#include <LifeCycleObject.h>
#include <VYXDocumentServices.h>
#include <VYXDrwCoordConverter.h>
#include <VYXEvents.h>
#include <VYXIDftCheckableObject.h>
#include <VYXIDftReframeAreaDefinition.h>
#include <VYXIDrawingServices.h>
#include <VYXIDrwLock.h>
#include <VYXIDrwUpdateObservable.h>
#include <VYXIJovApplicativeRemoveLock.h>
#include <VYXIJovDispatchVisuEvent.h>
#include <VYXIJovSynchronizableAccess.h>
#include <VYXIUpdateError.h>
#include <VYXIWyvBuildPathFromView.h>
#include <VYXIWyvKTVAnnotationsManager.h>
#include <VYXIXebExtendable.h>
#include <VYXJovUpdateToolbox.h>
#include <VYXKzoViewActivationToolbox.h>
#include <VYXKzoVisuEventsToolbox.h>

#include "Generator.h"
#include "OwnProcess.h"

namespace {

using Converter = ViewsTest;
using Activation = ViewsTest;
using UpdateStatus = ViewsTest;
using ViewBehaviour = ViewsTest;
using Activator = VYXKzoViewActivationToolbox;
using Updates = VYXJovUpdateToolbox;
using Kind = VYXModifyPositionMatrix::MPModificationKind;
using enum Activator::VYXKzoActivationMode;
using enum Activator::VYXKzoActivationState;

// Takes over an array that the converter allocated and frees it with delete[] once its text is
// made. Any size but 2 reads three elements, so the caller must pass 3 only for a result in space.
std::string TakeArray(double* array, int size = 2) {
  const std::unique_ptr<double[]> owner(array);
  return size == 2 ? Text({array[0], array[1]}) : Text({array[0], array[1], array[2]});
}

TEST_F(Converter, ConvertsBetweenSheetViewAndSpaceAsTheViewWas) {
  const VYXIView_var view = AddViewAt({100, 50});
  Placement(view)->SetAngle(kPi / 2);
  Placement(view)->SetScale(2);
  // The axes are five long on purpose: they must count as directions only. The space point (9, 6,
  // 8) lies (8, 4, 5) from the origin and gives "4 5", not "20 25".
  SetPlane(view, {1, 2, 3}, {0, 5, 0}, {0, 0, 5});
  VYXDrwCoordConverter converter;
  {
    const VYXDrwCoordConverter original(view);
    converter = original;
    // The two converters hand out different matrices, so the copy does not depend on the original,
    // which goes at the end of this block.
    EXPECT_NE(VYXHandle<VYX3x3Matrix>::Adopt(original.GetViewToSheetMatrix()),
              VYXHandle<VYX3x3Matrix>::Adopt(converter.GetViewToSheetMatrix()));
  }
  // Moving the view now must not reach the converter, which keeps the placement it was given:
  // results below still start from (100, 50).
  Placement(view)->SetOrigin({});

  // The point (1, 0) is doubled to (2, 0), turned a quarter to (0, 2) and moved by the origin to
  // (100, 52). A vector takes the same steps without the move, so (0, 1) gives (-2, 0).
  EXPECT_EQ(Text(converter.ViewToSheet(VYXMathPoint2D{1, 0})), "100 52");
  EXPECT_EQ(Text(converter.ViewToSheet(VYXMathVector2D{0, 1})), "-2 0");
  EXPECT_EQ(Text(converter.SheetToView(VYXMathPoint2D{100, 52})), "1 0");
  EXPECT_EQ(Text(converter.SheetToView(VYXMathVector2D{-2, 0})), "0 1");
  EXPECT_EQ(Text(converter.SpaceToView(VYXMathPoint{9, 6, 8})), "4 5");
  EXPECT_EQ(Text(converter.SpaceToView(VYXMathVector{9, 6, 8})), "6 8");
  EXPECT_EQ(Text(converter.ViewToSpace(VYXMathVector2D{4, 5})), "0 4 5");
  const double point[] = {4, 5, 6};
  EXPECT_EQ(TakeArray(converter.ViewToSpace(point), 3), "1 6 8");
  // Only the first two values count here: (4, 5) becomes (8, 10), then (-10, 8), then (90, 58).
  EXPECT_EQ(TakeArray(converter.ViewToSheet(point)), "90 58");
  EXPECT_EQ(TakeArray(converter.SpaceToView(point)), "3 3");
  // A null point still gives an array, of zeros, which has to be freed like the others.
  EXPECT_EQ(TakeArray(converter.SpaceToView(nullptr)), "0 0");

  const auto matrix = VYXHandle<VYX3x3Matrix>::Adopt(converter.GetViewToSheetMatrix());
  // The matrix holds the same placement: its columns are the view's axes, turned and doubled, and
  // its translation is the origin.
  EXPECT_EQ(
      Text(matrix->GetFirstColumn()) + ", " + Text(matrix->GetSecondColumn()) + ", " + Text(matrix->GetTranslation()),
      "0 2, -2 0, 100 50");
}

TEST_F(Converter, WhatCannotBeComputedIsLeftAsItIs) {
  const VYXIView_var view = AddViewAt({100, 50});
  SetPlane(view, {1, 2, 3}, {0, 1, 0}, {0, 0, 1});
  VYXDrwCoordConverter converter(view);
  // A null view is refused with a check, and the converter keeps the view it had, as the next line
  // shows.
  converter.ModifyBaseView(nullptr);
  ExpectChecks({kNull});
  EXPECT_EQ(Text(converter.ViewToSheet(VYXMathPoint2D{})), "100 50");

  // A scale of 0 cannot be inverted, and the two axes of the plane now lie on one line, so neither
  // way back can be computed.
  Placement(view)->SetScale(0);
  SetPlane(view, {1, 2, 3}, {0, 1, 0}, {0, -2, 0});
  converter.ModifyBaseView(view);
  ExpectChecks({kFalse});
  const double point[] = {4, 5};
  // The changed converter must behave like one that has had no view. Points come back with their
  // own coordinates, with 0 added or the third one dropped as needed, while the array form gives
  // zeros.
  for (const VYXDrwCoordConverter& c : {converter, VYXDrwCoordConverter()}) {
    EXPECT_EQ(Text(c.SheetToView(VYXMathPoint2D{4, 5})), "4 5");
    EXPECT_EQ(TakeArray(c.SheetToView(point)), "0 0");
    EXPECT_EQ(Text(c.ViewToSpace(VYXMathPoint2D{4, 5})), "4 5 0");
    EXPECT_EQ(Text(c.SpaceToView(VYXMathPoint{4, 5, 6})), "4 5");
  }
}

/// Makes a view a section that is placed by its own make-up.
class SelfSection final : public VYXISection {
  VYX_CLASS(SelfSection, VYXISection)
  VYXBaseUnknown_var GetPlacedView() const override { return this; }
};
VYX_CODE_EXTENSION(SelfSection, "View");

TEST_F(Converter, AViewWithoutMakeUpIsPlacedThroughItsFather) {
  const VYXISpecObject_var inner = NewFeature("View");
  VYXISketch_var(AddViewAt({100, 50}))->AddElement(inner);
  // Without a make-up of its own the view changes nothing, so (1, 1) stays as it is.
  EXPECT_EQ(Text(VYXDrwCoordConverter(inner).ViewToSheet(VYXMathPoint2D{1, 1})), "1 1");
  const ScopedBinding<VYXISection, SelfSection> binding;
  // As a section it is placed through the view that holds it, whose origin (100, 50) is added to
  // (1, 1).
  EXPECT_EQ(Text(VYXDrwCoordConverter(inner).ViewToSheet(VYXMathPoint2D{1, 1})), "101 51");
}

bool IsPickable(const VYXVisPropertiesValues& values) {
  VYXPickAttribut pick{};
  EXPECT_EQ(values.GetPickAttr(pick), S_OK);
  return pick == VYXPickAttribut::Pickable;
}

/// One digit a view, in the sheet's order.
std::string Picks(const VYXISheet_var& sheet) {
  std::string picks;
  for (const VYXISpecObject_var& view : sheet->GetViewList()) {
    VYXVisPropertiesValues values;
    VYXIVisProperties_var(MakeUp(view))->GetProperties(values, VYXVisPropertyType::VYXVPPick);
    picks += IsPickable(values) ? '1' : '0';
  }
  return picks;
}

TEST_F(Activation, PickModesSeparateTheBackgroundFromTheOtherViews) {
  const VYXIView_var view = AddView();
  EventLog events{MakeUp(view)};
  // The middle digit is the background: mode 0 leaves it alone pickable, 5 and 1 leave the others,
  // and 2 leaves none. Mode 1 follows 5 with the same picks, and the make-up is notified all the
  // same.
  for (const auto& [mode, picks] : {std::pair(0, "010"), {5, "101"}, {1, "101"}, {2, "000"}}) {
    EXPECT_EQ(Activator::SetPickMode(sheet_, mode), S_OK);
    EXPECT_EQ(Picks(sheet_), picks);
    EXPECT_THAT(events.Take(), ElementsAre("VYXModifyVisProperties"));
  }

  // Mode 2 has just left the view unpickable, so forcing shows a change and resetting goes back to
  // that state. The first call is given the view, the second its make-up.
  EXPECT_EQ(Activator::ForceVisuPick(view), S_OK);
  EXPECT_TRUE(IsPickable(events.Last<VYXModifyVisProperties>()->GetValues()));
  EXPECT_EQ(Activator::ResetVisuPick(MakeUp(view)), S_OK);
  EXPECT_FALSE(IsPickable(events.Last<VYXModifyVisProperties>()->GetValues()));
  EXPECT_EQ(Activator::ForceVisuPick(sheet_), E_UNEXPECTED);
  ExpectChecks({kNull});

  // Changing the current view sets the picks without a call to SetPickMode: the background gets
  // those of mode 0, another view those of mode 1.
  sheet_->SetCurrentView(sheet_->GetBackgroundView());
  EXPECT_EQ(Picks(sheet_), "010");
  sheet_->SetCurrentView(view);
  EXPECT_EQ(Picks(sheet_), "101");
}

TEST_F(Activation, TheStateDecidesOnTheSketchTheConverterAndTheNotification) {
  const VYXIView_var view = AddView();
  const VYXIDrawingServices_var services(drawing_);
  EventLog events{view, MakeUp(view)};
  // The state decides and the mode does not: Closing ends the edition even with Activate, and
  // Notifying keeps it even with Deactivate. Silent differs from Notifying only in sending no
  // status event.
  const struct {
    Activator::VYXKzoActivationMode mode;
    Activator::VYXKzoActivationState state;
    bool inEdition, handedOver, notified;
  } steps[] = {
      {Activate, Closing, false, false, false},  {Activate, Silent, true, true, false},
      {Deactivate, Notifying, true, true, true}, {Deactivate, Closing, false, false, false},
      {Activate, Notifying, true, true, true},
  };
  double x = 0;
  for (const auto& step : steps) {
    // A new origin in each step shows whether the converter was handed over in that step, since
    // one left from an earlier step would still give the old x.
    Placement(view)->SetOrigin({++x, 0});
    // Drops the events of the move, so that only those of the activation are counted.
    events.Take();
    EXPECT_EQ(Activator::SetActivationState(view, step.mode, step.state), S_OK);
    EXPECT_EQ(VYXISketch_var(view)->IsInEdition(), step.inEdition) << x;
    const VYXDrwCoordConverter* converter = services->GetActiveViewConverter();
    EXPECT_EQ(converter != nullptr && converter->ViewToSheet(VYXMathPoint2D{}).x == x, step.handedOver) << x;
    const std::vector<std::string> sent = events.Take();
    // The flag is compared as a number, 0 or 1, so a second status event would fail too.
    EXPECT_EQ(std::ranges::count(sent, "VYXModifyStatus"), step.notified) << x;
    EXPECT_EQ(sent.back(), "Redraw");
  }

  EXPECT_EQ(Activator::SetActivationState(AddView(Type::Front, AddSheet()), Activate, Silent), S_OK);
  // The converter still gives the x of the last step, 5, because activating a view on another
  // sheet does not replace it.
  EXPECT_EQ(services->GetActiveViewConverter()->ViewToSheet(VYXMathPoint2D{}).x, x) << "Its sheet is not current.";
  EXPECT_EQ(Activator::SetActivationState(sheet_, Activate, Silent), E_UNEXPECTED);
  ExpectChecks({kNull});
}

TEST_F(Activation, NotificationsOfAViewReachItsSheet) {
  using Events = VYXKzoVisuEventsToolbox;
  const VYXIView_var view = AddView();
  // Only the sheet is listened to, so whatever is recorded for a view has been passed on to it.
  EventLog events{sheet_};
  Events::DispatchModify(view, IID_VYXIView);
  Events::DispatchModifyFormat(sheet_);
  Events::DispatchModifyFramingDefinition(view, VYXModifyFramingDefinition::ModificationKind{2});
  // This and the new scale are plain changes to the view; they send their events without a call to
  // the toolbox.
  MakeUp(view)->SetFrameVisibility(false);
  Placement(view)->SetScale(2);
  EXPECT_THAT(events.Take(), ElementsAre("VYXModify", "VYXModifyFormat", "VYXModifyFramingDefinition",
                                         "VYXModifyViewFrameStatus", "VYXModifyPositionMatrix"));
  EXPECT_EQ(events.Last<VYXModifyPositionMatrix>()->GetKind(), Kind::Scale);

  EXPECT_EQ(VYXIJovDispatchVisuEvent_var(view)->DispatchVisuEvent(view, Kind::Angle), S_OK);
  EXPECT_EQ(events.Last<VYXModifyPositionMatrix>()->GetMakeUp(), MakeUp(view));
  // The make-up given here is a new one and not the view's own. The event is still sent, but
  // carries no make-up.
  EXPECT_EQ(Events::DispatchModifyPositionMatrix(view, VYXIDftViewMakeUp_var(NewFeature("ViewMakeUp")), Kind::Angle),
            S_OK);
  EXPECT_EQ(events.Last<VYXModifyPositionMatrix>()->GetMakeUp(), nullptr);
  EXPECT_EQ(Events::DispatchModifyStatus(nullptr), E_INVALIDARG);
}

int StatusOf(IUnknown* view, int mode = Updates::kFullMode) {
  // Starts at a value that no test expects, so that a call which leaves it alone is noticed.
  int status = 99;
  EXPECT_EQ(Updates::GetViewUpdateStatus(view, status, mode), S_OK);
  return status;
}

std::array<int, 6> CountsOf(IUnknown* sheet) {
  std::array<int, 6> n{};
  EXPECT_EQ(Updates::GetSheetUpdateStatus(sheet, n[0], n[1], n[2], n[3], n[4], n[5], Updates::kFullMode), S_OK);
  return n;
}

TEST_F(UpdateStatus, AViewsStatusComesFromItsTypeItsLockAndItsGenerator) {
  using enum Generator::State;
  EXPECT_EQ(StatusOf(AddView(Type::PureSketch)), 4);
  EXPECT_EQ(StatusOf(AddView()), 1);
  // Mode 1 gives -1 for a view without a generator, where the full mode gives 1.
  EXPECT_EQ(StatusOf(AddView(), 1), -1);
  EXPECT_THAT(CountsOf(sheet_), ElementsAre(1, 0, 0, 0, 0, 0));

  // Geometry that is up to date gives 1 whatever the model and the pending flag say. One
  // unreachable side beside a known one gives 3, whichever side it is, and two give 6.
  const struct {
    Generator::State geometry, model;
    bool pending;
    int status;
  } cases[] = {{UpToDate, Outdated, true, 1},
               {Outdated, Unreachable, false, 3},
               {Unreachable, UpToDate, false, 3},
               {Unreachable, Unreachable, false, 6},
               {Unknown, Unknown, true, 0}};
  // Declared outside the loop because the last view, whose status is 0, is used again for the lock
  // below.
  VYXIView_var view;
  for (const auto& c : cases) {
    Generator::Attach(view = AddView(), c.geometry, c.model, c.pending);
    EXPECT_EQ(StatusOf(view), c.status);
  }
  // The second number is the five views with a generator; the three added before them have none
  // and do not raise it.
  EXPECT_THAT(CountsOf(sheet_), ElementsAre(0, 5, 1, 3, 0, 1));

  EventLog events{view};
  EXPECT_EQ(VYXIDrwLock_var(view)->SetLock(true, {}), S_OK);
  VYXIDrwAppUpdateListener_var(view)->OnUpdateStatusChanged(view, true);
  EXPECT_THAT(events.Take(), ElementsAre("Redraw", "Redraw"));
  // The lock turns this view's status from 0 to 1, although its generator has not changed.
  EXPECT_EQ(StatusOf(view), 1);

  // Starts at 1, so that the 0 below must have been written by the call.
  int locked = 1;
  EXPECT_EQ(Updates::GetLockStatus(AddDetail(), locked), S_OK);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(Updates::GetLockStatus(nullptr, locked), E_INVALIDARG);
  EXPECT_EQ(Updates::GetLockStatus(sheet_, locked), E_NOINTERFACE);
}

TEST_F(UpdateStatus, ASheetIsAsUpToDateAsItsExtensions) {
  EXPECT_EQ(Updates::UpdateSheetExtensions(sheet_), S_OK) << "It can have extensions, and has none.";
  {
    const ScopedRefusal<VYXIXebExtendable> refusal("Sheet");
    // A sheet that cannot have extensions gives S_FALSE, unlike one that can and has none.
    EXPECT_EQ(Updates::UpdateSheetExtensions(sheet_), S_FALSE);
  }
  const VYXIXebExtendable_var sheet(sheet_);
  ASSERT_EQ(sheet->AddExtension(Generator::kIdentifier), S_OK);
  // The new extension is the only one, and the list counts from 1.
  Feature(sheet->ListExtensions(IID_VYXISpecObject)[1])->SetBoolean(Generator::kPending, true);
  // One pending extension is enough to turn the first number to 0 and the third to 1, though no
  // view has a generator. The update puts both back.
  EXPECT_THAT(CountsOf(sheet_), ElementsAre(0, 0, 1, 0, 0, 0));
  EXPECT_EQ(Updates::UpdateSheetExtensions(sheet_), S_OK);
  EXPECT_THAT(CountsOf(sheet_), ElementsAre(1, 0, 0, 0, 0, 0));
}

TEST_F(UpdateStatus, TheEnvironmentCanForceEveryUnlockedViewToUpdate) {
  // The variable has to be there when the process starts, so the body runs only in the new
  // process; the first one returns here with that result.
  if (!InOwnProcess({"ForceDrawingUpdate=1"})) return;
  const VYXIView_var view = AddView();
  // Without the variable this same call gives -1. A lock still brings the status to 1, and an
  // untyped view stays at 4.
  EXPECT_EQ(StatusOf(view, 1), 0);
  VYXIDrwLock_var(view)->SetLock(true, {});
  EXPECT_EQ(StatusOf(view), 1);
  EXPECT_EQ(StatusOf(AddView(Type::Untyped)), 4);
}

// Removes a feature and brings it back with one undo; the caller's handle then works again. A
// failed ASSERT leaves only this function, so the calling test goes on after it.
void DeleteAndUndo(const LifeCycleObject_var& feature) {
  {
    // The transaction must end before Undo, or there would be no finished step to take back.
    const VYXUndoTransaction transaction;
    feature->remove();
  }
  ASSERT_TRUE(feature->IsNull());
  ASSERT_EQ(VYXSessionUndo::Undo(), S_OK);
}

TEST_F(ViewBehaviour, ACheckMarkTellsItsListenersAndIsLostWithTheView) {
  struct Listener final : VYXIDftDisplayHistoryListener {
    void OnDisplayHistoryModified(VYXBaseUnknown* sender) override { senders.push_back(sender); }
    std::vector<VYXBaseUnknown*> senders;
  };
  const auto listener = VYXMake<Listener>();
  const VYXIDftCheckableObject_var view(AddView());
  const VYXIDftDisplayHistoryObservable_var history(view);
  // Removing a listener that was not added is accepted, while adding an object that is no listener
  // is refused with a check.
  EXPECT_EQ(history->RemoveDisplayHistoryListener(listener), S_OK);
  EXPECT_EQ(history->AddDisplayHistoryListener(sheet_), E_UNEXPECTED);
  ExpectChecks({kNull});
  EXPECT_EQ(history->AddDisplayHistoryListener(listener), S_OK);

  view->Uncheck();
  view->Check();
  EXPECT_EQ(view->IsChecked(), 1);
  DeleteAndUndo(view);
  // The undo brings back the view but not its check mark.
  EXPECT_EQ(view->IsChecked(), 0);
  history->RemoveDisplayHistoryListener(listener);
  view->Check();
  // Uncheck and the first Check were made while the listener was registered; the last Check came
  // after its removal and adds no sender.
  EXPECT_THAT(listener->senders, ElementsAre(view->GetImpl(), view->GetImpl()));
}

TEST_F(ViewBehaviour, AReframeAreaIsAllFourValuesOrNothing) {
  VYXMathPoint2D point;
  double width = 0, height = 0;
  EXPECT_EQ(VYXIDftReframeAreaDefinition_var(AddView())->SetReframeArea({10, 20}, 30, 40), S_OK);
  // The area is read from the reopened document, so it must have been saved with it.
  Reopen();
  const VYXIDftReframeAreaDefinition_var area(ViewNumber(1));
  EXPECT_EQ(area->GetReframeArea(point, &width, &height), S_OK);
  EXPECT_EQ(area->GetReframeArea(point, nullptr, &height), E_UNEXPECTED);
  ExpectChecks({"ON POINTER"});
  EXPECT_EQ(area->UnsetReframeArea(), S_OK);
  EXPECT_EQ(area->GetReframeArea(point, &width, &height), S_FALSE);
  // One value in place of four counts as no area.
  Feature(area)->SetDouble(Feature(area)->GetAttrKey("ReframeArea"), 1);
  EXPECT_EQ(area->GetReframeArea(point, &width, &height), S_FALSE);
  // The reads that gave S_FALSE left the variables alone, so they still hold what the first read
  // gave.
  EXPECT_EQ(Text({point.x, point.y, width, height}), "10 20 30 40");

  EXPECT_EQ(VYXIDftReframeAreaDefinition_var(NewFeature("SectionSubView2DL"))->UnsetReframeArea(), E_NOTIMPL);
  ExpectChecks(std::vector<std::string>(3, "The precondition is missing?!"));
}

TEST_F(ViewBehaviour, ASectionSubViewIsLockedAgainWhenItComesBackButNeverWhileItsDocumentCloses) {
  const VYXIJovApplicativeRemoveLock_var lock(NewFeature("SectionSubView2DL"));
  EXPECT_EQ(lock->IsRemoveLocked(), 1);
  EXPECT_EQ(lock->SetRemoveLock(0), S_OK);
  EXPECT_EQ(lock->IsRemoveLocked(), 0);
  DeleteAndUndo(lock);
  // The unlocked state set before the removal does not come back with the undo: the feature is
  // locked anew.
  EXPECT_EQ(lock->IsRemoveLocked(), 1);
  lock->SetRemoveLock(2);
  EXPECT_EQ(lock->IsRemoveLocked(), 2) << "The value is kept as it was given.";

  // Stays at -1 if the callback does not run, so a missed event cannot pass for an unlocked
  // feature.
  int whileClosing = -1;
  const VYXBaseUnknown_var subscriber = VYXMake<VYXEventSubscriber>();
  // Asks for the lock while the container is being removed. It was last set to 2 but reads 0 by
  // then, so it does not hold up the closing.
  AddCallback(subscriber, container_, VYXSpecContStream::EvtRemoveContainer,
              [&](VYXNotification*, VYXCallback) { whileClosing = lock->IsRemoveLocked(); });
  VYXDocumentServices::Close(document_);
  EXPECT_EQ(whileClosing, 0);
}

// Adds nothing but the interface itself, which is enough for a formula to be listed as
// synchronisable.
class Synchronizable final : public VYXIJovSynchronizableObject {
  VYX_CLASS(Synchronizable, VYXIJovSynchronizableObject)
};
VYX_CODE_EXTENSION(Synchronizable, "Formula");

TEST_F(ViewBehaviour, AViewListsWhatCanBeSynchronisedAndHoldsNoError) {
  const ScopedBinding<VYXIJovSynchronizableObject, Synchronizable> binding;
  const VYXIView_var view = AddView();
  VYXListValVYXISpecObject_var objects;
  EXPECT_EQ(VYXIJovSynchronizableAccess_var(view)->ListSynchronizableObjects(objects), S_OK);
  // The formula listed is the one that belongs to the view's name.
  EXPECT_THAT(objects, ElementsAre(view->GetViewName()->GetPart("Formula")));

  const VYXIUpdateError_var errors(view);
  errors->KeepWarning("Late");
  // The view accepts the warning but does not keep it.
  EXPECT_FALSE(errors->HasWarning());
}

class ScaledDrawing final : public VYXIWyvPosition2D {
  VYX_CLASS(ScaledDrawing, VYXIWyvPosition2D)
 public:
  // Static because the session makes the extension itself, which leaves the test no object on
  // which to set the scale.
  static inline double scale;

  HRESULT GetScale(double& result) const override {
    result = scale;
    return S_OK;
  }
};
VYX_CODE_EXTENSION(ScaledDrawing, "DrwDrawing");

TEST_F(ViewBehaviour, AnnotationsTakeTheScaleOfTheRootOfTheDisplayPath) {
  const VYXIWyvKTVAnnotationsManager_var view(AddView());
  VYXPathElement path;
  VYXIWyvBuildPathFromView_var(view)->BuildPath(path);
  // Building again from the drawing leaves the path whole, from the root down to the view, with
  // the drawing in it once.
  VYXIWyvBuildPathFromView_var(drawing_)->BuildPath(path);
  EXPECT_THAT(path.GetElements(), ElementsAre(drawing_, sheet_, view));
  EXPECT_EQ(view->GetAnnotationScale(), 1.0);

  const ScopedBinding<VYXIWyvPosition2D, ScaledDrawing> binding;
  for (const double scale : {0.5, 0.0}) {
    ScaledDrawing::scale = scale;
    EXPECT_EQ(view->GetAnnotationScale(), scale);
  }
  // Both scales are returned as they are, but only 0 logs a check, so one entry is left after the
  // two rounds.
  ExpectChecks({kFalse});
}

}  // namespace
