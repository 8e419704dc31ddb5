/*
 * Checks how formulas compute one parameter from others, how parameters pass on notifications and
 * store visual properties, and how plane maps and planes combine. The formula and visualisation
 * tests share a fixture that gives each test a new container with two real parameters, a_ at 1 and
 * b_ at 0. A formula is made through that container, then driven by writing its input and reading
 * its output. The formula tests also save and open a drawing, to see which definitions are refused
 * and when. The mathematics tests use plain values and need no session.
 */
#include <LifeCycleObject.h>
#include <VYXIHuxParmFactory.h>
#include <VYXIHuxRelation.h>
#include <VYXISpecObject.h>
#include <VYXMathPlane.h>
#include <VYXMathTransformation2D.h>
#include <VYXWyvVisuEventsToolbox.h>

#include <VYXDocumentServices.h>
#include <VYXFormatText.h>

#include <regex>

#include "EventLog.h"
#include "Files.h"
#include "SessionTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Formulas : public SessionTest {
 protected:
  // Reaches the relation factory through the same container that makes the parameters. The result
  // is null when the definition is refused, so a test can check for refusal without a separate
  // code.
  VYXIHuxRelationExp_var Formula(const VYXIHuxParm_var& output, const VYXList<VYXIHuxParm_var>& inputs,
                                 const char* body) {
    return VYXIHuxRelationFactory_var(parameters_)->CreateFormula("f", "", "", output, inputs, body);
  }

  // Stays above a_ and b_: members are initialised in the order of declaration, and both are
  // created through this one.
  const VYXIHuxParmFactory_var parameters_ = session_->NewDrawingContainer();
  const VYXIHuxParm_var a_ = parameters_->CreateReal("a", 1);
  const VYXIHuxParm_var b_ = parameters_->CreateReal("b", 0);
};

using Visualisation = Formulas;

TEST_F(Formulas, ABodyAddsInputsNumbersAndTexts) {
  const VYXIHuxParm_var text = parameters_->CreateString("t", "");
  // With the input at "x" the terms are "x", the quoted "+ ", "x" again and the number 2, which
  // gives "x+ x2". The plus inside the quotes is text and joins nothing.
  Formula(text, {parameters_->CreateString("s", "x")}, R"(a1 + "+ " + a1+2)");
  EXPECT_EQ(text->AsString(), "x+ x2");
  // Inputs are numbered from one, so with a single input both a0 and a2 name nothing. The others
  // are an empty body, a sum that lacks its last term, an unknown letter, a text whose quote is
  // not closed, and two texts with no plus between them.
  for (const char* body : {"", "a1+", "a0", "a2", "b1", R"("open)", R"("a""b")"}) {
    EXPECT_EQ(Formula(b_, {a_}, body), nullptr) << body;
  }
}

TEST_F(Formulas, AnActiveFormulaFollowsItsTrigger) {
  const VYXIHuxRelationExp_var formula = Formula(b_, {a_}, "a1+a1");
  a_->Valuate(2.0);
  EXPECT_EQ(b_->AsReal(), 4);
  formula->SetActive(false);
  // While the formula is inactive this write is not passed on, and b stays at 2 + 2 = 4.
  a_->Valuate(3.0);
  EXPECT_EQ(b_->AsReal(), 4);
  // Activation computes at once from the present input, 3 + 3 = 6, without waiting for another
  // write to a.
  formula->SetActive(true);
  EXPECT_EQ(b_->AsReal(), 6);

  // With this trigger a write to the input no longer computes: b keeps 6 until Update is called,
  // and then becomes 4 + 4 = 8.
  formula->SetTrigger(VYXIHuxRelationExp::Trigger::Update);
  a_->Valuate(4.0);
  EXPECT_EQ(b_->AsReal(), 6);
  VYXISpecObject_var(formula)->Update();
  EXPECT_EQ(b_->AsReal(), 8);

  // With its input removed the formula has nothing to compute from, and Restore must leave the
  // last output in place.
  LifeCycleObject_var(a_)->remove();
  VYXIParmRestore_var(formula)->Restore();
  EXPECT_EQ(b_->AsReal(), 8);
}

