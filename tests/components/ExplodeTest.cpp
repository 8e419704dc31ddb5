/*
 * Tests exploding a ditto, which puts copies of its detail's content where the ditto showed it.
 * They cover placement through nested dittos, texts, constraints, imposed properties, locks,
 * details that contain themselves, and failures, which must leave the drawing as it was. Others
 * cover the rule that finds and frees elements depending on another document. Several tests bind a
 * small extension class to a feature type for one scope, to force a path that ordinary features do
 * not take. Results are mostly read through Drawn, which gives lines before texts.
 */
#include <ObjectCCP_SPEC.h>
#include <VYXIAnnSet.h>
#include <VYXIDftExplode.h>
#include <VYXIDrwLock.h>
#include <VYXIVisProperties.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXRuleDrwDittoExplode.h>
#include <VYXSpecInstanceServices.h>
#include <VYXXebSUHandler.h>

#include "ComponentsTest.h"
#include "Overrides.h"
#include "Patterns.h"

using Explode = ComponentsTest;
using enum VYXVisPropertyType;

TEST_F(Explode, PutsGeometryWhereThePlacementsShowIt) {
  const Feature inner = AddDetail(), middle = AddDetail(), outer = AddDetail();
  Line(inner, 1, 0, 2, 1);
  Text(inner, "T");
  Place(middle, inner, 1, 0, 0, 1, true);  // (x, y) to (1 - x, y)
  Place(outer, middle, 0, 1, 90);          // to (-y, 1 + x)
  Line(outer);
  // The inner line's start (1, 0) goes to (0, 0) in middle, to (0, 1) in outer and to (10, 18) in
  // the view. Its end (2, 1) goes to (-1, 1), then (-1, 0), then (12, 20).
  const VYXI2DDitto_var ditto = Place(view_, outer, 10, 20, 180, 2);  // to (10 - 2x, 20 - 2y)

  VYXIUnknownListImpl copies;
  Undoably([&] { EXPECT_EQ(Dittos::Explode(ditto, 1, &copies), S_OK); });
  // The line of outer, and the line and text of inner; the nested dittos themselves are exploded
  // too and leave no copy.
  EXPECT_EQ(copies.Items().Size(), 3);
  EXPECT_TRUE(ditto->IsNull() && Below(view_, IID_VYXI2DDitto).IsEmpty());
  EXPECT_EQ(Drawn(inner), (Texts{"(1 0)(2 1)", "T(1 0)"}));

  // Deleting the detail and reopening the document show that the copies stand on their own.
  VYXDftModelToolbox::DeleteSpec(inner);
  ReopenWithView();
  EXPECT_EQ(Drawn(view_), (Texts{"(10 20)(8 20)", "(10 18)(12 20)", "T(10 18)"}));
  // Texts go into the dress-up of the view and not directly into the view.
  EXPECT_EQ(VYXIDrwDressUp_var(Below(view_, IID_VYXIDrwText)[1]->GetFather()), VYXIView_var(view_)->GetDressUp());
}

TEST_F(Explode, FreesTheDittosOwnTextsAndMovesSubSketches) {
  const Feature detail = AddDetail();
  const Feature model = Text(detail, "model");
  Dittos::BecomeModifiable(model, false);
  const Feature subSketch = VYXI2DWFFactory_var(detail)->CreateSubSketch();
  Line(subSketch);
  Feature note;
  VYXXebSUHandler("DrwText", kVYXDraftCatalog).Instantiate(note, container_);
  VYXIDrwText_var(note)->SetString("note");
  VYXIAnnSet_var(subSketch)->AddAnnotation(note);
  const VYXI2DDitto_var ditto = Place(view_, detail, 5, 5);

  // The 0 keeps the ditto, where a 1 deletes it after the explosion.
  EXPECT_EQ(Dittos::Explode(ditto, 0), S_OK);
  EXPECT_FALSE(ditto->IsNull());
  // A freed text is no longer an instance, so neither this change nor the deletion below may reach
  // it.
  VYXIDrwText_var(model)->SetString("changed");
  VYXDftModelToolbox::DeleteSpec(detail);
  EXPECT_EQ(Drawn(view_), (Texts{"(5 5)(6 5)", "model(6 5)", "note(5 5)"}));
}

