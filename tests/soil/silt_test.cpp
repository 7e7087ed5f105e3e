// The silt model: the three curve shapes by where the initial line meets the curve, the softening
// of a cohesive silt after its peak, the active-pressure shift less the cohesion, and the printed
// table. Its default subgrade modulus shares one table with the sand model's (sand_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "soil/models.hpp"
#include "support/model_bench.hpp"

namespace tobrin {
namespace {

using testing::BenchLayer;
using testing::ModelBench;
using testing::PrintedPoint;

// A silt of 30 degrees and c = 20 kPa, 0 to 5 m, one node at 1 m; 18 kN/m3, 2 m of free height,
// so that the backfill side lies at 3 m. Piles of 0.6 m, no row reduction.
BenchLayer silt(double kpy) { return {6, 0.0, 5.0, 20.0, 20.0, 30.0, 0, kpy, 0}; }

// Silt points are written as 0.ddd with an exponent: within half a unit of the third digit.
void expect_near_rel(double got, double want) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(want))) + 1) * 1e-3;
  EXPECT_NEAR(got, want, 0.5 * unit + 1e-12) << "want " << want;
}

TEST(SiltCurve, ShapesByWhereTheInitialLineMeetsTheCurve) {
  // Hand-computed: at 1 m pu = A ps = 1.667 x 63.211 = 105.352 and pm = B ps + Puc (B = 1.197 at
  // 1 m over 0.6 m, Puc = Np c b with Np = 4.733) = 132.442, above pu; at 3 m pu = 0.88 x 396.098
  // = 348.567 and pm = 0.5 x 396.098 + 98.402 = 296.451, below pu.
  struct Check {
    int point;
    double y, p;
  };
  struct Case {
    double kpy;
    int side;
    const char* shape;
    std::vector<Check> checks;
  };
  const Case cases[] = {
      // Parabola: peak pm at ym = b/60, softening to pu at yu = 3b/80.
      {20000, 1, "1, softening",
       {{3, 0.001, 20.0}, {10, 0.0073, 125.795}, {13, 0.01, 132.442}, {14, 0.0141667, 123.412},
        {16, 0.0225, 105.352}, {17, 0.027, 105.352}}},
      // Parabola to pm at ym, then rising on to pu at yu, as a sand does.
      {20000, 2, "1, rising", {{7, 0.0046, 265.781}, {13, 0.01, 296.451}, {15, 0.0183333, 331.194},
                               {16, 0.0225, 348.567}, {17, 0.027, 348.567}}},
      // The initial line meets the falling straight segment at yint = 0.0215026 (point 9).
      {5000, 1, "2", {{2, 0.00268783, 13.4392}, {9, 0.0215026, 107.513}, {15, 0.0225, 105.352},
                      {16, 0.02475, 105.352}}},
      // The initial line reaches pu at ypu = 0.0232378 beyond yu: 12 steps to it, then pu.
      {5000, 2, "3", {{2, 0.00193648, 29.0472}, {13, 0.0232378, 348.567},
                      {14, 0.0243997, 348.567}, {17, 0.0278853, 348.567}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "k " << c.kpy << " side " << c.side << " shape " << c.shape);
    ModelBench bench(2, 2.0, 18.0, 0.6, 3.75);
    bench.add_layer(silt(c.kpy), {1.0});
    ASSERT_EQ(bench.run(1, SILTCRV).kind, OutcomeKind::Normal);
    EXPECT_EQ(bench.e().CRVWORK.EQDEP(1), 0.0);
    const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
    const int o = c.side == 1 ? 0 : 17;
    EXPECT_EQ(r[o].y, 0.0);
    EXPECT_EQ(r[o].p, 0.0);
    for (const Check& k : c.checks) {
      SCOPED_TRACE(k.point);
      expect_near_rel(r[o + k.point - 1].y, k.y);
      expect_near_rel(r[o + k.point - 1].p, k.p);
    }
  }
}

// A silt whose cohesion tends to 0 is the sand of the same soil: at every node and side its curve
// never rises above its ultimate resistance (its last point), and it peaks at the sand's peak, at
// the sand's deflection, static and cyclic. The cohesive resistance Puc alone may lift the peak
// above the ultimate resistance; the frictional part of the peak is the sand's B ps.
TEST(SiltCurve, VanishingCohesionGivesTheCurveOfTheSand) {
  const std::initializer_list<double> nodes{0.01, 0.5, 1.0, 2.0, 4.0, 7.99};
  for (int kstat : {1, 0}) {
    for (double c : {1e-3, 1e-6}) {
      SCOPED_TRACE(::testing::Message() << "KSTAT " << kstat << " c " << c);
      std::vector<PrintedPoint> curves[2];
      for (int code : {5, 6}) {
        ModelBench bench(2, 3.0, 18.0, 1.0, 4.0);
        bench.e().PYCTRL.KSTAT = kstat;
        const double cohesion = code == 6 ? c : 0.0;
        bench.add_layer({code, 0.0, 8.0, cohesion, cohesion, 32.0, 0, 24000, 0}, nodes);
        ASSERT_EQ(bench.run(1, code == 5 ? SANDCRV : SILTCRV).kind, OutcomeKind::Normal);
        for (int m = 1; m <= static_cast<int>(nodes.size()); ++m) {
          const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), m);
          curves[code - 5].insert(curves[code - 5].end(), r.begin(), r.end());
        }
      }
      for (size_t side = 0; side < curves[0].size(); side += 17) {
        SCOPED_TRACE(::testing::Message() << "node " << nodes.begin()[side / 34] << " side "
                                          << side / 17 % 2 + 1);
        // The peak of a side and the first point that reaches it.
        const auto peak = [&](const std::vector<PrintedPoint>& v) {
          size_t at = side;
          for (size_t i = side; i < side + 17; ++i) at = v[i].p > v[at].p ? i : at;
          return v[at];
        };
        const PrintedPoint sand = peak(curves[0]), silt = peak(curves[1]);
        EXPECT_LE(silt.p, curves[1][side + 16].p * 1.0005);
        EXPECT_NEAR(silt.p, sand.p, 0.01 * sand.p);
        EXPECT_NEAR(silt.y, sand.y, 0.01 * sand.y);
      }
    }
  }
}

