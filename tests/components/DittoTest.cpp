/*
 * Tests dittos, the placed instances of a detail: their creation and refusal, the cycle check, the
 * placement matrix, their own copies of modifiable texts, refreshing, replacing the detail, and
 * undo. Apart from the matrix test, they draw with the fixture's helpers, call the services, and
 * then compare children, caught notifications, or the Describe text from before and after. Take
 * empties the collector, so a comparison covers what came since the previous one. Where a call is
 * meant to trip internal checks, ExpectChecks lists their messages.
 */
#include <VYXIDetailElemVisuAppUndo.h>
#include <VYXIDftExplode.h>
#include <VYXKzoDetailServices.h>
#include <VYXKzoFeatureServices.h>
#include <VYXSpecInstanceServices.h>

#include "ComponentsTest.h"
#include "Overrides.h"

using Ditto = ComponentsTest;

namespace {

// The second parameter is a function type and so decays to a pointer, which lets StringsOf pass
// another list function of the same signature.
Objects Children(const VYXI2DDitto_var& ditto,
                 decltype(Dittos::GetDittoChildrenList) list = Dittos::GetDittoChildrenList) {
  VYXIUnknownListImpl children;
  EXPECT_EQ(list(ditto, &children), S_OK);
  return children.Items();
}

// Relies on the true children being the ditto's own texts: for a detail with a line, a text and a
// site, it gives one string, where Children gives three objects.
Texts StringsOf(const VYXI2DDitto_var& ditto) {
  Texts strings;
  for (const VYXIDrwText_var text : Children(ditto, Dittos::GetTrueDittoChildrenList)) {
    strings.push_back(text->GetString().Utf8());
  }
  return strings;
}

// Hands out its object through GetMain, so that a test can pass a detail, or something that is
// none, wrapped instead of directly.
struct Template final : VYXIWyvTemplateGetMain {
  explicit Template(VYXBaseUnknown_var object) : main(std::move(object)) {}
  VYXBaseUnknown_var GetMain() override { return main; }
  VYXBaseUnknown_var main;
};

}  // namespace

TEST_F(Ditto, IsAnInstanceOfItsDetailButNoView) {
  const Feature detail = LineDetail();
  VYXI2DDitto_var ditto;
  // The detail goes in wrapped, yet the ditto must refer to the detail itself and not to the
  // wrapper.
  Undoably([&] { ditto = Place(view_, VYXMake<Template>(detail)); });

  EXPECT_EQ(DetailOf(ditto), detail);
  EXPECT_FALSE(VYXAnswers(ditto, IID_VYXIView) || VYXAnswers(ditto, IID_VYXISketch));
  EXPECT_TRUE(VYXDrwDittoPreCond(ditto) && VYXDrwDetailPreCond(ditto) && VYXDrwDetailPreCond(detail));
  EXPECT_FALSE(VYXDrwDittoPreCond(detail) || VYXDrwDetailPreCond(view_) || VYXDrwDetailPreCond(nullptr));

  VYXListPtrVYXBaseUnknown dittos;
  EXPECT_EQ(VYXKzoDetailServices::VYXGetDittosFromDetail(VYXI2DDetail_var(detail), dittos), S_OK);
  ASSERT_EQ(dittos.Size(), 1);
  // The list holds plain pointers; Adopt takes over the reference that came with this one, so that
  // it is released.
  EXPECT_EQ(VYXBaseUnknown_var::Adopt(dittos[1]), ditto);
}