TEST_F(Formulas, ACycleIsGoneRoundOnce) {
  Formula(b_, {a_}, "a1+1");
  Formula(a_, {b_}, "a1+1");
  // Writing 10 to a gives b = 11, which gives a = 12. The first formula must not run again on that
  // second change, or b would become 13.
  a_->Valuate(10.0);
  EXPECT_EQ(std::pair(a_->AsReal(), b_->AsReal()), std::pair(12.0, 11.0));
}

TEST_F(Formulas, NoneHasItsOutputAmongItsInputs) {
  // Each computation would take in what the one before gave, and so a file would change each time it is opened.
  EXPECT_EQ(Formula(b_, {a_, b_}, "a1+a2"), nullptr);
  const VYXIHuxRelationExp_var formula = Formula(b_, {a_}, "a1+1");
  // A refused redefinition leaves the former one at work: the next write of 2 still gives 2 + 1 =
  // 3.
  EXPECT_EQ(formula->Redefine({b_}, "a1+1"), E_FAIL);
  a_->Valuate(2.0);
  EXPECT_EQ(b_->AsReal(), 3);

  // Nor does a write to its attributes, which its operations pass by, make one that is saved or opened.
  const VYXDocument_var document = VYXILinkableObject_var(parameters_)->GetDocument();
  const std::string path = TemporaryPath("formula.drawing");
  const VYXISpecObject_var feature(formula);
  const VYXAttrKey inputs = feature->GetAttrKey("Inputs");
  ASSERT_EQ(VYXDocumentServices::SaveAs(document, path), S_OK);
  // Kept for two uses: to show that the refused save left the file alone, and as the text from
  // which the faulty file is made.
  const std::string sound = ReadFile(path);
  // Writes the attribute directly, so the refusal seen in CreateFormula and Redefine does not
  // apply, and the save has to find the fault.
  ASSERT_EQ(feature->SetSpecObject(inputs, b_), S_OK);
  EXPECT_EQ(VYXDocumentServices::SaveAs(document, path), E_FAIL);
  // The refusal names the formula, so that its user can find it and mend it.
  const std::string refusal = VYXFormatText(
      "Cannot save \"%s\": the output of a formula is one of its inputs: feature "
      "\"%s\" of type \"Formula\".\n",
      path, feature->GetName().Utf8());
  EXPECT_THAT(TakeLog(), ElementsAre(refusal));
  EXPECT_EQ(ReadFile(path), sound);

  std::smatch output;
  // Takes the number stored for the output. The match holds iterators into sound, so that string
  // must stay alive and unchanged while output is read.
  ASSERT_TRUE(std::regex_search(sound, output, std::regex("<a n=\"Output\" v=\"([0-9]+)\"")));
  // Puts the output's number ahead of those already listed: with output 8, a list "7" becomes "8
  // 7".
  WriteFile(path, Replaced(sound, "<a n=\"Inputs\" v=\"", "<a n=\"Inputs\" v=\"" + output[1].str() + " "));
  // Earlier releases saved such a formula, and their files still open; only a save of it is refused.
  VYXDocument_var opened;
  EXPECT_EQ(VYXDocumentServices::Open(path, opened), S_OK);
  EXPECT_THAT(TakeLog(), ElementsAre());
  EXPECT_EQ(VYXDocumentServices::SaveAs(opened, path), E_FAIL);
  EXPECT_THAT(TakeLog(), ElementsAre(refusal));
  EXPECT_EQ(VYXDocumentServices::Close(opened), S_OK);
}

