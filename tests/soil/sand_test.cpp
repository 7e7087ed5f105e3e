// The sand model: ultimate resistances and curve points of piles (static and cyclic) and of a
// continuous wall, the default subgrade modulus (in one table with the silt model's), the
// active-pressure shift, the resistance integral for the layers below, and the printed lines of
// one curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soil/models.hpp"
#include "support/model_bench.hpp"

namespace tobrin {
namespace {

using testing::BenchLayer;
using testing::ModelBench;
using testing::PrintedPoint;

// A sand of 35 degrees without an input modulus, 0 to 5 m below the excavation, nodes at 1 m and
// 4 m; 18 kN/m3 and 2 m of free height, so that the backfill side of a node lies 2 m deeper.
const BenchLayer kSand{5, 0.0, 5.0, 0, 0, 35.0, 0, 0.0, 0};
// The default modulus of a dry sand of 35 degrees in SI units.
constexpr double kDefaultK = 38688.548;

[[nodiscard]] Outcome run_sand(ModelBench& bench) {
  bench.add_layer(kSand, {1.0, 4.0});
  return bench.run(1, SANDCRV);
}

void expect_near_rel(double got, double want) {
  EXPECT_NEAR(got, want, 6e-4 * std::fabs(want) + 1e-12) << "want " << want;
}

TEST(SandCurve, StaticPilesOnBothSides) {
  ModelBench bench(2, 2.0, 18.0, 0.6, 3.75);
  ASSERT_EQ(run_sand(bench).kind, OutcomeKind::Normal);
  const std::vector<std::string> file = bench.curves();
  ASSERT_EQ(file.size(), 2u * 35u);
  // Hand-computed at the depths z in the resistance formulas: the wedge governs at all four.
  // Point 3 is yk (below ym/5), point 13 ym = b/60 with pm = B ps, point 16 yu = 3b/80 with A ps.
  struct Case {
    int curve, side;
    double z, pct, y3, p3, pm, pu;
  };
  const Case cases[] = {
      {1, 1, 1.0, 90.3959, 0.0015594, 60.332, 108.174, 150.660},
      {1, 2, 3.0, 591.999, 0.00030633, 35.555, 296.000, 520.959},
      {2, 1, 4.0, 1003.21, 0.00056472, 87.393, 501.603, 882.822},
      {2, 2, 6.0, 2146.43, 0.0013973, 324.358, 1073.217, 1888.862},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "curve " << c.curve << " side " << c.side);
    const std::vector<PrintedPoint> r = testing::curve_records(file, c.curve);
    const int o = c.side == 1 ? 0 : 17;
    EXPECT_EQ(r[o].y, 0.0);
    EXPECT_EQ(r[o].p, 0.0);
    expect_near_rel(r[o + 2].y, c.y3);
    expect_near_rel(r[o + 2].p, c.p3);
    expect_near_rel(r[o + 12].y, 0.6 / 60);
    expect_near_rel(r[o + 12].p, c.pm);
    expect_near_rel(r[o + 15].y, 3 * 0.6 / 80);
    expect_near_rel(r[o + 15].p, c.pu);
    expect_near_rel(r[o + 16].y, 1.2 * 3 * 0.6 / 80);
    expect_near_rel(r[o + 16].p, c.pu);
    expect_near_rel(r[o + 1].p, kDefaultK * c.z * r[o + 1].y);  // on the initial line
  }
  // The layer's resistance integral on the excavation side: A ps over the whole layer, 0 to 5 m,
  // with the wedge z (36.9271 + 53.4688 z) that the table above gives at 1 and 4 m and the static
  // A of depth over width (a sum of 10^5 slices).
  const double A[] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
  const double grid[] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
  double integral = 0;
  const int slices = 100000;
  for (int i = 0; i < slices; ++i) {
    const double z = 5.0 * (i + 0.5) / slices, q = z / 0.6;
    int j = 1;
    while (j < 9 && grid[j] <= q) ++j;
    const double a = A[j - 1] + (A[j] - A[j - 1]) * (q - grid[j - 1]) / (grid[j] - grid[j - 1]);
    integral += a * z * (36.9271 + 53.4688 * z) * 5.0 / slices;
  }
  EXPECT_NEAR(bench.e().CRVWORK.PUINT(1), integral, 2e-5 * integral);
}

TEST(SandCurve, PrintedLinesOfOneCurve) {
  ModelBench bench(2, 2.0, 18.0, 0.6, 3.75);
  ASSERT_EQ(run_sand(bench).kind, OutcomeKind::Normal);
  const std::vector<std::string> want = {
      "",
      "",
      "         AT THE EXCAVATION SIDE",
      "",
      "",
      "",
      "           DEPTH BELOW GS  DIAM   PHI  GAMMA AVG    KPY        A     B     PCT      PCD",
      "                  M          M          KN/ M**3  KN/ M**3                KN/ M    KN/ M",
      "                1.00       0.60  35.00  1.80E+01  3.87E+04   1.67  1.20 9.04E+01 5.81E+02",
      "",
      "                                      Y                   P",
      "                                       M                KN/ M",
      "                                    0.000               0.000",
      "                                    0.001              30.166",
      "                                    0.002              60.332",
      "                                    0.002              69.116",
      "                                    0.003              75.971",
      "                                    0.004              81.691",
      "                                    0.005              86.650",
      "                                    0.006              91.057",
      "                                    0.007              95.041",
      "                                    0.007              98.691",
      "                                    0.008             102.068",
      "                                    0.009             105.218",
      "                                    0.010             108.174",
      "                                    0.014             122.336",
      "                                    0.018             136.498",
      "                                    0.022             150.660",
      "                                    0.027             150.660",
      "",
      "                      P-Multiplier =  1.000E+00 Y-Multiplier =  1.000E+00",
      "",
      "",
      "         AT THE BACKFILL SIDE",
  };
  const std::vector<std::string> report = bench.report();
  ASSERT_GE(report.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + want.size()), want);
  const std::vector<std::string> file = bench.curves();
  EXPECT_EQ(file[0].substr(file[0].size() - 3), " 34");
  EXPECT_NEAR(std::stod(file[0]), 3.0, 1e-12);  // node depth below the wall top
  EXPECT_EQ(file[2], "    2  3.017E+01  7.797E-04");
  EXPECT_EQ(file[17], "   17  1.507E+02  2.700E-02");
}

