// The model, specification, document and geometry toolboxes, the error class and the notifications.

#include <VYXApplicationFrame.h>
#include <VYXDftModelToolbox.h>
#include <VYXDocumentServices.h>
#include <VYXDrwBasicVisitor.h>
#include <VYXDrwError.h>
#include <VYXI2DWFFactory.h>
#include <VYXIDftViewMakeUp.h>
#include <VYXIHuxParmFactory.h>
#include <VYXJovDbgFeatUtils.h>
#include <VYXJovDocumentServices.h>
#include <VYXJovGeometryToolbox.h>
#include <VYXKzoPrivateSpecToolbox.h>
#include <VYXModifyFramingDefinition.h>
#include <VYXModifyStatus.h>
#include <VYXXebSUHandler.h>

#include "DrawingTest.h"

namespace {

using testing::ElementsAre;
using Model = VYXDftModelToolbox;
using Private = VYXKzoPrivateSpecToolbox;

class Toolboxes : public DrawingTest {
 protected:
  // Each lookup also checks that the result and the pointer agree: S_OK comes with a make-up,
  // E_FAIL with null. Callers can therefore compare the returned handle with nullptr and ignore
  // the result code.
  static VYXIDftViewMakeUp_var MakeUpOf(IUnknown* view) {
    VYXIDftViewMakeUp_var makeUp;
    const HRESULT result = Model::FindMakeup(view, makeUp.Out());
    EXPECT_EQ(result, makeUp ? S_OK : E_FAIL);
    return makeUp;
  }
};

TEST_F(Toolboxes, TheDrawingIsFoundFromAnythingInItsContainer) {
  // The parameter is created through the container and is never appended to the drawing, so it
  // stands for an object that has the container in common with the drawing and nothing more.
  const VYXBaseUnknown_var orphan = VYXIHuxParmFactory_var(container_)->CreateReal("Orphan", 0);
  VYXIDrawing_var found;
  for (const VYXBaseUnknown_var& object :
       VYXListValVYXBaseUnknown_var{drawing_, AddView(), orphan, container_, document_}) {
    EXPECT_EQ(Model::FindDrawing(object, IID_VYXIDrawing, found.Out()), S_OK);
    EXPECT_EQ(found, drawing_);
  }
  // Five lookups succeed, yet they leave one message between them.
  ExpectChecks({"recherche du DrwDrawing"});

  EXPECT_EQ(Model::FindDrawing(session_->NewDrawingContainer(), IID_VYXIDrawing, found.Out()), E_FAIL);
  // The drawing's own start-up makes a second drawing in the same container. From then on the
  // orphan, which was found a moment ago, has two candidates and its lookup fails.
  VYXISpecObject_var(drawing_)->GetStartUp()->Instantiate(container_);
  EXPECT_EQ(Model::FindDrawing(orphan, IID_VYXIDrawing, found.Out()), E_FAIL);
  EXPECT_EQ(Model::FindDrawing(nullptr, IID_VYXIDrawing, found.Out()), E_UNEXPECTED);
  // Three lookups fail but two messages are expected: a container with no drawing is an ordinary
  // miss and is not reported.
  ExpectChecks({"2 Drawing dans le meme container", "ON POINTER"});
}

TEST_F(Toolboxes, TheMakeUpCacheFollowsTheModel) {
  const VYXIView_var view = AddView();
  const VYXIDftViewMakeUp_var makeUp = MakeUpOf(view);
  // The second view comes from the start-up of the first, so both have the same type and the
  // make-up can be moved between them.
  const VYXISpecObject_var other = VYXISpecObject_var(view)->GetStartUp()->Instantiate(container_);
  ASSERT_EQ(Private::SetViewOnMakeup(makeUp, other), S_OK);
  // Moving the make-up must also drop what was remembered for the old view. Otherwise this lookup
  // would still return it.
  EXPECT_EQ(MakeUpOf(view), nullptr);
  EXPECT_EQ(MakeUpOf(other), makeUp);

  // The first refusal has a sheet in place of a make-up, the second a container in place of a
  // view. Neither may disturb the link, which the next steps build on.
  EXPECT_EQ(Private::SetViewOnMakeup(sheet_, view), E_FAIL) << "a refused write";
  EXPECT_EQ(Private::SetViewOnMakeup(makeUp, container_), E_FAIL);
  ASSERT_EQ(Private::SetViewOnMakeup(makeUp, view), S_OK);
  // The make-up is tied to the view again first, so the null that follows comes from the deletion
  // and not from the earlier move.
  EXPECT_EQ(Model::DeleteSpec(view), S_OK);
  EXPECT_EQ(MakeUpOf(view), nullptr);
  EXPECT_EQ(Model::DeleteSpec(sheet_->GetMainView()), E_FAIL) << "the sheet keeps it";
}

TEST_F(Toolboxes, ListingsAppend) {
  // The list starts with the document in it, which shows that ListContent adds to what the caller
  // hands in and does not clear it.
  VYXListValVYXBaseUnknown_var members{document_};
  EXPECT_EQ(Model::ListContent(container_, "VYXISheet", members), S_OK);
  EXPECT_THAT(members, ElementsAre(document_, sheet_));
  VYXListValVYXISpecObject_var components;
  // A null type is refused before the list is touched: the same members are used again below,
  // still as document and sheet.
  EXPECT_EQ(Model::ListContent(container_, nullptr, members), E_UNEXPECTED);
  EXPECT_EQ(Private::ListComponents(sheet_, nullptr, components), E_UNEXPECTED);
  ExpectChecks({"ON POINTER", "ON POINTER"});

  const auto list = VYXMake<VYXIUnknownListImpl>(members);
  EXPECT_EQ(VYXDrwBasicVisitor(list).Visit(drawing_), S_OK);
  EXPECT_THAT(list->Items(), ElementsAre(document_, sheet_, drawing_));
  EXPECT_EQ(VYXDrwBasicVisitor(nullptr).Visit(drawing_), E_FAIL);
}

TEST_F(Toolboxes, AContainerIsInUseOnceItHoldsADrawing) {
  // The second value is what IsADftHBQContainer has to return: 0 for a drawing container, 1 for
  // one made for a product.
  for (const auto& [type, is3D] : {std::pair("VYXDrawing", 0), {"VYXProduct", 1}}) {
    const VYXIContainer_var container = session_->NewDrawingContainer(type);
    EXPECT_EQ(Private::IsADftHBQContainer(container), is3D);
    // Unlike ListContent, these calls replace the list. It starts with container_, but at the end
    // it holds just the container that was asked about.
    VYXListValVYXIContainer_var containers{container_};
    EXPECT_EQ(Private::GetAvailableDFTContainers(container, containers), 0);
    EXPECT_EQ(Private::GetUselessDFTContainers(container, containers), 1);
    // The drawing is what turns the count of available containers from 0 to 1. Before it, the same
    // container is counted as useless.
    ASSERT_TRUE(VYXDraftingSession::CreateDrawing(container));
    EXPECT_EQ(Private::GetAvailableDFTContainers(container, containers), 1);
    EXPECT_THAT(containers, ElementsAre(container));
  }
}

TEST_F(Toolboxes, OnlyADrawingDocumentIsSearchedForANestedContainerWithAStandard) {
  for (const auto& [type, found] : {std::pair("VYXDrawing", 1), {"VYXPart", 0}}) {
    const VYXIFactoryOfContainers_var compound(VYXDocumentServices::New(type)->GetCompoundContainer());
    const VYXIFactoryOfContainers_var folder(compound->CreateContainer("Folder", ""));
    // Two nested containers are offered in each kind of document. The search returns one for the
    // drawing and none for the part, so neither count is simply the number created.
    for (int i = 0; i < 2; ++i) folder->CreateContainer("VYXDrwCont", "VYXFeatCont");
    EXPECT_EQ(Private::GetAllDFTContWithStd(folder).Size(), found) << type;
  }
}

TEST_F(Toolboxes, AttributesAreReadAsParametersAndTypes) {
  const VYXIView_var view = AddView(VYXDrwViewType::Top);
  EXPECT_EQ(Private::GetAttrAsLiteral(view, "Name"), view->GetNameParameter());
  EXPECT_EQ(Private::GetAttrAsLiteral(view, "ViewName"), nullptr);
  VYXDrwViewType type{};
  EXPECT_EQ(Private::GetCreationViewType(view, type), S_OK);
  // The refused call on the sheet must leave the output alone, which is why the type is compared
  // after it and still has to be Top.
  EXPECT_EQ(Private::GetCreationViewType(sheet_, type), E_FAIL);
  EXPECT_EQ(type, VYXDrwViewType::Top);
  EXPECT_EQ(VYXJovDbgFeatUtils::RetrieveSOFromTagSpec(1, view), nullptr);

  // The flag is 0 while the document is open. The callback captures it by reference and reads the
  // state again while the container is being removed, a moment that code after Close could not
  // observe.
  unsigned char closing = Private::IsOnCloseContext(view);
  EXPECT_EQ(closing, 0);
  AddCallback(view, container_, VYXSpecContStream::EvtRemoveContainer,
              [&](VYXNotification*, VYXCallback) { closing = Private::IsOnCloseContext(view); });
  VYXDocumentServices::Close(document_);
  EXPECT_EQ(closing, 1);
}

TEST_F(Toolboxes, LocationsAreCompared) {
  using Services = VYXJovDocumentServices;
  // Members are picked by position, here and for the geometry, so a change in the containers that
  // a new drawing is built with would change what the table compares.
  const VYXBaseUnknown_var defaultContainer = container_->GetMembers(IID_VYXIContainer)[5];
  const VYXBaseUnknown_var plain = VYXIFactoryOfContainers_var(container_)->CreateContainer("VYXFeatCont", "");
  const VYXBaseUnknown_var geometry = container_->GetMembers(IID_VYXIContainer)[3];
  // The three results go from the widest question to the narrowest. The geometry container, for
  // example, shares the sheet's document but not its logical location, and so not its location
  // either. A document is a valid answer to the first question and an invalid argument for the
  // other two.
  const struct {
    VYXBaseUnknown_var other;
    HRESULT document, logical, location;
  } cases[] = {
      {container_, S_OK, S_OK, S_OK},
      {defaultContainer, S_OK, S_OK, S_FALSE},
      {plain, S_OK, S_OK, S_FALSE},
      {geometry, S_OK, S_FALSE, S_FALSE},
      {session_->NewDrawing(), S_FALSE, S_FALSE, S_FALSE},
      {document_, S_OK, E_INVALIDARG, E_INVALIDARG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.other->IsA());
    EXPECT_EQ(Services::IsSameDocument(sheet_, c.other), c.document);
    EXPECT_EQ(Services::IsSameDrwLogicalLocation(sheet_, c.other), c.logical);
    EXPECT_EQ(Services::IsSameLocation(sheet_, c.other), c.location);
  }
}

TEST_F(Toolboxes, GeometryIsTestedWithinATolerance) {
  const IDMCurve2D_var line = VYXI2DWFFactory_var(AddView())->CreateLine({0, 0}, {10, 0});
  // A distance of 0.0005 counts as on the line and 0.001 does not, so the limit lies above the
  // first and does not include the second. S_FALSE is a success code, so callers have to compare
  // with S_OK.
  EXPECT_EQ(VYXJovGeometryToolbox::IsPointOnCurve(line, {5, 0.0005}, 1), S_OK);
  EXPECT_EQ(VYXJovGeometryToolbox::IsPointOnCurve(line, {5, 0.001}, 1), S_FALSE);
  // NaN compares false with every number. It has to be rejected as bad input and not reported as a
  // point off the curve.
  EXPECT_EQ(VYXJovGeometryToolbox::IsPointOnCurve(line, {5, NAN}, 1), E_UNEXPECTED);
  ExpectChecks({"BOOL IS FALSE"});

  // The second edge starts 0.05 above the first and never touches it. That gap is smaller than the
  // tolerance of 0.1, so the edges count as intersecting.
  EXPECT_EQ(VYXJovGeometryToolbox::TestPolygonEdgesIntersection({{0, 0}, {2, 0}}, {{1, 0.05}, {1, 1}}, 0.1), 1);
  EXPECT_EQ(VYXJovGeometryToolbox::TestSimplePolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.01), 1);
  // These are the corners of the square above in another order. The edges (0,0)-(1,1) and
  // (1,0)-(0,1) now cross at (0.5,0.5), so the polygon is not simple.
  EXPECT_EQ(VYXJovGeometryToolbox::TestSimplePolygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0.01), 0);
  // The third point lies on the first edge, so the outline runs back over itself without any
  // proper crossing.
  EXPECT_EQ(VYXJovGeometryToolbox::TestSimplePolygon({{0, 0}, {2, 0}, {1, 0}}, 0.01), 0);
}