TEST_F(Explode, LeavesOutOnlyTheConstraintsOnTheAxis) {
  const Feature detail = AddDetail();
  const VYXI2DWFFactory_var factory(detail);
  const Feature first = Line(detail), second = Line(detail, 0, 1, 1, 1);
  const VYXI2DAxis_var axis = VYXISketch_var(detail)->GetAbsoluteAxis();
  // The first two constraints refer to the axis of the detail and are left out. The third joins
  // two lines that are both copied, so it is kept.
  factory->CreateConstraint(VYX2DConstraintType::Coincidence, first, axis->GetOrigin());
  factory->CreateConstraint(VYX2DConstraintType::Perpendicularity, first, axis->GetVDirection());
  factory->CreateConstraint(VYX2DConstraintType::Parallelism, first, second);

  EXPECT_EQ(Dittos::Explode(Place(view_, detail), 1), S_OK);
  const VYXListValVYXISpecObject_var constraints = Below(view_, IID_VYXI2DConstraint);
  ASSERT_EQ(constraints.Size(), 1);
  // The kept constraint must hold the copies, not the lines of the detail.
  EXPECT_EQ(VYXI2DConstraint_var(constraints[1])->GetConstrainedElements(), Below(view_, IID_VYXI2DLine));
}

TEST_F(Explode, PassesOnWhatTheDittoImposes) {
  const Feature detail = LineDetail();
  // Hidden passes to the copy unchanged, while AlwaysShown on the ditto becomes plain Shown on it.
  for (const auto& [show, expected] : {std::pair(VYXShowAttribut::Hidden, VYXShowAttribut::Hidden),
                                       std::pair(VYXShowAttribut::AlwaysShown, VYXShowAttribut::Shown)}) {
    const VYXI2DDitto_var ditto = Place(view_, detail);
    VYXVisPropertiesValues values;
    values.SetShowAttr(show);
    values.SetColor(1, 2, 3);
    values.SetInheritance(VYXVPColor, true);
    // The width is set but not marked as inherited, so the copy keeps width 1.
    values.SetWidth(4);
    // VYXVPAsm does not include the show state, which needs a call of its own.
    for (const auto type : {VYXVPShow, VYXVPAsm}) VYXIVisProperties_var(ditto)->SetProperties(values, type);

    VYXIUnknownListImpl copies;
    Dittos::Explode(ditto, 1, &copies);
    VYXVisPropertiesValues taken;
    for (const auto type : {VYXVPShow, VYXVPAsm}) VYXIVisProperties_var(copies.Items()[1])->GetProperties(taken, type);
    VYXShowAttribut shown{};
    int red = 0, green = 0, blue = 0, width = 0;
    taken.GetShowAttr(shown);
    taken.GetColor(red, green, blue);
    taken.GetWidth(width);
    EXPECT_EQ(std::tuple(shown, red, green, blue, width), std::tuple(expected, 1, 2, 3, 1));
  }
}

namespace {
// Appends each setter call to its own string, so that Drawn reveals which setters were called and
// in what order.
class SelfPaintingText final : public VYXIDftSetPropAtExplode {
  VYX_CLASS(SelfPaintingText, VYXIDftSetPropAtExplode)
 public:
  void SetColor(int red, int green, int blue, bool) override {
    Note(VYXFormatText("color %d %d %d,", red, green, blue));
  }
  void SetLineType(int lineType, bool) override { Note(VYXFormatText("type %d,", lineType)); }
  void SetWidth(int width, bool) override { Note(VYXFormatText("width %d,", width)); }

 private:
  void Note(const VYXUnicodeString& call) {
    const VYXIDrwText_var text(this);
    text->SetString(text->GetString() + call);
  }
};
VYX_CODE_EXTENSION(SelfPaintingText, "DrwText");
}  // namespace

TEST_F(Explode, LetsAnElementTakeTheImposedPropertiesItself) {
  const ScopedBinding<VYXIDftSetPropAtExplode, SelfPaintingText> binding;
  const Feature detail = AddDetail();
  Text(detail, "");
  const VYXI2DDitto_var ditto = Place(view_, detail);
  VYXVisPropertiesValues values;
  values.SetColor(1, 2, 3);
  values.SetLineType(4);
  values.SetWidth(5);
  // The line type is left out, so its setter must not be called although the ditto has a value for
  // it.
  for (const auto type : {VYXVPColor, VYXVPWidth}) values.SetInheritance(type, true);
  VYXIVisProperties_var(ditto)->SetProperties(values, VYXVPAsm);

  EXPECT_EQ(Dittos::Explode(ditto, 1), S_OK);
  EXPECT_EQ(Drawn(view_), Texts{"color 1 2 3,width 5,(1 0)"});
}