TEST_F(Ditto, IsRefusedForWhatIsNoDetail) {
  const VYXI2DDitto_var ditto = Place(view_, LineDetail());
  const std::string before = Describe();
  // The view gives E_FAIL when passed as it is, but E_UNEXPECTED when wrapped in a template.
  EXPECT_EQ(TryToPlace(view_, view_), E_FAIL);
  EXPECT_EQ(TryToPlace(view_, ditto), E_UNEXPECTED);
  EXPECT_EQ(TryToPlace(view_, VYXMake<Template>(view_)), E_UNEXPECTED);
  EXPECT_EQ(TryToPlace(view_, nullptr), E_UNEXPECTED);
  VYXIUnknownListImpl dittos;
  EXPECT_EQ(VYXKzoDetailServices::GetTrueDittoList(view_, &dittos), E_FAIL);
  ExpectChecks({"BOOL IS FALSE", "NULL handler", "ON POINTER", "Not a VYXI2DDetail"});
  EXPECT_EQ(Describe(), before);
}

TEST_F(Ditto, NeverMakesADetailContainItself) {
  const Feature inner = LineDetail(), middle = AddDetail(), outer = AddDetail();
  Place(middle, inner);
  const VYXI2DDitto_var nested = Place(outer, middle);
  // The sub-sketch lies in inner, which outer holds by way of middle. A ditto of outer placed here
  // would thus close a ring just as one placed in inner itself.
  const Feature subSketch = VYXI2DWFFactory_var(inner)->CreateSubSketch();
  const VYXI2DDitto_var inSubSketch = Place(subSketch, AddDetail());

  const std::string before = Describe();
  for (const Feature& sketch : {outer, inner, subSketch}) EXPECT_EQ(TryToPlace(sketch, outer), E_FAIL);
  // Replacing must refuse the same rings as placing: the first ditto lies in outer itself, the
  // second in the sub-sketch of inner.
  for (const auto& ditto : {nested, inSubSketch}) {
    EXPECT_EQ(Dittos::ReplaceDetail(ditto, outer, 1, 1, 1, 1), E_FAIL);
  }
  EXPECT_EQ(Describe(), before);
  // Holding a detail twice is no ring: outer already holds inner through middle.
  EXPECT_EQ(TryToPlace(outer, inner), S_OK);
}

TEST_F(Ditto, CycleCheckFindsTheHostAtAnyDepth) {
  const Feature inner = LineDetail(), middle = AddDetail(), outer = AddDetail(), apart = AddDetail();
  Place(middle, inner);
  Place(outer, middle);
  // The host is where the ditto would go, the content is what it would show. Outer in inner is a
  // ring because outer already reaches inner through middle; inner in outer is none.
  const struct {
    Feature host, content;
    unsigned char cycle;
  } cases[] = {
      {outer, outer, 1}, {inner, outer, 1}, {middle, outer, 1}, {outer, inner, 0}, {apart, outer, 0},
  };
  for (const auto& c : cases) {
    // The 2 is neither answer, so a call that left the variable unset would be noticed.
    unsigned char cycle = 2;
    EXPECT_EQ(Dittos::VYXCheckForDetailCycle(VYXI2DDetail_var(c.host), VYXI2DDetail_var(c.content), &cycle), S_OK);
    EXPECT_EQ(cycle, c.cycle);
  }

  const VYXI2DDetail_var detail(inner);
  unsigned char cycle = 2;
  EXPECT_EQ(Dittos::VYXCheckForDetailCycle(nullptr, detail, &cycle), E_INVALIDARG);
  EXPECT_EQ(Dittos::VYXCheckForDetailCycle(detail, nullptr, &cycle), E_INVALIDARG);
  EXPECT_EQ(Dittos::VYXCheckForDetailCycle(detail, detail, nullptr), E_INVALIDARG);
  // Calls with a null argument must leave the result alone.
  EXPECT_EQ(cycle, 2);

  // While details refuse this interface, content cannot be searched, so the check fails. A detail
  // compared with itself is still answered, because that needs no search.
  const ScopedRefusal<VYXIDescendants> refusal("DrwDetail");
  EXPECT_EQ(Dittos::VYXCheckForDetailCycle(VYXI2DDetail_var(outer), detail, &cycle), E_NOINTERFACE);
  EXPECT_EQ(Dittos::VYXCheckForDetailCycle(detail, detail, &cycle), S_OK);
  EXPECT_EQ(cycle, 1);
}

