/*
 * Checks how a view box, a block seen through six faces, gives each view its plane and its
 * neighbours. Some tests build a box by constructor and read it at once; others change the
 * fixture's box through two interfaces, a drafting standard or the choice of another primary view.
 * Planes are compared as text, which covers the origin and both directions in one go. Refused
 * input is judged by the messages it logs as well as by the code or plane that comes back.
 */
#include <VYXJovViewBoxToolbox.h>

#include <set>

#include "ViewsTest.h"

namespace {

using Toolbox = VYXJovViewBoxToolbox;
using Side = VYXJovViewBox::Side;
using Mode = VYXJovViewBox::AxisMode;
using Dim = VYXIJovViewBox::Dim;
using Orientation = VYXJovViewBox::VYX2DLPrimaryViewPlane;
using enum VYXDrwViewType;

constexpr Type kFaces[] = {Front, Left, Right, Top, Bottom, Rear};

std::string Show(const VYXMathPlane& plane) {
  return Text(plane.GetOrigin()) + " | " + Text(plane.GetFirstDirection()) + " | " + Text(plane.GetSecondDirection());
}

std::string PlaneOf(const VYXJovViewBox& box, Type type) {
  VYXMathPlane plane;
  EXPECT_EQ(box.GetPlaneFromProjectionType(type, plane), S_OK);
  return Show(plane);
}

/// 100 deep, 60 wide and 40 high.
VYXJovViewBox Box(Mode mode, Type primary = Front, const Type* top = nullptr, Orientation orientation = {}) {
  return {{}, 100, 60, 40, primary, orientation, mode, top};
}

// Gives each test a fresh box from the toolbox, which measures its planes from the centre until a
// test changes the mode.
class ViewBox : public ViewsTest {
 protected:
  ViewBox() { Toolbox::CreateJovViewBoxParam(box_.Out()); }

  std::pair<Type, Type> RefViews() const {
    std::pair<Type, Type> views;
    EXPECT_EQ(box_->GetViewBoxRefViews(views.first, views.second), S_OK);
    return views;
  }
  std::string PrimaryPlane() const {
    Type type{};
    VYXMathPlane plane;
    EXPECT_EQ(Toolbox::GetPrimaryViewProp(box_, type, plane), S_OK);
    return Show(plane);
  }
  // Starts a new drawing whose standard holds these attributes plus a fixed origin and size, then
  // loads the box from it. The box itself outlives the drawing, so a test can see what a failed
  // load leaves behind. The format decides whether the element sits inside ViewsSet or directly
  // under the root.
  HRESULT LoadBox(const std::string& integers, const char* format = "<ViewsSet>%s</ViewsSet>") {
    StartDrawingWith(VYXFormatText(
        format,
        "<ViewsBox " + integers + R"( N="0" X="1" Y="2" Z="3" FrontRear="100" RightLeft="60" TopBottom="40"/>)"));
    return box_->SetViewBoxFromStandard(sheet_);
  }

