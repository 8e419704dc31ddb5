/*
 * Checks the texts, annotations and pictures that belong to a view: how a text follows the view's
 * name and scale, which list an annotation joins, and who hears of a change. The tests create
 * features, pass them through a view's interfaces and then read the lists or the displayed text.
 * Refused calls are followed by ExpectChecks, which takes their entries out of the log; an entry
 * left there would fail the test when its fixture goes.
 */
#include <LifeCycleObject.h>
#include <VYXI2DWFFactory.h>
#include <VYXIAnnSet.h>
#include <VYXIDftSktEltsObserver.h>
#include <VYXIDrwPictureOwner.h>
#include <VYXIDrwText.h>
#include <VYXIDrwViewTextAccess.h>
#include <VYXIJovPrivateViewElt.h>
#include <VYXISketchApplPlug.h>
#include <VYXIWyvKTVAnnotationsManager.h>
#include <VYXJovViewToolbox.h>

#include "ViewsTest.h"

namespace {

using Texts = ViewsTest;
using Annotations = ViewsTest;

VYXUnicodeString Displayed(const VYXIDrwText_var& text) { return text->GetDisplayedText(); }

VYXBaseUnknown_var ViewTextOf(const VYXIDrwViewTextAccess_var& view) {
  VYXBaseUnknown_var text;
  view->GetViewText(text);
  return text;
}

// Reads the list attribute straight from the feature, so a test sees where something was stored
// without relying on the interface that stored it.
VYXListValVYXISpecObject_var Listed(IUnknown* owner, const char* list) {
  return Feature(owner)->GetSpecObjects(Feature(owner)->GetAttrKey(list));
}

TEST_F(Texts, ATextShowsAViewsNameAndScaleAsTheStandardWants) {
  const struct {
    const char* standard;
    bool name, scale;
    const char* expected;
  } cases[] = {{"ISO", true, false, "Front view"},
               {"ISO", false, true, "Scale: 1:1"},
               {"ISO", true, true, "Front view\nScale: 1:1"},
               {"JIS", true, true, "Front view1:1"}};
  for (const auto& c : cases) {
    // The standard belongs to the drawing, so each case starts a new one. With both parts asked
    // for, ISO puts a line break between them and JIS puts nothing, which gives "Front view1:1".
    StartDrawing(c.standard);
    const VYXIDrwText_var text(
        VYXJovViewToolbox::CreateTextFromViewName(sheet_->GetMainView(), AddView(), {3, 4}, c.name, c.scale));
    EXPECT_EQ(Displayed(text), c.expected);
    EXPECT_EQ(Text(text->GetPosition()), "3 4");
    // The text belongs to the dress-up of the view it is placed in, not to the view whose name it
    // shows.
    EXPECT_EQ(Feature(text)->GetFather(), sheet_->GetMainView()->GetDressUp());
  }
  // With neither name nor scale asked for there is nothing to show: the answer is null, and one
  // failed check is logged.
  EXPECT_EQ(VYXJovViewToolbox::CreateTextFromViewName(ViewNumber(1), ViewNumber(1), {}, false, false), nullptr);
  ExpectChecks({kFalse});
}

TEST_F(Texts, LinksFollowAfterAnOpenAnUndoAndAPaste) {
  EXPECT_EQ(VYXIDrwViewTextAccess_var(AddView())->AddViewText(), S_OK);
  Reopen();
  // The view is fetched again by its number, as the handles from before the reopening belong to
  // the closed document.
  const VYXIView_var view = ViewNumber(1);
  const VYXBaseUnknown_var text = ViewTextOf(view);
  EventLog events{text};
  {
    // The block ends the transaction before Undo is called, so one undo takes back both the alias
    // and the scale.
    const VYXUndoTransaction transaction;
    VYXJovViewToolbox::SetAliasInViewNameOwner(view, "Plan");
    Placement(view)->SetScale(0.5);
  }
  // The text follows both links: the alias replaces the name, and a scale of 0.5 reads "1:2".
  EXPECT_EQ(Displayed(text), "Plan\nScale: 1:2");
  VYXIWyvKTVAnnotationsManager_var(view)->ManageTexts();
  EXPECT_THAT(events.Take(), ElementsAre("VYXModify", "VYXModify", "VYXModify"));
  VYXSessionUndo::Undo();
  EXPECT_EQ(Displayed(text), "Front view\nScale: 1:1");

  const VYXIView_var copy = Paste(view);
  Placement(copy)->SetScale(2);
  // The pasted text is linked to the pasted view. Setting that view's scale to 2 changes its own
  // text to "2:1", and the first text stays at "1:1".
  EXPECT_EQ(Displayed(ViewTextOf(copy)), "Front view[2]\nScale: 2:1");
  EXPECT_EQ(Displayed(text), "Front view\nScale: 1:1");
}

TEST_F(Texts, ALinkToARemovedViewShowsNothing) {
  const VYXIView_var view = AddView();
  const VYXIDrwText_var text = VYXIAnnBaseFactory_var(sheet_->GetMainView())->CreateText(0, 0, "é<>");
  // Position 5 lies beyond the end of the text and is refused; 3 falls between the two brackets,
  // as the displayed text then shows.
  EXPECT_EQ(text->InsertParameterLink(view->GetNameParameter(), 5), E_INVALIDARG);
  EXPECT_EQ(text->InsertParameterLink(view->GetNameParameter(), 3), S_OK);
  EXPECT_EQ(Displayed(text), "é<Front view>");
  LifeCycleObject_var(view)->remove();
  // Only the linked part goes with the view; the characters typed around it stay.
  EXPECT_EQ(Displayed(text), "é<>");
}

// Has a view answer that it is presented in space. This holds only while a ScopedBinding for it
// lives, so other views in the tests keep their usual answer.
class InSpace final : public VYXIAnn2DPresentationContext {
  VYX_CLASS(InSpace, VYXIAnn2DPresentationContext)
  Mode GetPresentationMode() const override { return Mode::InSpace; }
};
VYX_CODE_EXTENSION(InSpace, "View");

TEST_F(Texts, AViewGetsOneTextOfTheKindOfItsType) {
  // Unfolded shares kind 0 with Front; the other types listed have a kind of their own.
  const std::pair<Type, int> kinds[] = {{Type::Front, 0},     {Type::Left, 1},        {Type::Auxiliary, 2},
                                        {Type::Section, 3},   {Type::SectionCut, 4},  {Type::Detail, 5},
                                        {Type::Isometric, 6}, {Type::Axonometric, 7}, {Type::Unfolded, 0}};
  for (const auto& [type, kind] : kinds) {
    const VYXIDrwViewTextAccess_var view(AddView(type));
    EXPECT_EQ(view->AddViewText(), S_OK);
    // A view takes one text: the second call adds nothing and says so with S_FALSE.
    EXPECT_EQ(view->AddViewText(), S_FALSE);
    const VYXISpecObject_var text(ViewTextOf(view));
    EXPECT_EQ(text->GetInteger(text->GetAttrKey("ViewTextKind")), kind);
  }

  const VYXIView_var view = AddView();
  const std::pair<int, std::vector<std::string>> refusals[] = {
      {12, {kFalse}}, {13, {"unsupported view type", kFalse}}, {17, {"unexpected view type", kFalse}}};
  for (const auto& [type, checks] : refusals) {
    // Writes the type straight into the feature, so that one view can take each refused type in
    // turn. The checks differ by type and are therefore taken in each round.
    Feature(view)->SetInteger(VYXKeySetDraftCatalog::GetKeyViewType(), type);
    EXPECT_EQ(VYXIDrwViewTextAccess_var(view)->AddViewText(), E_UNEXPECTED);
    ExpectChecks(checks);
  }

  const ScopedBinding<VYXIAnn2DPresentationContext, InSpace> binding;
  const VYXIDrwViewTextAccess_var unscaled(AddView());
  unscaled->AddViewText();
  // In space the text leaves out the scale, which would otherwise follow as "Scale: 1:1".
  EXPECT_EQ(Displayed(ViewTextOf(unscaled)), "Front view");
}

TEST_F(Texts, TheSiblingFrameworkSetsAndGetsTheViewText) {
  const VYXIWyvViewTextAccess_var view(AddView());
  // Starts as the sheet, so that the test can tell that GetText leaves the handle alone when the
  // view has no text.
  VYXBaseUnknown_var text = sheet_;
  EXPECT_EQ(view->GetText(text), S_FALSE);
  EXPECT_EQ(text, sheet_);
  const VYXISpecObject_var given = NewFeature("AnnViewText");
  EXPECT_EQ(view->SetText(given), S_OK);
  EXPECT_EQ(view->GetText(text), S_OK);
  EXPECT_EQ(text, given);
  EXPECT_EQ(view->SetText(nullptr), E_UNEXPECTED);
  ExpectChecks({"VYXEViewTextAccess.cpp"});
}

TEST_F(Annotations, EachTypeRegistersWithItsKindInTheDressUp) {
  const std::pair<const char*, std::vector<const char*>> kinds[] = {
      {"DimensionList", {"DrwDimension", "AnnDimension"}},
      {"TextList",
       {"AnnViewText", "DrwAnnBroken", "DrwText", "AnnCalloutText", "AnnCallout", "DftGDT", "DftRough", "DrwTable",
        "DrwWelding", "DftBalloon", "DftCoordDimension", "DftDatumFeature", "DftDatumTarget", "DrwAnnSymbol",
        "AnnIndicatorEdge"}},
      {"ArrowList", {"DftArrow", "DrwLeader"}},
      {"AxisLineList", {"DrwCenterLine", "DrwAxisLine", "DrwThread"}},
      {"DimensionSystemList", {"DrwDimSystem"}},
  };
  const VYXIView_var view = AddView();
  // Gathers the annotations in the order of the table. The comparison with ListAnnotations below
  // therefore checks the order of the lists as well as their content.
  VYXListValVYXBaseUnknown_var added;
  for (const auto& [list, types] : kinds) {
    for (const char* type : types) {
      const VYXISpecObject_var annotation = NewFeature(type);
      EXPECT_EQ(VYXIAnnSet_var(view)->AddAnnotation(annotation), S_OK) << type;
      EXPECT_TRUE(Listed(view->GetDressUp(), list).Contains(annotation)) << type;
      added.Append(annotation);
    }
  }
  // Starts with an element that is no annotation, to show that the call replaces the list rather
  // than adding to it.
  VYXListValVYXBaseUnknown_var listed{sheet_};
  EXPECT_EQ(VYXIAnnSet_var(view)->ListAnnotations(listed), S_OK);
  EXPECT_EQ(listed, added);

  EXPECT_EQ(VYXIJovPrivateViewElt_var(added[1])->AddInObject(AddView()), E_UNEXPECTED) << "It has a father.";
  ExpectChecks({kFalse, kFalse, kFalse});
  // Two wrong arguments, the dress-up in place of its view and a sheet in place of an annotation,
  // log one null check each.
  EXPECT_EQ(VYXIJovPrivateViewElt_var(NewFeature("DrwText"))->AddInObject(view->GetDressUp()), E_UNEXPECTED);
  EXPECT_EQ(VYXIAnnSet_var(view)->AddAnnotation(sheet_), E_UNEXPECTED);
  ExpectChecks({kNull, kNull});
}

TEST_F(Annotations, ASubSketchTakesAnnotationsButDoesNotListThem) {
  const VYXIAnnSet_var subSketch(VYXI2DWFFactory_var(AddView())->CreateSubSketch());
  const VYXISpecObject_var arrow = NewFeature("DftArrow");
  EXPECT_EQ(subSketch->AddAnnotation(arrow), S_OK);
  // The sub-sketch itself becomes the father, where a view puts the annotation into its dress-up.
  EXPECT_EQ(arrow->GetFather(), subSketch);
  VYXListValVYXBaseUnknown_var listed;
  EXPECT_EQ(subSketch->ListAnnotations(listed), E_UNEXPECTED);
  ExpectChecks({kNull});
}

TEST_F(Annotations, APictureGoesIntoAViewsPicturesOrAnOwnersElements) {
  const VYXIView_var view = AddView();
  const VYXIJovPrivateViewElt_var pictures[] = {NewFeature("DrwPicture"), NewFeature("DrwPicture"),
                                                NewFeature("DrwPicture")};
  // Three ways in lead to three places: the view's pictures, the view's own elements and the
  // elements of its dress-up. ListPictures then gives only the first.
  EXPECT_EQ(VYXIWyvPictureSet_var(view)->AddPicture(pictures[0]), S_OK);
  EXPECT_EQ(pictures[1]->AddInObject(view), S_OK);
  EXPECT_EQ(pictures[2]->AddInDressUp(view->GetDressUp()), S_OK);

  VYXListValVYXBaseUnknown_var listed;
  EXPECT_EQ(VYXIWyvPictureSet_var(view)->ListPictures(listed), S_OK);
  EXPECT_THAT(listed, ElementsAre(pictures[0]));
  EXPECT_THAT(Listed(view, "_FtrList"), ElementsAre(pictures[1]));
  EXPECT_THAT(Listed(view->GetDressUp(), "_FtrList"), ElementsAre(pictures[2]));
}

TEST_F(Annotations, AFamilyGathersItsMembersAndTheSketcherAddsToIt) {
  // Writes one character for each call, so that a single string shows which calls came and in
  // which order.
  struct Observer final : VYXIDftSktEltsObserver {
    void OnElementsCreated(const VYXListValVYXBaseUnknown_var&) override { events += "+"; }
    void OnBeforeElementsDeleted(const VYXListValVYXBaseUnknown_var&, bool byEvaluation) override {
      events += byEvaluation ? "e" : "-";
    }
    std::string events;
  };
  const VYXIDrwPictureOwner_var view(AddView());
  const VYXISpecObject_var early = NewFeature("DrwPicture");
  const VYXISpecObject_var late = NewFeature("DrwPicture");
  VYXIWyvPictureSet_var(view)->AddPicture(early);
  // The family takes in pictures from the view's picture set as well as those that the sketch adds
  // later.
  EXPECT_THAT(view->GetListAggregatedObject(), ElementsAre(early));

  const auto observer = VYXMake<Observer>();
  EXPECT_EQ(VYXIDftSktEltsObservable_var(view)->AddSktEltsObserver(observer), S_OK);
  VYXISketch_var(view)->AddElement(late);
  EXPECT_THAT(view->GetListAggregatedObject(), ElementsAre(early, late));
  VYXISketch_var(view)->RemoveElement(late);
  EXPECT_THAT(view->GetListAggregatedObject(), ElementsAre(early));

  const VYXISketchApplPlug_var plug(view);
  VYXListValVYXBaseUnknown_var none;
  plug->BeforeDeletion(none, 5);
  VYXIDftSktEltsObservable_var(view)->RemoveSktEltsObserver(observer);
  plug->AfterCreation(none);
  // AddElement gives "+", RemoveElement "-" and BeforeDeletion with 5 "e". AfterCreation comes
  // once the observer is removed, so it adds nothing. The early picture was added before the
  // observer and does not count either.
  EXPECT_EQ(observer->events, "+-e");
  EXPECT_EQ(plug->UsedCB(4), S_OK);
  EXPECT_EQ(plug->UsedCB(8), E_FAIL);
}

}  // namespace