TEST(DittoMatrix, MirrorsTurnsAndScalesAboutTheOrigin) {
  // The matrix holds the 2x2 part row by row, then the offset that takes the origin (1, 2) to the
  // position (10, 20). In the second case, the turn by 90 degrees with scale 2 takes (1, 2) to
  // (-4, 2), so the offset is (14, 18). Mirror negates x and flip negates y, both before the turn.
  const struct {
    double degrees, scale;
    bool mirror, flip;
    std::array<double, 6> expected;
  } cases[] = {
      {0, 1, false, false, {1, 0, 0, 1, 9, 18}},    {90, 2, false, false, {0, -2, 2, 0, 14, 18}},
      {90, 2, true, false, {0, -2, -2, 0, 14, 22}}, {0, 1, false, true, {1, 0, 0, -1, 9, 22}},
      {270, 1, true, true, {0, -1, 1, 0, 12, 19}},
  };
  for (const auto& c : cases) {
    std::array<double, 6> matrix;
    Dittos::Get2DMatrix(matrix, 10, 20, c.degrees, c.scale, 1, 2, c.mirror, c.flip);
    EXPECT_THAT(matrix, testing::Pointwise(testing::DoubleNear(1e-12), c.expected));
  }
}

TEST_F(Ditto, HasItsOwnCopyOfEachModifiableText) {
  const Feature detail = AddDetail();
  const Feature line = Line(detail), text = Text(detail, "model");
  const Feature site = Line(detail);
  // Moves the line into the list of OLE sites. It stays a child of the ditto, listed after the
  // elements.
  VYXSpecMoveComponent(site, VYXISketch::kElements, VYXISketch::kOleSites);
  const VYXI2DDitto_var first = Place(view_, detail);
  EXPECT_EQ(Children(first), (Objects{line, text, site}));

  Notifications notifications(first);
  Undoably([&] {
    EXPECT_EQ(Dittos::BecomeModifiable(text, true), S_OK);
    // A ditto placed before the text became modifiable must be emptied and filled again, since its
    // content changes.
    EXPECT_EQ(notifications.Take(), (Texts{"VYXModifyEmptyAndLock", "VYXModifyFillAndUnLock"}));
  });
  const VYXI2DDitto_var second = Place(view_, detail);
  // The ditto's own text now comes first, where the line was before.
  const VYXIDrwText_var own(Children(first)[1]);
  own->SetString("mine");
  // Reaches the second ditto, whose copy was never edited, but not the first, whose string was
  // set.
  VYXIDrwText_var(text)->SetString("changed");
  EXPECT_EQ(Children(first), (Objects{own, line, site}));
  EXPECT_EQ(StringsOf(first), Texts{"mine"});
  EXPECT_EQ(StringsOf(second), Texts{"changed"});

  unsigned char modifiable = 2;
  EXPECT_EQ(Dittos::IsModifiable(own, modifiable), S_OK);
  EXPECT_EQ(modifiable, 1);
  EXPECT_EQ(Dittos::IsModifiable(line, modifiable), S_OK);
  EXPECT_EQ(modifiable, 0);
  EXPECT_EQ(Dittos::IsModifiable(Feature(drawing_), modifiable), E_FAIL);
  VYXISpecAttribute_var attribute;
  EXPECT_EQ(VYXKzoFeatureServices::GetFatherAttribute(text, attribute.Out()), S_OK);
  EXPECT_EQ(attribute->GetKey()->GetName(), "_FtrList2");

  EXPECT_EQ(Dittos::BecomeModifiable(Text(view_, "in a view"), true), E_UNEXPECTED);
  // The text is modifiable already, and asking for it again is refused like a text outside a
  // detail.
  EXPECT_EQ(Dittos::BecomeModifiable(text, true), E_UNEXPECTED);
  ExpectChecks({"NULL handler", "BOOL IS FALSE"});
}