TEST(SandCurve, CyclicCoefficients) {
  ModelBench bench(2, 2.0, 18.0, 0.6, 3.75);
  bench.e().PYCTRL.KSTAT = 0;
  ASSERT_EQ(run_sand(bench).kind, OutcomeKind::Normal);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  // x/b = 1.667: A = 1.11 - 0.08/3, B = 0.86 - 0.04/3 (cyclic columns) times PCT 90.3959.
  expect_near_rel(r[15].p, (1.11 - 0.08 / 3) * 90.3959);
  expect_near_rel(r[12].p, (0.86 - 0.04 / 3) * 90.3959);
  // From x/b = 5 on both A columns hold 0.88: the backfill side (x = 3 m) with its PCT.
  expect_near_rel(r[17 + 15].p, 0.88 * 591.999);
}

TEST(SandCurve, ContinuousWallWithoutTransition) {
  // WA/WP 1: the passive pressure of a wall with friction phi/2 over the width, the deflections
  // scaled by the reference width WWALL = 1 m, and the default modulus scaled by b / WWALL.
  ModelBench bench(2, 2.0, 18.0, 0.6, 1.0);
  ASSERT_EQ(run_sand(bench).kind, OutcomeKind::Normal);
  const double phi = 35 * 3.1415998935699463 / 180, d = phi / 2;
  const double root = std::sqrt(std::sin(phi + d) * std::sin(phi) / std::cos(d));
  const double kp = std::cos(phi) * std::cos(phi) / (std::cos(d) * (1 - root) * (1 - root));
  struct Case {
    int side;
    double sigma, a, b;  // stress at the look-up depth; A and B at x / WWALL
  };
  const Case cases[] = {{1, 18.0, 2.11, 1.54}, {2, 54.0, 1.06, 0.71}};
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    const int o = c.side == 1 ? 0 : 17;
    const double pu = 0.6 * kp * c.sigma;
    expect_near_rel(r[o + 12].y, 1.0 / 60);
    expect_near_rel(r[o + 12].p, c.b * pu / c.a);
    expect_near_rel(r[o + 16].p, pu);
  }
  const std::vector<std::string> report = bench.report();
  EXPECT_TRUE(testing::contains_lines(
      report, {"", "           CONTINUOUS WALL MODEL, WA/WP =   1.00", "",
               "           DEPTH BELOW GS  DIAM  RDIAM   PHI  GAMMA AVG    KPY        A     B     PC "}));
  // KPY printed as k b / WWALL.
  EXPECT_TRUE(testing::contains_lines(
      report, {"                1.00       0.60   1.00  35.00  1.80E+01  2.32E+04   2.11  1.54" +
               std::string(" 7.95E+01")}));
}