TEST_F(Toolboxes, ANotificationIsClonedWithItsClassAndKind) {
  using Framing = VYXModifyFramingDefinition;
  const auto kind = static_cast<Framing::ModificationKind>(2);
  // The source is a temporary that is gone after this statement, so the clone has to carry the
  // kind by itself.
  const auto clone = VYXHandle<Framing>::Adopt(Framing(sheet_, kind).Clone());
  Framing::ModificationKind cloned{};
  clone->GetModificationKind(cloned);
  EXPECT_EQ(cloned, kind);
  // The variable still holds the kind read from the clone, so this also shows that the getter
  // writes the default value and does not leave the output as it was.
  Framing(sheet_).GetModificationKind(cloned);
  EXPECT_EQ(cloned, Framing::ModificationKind{}) << "no kind given";
  EXPECT_TRUE(clone->IsAKindOf("VYXModify"));
  EXPECT_FALSE(clone->IsAKindOf(VYXModifyStatus::ClassName()));
}

using DraftingError = SessionTest;

TEST_F(DraftingError, IsShownAsItsBehaviourSays) {
  VYXDrwError error(7, "Something went wrong", "");
  error.ThrowOrShow(__FILE__, __LINE__);
  EXPECT_THAT(VYXCommand::GetCommands(), ElementsAre()) << "a batch session shows nothing";

  VYXDlgWindow window;
  // The frame is given the window's address. The window is declared first and is therefore
  // destroyed last.
  const VYXApplicationFrame frame(&window);
  // The first row leaves the behaviour as the constructor set it and gets a warning. The last uses
  // a value with neither name nor title, and the panel still appears. The number of waiting
  // commands is 2 for an error and 1 for the others.
  const struct {
    std::optional<int> behavior;
    const char *name, *title;
    int commands;
  } cases[] = {{{}, "DRWWARNING", "Drawing Warning", 1}, {1, "DRWERROR", "Drawing Error", 2}, {9, "", "", 1}};
  for (const auto& c : cases) {
    if (c.behavior) error.SetBehavior(static_cast<DRWERRORBEHAVIOR>(*c.behavior));
    // The panel is shown from a clone, so the text and the behaviour set on the original must both
    // be copied.
    VYXHandle<VYXDrwError>::Adopt(error.CloneSelf())->ThrowOrShow(__FILE__, __LINE__);
    EXPECT_THAT(window.shownPanels, ElementsAre(testing::FieldsAre(c.name, 0x100200, "Something went wrong", c.title)));
    EXPECT_EQ(VYXCommand::GetCommands().Size(), c.commands);
    VYXCommand::RunPending();
    EXPECT_THAT(VYXCommand::GetCommands(), ElementsAre());
    // Without this the next row would find the earlier panel as well and ElementsAre would fail.
    window.shownPanels.RemoveAll();
  }
}

TEST_F(DraftingError, IsThrownFromItsPlaceEvenWithoutAFrame) {
  VYXDrwError error("VYXDrwError.PanelTitleError", "VYXDrwError", DRWERRORBEHAVIOR::Throw);
  try {
    error.ThrowOrShow("Caller.cpp", 12);
    FAIL();
  } catch (const VYXDrwError::ThrowSmartPtr& thrown) {
    // The constructor received a key and a catalogue name, but the thrown object gives readable
    // text, so the key has been looked up by then.
    EXPECT_STREQ(thrown.what(), "Drawing Error");
    EXPECT_EQ(thrown->GetSourceLineNumber(), 12);
  }
  // This call throws a plain interface pointer, which a handler for ThrowSmartPtr would not catch.
  EXPECT_THROW(error.raise_ptr(), IDispatch*);
}

}  // namespace