TEST_F(Ditto, IsRefreshedByMode) {
  using enum Dittos::RefreshMode;
  const VYXI2DDetail_var detail(LineDetail());
  const VYXI2DDitto_var ditto = Place(view_, detail);
  Notifications notifications(ditto);
  const struct {
    Dittos::RefreshMode mode;
    Texts expected;  // The last one is for the move that follows, unless the events are held.
  } cases[] = {
      {Modify, {"VYXModify", "VYXModifyPositionMatrix"}},
      {Suspend, {"VYXModifyEmptyAndLock"}},
      {Suspend, {"VYXModifyEmptyAndLock"}},
      {Resume, {"VYXModifyFillAndUnLock", "VYXModifyPositionMatrix"}},
      {Rebuild, {"VYXModifyEmptyAndLock", "VYXModifyFillAndUnLock", "VYXModifyPositionMatrix"}},
      {Dittos::RefreshMode{5}, {"VYXModifyPositionMatrix"}},
  };
  // The cases share one ditto and depend on their order. After a suspend, the move sends nothing;
  // two suspends are ended by one resume, after which the move is heard again. The mode made from
  // 5 sends nothing of its own.
  for (const auto& c : cases) {
    EXPECT_EQ(Dittos::RefreshDittosVisu(detail, c.mode), S_OK);
    Dittos::SetPosition(ditto, 1, 1);
    EXPECT_EQ(notifications.Take(), c.expected);
  }
  EXPECT_EQ(Dittos::IsInsideRefreshDittosVisu(), 0);
  ExpectChecks({"case invalid", "methode deprecated"});
}

TEST_F(Ditto, KeepsOrDropsItsTextsWhenItsDetailIsReplaced) {
  const Feature one = AddDetail(), two = AddDetail();
  // Modifiable texts give each ditto copies of its own, which a replacement can then keep or drop.
  for (const Feature& text : {Text(one, "one"), Text(two, "a"), Text(two, "b")}) Dittos::BecomeModifiable(text, false);
  // Texts are matched by position. From one to two, the edited first text is kept and the second
  // comes new as "b"; with keep 0, both come new, as "a" and "b".
  const struct {
    Feature from, to;
    unsigned char keep;
    Texts expected;
  } cases[] = {
      {one, two, 1, {"edited", "b"}},
      {two, one, 1, {"edited", "b"}},  // The new detail has no text for the second, which stays on its own.
      {one, two, 0, {"a", "b"}},
      {one, two, 2, {"edited", "b"}},  // Any value but 0 keeps them.
  };
  for (const auto& c : cases) {
    const VYXI2DDitto_var ditto = Place(view_, c.from);
    VYXIDrwText_var(Children(ditto)[1])->SetString("edited");
    Undoably([&] { EXPECT_EQ(Dittos::ReplaceDetail(ditto, c.to, 1, c.keep, 1, 1), S_OK); });
    EXPECT_EQ(DetailOf(ditto), c.to);
    EXPECT_EQ(StringsOf(ditto), c.expected);
    // A kept text must follow its counterpart in the new detail, not the one in the former detail.
    EXPECT_EQ(DetailOf(Children(ditto)[1])->GetFather(), c.to);
    EXPECT_FALSE(c.from->IsNull());
  }
}

TEST_F(Ditto, ThatWasHeldStaysHeldWhenItsDetailIsReplaced) {
  const VYXI2DDitto_var ditto = Place(view_, LineDetail());
  const VYXISktEventsHolder_var holder(ditto);
  Notifications notifications(ditto);
  Dittos::ReplaceDetail(ditto, LineDetail(), 1, 1, 1, 0);
  EXPECT_EQ(notifications.Take(), (Texts{"VYXModifyEmptyAndLock", "VYXModifyFillAndUnLock"}));

  holder->HoldEvents();
  Dittos::ReplaceDetail(ditto, LineDetail(), 1, 1, 1, 0);
  // No unlock follows, since the events were held before the call: a replacement gives back the
  // state it found and does not end a hold of the caller.
  EXPECT_EQ(notifications.Take(), Texts{"VYXModifyEmptyAndLock"});
  EXPECT_EQ(holder->IsHolding(), S_OK);
}

