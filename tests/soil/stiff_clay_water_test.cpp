// Stiff clay below free water: the AS and AC charts, static and cyclic points worked out by hand
// for a node 2 ft below the excavation level (C = 5 lb/in^2, effective unit weight 0.04 lb/in^3,
// E50 0.01, b = 12 in, default KPY 250 lb/in^3) with its backfill side 12 ft below the soil
// surface, the cap k z y, the printed table, the defaults and the layer integral.
#include <gtest/gtest.h>

#include "soil/clay_common.hpp"
#include "soil/clay_engine.hpp"
#include "soil/models.hpp"

namespace tobrin {
namespace {

using testing::ClayEngine;
using testing::ClayLayer;
using testing::expect_points_near;

constexpr double kPointTolerance = 5e-4;  // of the printed y and p

// Depth over width 12 in: the breakpoints, a point between two, and the flat ends.
TEST(ClayStiffWater, ChartsAgainstDepthOverWidth) {
  struct Case {
    double depth, as, ac;
  };
  const Case cases[] = {
      {0, 0.22300000488758087, 0.20000000298023224},
      {6, 0.34150000661611557, 0.24499999731779099},
      {24, 0.550000011920929, 0.30000001192092896},
      {36, 0.5899999737739563, 0.30000001192092896},
      {48, 0.6000000238418579, 0.30000001192092896},
      {600, 0.6000000238418579, 0.30000001192092896},
  };
  ClayEngine run(ClayLayer{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    EXPECT_NEAR(clay::ASCHART(run.engine(), c.depth), c.as, 1e-15);
    EXPECT_NEAR(clay::ACCHART(run.engine(), c.depth), c.ac, 1e-15);
  }
}

// Side 1, z = 24, z/b = 2: AS = 0.55; pc = 2*5*12 + 0.04*12*24 + 2.83*5*24 = 471.12 (below
// 11 C b = 660); y50 = 0.12, steps of 0.5 AS y50 = 0.033, peak near 4 AS y50, residual
// pu (0.5 sqrt(6 AS) - 0.411 - 0.75 AS) from 18 AS y50 on. Side 2, z = 144: AS = 0.6, the wedge
// 2226.7 is capped at 660.
TEST(ClayStiffWater, StaticPointsAtTwoDepths) {
  ClayEngine run(ClayLayer{});
  ASSERT_EQ(run.run(STCLAYW).kind, OutcomeKind::Normal);
  expect_points_near(run, kPointTolerance, {{2, 0.033, 123.529},    // 0.5 pu sqrt(0.275)
                      {9, 0.264, 247.087},    // the softening branch
                      {13, 0.396, 234.182},   // 6 AS y50
                      {14, 0.660, 169.507},   // the linear fall
                      {16, 1.188, 39.949},    // 18 AS y50: the residual
                      {17, 9.900, 39.949},    // 150 AS y50
                      {27, 0.324, 368.469},
                      {34, 10.800, 57.871}});
}

// Point 13 lies at 6 AS y50 and point 16 at 18 AS y50 whatever the strain factor: each point is its
// own multiple of its step, so point 13 stays on the softening piece, pu (0.5 sqrt(6 AS) - 0.055
// 5^1.25) = 234.182, and point 16 at the end of the straight fall, 39.949. A running sum of the
// steps passes 6 AS y50 by its last bits for some strain factors (0.0045 and 0.0023 among these),
// and the point took the straight fall's 234.286.
TEST(ClayStiffWater, GridPointsStayOnTheEndsOfThePieces) {
  for (double e50 : {0.01, 0.007, 0.0045, 0.003, 0.0023, 0.0011}) {
    SCOPED_TRACE(e50);
    ClayLayer layer;
    layer.e50 = e50;
    ClayEngine run(layer);
    ASSERT_EQ(run.run(STCLAYW).kind, OutcomeKind::Normal);
    const double y50 = e50 * 12;
    expect_points_near(run, kPointTolerance, {{13, 3.3 * y50, 234.182}, {16, 9.9 * y50, 39.949}});
  }
}

// Cyclic: yp = 4.1 AS y50 = 0.2706; the peak AC pu = 0.3*471.12 at 0.45 yp (point 10); the
// curve ends at 20 yp = 82 AS y50.
TEST(ClayStiffWater, CyclicPointsAtTwoDepths) {
  ClayEngine run(ClayLayer{});
  run.engine().PYCTRL.KSTAT = 0;
  ASSERT_EQ(run.run(STCLAYW).kind, OutcomeKind::Normal);
  expect_points_near(run, kPointTolerance, {{2, 0.014, 36.050},
                      {10, 0.122, 141.336},
                      {14, 0.271, 96.170},
                      {17, 5.412, 23.928},
                      {27, 0.133, 198.000},   // 0.3 * 660
                      {34, 5.904, 19.721}});
}

// Just below the excavation level (z = 0.1) the initial modulus k z = 25 caps the curve.
TEST(ClayStiffWater, InitialModulusCapsAShallowCurve) {
  ClayEngine run(ClayLayer{}, {0.1});
  ASSERT_EQ(run.run(STCLAYW).kind, OutcomeKind::Normal);
  expect_points_near(run, kPointTolerance, {{2, 0.013, 0.337}, {13, 0.162, 4.050}, {14, 0.270, 6.749}, {15, 0.378, 6.975}});
}

TEST(ClayStiffWater, PrintedTableWithTheSubgradeModulus) {
  ClayEngine run(ClayLayer{});
  ASSERT_EQ(run.run(STCLAYW).kind, OutcomeKind::Normal);
  EXPECT_TRUE(testing::contains_lines(
      run.report(),
      {"", "", "         AT THE EXCAVATION SIDE", "", "", "",
       "         DEPTH BELOW GS      DIAM        C         CAVG    GAMMA AVG      E50         KPY",
       "               FT             IN     LBS/IN**2  LBS/IN**2  LBS/IN**3              LBS/IN**3",
       "               2.00         12.000   5.00E+00   5.00E+00   4.00E-02  1.0000E-02 2.50000E+02",
       "", "                                      Y                   P",
       "                                      IN               LBS/IN",
       "                                    0.000               0.000",
       "                                    0.033             123.529"}));
}

// SI units, C = 100 kPa and neither E50 nor KPY given: 0.005 and 271447.125 kN/m^3.
TEST(ClayStiffWater, DefaultsInSiUnits) {
  ClayLayer layer;
  layer.C = 100;
  layer.gamma = 10;
  layer.e50 = 0;
  layer.width = 0.3;
  ClayEngine run(layer, {0.5});
  Engine& e = run.engine();
  e.RUNCTL.IUNIT = 2;
  SETUNITS(e.UNITTXT, -1);
  ASSERT_EQ(run.run(STCLAYW).kind, OutcomeKind::Normal);
  EXPECT_TRUE(testing::contains_lines(
      run.report(),
      {"               0.50          0.300   1.00E+02   1.00E+02   1.00E+01  5.0000E-03 2.71447E+05"}));
}

// Side-1 integral of the residual resistance over the whole layer, 0 to 240 in: the pile's
// 2 C b + (gamma b + 2.83 C) z up to 11 C b = 660, times the residual ratio 1.225 sqrt(AS) - 0.411
// - 0.75 AS of the static curve, AS from its chart at z / b (a sum of 10^5 slices).
TEST(ClayStiffWater, LayerIntegralOfTheResidualResistance) {
  ClayEngine run(ClayLayer{}, {24.0, 48.0});
  run.engine().PYSOIL.ISOILP(1) = 2;
  ASSERT_EQ(run.run(STCLAYW).kind, OutcomeKind::Normal);
  const double as[] = {0.223, 0.46, 0.55, 0.59, 0.6, 0.6};
  double integral = 0;
  const int slices = 100000;
  for (int i = 0; i < slices; ++i) {
    const double z = 240.0 * (i + 0.5) / slices, q = std::min(z / 12, 4.999999);
    const int j = static_cast<int>(q);
    const double a = as[j] + (as[j + 1] - as[j]) * (q - j);
    const double pu = std::min(120 + (0.48 + 2.83 * 5) * z, 660.0);
    integral += (1.225 * std::sqrt(a) - 0.411 - 0.75 * a) * pu * 240.0 / slices;
  }
  EXPECT_NEAR(run.engine().CRVWORK.PUINT(1), integral, 2e-5 * integral);
}

// In a lower layer the average strength is the trapezoid integral of C over the node depths from
// the layer's first node: C = 10 + (x - 60)/18 gives 11.667 and 13.333 at 90 and 120 in, so the
// second node averages 12.5 (and both take the default KPY of 500 for C from 1000 lb/ft^2).
TEST(ClayStiffWater, LowerLayerAveragesItsStrengthOverTheNodes) {
  ClayEngine run(ClayLayer{}, {30.0});
  run.add_lower_layer(60, 10, 20, {90.0, 120.0});
  ASSERT_EQ(run.run(STCLAYW).kind, OutcomeKind::Normal);
  const auto lines = run.report();
  EXPECT_TRUE(testing::contains_lines(
      lines, {"               7.50         12.000   1.17E+01   1.17E+01   4.00E-02  1.0000E-02 5.00000E+02"}));
  EXPECT_TRUE(testing::contains_lines(
      lines, {"              10.00         12.000   1.33E+01   1.25E+01   4.00E-02  1.0000E-02 5.00000E+02"}));
}

}  // namespace
}  // namespace tobrin
