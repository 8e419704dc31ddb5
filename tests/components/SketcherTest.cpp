/*
 * Tests of a sketch in a drawing view: its absolute axis across a save and reopen, nearest points
 * on curves, and transformations of several elements. The tests reach the same view through
 * different interfaces and read results back from the sketch or from what is drawn. Lists count
 * from 1 here, so GetElements()[1] is the line created first.
 */
#include <VYXITransfo2D.h>
#include <VYXMathPoint.h>
#include <VYXMathTransformation2D.h>

#include "ComponentsTest.h"

using Sketcher = ComponentsTest;

TEST_F(Sketcher, KeepsItsPlaneAxisAndConstraintsInTheFile) {
  VYXISketch_var sketch(view_);
  EXPECT_FALSE(sketch->FindAbsoluteAxis());
  Undoably([&] {
    sketch->SetAbsoluteAxisData({1, 2, 3}, {0, 1, 0}, {0, 0, 1});
    const Feature line = Line(view_);
    VYXI2DWFFactory_var(view_)->CreateConstraint(VYX2DConstraintType::Parallelism, line,
                                                 sketch->GetAbsoluteAxis()->GetHDirection());
  });

  ReopenWithView();
  sketch = view_;
  VYXMathPoint origin;
  VYXMathVector first, second;
  EXPECT_EQ(sketch->GetAbsoluteAxisData(origin, first, second), S_OK);
  EXPECT_EQ(std::tuple(origin.z, first.y, second.z), std::tuple(3, 1, 1));
  // The constraint was created after the line, so it is the second element, and the horizontal
  // direction is its second operand.
  const VYXI2DConstraint_var constraint(sketch->GetElements()[2]);
  EXPECT_EQ(constraint->GetConstrainedElements()[2], sketch->FindAbsoluteAxis()->GetHDirection());

  EXPECT_EQ(sketch->RemoveElement(sketch->GetElements()[1]), S_OK);
  sketch->Evaluate();
  EXPECT_TRUE(constraint->IsNull());
}

TEST_F(Sketcher, FindsTheNearestPointOfACurve) {
  const IDMCurve2D_var line(Line(view_, 0, 0, 4, 0));
  const IDMCurve2D_var circle(VYXI2DWFFactory_var(view_)->CreateCircle({1, 1}, 2));
  // The line ends at x = 4, so (9, 1) goes to the end point (4, 0), not to (9, 0).
  const struct {
    IDMCurve2D_var curve;
    VYXMathPoint2D point, nearest;
  } cases[] = {{line, {1, 5}, {1, 0}}, {line, {9, 1}, {4, 0}}, {circle, {1, -7}, {1, -1}}};
  for (const auto& c : cases) {
    double parameter = 0;
    VYXMathPoint2D found;
    c.curve->GetParamAtPoint(c.point, parameter);
    c.curve->GetPointAtParam(parameter, found);
    EXPECT_NEAR(found.DistanceTo(c.nearest), 0, 1e-12);
  }
}

TEST_F(Sketcher, MovesEverythingOrNothing) {
  const VYXI2DCircle_var circle(VYXI2DWFFactory_var(view_)->CreateCircle({1, 0}, 2));
  const Objects elements{Line(view_), circle};
  const VYXITransfo2D_var mover = VYXSktFactory::GetInstance().CreateTransfo2D(view_);

  // Doubling x alone would turn the circle into an ellipse. The line comes first in the operands,
  // yet it must stay unmoved too.
  mover->SetOperands(VYXMathTransformation2D({2, 0, 0, 1, 0, 0}), elements);
  EXPECT_EQ(mover->Run(), E_FAIL);
  EXPECT_EQ(Drawn(view_), Texts{"(0 0)(1 0)"});

  mover->SetOperands(VYXMathTransformation2D({-3, 0, 0, 3, 0, 1}), elements);
  EXPECT_EQ(mover->Run(), S_OK);
  EXPECT_EQ(Drawn(view_), Texts{"(0 1)(-3 1)"});
  EXPECT_EQ(std::pair(circle->GetCenter().x, circle->GetRadius()), std::pair(-3.0, 6.0));
}
