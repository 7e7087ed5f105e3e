// Soft clay p-y curves: ultimate resistances and points worked out by hand for a node 2 ft below
// the excavation level (C = 5 lb/in^2, effective unit weight 0.04 lb/in^3, E50 0.01, b = 12 in),
// whose backfill side lies 12 ft below the soil surface; the printed block, the curve file, the
// wall-width models, the net active shift and the slope of the excavation ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "io/format.hpp"
#include "soil/models.hpp"
#include "soil/clay_engine.hpp"
#include "support/model_bench.hpp"

namespace tobrin {
namespace {

using testing::ClayEngine;
using testing::ClayLayer;
using testing::expect_points_near;

constexpr double kPointTolerance = 5e-4;  // of the printed y and p

// Single piles in a row (WA/WP = 4, row factor 1). Side 1, z = 24: Np = 3 + 0.04*24/5 + 0.5*24/12
// = 4.192, pu = 4.192*5*12 = 251.52. Side 2, z = 144: Np = 10.152, capped at 9: pu = 540.
// y50 = 2.5*0.01*12 = 0.3; the points lie at 0 .. 9.6 y50.
TEST(ClaySoft, StaticPointsAtTwoDepths) {
  ClayEngine run(ClayLayer{});
  ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
  expect_points_near(run, kPointTolerance, {{1, 0, 0},
                      {2, 0.0006, 15.845},     // 0.5 pu (0.002)^(1/3)
                      {9, 0.360, 133.640},     // 1.2 y50
                      {12, 0.960, 185.322},    // beyond 3 y50, still the cube-root law
                      {16, 2.400, 251.520},    // 8 y50 reaches pu
                      {17, 2.880, 251.520},
                      {18, 0, 0},
                      {26, 0.360, 286.918},
                      {33, 2.400, 540.000},    // Np capped at 9
                      {34, 2.880, 540.000}});
}

// Cyclic: zr = 6*12*5/(2.5 + 12*0.04) = 120.805. Side 1 (z = 24 < zr) falls beyond 3 y50 from
// pc = 0.72 pu = 181.094 towards pr = pc*24/zr = 35.977 and ends on that line at 9.6 y50; side 2
// (z = 144 >= zr) stays at pc = 0.72*540 = 388.8.
TEST(ClaySoft, CyclicPointsAboveAndBelowTheCriticalDepth) {
  ClayEngine run(ClayLayer{});
  run.engine().PYCTRL.KSTAT = 0;
  ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
  expect_points_near(run, kPointTolerance, {{11, 0.720, 168.376},   // 2.4 y50: the cube-root law
                      {12, 0.960, 178.676},   // pc + (0.96 - 0.9)(pr - pc)/3.6
                      {16, 2.400, 120.629},
                      {17, 4.500, 35.977},    // 15 y50: the residual pr, reached
                      {33, 2.400, 388.800},   // below the critical depth: 9.6 y50 on the plateau
                      {28, 0.720, 361.494},
                      {29, 0.960, 388.800},
                      {34, 2.880, 388.800}});
}

TEST(ClaySoft, PrintedBlockOfTheExcavationSide) {
  ClayEngine run(ClayLayer{});
  ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
  const auto lines = run.report();
  EXPECT_TRUE(testing::contains_lines(
      lines, {"", "", "         AT THE EXCAVATION SIDE", "", "", "",
              "         DEPTH BELOW GS       DIAM        C       GAMMA AVG      E50",
              "               FT             IN     LBS/IN**2  LBS/IN**3",
              "              2.00          12.000  5.0000E+00  4.0000E-02   1.0000E-02",
              "",
              "                                     Y,IN             P,LBS/IN",
              "                                    0.000               0.000",
              "                                    0.001              15.845"}));
  EXPECT_TRUE(testing::contains_lines(
      lines, {"                                    2.880             251.520", "",
              "                      P-Multiplier =  1.000E+00 Y-Multiplier =  1.000E+00", "",
              "", "         AT THE BACKFILL SIDE"}));
  EXPECT_TRUE(testing::contains_lines(
      lines, {"             12.00          12.000  5.0000E+00  4.0000E-02   1.0000E-02"}));
}

TEST(ClaySoft, CurveFileHoldsTheHeaderAndBothSides) {
  ClayEngine run(ClayLayer{});
  ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
  const auto file = run.curve_file();
  ASSERT_EQ(file.size(), 35u);
  std::istringstream header(file[0]);
  double depth = 0;
  int points = 0;
  header >> depth >> points;
  EXPECT_DOUBLE_EQ(depth, 144.0);  // the node below the wall top
  EXPECT_EQ(points, 34);
  EXPECT_EQ(file[1], "    1  0.000E+00  0.000E+00");
  EXPECT_EQ(file[16], "   16  2.515E+02  2.400E+00");
  EXPECT_EQ(file[18], "    1  0.000E+00  0.000E+00");
  EXPECT_EQ(file[34], "   17  5.400E+02  2.880E+00");
}

// Without an input E50 the strength picks it: at exactly 500 lb/ft^2 (single precision) the next
// class, 0.01; just below it 0.02.
TEST(ClaySoft, DefaultStrainFactorByStrength) {
  struct Case {
    double C;
    const char* row;
  };
  const Case cases[] = {
      {3.472222328186035, "              2.00          12.000  3.4722E+00  4.0000E-02   1.0000E-02"},
      {3.4722222, "              2.00          12.000  3.4722E+00  4.0000E-02   2.0000E-02"},
      {30.0, "              2.00          12.000  3.0000E+01  4.0000E-02   4.0000E-03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.C);
    ClayLayer layer;
    layer.C = c.C;
    layer.e50 = 0;
    ClayEngine run(layer);
    ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
    EXPECT_TRUE(testing::contains_lines(run.report(), {c.row}));
  }
}

// Active pressure of 200 lb/in per unit length on a wall of WA/WP = 4 with C = 1: 200/4 - 2*1*12
// = 26 beyond what the cohesion holds, taken off side 1 and added to side 2, from y = 0 on.
TEST(ClaySoft, NetActiveShiftMovesBothSides) {
  ClayLayer layer;
  layer.C = 1;
  ClayEngine run(layer);
  testing::uniform_active_pressure(run.engine(), 200);
  ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
  const auto got = run.points();
  ASSERT_EQ(got.size(), 34u);
  EXPECT_NEAR(got[0].second, -26.0, 1e-9);
  EXPECT_NEAR(got[17].second, 26.0, 1e-9);
  // 96/4 - 2*1*12 = 0: the cohesion holds it all and there is no shift.
  ClayEngine held(layer);
  testing::uniform_active_pressure(held.engine(), 96);
  ASSERT_EQ(held.run(SOFTCLAY).kind, OutcomeKind::Normal);
  EXPECT_EQ(held.points()[0].second, 0.0);
}

// A slope of 45 degrees either way halves Np on side 1 only: pu = 4.192/(1 + tan 45)*60.
TEST(ClaySoft, SlopeOfTheExcavationReducesSideOneOnly) {
  for (double slope : {45.0, -45.0}) {
    SCOPED_TRACE(slope);
    ClayEngine run(ClayLayer{});
    run.engine().CTLPAR.SLOPEE = slope;
    ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
    const double f = 1 / (1 + std::tan(45.0 / 57.295799255371094));
    const auto got = run.points();
    EXPECT_NEAR(got[15].second, 251.52 * f, 5e-4);
    EXPECT_NEAR(got[32].second, 540.0, 5e-4);
  }
}

// Without the transition option a ratio of 1.1 is still a continuous wall: pu = (sigma'v + 2C) b
// with the deflections scaled by the reference width WWALL = 24 (y50 = 0.6): side 1
// (0.04*24 + 10)*12 = 131.52, side 2 (0.04*144 + 10)*12 = 189.12. From the single-precision 1.1
// on, single piles.
TEST(ClaySoft, WallWidthModelWithoutTransition) {
  ClayLayer layer;
  layer.wawp = 1.1;
  ClayEngine wall(layer);
  wall.engine().CTLPAR.WWALL = 24;
  ASSERT_EQ(wall.run(SOFTCLAY).kind, OutcomeKind::Normal);
  EXPECT_TRUE(testing::contains_lines(
      wall.report(), {"", "           CONTINUOUS WALL MODEL, WA/WP =   1.10", "",
                      "         DEPTH BELOW GS       DIAM  RDIAM        C       GAMMA AVG      E50",
                      "               FT             IN     IN     LBS/IN**2  LBS/IN**3",
                      "              2.00          12.000  24.00  5.0000E+00  4.0000E-02   1.0000E-02"}));
  expect_points_near(wall, kPointTolerance, {{16, 4.800, 131.520}, {33, 4.800, 189.120}});

  layer.wawp = 1.1000001;
  ClayEngine piles(layer);
  ASSERT_EQ(piles.run(SOFTCLAY).kind, OutcomeKind::Normal);
  const double row = 0.6399999856948853 * std::pow(1.1000001, 0.3400000035762787);
  expect_points_near(piles, kPointTolerance, {{16, 2.400, 251.52 * row}});
}

// Transition between RTLOW = 1.5 and RTUP = 3 at WA/WP = 2: w = 1/3, row factor
// m = 0.64*2^0.34; pu = ((1 - w) 131.52 + w 251.52 m)/m and every p times m again.
TEST(ClaySoft, TransitionBlendsWallAndPile) {
  ClayLayer layer;
  layer.wawp = 2;
  ClayEngine run(layer);
  run.use_transition();
  ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
  const double m = 0.6399999856948853 * std::pow(2.0, 0.3400000035762787);
  const double w = 1.0 / 3;
  const double pu = ((1 - w) * 131.52 + w * 251.52 * m) / m;
  // deflection width w*12 + (1 - w)*24 = 20: y50 = 0.5, point 16 at 8 y50.
  expect_points_near(run, kPointTolerance, {{16, 4.0, pu * m}});
  EXPECT_TRUE(testing::contains_lines(
      run.report(), {"", "           TRANSITION CONT. WALL - PILE, WA/WP =   2.00"}));
}

// Without strength the critical depth would be 0/(b gamma): it becomes b = 12. A continuous wall
// (pu = sigma'v b = 0.04*6*12 = 2.88 at z = 6 < 12) then falls from pc = 0.72 pu towards
// pr = pc*6/12 under cyclic loading.
TEST(ClaySoft, NoStrengthTakesTheWidthAsCriticalDepth) {
  ClayLayer layer;
  layer.C = 0;
  layer.wawp = 1;
  ClayEngine run(layer, {6.0});
  run.engine().PYCTRL.KSTAT = 0;
  ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
  const double pc = 0.7200000286102295 * 2.88;
  expect_points_near(run, kPointTolerance, {{17, 4.500, pc / 2}});  // the residual at 15 y50
}

// A y-multiplier of 0 puts every point at y' = 0: after each point from the second on, the
// warning names the secant modulus at 1e-14, 0.5 pu (y50/1e-14)^(2/3)/y50.
TEST(ClaySoft, DeflectionBelowTheFloorIsWarned) {
  ClayEngine run(ClayLayer{});
  CtlParRecord& c = run.engine().CTLPAR;
  c.NPYF = 2;
  c.PYFMODE = 1;
  c.PYFDEP(1) = 0;
  c.PYFDEP(2) = 1000;
  c.PYFP(1) = c.PYFP(2) = 1;
  c.PYFY(1) = c.PYFY(2) = 0;
  ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
  const double k0 = 0.5 * 251.52 * std::pow(0.3 / 1e-14, 0.6666666865348816) / 0.3;
  const std::string modulus = "     USED A SOIL MODULUS OF " + fmt_e(12, 4, k0, 0, 'D');
  const auto lines = run.report();
  EXPECT_TRUE(testing::contains_lines(
      lines, {"                                    0.000               0.000",
              "                                    0.000              15.845", "",
              "                             **** WARNING ****",
              "     DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM", modulus}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), modulus), 16);  // points 2 to 17 of side 1
}

// Layer integral of side 1, over the whole layer from its top to its bottom at 240 in (the nodes
// only mark the stretches): Matlock's resistance 3 C b + (gamma b + C / 2) z = 180 + 2.98 z up to
// 9 C b = 540 at zr = 360 / 2.98; under cyclic loading the residual its curves fall to, 0.72 of it
// times z / zr above zr.
TEST(ClaySoft, LayerIntegralOfTheResistance) {
  const double zr = 360 / 2.98;
  const double static_integral = 180 * zr + 1.49 * zr * zr + 540 * (240 - zr);
  const double cyclic_integral =
      0.7200000286102295 * ((90 * zr * zr + 2.98 * zr * zr * zr / 3) / zr + 540 * (240 - zr));
  for (I32 kstat : {1, 0}) {
    SCOPED_TRACE(kstat);
    ClayEngine run(ClayLayer{}, {24.0, 48.0});
    run.engine().PYCTRL.KSTAT = kstat;
    run.engine().CRVWORK.PUINT(1) = 99;  // replaced at the layer's first node
    ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
    const double want = kstat == 1 ? static_integral : cyclic_integral;
    EXPECT_NEAR(run.engine().CRVWORK.PUINT(1), want, 1e-9 * want);
  }
}

// A lower layer (C = 10 from 60 in) below a layer whose side-1 integral is F = 5000: the node at
// 90 in is placed at the equivalent depth of the layer top in its own soil, the root of
// A1 z + B1 z^2 = F with A1 = 3 b C = 360, B1 = b gamma/2 + C/4 = 2.74, plus 30 in.
TEST(ClaySoft, LowerLayerTakesItsEquivalentDepth) {
  ClayEngine run(ClayLayer{}, {30.0});
  run.add_lower_layer(60, 10, 10, {90.0, 120.0});
  run.engine().CRVWORK.PUINT(1) = 5000;
  ASSERT_EQ(run.run(SOFTCLAY).kind, OutcomeKind::Normal);
  const double eq = (std::sqrt(360.0 * 360.0 + 4 * 5000 * 2.74) - 360) / 2 / 2.74;
  EXPECT_NEAR(run.engine().CRVWORK.EQDEP(2), eq, 1e-9);
  const double z = 30 + eq;
  const double pu = (3 + 0.04 * z / 10 + 0.5 * z / 12) * 10 * 12;
  const auto got = run.points();
  ASSERT_EQ(got.size(), 68u);
  EXPECT_NEAR(got[15].second, pu, 5e-4);
  // The layer's integral runs from its top at the equivalent depth to its bottom 180 in below:
  // F(z) = 360 z + 2.74 z^2 up to zr = 720 / 5.48, then 1080 per inch.
  const double zr = 720 / 5.48;
  const double F = 360 * zr + 2.74 * zr * zr + 1080 * (eq + 180 - zr);
  EXPECT_NEAR(run.engine().CRVWORK.PUINT(2), F - 5000, 1e-9 * F);
}

// Widths that are not positive would make every point a division by zero.
TEST(ClaySoft, WidthThatIsNotPositiveIsRefused) {
  ClayLayer layer;
  layer.width = 0;
  ClayEngine element(layer);
  EXPECT_EQ(element.run(SOFTCLAY).kind, OutcomeKind::EarlyEnd);
  EXPECT_TRUE(testing::contains_lines(
      element.report(), {"", "", "     ERROR STOP -- WIDTH FOR SOIL RESISTANCE NOT POSITIVE"}));
}

}  // namespace
}  // namespace tobrin