  VYXIJovViewBox_var box_;
};

TEST_F(ViewBox, EachFaceHasItsPlane) {
  // In Corner mode the origin is the lower left corner of the front face and the depth runs to
  // -100. Right therefore lies at x = 60, against 60 / 2 = 30 in Centre mode, while the directions
  // are the same in both.
  const struct {
    Type type;
    std::string centre, corner, directions;
  } cases[] = {
      {Front, "0 0 50", "0 0 0", "1 0 0 | 0 1 0"},      {Left, "-30 0 0", "0 0 -100", "0 0 1 | 0 1 0"},
      {Right, "30 0 0", "60 0 0", "0 0 -1 | 0 1 0"},    {Top, "0 20 0", "0 40 0", "1 0 0 | 0 0 -1"},
      {Bottom, "0 -20 0", "0 0 -100", "1 0 0 | 0 0 1"}, {Rear, "0 0 -50", "60 0 -100", "-1 0 0 | 0 1 0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaneOf(Box(Mode::Centre), c.type), c.centre + " | " + c.directions);
    EXPECT_EQ(PlaneOf(Box(Mode::Corner), c.type), c.corner + " | " + c.directions);
    // A mode outside the enumeration acts as Centre.
    EXPECT_EQ(PlaneOf(Box(Mode{7}), c.type), PlaneOf(Box(Mode::Centre), c.type));
  }
}

TEST_F(ViewBox, AnyTwoViewsOnDifferentAxesUnfoldTheBox) {
  int unfolded = 0;
  for (const Type primary : kFaces) {
    for (const Type top : kFaces) {
      const VYXJovViewBox box = Box(Mode::Corner, primary, &top);
      // Taking the log also empties it, so each pair is judged by its own messages.
      const bool refused = !TakeLog().empty();
      Type related{};
      Type kept{};
      box.GetPrimaryViewType(kept);
      EXPECT_EQ(box.GetRelatedViewType(kept, Side::Top, related), S_OK);
      EXPECT_EQ(std::pair(kept, related), refused ? std::pair(Front, Top) : std::pair(primary, top));
      // The orientation belongs to the primary view, so whichever face is primary gets this same
      // plane.
      EXPECT_EQ(PlaneOf(box, kept), "0 0 0 | 1 0 0 | 0 1 0");
      unfolded += !refused;
    }
  }
  // A face cannot be paired with itself or its opposite, which leaves 6 * 4 = 24 pairs.
  EXPECT_EQ(unfolded, 24);
}

TEST_F(ViewBox, ASideHoldsAPrincipalViewAnIsometricOneOrNone) {
  const Type left = Left;
  Type related{};
  VYXMathPlane plane;
  // With Left above Front, the neighbours move round a quarter turn clockwise and Top arrives on
  // the right.
  Box(Mode::Centre, Front, &left).GetRelatedViewType(Front, Side::Right, related);
  EXPECT_EQ(related, Top);

  const VYXJovViewBox box = Box(Mode::Corner);
  EXPECT_EQ(box.GetRelatedViewProp(Right, Side::Right, related, plane), S_OK);
  EXPECT_EQ(related, Rear);
  EXPECT_EQ(Show(plane), PlaneOf(box, Rear));
  // S_FALSE counts as success in COM, so a test with SUCCEEDED would not notice that this side is
  // empty.
  EXPECT_EQ(box.GetRelatedViewProp(Top, Side::Left, related, plane), S_FALSE);
  // Corner sides share one origin, the middle of the box at 60 / 2, 40 / 2 and -100 / 2, even in
  // Corner mode. The side sets the signs of x and y in the normal, and the factor sqrt(3) makes
  // its components whole numbers.
  for (const auto& [side, towards] : {std::pair(Side::TopLeft, "-1 1 1"),
                                      {Side::TopRight, "1 1 1"},
                                      {Side::BottomLeft, "-1 -1 1"},
                                      {Side::BottomRight, "1 -1 1"}}) {
    EXPECT_EQ(box.GetRelatedViewProp(Front, side, related, plane), S_OK);
    EXPECT_EQ(related, Isometric);
    EXPECT_EQ(Text(plane.GetOrigin()), "30 20 -50");
    EXPECT_EQ(Text(std::sqrt(3.0) * plane.GetNormal()), towards);
  }

  // An unknown side still succeeds and hands back the view that was asked about, whereas starting
  // from Section fails.
  EXPECT_EQ(box.GetRelatedViewType(Left, Side{9}, related), S_OK);
  EXPECT_EQ(related, Left);
  EXPECT_EQ(box.GetRelatedViewProp(Section, Side::Top, related, plane), E_FAIL);
  ExpectChecks({"Internal error.", "Illegal view type.", "Unable to retrieve the related view type"});
}

TEST_F(ViewBox, AConstructorKnows24OrientationsAndRepairsTheRest) {
  const auto front = [](int index) { return PlaneOf(Box(Mode::Corner, Front, nullptr, Orientation{index}), Front); };
  std::set<std::string> planes;
  // The first direction can point 6 ways and the second 4 ways at right angles to it. The set
  // drops duplicates, so a size of 24 proves that no two indexes agree.
  for (int index = 0; index < 24; ++index) planes.insert(front(index));
  EXPECT_EQ(planes.size(), 24U);
  EXPECT_EQ(front(8), "0 0 0 | 0 1 0 | 1 0 0");
  EXPECT_EQ(front(14), "0 0 0 | 0 -1 0 | 0 0 1");
  EXPECT_EQ(front(23), "0 0 0 | 0 0 -1 | 0 -1 0");
  EXPECT_EQ(front(24), front(0));
  ExpectChecks({"Unable to map the pvmatrix"});

  const VYXMath3x3Matrix stretch(2, 0, 0, 0, 1, 0, 0, 0, 1);
  // One bad dimension discards all three: had the valid depth of 100 been kept, the centred Front
  // plane would lie at z = 50.
  EXPECT_EQ(PlaneOf({{}, 100, -1, 40, Section, stretch, Mode::Centre, nullptr}, Front), "0 0 0 | 1 0 0 | 0 1 0");
  ExpectChecks({"Illegal primary/top view type.", "Illegal box dimensions.", "Matrix not isometry"});
  // NaN needs its own case because a comparison such as NaN < 0 is false.
  EXPECT_EQ(PlaneOf({{}, NAN, 60, 40, Front, Orientation{0}, Mode::Centre, nullptr}, Front),
            PlaneOf({{}, 0, 0, 0, Front, Orientation{0}, Mode::Centre, nullptr}, Front));
  ExpectChecks({"Illegal box dimensions."});
}

TEST_F(ViewBox, BothInterfacesReachOneBoxThatRefusesWhatMakesNoSense) {
  const VYXIWyvViewBox_var twin(box_);
  EXPECT_EQ(twin->SetViewBoxRefViews(QibViewType::Left, QibViewType::Rear), S_OK);
  EXPECT_EQ(twin->SetViewBoxDim(VYXIWyvViewBox::Dim::RightLeft, 8), S_OK);

  // The value is checked before the dimension, so the same unknown dimension gives another code
  // once the value is a number.
  EXPECT_EQ(box_->SetViewBoxDim(Dim{3}, NAN), E_UNEXPECTED);
  EXPECT_EQ(box_->SetViewBoxDim(Dim{3}, 5), E_FAIL);
  EXPECT_EQ(box_->SetViewBoxMode(Mode{2}), E_UNEXPECTED);
  // This shear has determinant 1, so the determinant alone would not expose it.
  EXPECT_EQ(box_->SetViewBoxAxis({1, 1, 0, 0, 1, 0, 0, 0, 1}), E_UNEXPECTED);
  EXPECT_EQ(box_->SetViewBoxRefViews(Front, Rear), E_UNEXPECTED);
  ExpectChecks({kFalse, "Invalid arg", kFalse, kFalse, "prim/topside types", kFalse});

  QibViewType primary{}, top{};
  EXPECT_EQ(twin->GetViewBoxRefViews(primary, top), S_OK);
  EXPECT_EQ(std::pair(primary, top), std::pair(QibViewType::Left, QibViewType::Rear));
  // Left looks along the width, hence 8 / 2 = 4. The refused calls have changed nothing.
  EXPECT_EQ(PrimaryPlane(), "0 0 4 | 1 0 0 | 0 1 0");
  EXPECT_EQ(twin->SetViewBoxMode(VYXIWyvViewBox::AxisMode::Corner), S_OK);
  EXPECT_EQ(PrimaryPlane(), "0 0 0 | 1 0 0 | 0 1 0");
}

TEST_F(ViewBox, TheStandardDescribesTheBoxUnderEitherName) {
  EXPECT_EQ(LoadBox(R"(PrimaryView="0" H="2" V="4" Position="0")"), S_OK);
  // Directions y and z give the normal x, and half the depth is added along it: 1 + 100 / 2 = 51.
  EXPECT_EQ(PrimaryPlane(), "51 2 3 | 0 1 0 | 0 0 1");
  EXPECT_EQ(LoadBox(R"(PrimaryView="2" H="4" V="3" Position="1")", "%s"), S_OK);
  EXPECT_EQ(RefViews(), std::pair(Right, Top));
  const std::string loaded = "1 2 3 | 0 0 1 | 0 -1 0";
  EXPECT_EQ(PrimaryPlane(), loaded);

  // Both bad values are reported by a single load.
  EXPECT_EQ(LoadBox(R"(PrimaryView="6" H="0" V="2" Position="2")"), E_FAIL);
  ExpectChecks({"Incoherent View type.", "Incoherent position type."});
  for (const std::string directions : {R"(H="1073741824" V="2")", R"(H="0" V="9")", R"(H="1" V="-1")"}) {
    EXPECT_EQ(LoadBox(R"(PrimaryView="0" Position="0" )" + directions), E_FAIL);
    ExpectChecks({"Internal computation error."});
  }
  // Loads that fail leave the earlier box untouched.
  EXPECT_EQ(PrimaryPlane(), loaded);

  // Missing attributes are no failure: the load succeeds but puts a default box in place of the
  // loaded one. Its depth is 1, hence 0.5, so the given 100 is dropped as well.
  EXPECT_EQ(LoadBox(R"(PrimaryView="3")"), S_OK);
  ExpectChecks({"Unable to retrieve the required values"});
  EXPECT_EQ(PrimaryPlane(), "0 0 0.5 | 1 0 0 | 0 1 0");
}

TEST_F(ViewBox, AnotherViewBecomesPrimaryWithThePlaneThatItHad) {
  const struct {
    Side side;
    Type primary, top;
  } cases[] = {
      {Side::Top, Top, Rear}, {Side::Bottom, Bottom, Front}, {Side::Left, Left, Top}, {Side::Right, Right, Top}};
  for (const char* position : {"0", "1"}) {
    for (const auto& c : cases) {
      // Selecting a view changes the box, so each case needs a fresh load.
      LoadBox(VYXFormatText(R"(PrimaryView="0" H="2" V="4" Position="%s")", position));
      VYXMathPlane plane;
      // The plane has to be read before the selection, as it is the expected result.
      Toolbox::GetPlaneFromProjectionType(box_, c.primary, plane);
      EXPECT_EQ(Toolbox::SelectPrimaryView(box_, c.side), S_OK);
      EXPECT_EQ(RefViews(), std::pair(c.primary, c.top));
      EXPECT_EQ(PrimaryPlane(), Show(plane));
    }
  }
  EXPECT_EQ(Toolbox::SelectPrimaryView(box_, Side::TopLeft), E_UNEXPECTED);
  ExpectChecks({kFalse});
}

}  // namespace