namespace {

// Makes a line pass for a detail while bound, so that a replacement gets beyond the type check and
// fails later.
class PretendedDetail final : public VYXI2DDetail {
  VYX_CLASS(PretendedDetail, VYXI2DDetail)
};
VYX_CODE_EXTENSION(PretendedDetail, "2DLine");

}  // namespace

TEST_F(Ditto, LosesNothingWhenItsDetailCannotBeReplaced) {
  const Feature detail = AddDetail();
  Dittos::BecomeModifiable(Text(detail, "model"), false);
  const VYXI2DDitto_var ditto = Place(view_, detail);
  const Feature line = Line(view_);
  const std::string before = Describe();
  Notifications notifications(ditto);

  EXPECT_EQ(Dittos::ReplaceDetail(ditto, line, 1, 0, 1, 1), E_UNEXPECTED);
  EXPECT_EQ(Dittos::ReplaceDetail(ditto, ditto, 1, 0, 1, 1), E_UNEXPECTED);
  // Replacing a detail by itself succeeds without doing anything: even with keep 0, the text stays
  // and nothing is sent.
  EXPECT_EQ(Dittos::ReplaceDetail(ditto, detail, 1, 0, 1, 1), S_OK);
  EXPECT_EQ(notifications.Take(), Texts{});

  const ScopedBinding<VYXI2DDetail, PretendedDetail> onlyThePlugFails;
  EXPECT_EQ(Dittos::ReplaceDetail(ditto, line, 1, 0, 1, 1), E_UNEXPECTED);
  // This failure comes after the ditto was locked, so it must be unlocked again on the way out.
  EXPECT_EQ(notifications.Take(), (Texts{"VYXModifyEmptyAndLock", "VYXModifyFillAndUnLock"}));
  EXPECT_EQ(VYXISktEventsHolder_var(ditto)->IsHolding(), S_FALSE);
  EXPECT_EQ(Describe(), before);
  ExpectChecks({"BOOL IS FALSE", "BOOL IS FALSE", "BOOL IS FALSE"});
}

TEST_F(Ditto, TextOfADetailIsShownAgainByUndoAndRedo) {
  const Feature detail = AddDetail();
  Feature text, outside;
  {
    const VYXUndoTransaction creation;
    text = Text(detail, "in the detail");
    outside = Text(view_, "in a view");
  }
  EXPECT_TRUE(VYX2DDetailElemCond(text) && !VYX2DDetailElemCond(outside) && !VYX2DDetailElemCond(container_));
  {
    // A transaction ends with its scope, which makes creation and deletion two separate undo
    // steps.
    const VYXUndoTransaction deletion;
    VYXDftModelToolbox::DeleteSpec(text);
  }

  // The collectors start here, so they do not see the creation and deletion above.
  Notifications inDetail(detail), inView(view_);
  // In order: the deletion is undone, the creation is undone, the creation is redone, the deletion
  // is redone. The text appears in the first and third steps, and those alone send VYXCreate.
  const std::pair<HRESULT (*)(), Texts> steps[] = {
      {VYXSessionUndo::Undo, {"VYXCreate"}},
      {VYXSessionUndo::Undo, {}},
      {VYXSessionUndo::Redo, {"VYXCreate"}},
      {VYXSessionUndo::Redo, {}},
  };
  for (const auto& [step, expected] : steps) {
    EXPECT_EQ(step(), S_OK);
    EXPECT_EQ(inDetail.Take(), expected);
  }
  // The text in the view also went and came back with the creation, but a view is not told in this
  // way.
  EXPECT_EQ(inView.Take(), Texts{});
}
