/*
 * Exercises positioning links between drafting views: how a view follows its reference, how links
 * are cut, switched, replaced and refused, and how a generated view announces its de-alignment.
 * The fixture builds chains, folded pairs and profile sections; the tests then move, turn or scale
 * the reference and compare the printed origins. Views are addressed by their number on the sheet,
 * so removing one renumbers those after it. A ScopedBinding swaps an implementation for as long as
 * it lives.
 */
#include <LifeCycleObject.h>
#include <VYXDftGenerativeModelToolbox.h>
#include <VYXExtILinkPositionAdapter.h>
#include <VYXIDrwRelation.h>
#include <VYXIJovLinkViewObserver.h>

#include "Generator.h"
#include "OwnProcess.h"

namespace {

using Generative = VYXDftGenerativeModelToolbox;
using enum VYXDftViewLinkType;

VYXIJovViewPositioningLink_var Link(IUnknown* view) { return view; }

VYXBaseUnknown_var RelationOf(IUnknown* view) {
  VYXIDftViewMakeUp_var reference;
  VYXBaseUnknown_var relation;
  MakeUp(view)->GetPositionLink(reference, relation);
  return relation;
}

VYXBaseUnknown_var ReferenceOf(IUnknown* view) {
  VYXBaseUnknown_var reference;
  Link(view)->GetReferenceView(reference);
  return reference;
}

// Starts from 2, so a call that leaves the flag unwritten fails the check that only 0 and 1 pass.
bool IsAligned(IUnknown* view) {
  unsigned char aligned = 2;
  EXPECT_EQ(Link(view)->IsAlignedWithReferenceView(aligned), S_OK);
  EXPECT_LE(aligned, 1);
  return aligned != 0;
}

int AlgorithmOf(IUnknown* view) {
  int algorithm = 99;
  Generative::GetDrwAlgoPosOnMakeUp(MakeUp(view), algorithm);
  return algorithm;
}

class Links : public ViewsTest {
 protected:
  /// Views 100 apart along x, each linked to the one before.
  void AddChain(int length) {
    // View i lies at x = 100 * (i - 1). The first has no reference and heads the chain; the others
    // take place and angle from the view before them, since the last argument 1 links the
    // orientation.
    for (int i = 1; i <= length; ++i) {
      const VYXIView_var view = AddViewAt({100.0 * (i - 1), 0});
      if (i > 1) {
        ASSERT_EQ(Link(view)->SetReferenceView(ViewNumber(i - 1), Relative, 1), S_OK);
      }
    }
  }
  void Move(int view, const VYXMathPoint2D& origin) { Placement(ViewNumber(view))->SetOrigin(origin); }
  std::string Origins() const {
    std::string origins;
    // The list holds two views more than the tests add, hence the - 2: after AddChain(3) three
    // origins are printed.
    for (int i = 1; i <= sheet_->GetViewList().Size() - 2; ++i)
      origins += (i > 1 ? ", " : "") + OriginOf(ViewNumber(i));
    return origins;
  }

  /// A front view at (100, 100), and an auxiliary view whose plane meets it in the vertical line x = 10.
  void AddFoldedPair(const VYXMathPoint2D& origin) {
    AddViewAt({100, 100});
    // With the front view at x = 100 and scale 1, the sheet shows this fold line at x = 110.
    SetPlane(AddViewAt(origin, Type::Auxiliary), {10, 0, 7}, {0, 1, 0}, {0, 0, 1});
  }