TEST_F(Explode, IsRefusedByALockedViewButNotInItsSubSketch) {
  const Feature detail = LineDetail();
  const Feature subSketch = VYXI2DWFFactory_var(view_)->CreateSubSketch();
  const VYXI2DDitto_var inView = Place(view_, detail), inSubSketch = Place(subSketch, detail);
  VYXIDrwLock_var(view_)->SetLock(true, "");

  // Both dittos show the same detail, so the lock of the sketch that directly holds the ditto
  // makes the difference: the view is locked, its sub-sketch is not.
  EXPECT_EQ(Dittos::Explode(inView, 1), E_FAIL);
  EXPECT_EQ(Drawn(view_), Texts{});
  EXPECT_EQ(Dittos::Explode(inSubSketch, 1), S_OK);
  EXPECT_EQ(Drawn(subSketch), Texts{"(0 0)(1 0)"});
}

namespace {

// Gives no copy, which makes the explosion fail. As it runs in the middle of one, it also checks
// the state that is set up for that time.
class UncopiablePoint final : public ObjectCCP_SPEC {
  VYX_CLASS(UncopiablePoint, ObjectCCP_SPEC)
 public:
  VYXBaseUnknown_var Create(VYXBaseUnknown_Associations&, const VYXIContainer_var&, const VYXFormat*) override {
    EXPECT_EQ(Dittos::ExplodeContext(), S_OK);
    EXPECT_EQ(VYXCCP_global_services::GetCCPType(), VYXCCPType::DirectPaste);
    return nullptr;
  }
};
VYX_CODE_EXTENSION(UncopiablePoint, "2DPoint");

}  // namespace

TEST_F(Explode, KeepsADittoWhoseContentCannotBeCopiedOrMoved) {
  // There is an explode context only during an explosion; the same call after the loop shows that
  // a failure ends it too.
  EXPECT_EQ(Dittos::ExplodeContext(), E_FAIL);
  const ScopedBinding<VYXICutAndPastable, UncopiablePoint> binding;
  const Feature uncopiable = AddDetail(), outer = LineDetail();
  VYXI2DWFFactory_var(uncopiable)->CreatePoint({0, 0});
  Place(outer, uncopiable);

  // The first ditto fails in copying, because of the point. The second fails in moving, as scale 0
  // leaves no usable transformation, and this one logs the check.
  for (const auto& ditto : {Place(view_, uncopiable), Place(view_, outer, 0, 0, 0, /*scale=*/0)}) {
    const std::string before = Describe();
    VYXIUnknownListImpl copies;
    EXPECT_EQ(Dittos::Explode(ditto, 1, &copies), E_FAIL);
    // A failed explosion must not hand out copies that it has taken back.
    EXPECT_TRUE(copies.Items().IsEmpty());
    EXPECT_EQ(Describe(), before);
  }
  ExpectChecks({"Failed to apply"});
  EXPECT_EQ(Dittos::ExplodeContext(), E_FAIL);
  EXPECT_EQ(VYXCCP_global_services::GetCCPType(), VYXCCPType::None);

  const Feature other = AddView();
  EXPECT_EQ(Dittos::Explode(Place(other, AddDetail()), 1), S_OK);  // An empty detail has nothing to lose.
  EXPECT_EQ(Dittos::Explode(Place(other, outer), 1), S_OK);
  ASSERT_EQ(Below(other, IID_VYXI2DDitto).Size(), 1);
  // A nested ditto that cannot be exploded does not fail the outer one: it stays in the view as a
  // ditto, next to the copied line.
  EXPECT_EQ(DetailOf(Below(other, IID_VYXI2DDitto)[1]), uncopiable);
}