TEST_F(Visualisation, ANotificationReachesEachConnectedObjectOnce) {
  const VYXIModelEvents_var c(parameters_->CreateReal("c", 0));
  VYXIModelEvents_var(b_)->ConnectTo(a_);
  VYXISpecEvents_var(c)->ConnectTo(b_);
  c->ConnectTo(a_);
  // The four links form a ring through a, b and c and also join a and c both ways. Passing a
  // notification on without noting who has had it would bring it to c again, or never end.
  VYXIModelEvents_var(a_)->ConnectTo(c);
  EventLog events{c};
  VYXWyvVisuEventsToolbox::DispatchDelete(a_);
  VYXWyvVisuEventsToolbox::DispatchCreate(a_, b_);
  EXPECT_THAT(events.Take(), testing::ElementsAre("VYXDelete", "VYXCreate"));
  EXPECT_EQ(c->ConnectTo(parameters_), E_INVALIDARG);
}

TEST_F(Visualisation, OnlyThePropertiesOfTheGivenTypeAreStored) {
  using enum VYXVisPropertyType;
  VYXVisPropertiesValues written;
  written.SetColor(1, 2, 3);
  written.SetInheritance(VYXVPColor, true);
  // Set among the values but outside the type given to SetProperties below, so it must not reach
  // the object.
  written.SetShowAttr(VYXShowAttribut::Hidden);
  const VYXIVisProperties_var object(a_);
  EXPECT_EQ(object->SetProperties(written, VYXVPAsm, VYXVisGeomType::Mesh), E_FAIL);
  EXPECT_EQ(object->SetProperties(written, VYXVPAsm), S_OK);

  VYXVisPropertiesValues read;
  object->GetProperties(read, VYXVPAsm);
  int red = 0, green = 0, blue = 0;
  read.GetColor(red, green, blue);
  EXPECT_EQ(std::tuple(red, green, blue), std::tuple(1, 2, 3));
  EXPECT_TRUE(read.GetInheritance(VYXVPColor));
  EXPECT_FALSE(read.GetInheritance(VYXVPWidth));
  // Starts at a value that is neither the one written nor the one expected, so the last check can
  // pass only if GetShowAttr has set it.
  VYXShowAttribut show = VYXShowAttribut::AlwaysHidden;
  EXPECT_EQ(read.GetShowAttr(show), E_FAIL);
  // Reading the show type gives Shown, which proves that the Hidden in the written values was not
  // stored.
  object->GetProperties(read, VYXVPShow);
  read.GetShowAttr(show);
  EXPECT_EQ(show, VYXShowAttribut::Shown);
}

TEST(Mathematics, PlaneMapsComposeFromTheRightAndInvert) {
  using Map = VYXMathTransformation2D;
  // The rightmost map acts first. Point (1, 0) is turned to (0, 1), scaled by 2 about (1, 1) to
  // (-1, 1), then moved by (1, 0) to (0, 1). Any other order of the three would give a different
  // point.
  const Map map = Map::Translation({1, 0}) * Map::Scaling({1, 1}, 2) * Map({}, {{}, {0, 1}, {-1, 0}});
  EXPECT_EQ((map * VYXMathPoint2D{1, 0}), (VYXMathPoint2D{0, 1}));
  EXPECT_EQ(*map.Inverse() * map, Map());
  // A scale of zero sends the whole plane to one point, so there is no inverse and the result is
  // empty.
  EXPECT_FALSE(Map::Scaling({}, 0).Inverse());
}

TEST(Mathematics, TwoPlanesMeetInALineOfBoth) {
  // The two directions that span this plane are not perpendicular. It is the plane z = 2, and the
  // other is x = 3, so they meet where x is 3 and z is 2, along y.
  const VYXMathPlane floor({0, 0, 2}, {1, 0, 0}, {1, 1, 0});
  const std::optional<VYXMathLine> line = floor.Intersect({{3, 9, 9}, {0, 1, 0}, {0, 0, 1}});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->origin, (VYXMathPoint{3, 0, 2}));
  EXPECT_EQ(line->direction, (VYXMathVector{0, 1, 0}));
  EXPECT_FALSE(floor.Intersect(VYXMathPlane()));
}

}  // namespace