  /// In a layout: a front view at (100, 100), and a section whose profile goes from its origin to `end`.
  VYXIView_var AddProfileSection(const VYXMathPoint2D& origin, const VYXMathPoint2D& end) {
    // Each call starts a new layout, so the front view is number 1 and the section number 2 every
    // time.
    StartLayout();
    const VYXIView_var front = AddViewAt({100, 100});
    const VYXISpecObject_var section(AddViewAt(origin, Type::Section));
    section->SetSpecObject(section->GetAttrKey("ProfileView"), front);
    for (const double c : {0.0, 0.0, end.x, end.y}) section->SetDouble(section->GetAttrKey("ProfilePoints"), c);
    return section;
  }
};

TEST_F(Links, AChainFollowsItsHeadAfterAnOpenAnUndoAndAPaste) {
  AddChain(3);
  EXPECT_EQ(Origins(), "0 0, 100 0, 200 0");
  Move(1, {1, 2});
  EXPECT_EQ(Origins(), "1 2, 101 2, 201 2");
  Reopen();
  Placement(ViewNumber(1))->SetAngle(0.5);
  EXPECT_EQ(Placement(ViewNumber(3))->GetAngle(), 0.5);
  {
    const VYXUndoTransaction transaction;
    Move(2, {50, 50});
    EXPECT_EQ(Origins(), "1 2, 50 50, 150 50");
    Link(ViewNumber(3))->RemoveViewLink();
  }
  // The undo must bring back the place of view 2 and the link of view 3, or the next move would
  // leave view 3 behind. It comes after the block because the transaction has to end first.
  VYXSessionUndo::Undo();
  Move(1, {10, 0});
  EXPECT_EQ(Origins(), "10 0, 110 0, 210 0");

  // The copy keeps the reference of its original and becomes view 4. Moving view 1 by 10 takes it
  // from (10, 70) to (20, 70).
  EXPECT_EQ(ReferenceOf(Paste(ViewNumber(2))), ViewNumber(1));
  Move(4, {10, 70});
  Move(1, {20, 0});
  EXPECT_EQ(Origins(), "20 0, 120 0, 220 0, 20 70");
}

TEST_F(Links, AViewStaysInPlaceWhenItsLinkIsCutOrItsReferenceGoes) {
  AddChain(4);
  EXPECT_EQ(Link(ViewNumber(2))->RemoveViewLink(), S_OK);
  Move(1, {5, 5});
  EXPECT_EQ(Origins(), "5 5, 100 0, 200 0, 300 0");
  // The former view 3 becomes view 2. It loses its reference but keeps its follower, so moving it
  // to (200, 1) takes the last view to (300, 1).
  LifeCycleObject_var(ViewNumber(2))->remove();
  EXPECT_EQ(Origins(), "5 5, 200 0, 300 0");
  EXPECT_EQ(ReferenceOf(ViewNumber(2)), nullptr);
  Move(2, {200, 1});
  EXPECT_EQ(Origins(), "5 5, 200 1, 300 1");
}

TEST_F(Links, AlignmentAndEachPartCanBeSwitched) {
  AddChain(2);
  const VYXIJovViewPositioningLink_var link = Link(ViewNumber(2));
  // De-aligning keeps the reference and the offset: view 2 stays at (100, 0) while view 1 goes to
  // (0, 10), and aligning again puts it at (0, 10) + (100, 0).
  EXPECT_EQ(link->UnAlignedWithReferenceView(), S_OK);
  Move(1, {0, 10});
  EXPECT_FALSE(IsAligned(link));
  EXPECT_EQ(ReferenceOf(link), ViewNumber(1));
  EXPECT_EQ(Origins(), "0 10, 100 0");
  EXPECT_EQ(link->AlignedWithReferenceView(Free), S_OK);
  EXPECT_EQ(Origins(), "0 10, 100 10");

  VYXDftViewLinkType type{};
  EXPECT_EQ(link->ChangePositionLinkMode(Free), S_OK);
  EXPECT_EQ(link->GetPositionLinkMode(type), S_OK);
  EXPECT_EQ(type, Free);
  Move(1, {0, 20});
  // Going back to Relative takes the offset as it is now: (100, 10) - (0, 20) = (100, -10), so
  // view 1 at (0, 21) gives (100, 11).
  EXPECT_EQ(link->ChangePositionLinkMode(Relative), S_OK);
  Move(1, {0, 21});
  EXPECT_EQ(Origins(), "0 21, 100 11");

  unsigned char orientation = 1;
  EXPECT_EQ(link->ChangeOrientLinkMode(2), S_OK);
  link->GetOrientLinkMode(orientation);
  EXPECT_EQ(orientation, 0);
  Placement(ViewNumber(1))->SetAngle(1);
  EXPECT_EQ(Placement(link)->GetAngle(), 0);

  EXPECT_EQ(link->ChangePositionLinkMode(VYXDftViewLinkType{7}), E_FAIL);
  // The link itself refuses an unknown mode, so the value is written directly to the relation to
  // reach the check made on reading.
  VYXIDrwRelation_var(RelationOf(link))->SetLinkType(7);
  EXPECT_EQ(link->GetPositionLinkMode(type), E_FAIL);
  ExpectChecks({"Mode unknown", "No mode on relation."});
}

TEST_F(Links, AViewWithoutASoundLinkSaysSo) {
  const VYXIJovViewPositioningLink_var link = Link(AddView());
  VYXBaseUnknown_var object;
  VYXDftViewLinkType type{};
  for (const HRESULT result :
       {link->GetReferenceView(object), link->GetPositionLinkMode(type), link->ChangePositionLinkMode(Free),
        link->AlignedWithReferenceView(type), link->UnAlignedWithReferenceView(), link->RemoveViewLink()}) {
    EXPECT_EQ(result, E_FAIL);
  }
  EXPECT_FALSE(IsAligned(link));
  EXPECT_EQ(link->GetViewLink(nullptr, &type, object.Out()), E_INVALIDARG);
  EXPECT_EQ(link->ChangeOrientLinkMode(1), E_UNEXPECTED);
  ExpectChecks({kNull});

  const VYXISpecObject_var makeUp(MakeUp(link));
  // A feature without the relation interface takes the relation's place. GetViewLink fails but
  // still hands out that object.
  makeUp->SetSpecObject(makeUp->GetAttrKey("Relation"), NewFeature("DrwDressUp"));
  VYXIJovViewPositioningLink_var reference;
  EXPECT_EQ(link->GetViewLink(reference.Out(), nullptr, object.Out()), E_FAIL);
  EXPECT_NE(object, nullptr);
  ExpectChecks({"Fail to retrieve interface VYXIDrwRelati"});
}

TEST_F(Links, ACycleOrALinkThatCannotBeMadeIsRefused) {
  AddChain(3);
  const VYXIView_var broken = AddView();
  // Without an x in its make-up, the view cannot serve as a reference. It goes before the
  // description is taken, so the comparison at the end shows only what the link attempts changed.
  Feature(MakeUp(broken))->Unset(VYXKeySetDraftCatalog::GetKeyViewMakeUpX());
  const std::string before = Describe();
  // View 1 itself, its direct follower and its indirect one would each close a cycle.
  for (const int reference : {1, 2, 3}) {
    EXPECT_EQ(Link(ViewNumber(1))->SetReferenceView(ViewNumber(reference), Relative, 0), E_UNEXPECTED);
    ExpectChecks({kFalse});
  }
  EXPECT_EQ(Link(ViewNumber(2))->SetReferenceView(broken, Relative, 0), E_UNEXPECTED);
  ExpectChecks({kFalse, kFalse});
  EXPECT_EQ(Link(ViewNumber(3))->SetReferenceView(ViewNumber(1), Parallel, 0), S_OK) << "A projection view ignores it.";
  EXPECT_EQ(Describe(), before);
}

TEST_F(Links, ALinkBetweenViewsWithoutAnglesPlacesThemAndStartsAligned) {
  AddChain(2);
  for (const int view : {1, 2})
    Feature(MakeUp(ViewNumber(view)))->Unset(VYXKeySetDraftCatalog::GetKeyViewMakeUpAngle());
  const VYXIJovViewPositioningLink_var link = Link(ViewNumber(2));
  const struct { unsigned char given, linked; } orientations[] = {{2, 0}, {1, 1}};  // Only 1 links the orientation.
  for (const auto& c : orientations) {
    EXPECT_EQ(link->SetReferenceView(ViewNumber(1), Relative, c.given), S_OK);
    EXPECT_TRUE(IsAligned(link));
    unsigned char orientation = 2;
    EXPECT_EQ(link->GetOrientLinkMode(orientation), S_OK);
    EXPECT_EQ(orientation, c.linked) << int{c.given};
  }
  Move(1, {5, 6});
  EXPECT_EQ(Origins(), "5 6, 105 6");
}

TEST_F(Links, ANewLinkReplacesTheOldOne) {
  AddChain(2);
  const VYXBaseUnknown_var former = RelationOf(ViewNumber(2));
  // The new view is number 3 at (0, 0), so the offset is again (100, 0): moving view 3 to (0, 1)
  // gives (100, 1), and moving view 1 no longer matters.
  EXPECT_EQ(Link(ViewNumber(2))->SetReferenceView(AddView(), Relative, 0), S_OK);
  EXPECT_TRUE(former->IsNull());
  Move(1, {5, 5});
  Move(3, {0, 1});
  EXPECT_EQ(Origins(), "5 5, 100 1, 0 1");
}

TEST_F(Links, AFoldLineLinkPutsTheViewOnItsGuide) {
  // Perpendicular puts the view level with the front view (y = 100), Parallel on the fold line (x
  // = 110). The other coordinate is kept, unless it almost equals the front view's: 0.0009 away,
  // the view is pushed 1 further to 101.0009, printed as 101.001, while 0.002 away it stays. Free
  // moves nothing but still turns the view.
  const struct {
    VYXDftViewLinkType type;
    VYXMathPoint2D origin;
    const char *placed, *afterMove;
  } cases[] = {
      {Perpendicular, {200, 130}, "200 100", "201 100"},
      {Parallel, {200, 130}, "110 130", "111 130"},
      {Parallel, {200, 100.0009}, "110 101.001", "111 101.001"},
      {Parallel, {200, 100.002}, "110 100.002", "111 100.002"},
      {Free, {200, 130}, "200 130", "200 130"},
  };
  for (const auto& c : cases) {
    StartDrawing();
    AddFoldedPair(c.origin);
    EXPECT_EQ(Link(ViewNumber(2))->SetReferenceView(ViewNumber(1), c.type, 1), S_OK);
    EXPECT_EQ(OriginOf(ViewNumber(2)), c.placed);
    EXPECT_DOUBLE_EQ(Placement(ViewNumber(2))->GetAngle(), kPi / 2) << "Its horizontal lies along the fold line.";
    Move(1, {101, 100});
    EXPECT_EQ(OriginOf(ViewNumber(2)), c.afterMove);
  }
}

TEST_F(Links, AViewThatUnfoldsUprightIsTurnedLikeItsReference) {
  AddFoldedPair({200, 130});
  // The fold line now runs along the second axis of the plane instead of the first, so no quarter
  // turn is needed. The angle of 1 set next shows that linking resets it.
  SetPlane(ViewNumber(2), {10, 0, 7}, {0, 0, -1}, {0, 1, 0});
  Placement(ViewNumber(2))->SetAngle(1);
  EXPECT_EQ(Link(ViewNumber(2))->SetReferenceView(ViewNumber(1), Perpendicular, 1), S_OK);
  EXPECT_EQ(Placement(ViewNumber(2))->GetAngle(), 0);
  Placement(ViewNumber(1))->SetAngle(0.5);
  EXPECT_EQ(Placement(ViewNumber(2))->GetAngle(), 0.5);
}

class PlainLink final : public VYXExtILinkPositionAdapter {
  VYX_CLASS(PlainLink, VYXExtILinkPositionAdapter)
};
VYX_CODE_EXTENSION(PlainLink, "View");

TEST_F(Links, TheAdapterWithoutHooksLinksPlainlyAndDeAligns) {
  const ScopedBinding<VYXIJovViewPositioningLink, PlainLink> withoutHooks;
  AddChain(3);
  EXPECT_EQ(Link(ViewNumber(3))->UnAlignedWithReferenceView(), S_OK);
  Move(1, {1, 2});
  EXPECT_EQ(Origins(), "1 2, 101 2, 200 0");
}

TEST_F(Links, WithoutAFoldLineNothingMoves) {
  AddFoldedPair({200, 130});
  // Queries the link interface at each call, so it reaches whichever implementation is bound at
  // that time.
  const auto link = [&] { return Link(ViewNumber(2))->SetReferenceView(ViewNumber(1), Parallel, 1); };
  {
    const ScopedBinding<VYXIJovViewPositioningLink, PlainLink> withoutHooks;
    EXPECT_EQ(link(), E_UNEXPECTED);
    ExpectChecks({kNull, kFalse});
  }
  // This plane is parallel to the front view's, so there is no fold line: the call succeeds and
  // moves nothing. The next plane has the same axis twice and is refused.
  SetPlane(ViewNumber(2), {0, 0, 5}, {0, 1, 0}, {1, 0, 0});
  EXPECT_EQ(link(), S_OK);
  SetPlane(ViewNumber(2), {0, 0, 5}, {0, 0, 1}, {0, 0, 1});
  EXPECT_EQ(link(), E_UNEXPECTED);
  ExpectChecks({kFalse, kFalse});
  EXPECT_EQ(RelationOf(ViewNumber(2)), nullptr);
  EXPECT_EQ(OriginOf(ViewNumber(2)), "200 130");
}

TEST_F(Links, ALayoutViewIsLinkedAnewWhileItObservesItsReference) {
  StartLayout();
  AddFoldedPair({200, 130});
  const VYXIJovViewPositioningLink_var link = Link(ViewNumber(2));
  const VYXIDftViewPositioning_var front = Placement(ViewNumber(1));
  link->SetReferenceView(front, Parallel, 0);
  // The change of scale shifts the fold line to 100 + 10 * 2 = 120, and the view is linked anew to
  // follow it.
  front->SetScale(2);
  EXPECT_EQ(OriginOf(link), "120 130");

  link->UnAlignedWithReferenceView();
  front->SetScale(3);
  EXPECT_EQ(OriginOf(link), "120 130");

  const VYXIView_var other = AddViewAt({0, 0});
  link->SetReferenceView(other, Relative, 0);
  // Linking anew makes another relation, so an unchanged one proves that the view did not react to
  // the scale.
  const VYXBaseUnknown_var relation = RelationOf(link);
  front->SetScale(4);
  EXPECT_EQ(RelationOf(link), relation) << "It no longer observes the replaced reference.";

  link->SetReferenceView(front, Parallel, 0);
  link->RemoveViewLink();
  link->SetReferenceView(front, Relative, 0);
  const VYXBaseUnknown_var plain = RelationOf(link);
  front->SetScale(5);
  EXPECT_EQ(RelationOf(link), plain) << "Nor the one that it was cut from.";
}

TEST_F(Links, AFoldLineLinkThatCannotBeMadeRegistersNoObserver) {
  StartLayout();
  AddFoldedPair({200, 130});
  // Without its x the front view cannot be linked to. An observer left behind would show up among
  // the objects that point to it.
  Feature(MakeUp(ViewNumber(1)))->Unset(VYXKeySetDraftCatalog::GetKeyViewMakeUpX());
  EXPECT_EQ(Link(ViewNumber(2))->SetReferenceView(ViewNumber(1), Free, 0), E_UNEXPECTED);
  ExpectChecks({kFalse, kFalse});
  EXPECT_TRUE(Feature(ViewNumber(1))->ListPointingObjects(IID_VYXIJovLinkViewObserver).IsEmpty());
}

TEST_F(Links, AProfileTurnsTheSectionAndSlidesItAcross) {
  // The profile runs straight up, which turns the section by a quarter and puts it level with the
  // front view at y = 100. Its x of 200 is kept; an x of 100 would lie on the profile itself, so
  // it is pushed 1 aside, to 99.
  const struct {
    VYXDftViewLinkType type;
    VYXMathPoint2D origin;
    const char* placed;
  } cases[] = {{Relative, {200, 130}, "200 100"}, {Perpendicular, {100, 130}, "99 100"}};
  for (const auto& c : cases) {
    const VYXIView_var section = AddProfileSection(c.origin, {0, 10});
    EXPECT_EQ(Link(section)->SetReferenceView(ViewNumber(1), c.type, 1), S_OK);
    EXPECT_EQ(OriginOf(section), c.placed);
    EXPECT_DOUBLE_EQ(Placement(section)->GetAngle(), kPi / 2);
    EXPECT_EQ(VYXIDrwRelation_var(RelationOf(section))->GetLinkType(), static_cast<int>(c.type));
    EXPECT_EQ(VYXGetContainerOf(section)->CountMembersHere(IID_VYXIDrwRelation), 1);
  }

  // A profile of no length has no direction to turn to.
  const VYXIView_var section = AddProfileSection({200, 130}, {0, 0});
  EXPECT_EQ(Link(section)->SetReferenceView(ViewNumber(1), Relative, 1), E_UNEXPECTED);
  ExpectChecks({kFalse, kFalse});
  EXPECT_EQ(OriginOf(section), "200 130");
}

TEST_F(Links, DeAligningAGeneratedViewAnnouncesItAndThoseThatHangOnIt) {
  AddChain(6);
  // Sets up where the announcement stops: view 3 is aligned, view 4 is de-aligned but has its
  // algorithm at 0, and view 5 is de-aligned with none set. So 2, 3 and 4 are announced, while 5
  // and 6 are not.
  Link(ViewNumber(4))->UnAlignedWithReferenceView();
  Link(ViewNumber(5))->UnAlignedWithReferenceView();
  EXPECT_EQ(Generative::SetDrwAlgoPosOnMakeUp(MakeUp(ViewNumber(4)), 0), S_OK);
  const VYXIView_var view = ViewNumber(2);
  const VYXIHuxRelation_var relation(RelationOf(view));
  EXPECT_EQ(Generative::ComputeDeAlignment(view, nullptr), E_INVALIDARG);
  EXPECT_EQ(Generative::ComputeDeAlignment(view, relation), E_FAIL) << "It is purely interactive.";
  EXPECT_EQ(AlgorithmOf(view), -1);

  Generator::Attach(view);
  EventLog events{sheet_};
  EXPECT_EQ(Link(view)->UnAlignedWithReferenceView(), S_OK);
  EXPECT_THAT(events.Objects(), ElementsAre(MakeUp(view), MakeUp(ViewNumber(3)), MakeUp(ViewNumber(4))));
  EXPECT_FALSE(relation->IsActive());
  EXPECT_EQ(AlgorithmOf(view), 1);
  EXPECT_EQ(Origins(), "0 0, 100 0, 200 0, 300 0, 400 0, 500 0");

  // Repairing is refused while the algorithm is 1 and accepted from 0, after which it is 1 again.
  EXPECT_EQ(Generative::ComputeRepairing(view), E_FAIL);
  Generative::SetDrwAlgoPosOnMakeUp(MakeUp(view), 0);
  EXPECT_EQ(Generative::ComputeRepairing(view), S_OK);
  EXPECT_EQ(AlgorithmOf(view), 1);
}

TEST_F(Links, ADrwAlgoPosThatCannotBeWrittenIsNamedInAFailedCheck) {
  // A file, or another library, may have given the attribute another kind; the write still answers S_OK.
  const VYXIView_var view = AddViewAt({0, 0});
  ASSERT_NE(VYXISpecObject_var(MakeUp(view))->AddAttribute("DrwAlgoPos", VYXAttrKind::String), nullptr);
  EXPECT_EQ(Generative::SetDrwAlgoPosOnMakeUp(MakeUp(view), 5), S_OK);
  ExpectChecks({"Could not write \"DrwAlgoPos\" of "});
}

/// A link relation that is no knowledge relation.
class BareRelation final : public VYXIDrwRelation {
  VYX_CLASS(BareRelation, VYXIDrwRelation)
  HRESULT GetReferenceObject(VYXBaseUnknown_var&) const override { return S_OK; }
  int GetLinkType() const override { return 0; }
  void SetLinkType(int) override {}
  bool IsPartOn(Part) const override { return true; }
  void SwitchPart(Part, bool) override {}
  void Finish() override {}
  void Disconnect() override {}
};
VYX_CODE_EXTENSION(BareRelation, "DrwDressUp");

TEST_F(Links, AnIsolatedViewCanLoseItsRelationButNotBeRepaired) {
  const ScopedBinding<VYXIDrwRelation, BareRelation> binding;
  AddChain(2);
  // A third view holds a relation of this other kind too. It must not turn up among the events for
  // view 2.
  const VYXISpecObject_var bystander(MakeUp(AddView()));
  bystander->SetSpecObject(bystander->GetAttrKey("Relation"), NewFeature("DrwDressUp"));
  const VYXIView_var view = ViewNumber(2);
  Feature(view)->SetBoolean(Feature(view)->AddAttribute("GenViewIsolated", VYXAttrKind::Boolean), true);

  EventLog events{sheet_};
  const VYXIDrwRelation_var relation(RelationOf(view));
  EXPECT_EQ(Generative::ComputeDeleteAndAlignment(view, relation), S_OK);
  EXPECT_TRUE(relation->IsNull());
  EXPECT_THAT(events.Objects(), ElementsAre(MakeUp(view)));
  EXPECT_EQ(OriginOf(view), "100 0");
  EXPECT_EQ(Generative::ComputeDeleteAndAlignment(view, VYXIDrwRelation_var(NewFeature("DrwRelation"))), E_FAIL);
  // Algorithm 0 alone is not enough for a repair.
  Generative::SetDrwAlgoPosOnMakeUp(MakeUp(view), 0);
  EXPECT_EQ(Generative::ComputeRepairing(view), E_FAIL);
}

TEST_F(Links, TheEnvironmentCanKeepTheOldPositioning) {
  // The test goes on only where InOwnProcess returns true, with the variable set there, so the
  // setting does not reach the other tests.
  if (!InOwnProcess({"DRW_OLD_POSITIONING=1"})) return;
  const VYXIView_var view = AddView();
  Generative::SetDrwAlgoPosOnMakeUp(MakeUp(view), 5);
  EXPECT_EQ(AlgorithmOf(view), 0);
}

}  // namespace
