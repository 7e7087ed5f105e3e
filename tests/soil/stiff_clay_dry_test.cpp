// Stiff clay without free water, plain and modified: points worked out by hand for a node 2 ft
// below the excavation level (C = 5 lb/in^2, effective unit weight 0.04 lb/in^3, E50 0.01,
// b = 12 in) with its backfill side 12 ft below the soil surface, static and cyclic; the cap
// k z y of the modified model and its default modulus of a continuous wall; the wall-width lines
// and tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "soil/clay_engine.hpp"
#include "soil/models.hpp"

namespace tobrin {
namespace {

using testing::ClayEngine;
using testing::ClayLayer;
using testing::expect_points_near;

constexpr double kPointTolerance = 5e-6;  // of the printed y and p

// Single piles in a row (row factor 1). Side 1, z = 24: pu = 3*5*12 + 0.04*12*24 + 0.5*5*24
// = 251.52; side 2, z = 144: 609.12 capped at 9 C b = 540. y50 = 2.5*0.01*12 = 0.3; static
// points up to 16 y50 follow 0.5 pu (y/y50)^0.25, then 18 and 20 y50 carry pu.
TEST(ClayStiffDry, StaticPointsAtTwoDepths) {
  ClayEngine run(ClayLayer{});
  run.engine().PYCTRL.NCYCLE = 50;
  ASSERT_EQ(run.run(STCLAY).kind, OutcomeKind::Normal);
  expect_points_near(run, kPointTolerance, {{2, 0.00005, 14.14401},   // 0.5 pu 0.00016^0.25 = 0.0562 pu
                      {9, 0.12000, 100.01325},
                      {15, 4.80000, 251.52},
                      {16, 5.40000, 251.52},
                      {17, 6.00000, 251.52},
                      {19, 0.00005, 30.36643},
                      {32, 4.80000, 540.0}});
  EXPECT_EQ(run.engine().PYCTRL.NCYCLE, 1.0);  // static loading counts one cycle
}

// 100 cycles: y50 stretched by 1 + 0.6*2 = 2.2; the last points at 30 and 44 y50, pu reached at
// 35.2 y50 between them.
TEST(ClayStiffDry, CyclicPointsAfterHundredCycles) {
  ClayEngine run(ClayLayer{});
  run.engine().PYCTRL.KSTAT = 0;
  run.engine().PYCTRL.NCYCLE = 100;
  ASSERT_EQ(run.run(STCLAY).kind, OutcomeKind::Normal);
  expect_points_near(run, kPointTolerance, {{2, 0.00005, 11.61360},
                      {15, 4.80000, 206.52225},
                      {16, 9.00000, 241.66690},
                      {17, 13.20000, 251.52}});
}

// One cycle, or fewer (which cannot degrade the clay), draws the static curve.
TEST(ClayStiffDry, OneCycleOrFewerIsTheStaticCurve) {
  ClayEngine reference(ClayLayer{});
  ASSERT_EQ(reference.run(STCLAY).kind, OutcomeKind::Normal);
  for (double cycles : {1.0, 0.001}) {
    SCOPED_TRACE(cycles);
    ClayEngine run(ClayLayer{});
    run.engine().PYCTRL.KSTAT = 0;
    run.engine().PYCTRL.NCYCLE = cycles;
    ASSERT_EQ(run.run(STCLAY).kind, OutcomeKind::Normal);
    EXPECT_EQ(run.points(), reference.points());
  }
}

// Input KPY 100: k z y (2400 y on side 1, 14400 y on side 2) caps the first points only.
TEST(ClayStiffDry, ModifiedModelCapsTheFirstPoints) {
  ClayLayer layer;
  layer.kpy = 100;
  ClayEngine run(layer);
  ASSERT_EQ(run.run(STCLAYK).kind, OutcomeKind::Normal);
  expect_points_near(run, kPointTolerance, {{2, 0.00005, 0.11520},
                      {7, 0.02400, 57.6},
                      {8, 0.04800, 79.53761},   // the quarter-power law again
                      {17, 6.00000, 251.52},
                      {23, 0.00480, 69.12},
                      {24, 0.02400, 143.59399}});
}

// A continuous wall (WA/WP = 1) without an input KPY: the default 250 for C = 5 scaled by
// b/b_y = 12/24 on both sides; pu = (sigma'v + 2C) b = 131.52 on side 1, y50 = 0.6.
TEST(ClayStiffDry, ModifiedDefaultModulusOfAContinuousWall) {
  ClayLayer layer;
  layer.wawp = 1;
  ClayEngine run(layer);
  run.engine().CTLPAR.WWALL = 24;
  ASSERT_EQ(run.run(STCLAYK).kind, OutcomeKind::Normal);
  const auto lines = run.report();
  EXPECT_TRUE(testing::contains_lines(
      lines, {"", "", "         AT THE EXCAVATION SIDE", "", "", "",
              "         DEPTH BELOW GS     DIAM        C       CAVG    GAMMA AVG     E50         KPY",
              "                FT            IN     LBS/IN**2 LBS/IN**2 LBS/IN**3               LBS/IN**3",
              "                2.00         12.000  5.00E+00  5.00E+00  4.00E-02  1.0000E-02 1.25000E+02",
              "", "                                      Y                   P",
              "                                      IN               LBS/IN",
              "                                  0.00000             0.00000",
              "                                  0.00010             0.28800"}));
  EXPECT_TRUE(testing::contains_lines(
      lines, {"               12.00         12.000  5.00E+00  5.00E+00  4.00E-02  1.0000E-02 1.25000E+02"}));
  expect_points_near(run, kPointTolerance, {{5, 0.00480, 14.4}, {6, 0.00960, 23.38793}, {17, 12.0, 131.52}});
}

// A lower layer (C = 10 + (x - 60)/18 from 60 in) below a layer of side-1 integral 5000: the
// node at 90 in uses the average strength of its layer from the layer top, (10 + 11.667)/2, and
// the depth 30 in below the layer top plus the layer's equivalent depth.
//
// Worked by hand: at the node C = Ca = 11.666667, b = 12, gamma = 0.04, so A1 = 3 b C = 420 and
// B1 = b gamma / 2 + C / 4 = 3.1566667; zr = (9 C - 3 Ca) b / (b gamma + C / 2) = 133.05174 and
// Fr = (B1 zr + A1) zr = 111763.46 lies above F = 5000, so the equivalent depth is the root
// (sqrt(A1^2 + 4 F B1) - A1) / (2 B1) = 10.996002. Then z = 40.996002 and, with ca = 10.833333,
// pu = 3 ca b + gamma b z + ca z / 2 = 390 + 19.678081 + 222.061679 = 631.73976, below 9 C b = 1260.
TEST(ClayStiffDry, LowerLayerAverageStrengthAndEquivalentDepth) {
  ClayEngine run(ClayLayer{}, {30.0});
  run.add_lower_layer(60, 10, 20, {90.0});
  run.engine().CRVWORK.PUINT(1) = 5000;
  ASSERT_EQ(run.run(STCLAY).kind, OutcomeKind::Normal);
  const double eq = run.engine().CRVWORK.EQDEP(2);
  EXPECT_GT(eq, 0);
  EXPECT_EQ(run.engine().CRVWORK.CAVG, 10 + 30.0 / 18);  // C of the layer's first node
  const double pu = 631.73975955;
  const auto got = run.points();
  ASSERT_EQ(got.size(), 34u);
  EXPECT_NEAR(got[14].second, pu, 5e-6);
}

// With the transition option the model line and the deflection width are printed; WA/WP = 2
// between 1.5 and 3 gives w = 1/3 and b_y = 12/3 + 24*2/3 = 20.
TEST(ClayStiffDry, TransitionModelLineAndTable) {
  ClayLayer layer;
  layer.wawp = 2;
  ClayEngine run(layer);
  run.use_transition();
  ASSERT_EQ(run.run(STCLAY).kind, OutcomeKind::Normal);
  EXPECT_TRUE(testing::contains_lines(
      run.report(),
      {"         AT THE EXCAVATION SIDE", "",
       "           TRANSITION CONT. WALL - PILE, WA/WP =   2.00", "",
       "         DEPTH BELOW GS      DIAM  RDIAM        C         CAVG    GAMMA AVG      E50",
       "               FT             IN     IN     LBS/IN**2  LBS/IN**2  LBS/IN**3  ",
       "               2.00         12.000  20.00   5.00E+00   5.00E+00   4.00E-02  1.0000E-02"}));
}

}  // namespace
}  // namespace tobrin