TEST_F(Explode, EndsOnADetailThatContainsItself) {
  const Feature first = LineDetail(), second = AddDetail();
  Place(first, second);
  VYXI2DDitto_var unchecked;
  // The factory does not look for rings, unlike Dittos::CreateDitto, so first and second can be
  // made to contain each other.
  VYXI2DWFFactory_var(second)->CreateDitto(VYXI2DDetail_var(first), IID_VYXI2DDitto, unchecked.Out());
  // The cycle check must itself end on content that is already a ring.
  EXPECT_EQ(TryToPlace(AddDetail(), first), S_OK);
  Place(view_, first);
  ReopenWithView();

  const VYXI2DDitto_var ditto(Below(view_, IID_VYXI2DDitto)[1]);
  const Feature detail = DetailOf(ditto);
  EXPECT_EQ(Dittos::Explode(ditto, 1), S_OK);
  EXPECT_EQ(Drawn(view_), Texts{"(0 0)(1 0)"});
  // The explosion goes through first and second and stops when first comes up again, which leaves
  // one line and one ditto.
  EXPECT_EQ(Below(view_, IID_VYXI2DDitto).Size(), 1);

  SwitchDrawing();
  // Placing the detail in another drawing must come to an end as well.
  EXPECT_EQ(TryToPlace(view_, detail), S_OK);
}

namespace {

// Lets the test choose the outcome of the pre-check.
struct Rule final : VYXRuleDrwDittoExplode {
  HRESULT PreCheckObject(VYXBaseUnknown*, VYXBaseUnknown*) override { return preCheck; }
  HRESULT preCheck = S_OK;
};

// Makes points answer VYXIEarlySpec, so that the rule meets an element of this kind beside the
// ordinary line.
class EarlyPoint final : public VYXIEarlySpec {
  VYX_CLASS(EarlyPoint, VYXIEarlySpec)
};
VYX_CODE_EXTENSION(EarlyPoint, "2DPoint");

}  // namespace

TEST_F(Explode, RuleFreesOrDeletesWhatDependsOnAnotherDocument) {
  const ScopedBinding<VYXIEarlySpec, EarlyPoint> binding;
  const Feature foreignLine = Line(view_), foreignPoint = VYXI2DWFFactory_var(view_)->CreatePoint({1, 2});
  const VYXDocument_var source = SwitchDrawing();
  const VYXISketch_var subSketch(VYXI2DWFFactory_var(view_)->CreateSubSketch());
  Feature broken;
  VYXXebSUHandler(kVYXBrokenFeatureType, "Placeholders.feat").Instantiate(broken, container_, "broken");
  // The broken feature depends on the other document through a component, not through its own
  // reference.
  broken->SetSpecObject(broken->AddAttribute("Child", VYXAttrKind::Component), foreignLine->Instantiate(container_));
  // The line is an instance from the other document, while local is an instance of that line
  // within this one.
  const Feature line = foreignLine->Instantiate(container_, "late"), local = line->Instantiate(container_);
  for (const Feature& element : {line, foreignPoint->Instantiate(container_, "early"), broken, local}) {
    subSketch->AddElement(element);
  }

  Rule rule;
  // Unless the pre-check gives S_OK, the view counts as passed although it holds foreign elements.
  // Just the E_FAIL logs a check.
  for (const HRESULT preCheck : {S_FALSE, E_FAIL}) {
    rule.preCheck = preCheck;
    EXPECT_EQ(rule.CheckObject(view_, nullptr), S_OK);
  }
  ExpectChecks({"Internal error during pre-check"});
  rule.preCheck = S_OK;
  EXPECT_EQ(rule.CheckObject(view_, nullptr), E_FAIL);
  EXPECT_THAT(rule.GetReport().Utf8(), testing::StartsWith("\n 'late' : depends on"));
  EXPECT_EQ(Rule::CheckObjectInView(line), S_OK);

  VYXUnicodeString report;
  EXPECT_EQ(Rule::CleanObject(view_, report), S_OK);
  // The report names the elements freed or deleted, one on each line; local is not among them.
  EXPECT_THAT(report.Utf8(), MatchesPattern("[^\n]*late\n[^\n]*early\n[^\n]*broken\n"));
  EXPECT_EQ(Rule::CheckObjectInView(view_), S_OK);
  EXPECT_TRUE(broken->IsNull());
  // Local keeps its reference, since the line it follows is in the same document.
  EXPECT_EQ(local->GetReference(), line);
  // Includes the component inside the broken feature, which went when that was deleted.
  EXPECT_EQ(GetNumberOfInstances(foreignLine) + GetNumberOfInstances(foreignPoint), 0);
  EXPECT_EQ(Drawn(line->GetFather()), (Texts{"(0 0)(1 0)", "(0 0)(1 0)"}));
}