TEST(SandCurve, ContinuousWallWithoutReferenceWidthIsRefused) {
  // No reference width in the input: the deflections of a continuous wall have no scale, and the
  // curve is refused as the clay curves refuse it, not built on a substituted width.
  ModelBench bench(2, 2.0, 18.0, 0.6, 1.0);
  bench.e().CTLPAR.WWALL = 0;
  EXPECT_EQ(run_sand(bench).kind, OutcomeKind::EarlyEnd)
      << "a continuous wall without reference width was not refused";
}

TEST(SandCurve, ActivePressureShiftsBothSides) {
  ModelBench bench(2, 2.0, 18.0, 0.6, 3.75);
  testing::uniform_active_pressure(bench.e(), 6.0);
  ASSERT_EQ(run_sand(bench).kind, OutcomeKind::Normal);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  // pa = 6 / WA/WP = 1.6: lowered on the excavation side, raised on the backfill side.
  EXPECT_DOUBLE_EQ(r[0].p, -1.6);
  EXPECT_DOUBLE_EQ(r[17].p, 1.6);
  expect_near_rel(r[15].p, 150.660 - 1.6);
  expect_near_rel(r[17 + 15].p, 520.959 + 1.6);
}

TEST(SandCurve, SlopingExcavationGroundOnTheExcavationSideOnly) {
  // 10 degrees, either way: the sloping-ground wedge lowers the excavation side alone.
  for (double slope : {10.0, -10.0}) {
    SCOPED_TRACE(slope);
    ModelBench bench(2, 2.0, 18.0, 0.6, 3.75);
    bench.e().CTLPAR.SLOPEE = slope;
    ASSERT_EQ(run_sand(bench).kind, OutcomeKind::Normal);
    const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
    expect_near_rel(r[15].p, 101.407);        // A 1.667 x wedge 60.844
    expect_near_rel(r[17 + 15].p, 520.959);   // backfill side as on level ground
  }
}

TEST(SandCurve, TransitionBlendsWallAndPileResistance) {
  // WA/WP 2.25 between 1.5 and 3: weight 0.5 of the pile share with the row factor
  // 0.64 x 2.25^0.34, which the p-multiplier applies again; deflections and A by the blended
  // width 0.5 b + 0.5 WWALL = 0.8 m (x / 0.8 = 1.25: A = 1.935).
  ModelBench bench(2, 2.0, 18.0, 0.6, 2.25);
  bench.e().CTLPAR.KTRANS = 1;
  ASSERT_EQ(run_sand(bench).kind, OutcomeKind::Normal);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  expect_near_rel(r[12].y, 0.8 / 60);
  expect_near_rel(r[16].y, 1.2 * 3 * 0.8 / 80);
  expect_near_rel(r[16].p, 113.470);
  EXPECT_TRUE(testing::contains_lines(
      bench.report(), {"", "           TRANSITION CONT. WALL - PILE, WA/WP =   2.25"}));
}