TEST(SiltCurve, PrintedTableAndPoints) {
  ModelBench bench(2, 2.0, 18.0, 0.6, 3.75);
  bench.add_layer(silt(20000), {1.0});
  ASSERT_EQ(bench.run(1, SILTCRV).kind, OutcomeKind::Normal);
  const std::vector<std::string> report = bench.report();
  EXPECT_TRUE(testing::contains_lines(
      report,
      {"", "", "         AT THE EXCAVATION SIDE", "", "", "",
       "   DEPTH B GS   DIAM      PHI  GAMMA AVG    KPY            A         B     Puc       Pu\xED",
       "        M         M             KN/ M**3   KN/ M**3                        KN/ M     KN/ M",
       "      1.00      0.60      30.0 1.800E+01  2.000E+04      1.67      1.20 5.680E+01 6.321E+01",
       "", "                                     Y                   P",
       "                                      M                 KN/ M",
       "                                0.000E+00           0.000E+00",
       "                                0.500E-03           0.100E+02"}));
  EXPECT_TRUE(testing::contains_lines(
      report, {"                                0.270E-01           0.105E+03", "",
               "                      P-Multiplier =  1.000E+00 Y-Multiplier =  1.000E+00"}));
  const std::vector<std::string> file = bench.curves();
  EXPECT_EQ(file[2], "    2   0.100E+02   0.500E-03");
}

TEST(SiltCurve, ActivePressureLessCohesion) {
  // 75 kPa of active pressure over WA/WP 3.75 is 20, less 2 c sqrt(Ka) b = 13.856: 6.144.
  ModelBench bench(2, 2.0, 18.0, 0.6, 3.75);
  testing::uniform_active_pressure(bench.e(), 75.0);
  bench.add_layer(silt(20000), {1.0});
  ASSERT_EQ(bench.run(1, SILTCRV).kind, OutcomeKind::Normal);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  expect_near_rel(r[0].p, -6.1436);
  expect_near_rel(r[17].p, 6.1436);
  expect_near_rel(r[16].p, 105.352 - 6.1436);
}

TEST(SiltCurve, NegativeSlopeReducesWithoutTheSlopingWedge) {
  // -10 degrees: the level wedge, but with the active coefficient of sloping ground (0.3495) and
  // Np divided by 1 + tan 10 deg on the excavation side: pu = 1.667 x 63.036, pm = 1.197 x 63.036
  // + 48.286.
  ModelBench bench(2, 2.0, 18.0, 0.6, 3.75);
  bench.e().CTLPAR.SLOPEE = -10.0;
  bench.add_layer(silt(20000), {1.0});
  ASSERT_EQ(bench.run(1, SILTCRV).kind, OutcomeKind::Normal);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  expect_near_rel(r[12].y, 0.01);
  expect_near_rel(r[12].p, 123.719);
  expect_near_rel(r[15].p, 105.060);
}

TEST(SiltCurve, ContinuousWallWithoutTransitionPrintsNoModelLine) {
  // WA/WP 1: passive pressure with 10 degrees of wall friction (Kp = 4.1433), pu = A b Kp sigma'v
  // with A at z / WWALL = 1; the table of the piles, after two empty lines.
  ModelBench bench(2, 2.0, 18.0, 0.6, 1.0);
  bench.add_layer(silt(20000), {1.0});
  ASSERT_EQ(bench.run(1, SILTCRV).kind, OutcomeKind::Normal);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  expect_near_rel(r[16].p, 94.418);
  EXPECT_TRUE(testing::contains_lines(
      bench.report(),
      {"         AT THE EXCAVATION SIDE", "", "", "",
       "   DEPTH B GS   DIAM      PHI  GAMMA AVG    KPY            A         B     Puc       Pu\xED"}));
}

}  // namespace
}  // namespace tobrin