TEST_F(Explode, FreesTheDetailsOwnElementsFromOtherDocumentsToo) {
  const Feature foreign = Line(view_);
  const VYXDocument_var source = SwitchDrawing();
  const Feature detail = AddDetail();
  VYXISketch_var(VYXI2DWFFactory_var(detail)->CreateSubSketch())->AddElement(foreign->Instantiate(container_));

  // An explode that fails leaves the detail as it was too.
  EXPECT_EQ(Dittos::Explode(Place(view_, detail, 2, 0, 0, /*scale=*/0), 1), E_FAIL);
  ExpectChecks({"Failed to apply"});
  // The detail still holds its instance, so freeing its elements was taken back with the rest.
  EXPECT_EQ(GetNumberOfInstances(foreign), 1);
  VYXDftModelToolbox::DeleteSpec(Below(view_, IID_VYXI2DDitto)[1]);

  EXPECT_EQ(Dittos::Explode(Place(view_, detail, 2, 0), 1), S_OK);
  // The element in the detail itself has been freed, not just its copy.
  EXPECT_EQ(GetNumberOfInstances(foreign), 0);
  EXPECT_EQ(Drawn(view_), Texts{"(2 0)(3 0)"});
  // The detail's line stays in place; the offset of 2 applies to the copy alone.
  EXPECT_EQ(Drawn(detail), Texts{"(0 0)(1 0)"});
}

TEST_F(Explode, RuleLetsPassAComponentThatCannotTellItsDocument) {
  Line(view_);
  // Lines that refuse this interface cannot name their document. The rule logs a check and lets
  // them pass.
  const ScopedRefusal<VYXILinkableObject> refusal("2DLine");
  EXPECT_EQ(Rule::CheckObjectInView(view_), S_OK);
  ExpectChecks({"NULL handler"});
}

TEST_F(Explode, SendsNoDeleteNotificationOfItsOwn) {
  const Feature inner = LineDetail(), outer = AddDetail();
  Place(outer, inner);
  const VYXI2DDitto_var ditto = Place(view_, outer);
  Notifications notifications(view_);
  EXPECT_EQ(Dittos::Explode(ditto, 1), S_OK);
  EXPECT_TRUE(ditto->IsNull() && Below(view_, IID_VYXI2DDitto).IsEmpty());
  // Both the ditto and the one nested in it have gone by now, without a deletion reaching the
  // view.
  EXPECT_THAT(notifications.Take(), testing::Not(testing::Contains("VYXDelete")));
}

namespace {
// Makes the placeholder answer VYXIPermanentInstance, for which plugging the copy anew fails.
class PermanentPlaceholder final : public VYXIPermanentInstance {
  VYX_CLASS(PermanentPlaceholder, VYXIPermanentInstance)
};
VYX_CODE_EXTENSION(PermanentPlaceholder, kVYXBrokenFeatureType);
}  // namespace

TEST_F(Explode, FallsBackOnAChangeOfReferenceAndTracesIt) {
  const ScopedBinding<VYXIPermanentInstance, PermanentPlaceholder> cannotBeReplugged;
  Feature placeholder;
  VYXXebSUHandler(kVYXBrokenFeatureType, "Placeholders.feat").Instantiate(placeholder, container_);
  const Feature detail = AddDetail();
  VYXISketch_var(detail)->AddElement(placeholder->Instantiate(container_, "stubborn"));
  const VYXI2DDitto_var ditto = Place(view_, detail);

  VYXTrace::SetActive("DRW_DITTO", true);
  EXPECT_EQ(Dittos::Explode(ditto, 1), S_OK);
  const std::string traced = log_.TakeTraces();
  VYXTrace::SetActive("DRW_DITTO", false);

  EXPECT_THAT(traced, ContainsPattern("Plug de \\(NO REF\\):stubborn\n *replug failed\n"));
  // A percent sign left in the trace would mean a format that was not filled in.
  EXPECT_THAT(traced, testing::Not(testing::HasSubstr("%")));
  // After the failed replug, the copy refers to the placeholder directly and no longer to the
  // element in the detail.
  EXPECT_EQ(VYXISketch_var(view_)->GetElements()[1]->GetReference(), placeholder);
}