TEST(SandCurve, LowerLayerTakesEquivalentDepthInResistanceAndOwnDepthInCoefficients) {
  // Layer 2 from 2 m with nothing above it to resist (the integral of layer 1 is 0): the wedge
  // at 1 m below its top, A at the node's own depth 3 m (x/b = 5: 0.88).
  ModelBench bench(2, 2.0, 18.0, 0.6, 3.75);
  bench.add_layer({5, 0.0, 2.0, 0, 0, 35.0, 0, 0.0, 0}, {1.0});
  bench.add_layer({5, 2.0, 6.0, 0, 0, 35.0, 0, 0.0, 0}, {3.0});
  bench.e().CRVWORK.PUINT(1) = 0;
  ASSERT_EQ(bench.run(2, SANDCRV).kind, OutcomeKind::Normal);
  EXPECT_EQ(bench.e().CRVWORK.EQDEP(2), 0.0);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  expect_near_rel(r[15].p, 79.548);
}

TEST(SandCurve, NoInitialModulusGivesNoResistance) {
  // A unit system other than 1 or 2 has no default modulus: without an input modulus the curve
  // has no initial line to start from, and its points carry no resistance instead of undefined
  // values.
  ModelBench bench(3, 2.0, 18.0, 0.6, 3.75);
  ASSERT_EQ(run_sand(bench).kind, OutcomeKind::Normal);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  for (const PrintedPoint& q : r) {
    EXPECT_TRUE(std::isfinite(q.y));
    EXPECT_EQ(q.p, 0.0);
  }
  expect_near_rel(r[16].y, 1.2 * 3 * 0.6 / 80);
}

TEST(SandCurve, DefaultModulusOfSandAndSiltInEnglishUnits) {
  // No input modulus: k by friction angle below water and above it, read from the printed KPY of
  // the excavation side. Sand is below water up to an average unit weight of 0.045 pci; silt adds
  // a cohesive part by c to a frictional part by phi and unit weight, and its water threshold is
  // 0.04507112 pci, not the sand model's 0.045 (its unit weights are single-precision values).
  struct Case {
    void (*model)(Engine&, I32, I32);
    I32 code;
    double c, phi, gamma;
    const char* kpy;
  };
  const Case cases[] = {
      {SANDCRV, 5, 0.0, 30.0, 0.03, "3.45E+01"},      // the cubic
      {SANDCRV, 5, 0.0, 46.0, 0.03, "2.29E+02"},      // the cap beyond 45 degrees
      {SANDCRV, 5, 0.0, 27.0, 0.03, "9.97E+00"},      // the line below 27.6423 degrees
      {SANDCRV, 5, 0.0, 35.0, 0.045, "8.56E+01"},     // 0.045 is still below water
      {SANDCRV, 5, 0.0, 35.0, 0.06, "1.43E+02"},      // the quadratic above water
      {SANDCRV, 5, 0.0, 46.0, 0.06, "3.95E+02"},
      {SILTCRV, 6, 10.0, 32.0, 0.05f, "5.900E+02"},        // 500 + 90
      {SILTCRV, 6, 10.0, 32.0, 0.045f, "5.600E+02"},       // submerged for silt: 500 + 60
      {SILTCRV, 6, 5.0, 30.0, 0.05f, "2.750E+02"},         // 250 + 25
      {SILTCRV, 6, 30.0, 40.0, 0.04507112f, "2.125E+03"},  // 2000 + 125 at the threshold itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " " << c.c << " " << c.phi << " "
                                      << c.gamma);
    ModelBench bench(1, 120.0, c.gamma, 24.0, 3.75);
    bench.add_layer({c.code, 0.0, 120.0, c.c, c.c, c.phi, 0, 0.0, 0}, {60.0});
    ASSERT_EQ(bench.run(1, c.model).kind, OutcomeKind::Normal);
    EXPECT_EQ(testing::value_under_heading(bench.report(), "KPY"), c.kpy);
  }
}

}  // namespace
}  // namespace tobrin
