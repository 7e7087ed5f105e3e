// The rock model: the points of its curve, the residual resistance that no p-multiplier reduces,
// the printed table, and the stop on a strength beyond the strength curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shared/outcome.hpp"
#include "soil/models.hpp"
#include "support/model_bench.hpp"

namespace tobrin {
namespace {

using testing::BenchLayer;
using testing::ModelBench;
using testing::PrintedPoint;

// Rock of qu = 2000 kPa (Su = 1000), 0 to 5 m, one node at 1 m; 22 kN/m3, 2 m of free height.
const BenchLayer kRock{7, 0.0, 5.0, 2000.0, 2000.0, 0, 0, 0, 0};

void expect_near_digits(double got, double want, double rel) {
  EXPECT_NEAR(got, want, rel * std::fabs(want) + 1e-12) << "want " << want;
}

TEST(RockCurve, StepsToFullResistanceThenResidual) {
  // Ki = 2000 Su = 2e6 up to y1 = 0.0004 b = 0.00024, then 100 Su up to b Su = 600 at y2 = 0.00144;
  // 17 steps of y2/15. Point 16 lies at y2, so points 16 and 17 hold the residual 0.5 gamma b X:
  // 6.6 on the excavation side (X = 1 m), 19.8 behind the wall (3 m).
  ModelBench bench(2, 2.0, 22.0, 0.6, 3.75);
  bench.add_layer(kRock, {1.0});
  ASSERT_EQ(bench.run(1, STRGROCK).kind, OutcomeKind::Normal);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  struct Case {
    int point;
    double y, p1, p2;  // p on side 1 and side 2
  };
  const Case cases[] = {{1, 0.0, 0.0, 0.0},           {2, 0.000096, 192.0, 192.0},
                        {3, 0.000192, 384.0, 384.0},  {4, 0.000288, 484.8, 484.8},
                        {15, 0.001344, 590.4, 590.4}, {16, 0.00144, 6.6, 19.8},
                        {17, 0.001536, 6.6, 19.8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    expect_near_digits(r[c.point - 1].y, c.y, 6e-4);
    expect_near_digits(r[c.point - 1].p, c.p1, 6e-4);
    expect_near_digits(r[17 + c.point - 1].y, c.y, 6e-4);
    expect_near_digits(r[17 + c.point - 1].p, c.p2, 6e-4);
  }
  EXPECT_EQ(bench.e().CRVWORK.PUINT(1), 0.0);
}

// Point 16 lies at y2, where the residual begins, whatever the width: each deflection is its own
// multiple of y2/15. For a width of 39.3700787402 in (a metre in inches to 12 digits) a running
// sum of the steps falls short of y2 by its last bits, and that point kept the full resistance.
TEST(RockCurve, SixteenthPointTakesTheResidualForEveryWidth) {
  struct Case {
    int unit;
    double xexc, gamma, b;
  };
  const Case cases[] = {
      {2, 2.0, 22.0, 0.6}, {2, 2.0, 22.0, 1.0}, {1, 78.7401574803, 0.081, 39.3700787402}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    ModelBench bench(c.unit, c.xexc, c.gamma, c.b, 3.75);
    bench.add_layer(kRock, {1.0});
    ASSERT_EQ(bench.run(1, STRGROCK).kind, OutcomeKind::Normal);
    const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
    for (int side : {0, 17}) {
      EXPECT_EQ(r[side + 15].p, r[side + 16].p) << "side " << (side == 0 ? 1 : 2);
      EXPECT_GT(r[side + 14].p, 10 * r[side + 15].p);
    }
  }
}

TEST(RockCurve, MultipliersLeaveResidualAndGrid) {
  // A factor table in overwrite mode: P-FACTOR 0.5 and Y-FACTOR 2 at every depth. The rising
  // lines are halved, the residual is not, and p is taken on the unscaled deflections.
  ModelBench bench(2, 2.0, 22.0, 0.6, 3.75);
  CtlParRecord& c = bench.e().CTLPAR;
  c.NPYF = 2;
  c.PYFMODE = 1;
  c.PYFDEP(1) = 0;
  c.PYFDEP(2) = 100;
  c.PYFP(1) = c.PYFP(2) = 0.5;
  c.PYFY(1) = c.PYFY(2) = 2.0;
  bench.add_layer(kRock, {1.0});
  ASSERT_EQ(bench.run(1, STRGROCK).kind, OutcomeKind::Normal);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  expect_near_digits(r[1].y, 2 * 0.000096, 6e-4);
  expect_near_digits(r[1].p, 0.5 * 192.0, 6e-4);
  expect_near_digits(r[14].p, 0.5 * 590.4, 6e-4);
  expect_near_digits(r[16].y, 2 * 0.001536, 6e-4);
  expect_near_digits(r[16].p, 6.6, 6e-4);
}

TEST(RockCurve, PrintedLinesOfOneSide) {
  ModelBench bench(2, 2.0, 22.0, 0.6, 3.75);
  bench.add_layer(kRock, {1.0});
  ASSERT_EQ(bench.run(1, STRGROCK).kind, OutcomeKind::Normal);
  const std::vector<std::string> report = bench.report();
  const std::vector<std::string> want = {
      "",
      "",
      "                 DEPTH-EXCAVATION SIDE     DIAM        C       ",
      "                               M             M      KN/ M**2 ",
      "                              1.00          0.600   1.0E+03",
      "                                      Y                   P",
      "                                       M                KN/ M",
      "                                0.000D+00           0.000D+00",
      "                                0.960D-04           0.192D+03",
  };
  ASSERT_GE(report.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + want.size()), want);
  EXPECT_TRUE(testing::contains_lines(
      report, {"                                0.154D-02           0.660D+01", "", "",
               "                 DEPTH-BACKFILL SIDE       DIAM        C       "}));
  const std::vector<std::string> file = bench.curves();
  EXPECT_EQ(file[2], "    2  1.920E+02 9.600E-05");
}

TEST(RockCurve, RockWithoutStrengthKeepsItsDeflectionsAndResidual) {
  // Su = 0: no rising resistance, the same deflections as any rock of this width (y2 = 0.00144),
  // and the residual beyond them.
  ModelBench bench(2, 2.0, 22.0, 0.6, 3.75);
  bench.add_layer({7, 0.0, 5.0, 0.0, 0.0, 0, 0, 0, 0}, {1.0});
  ASSERT_EQ(bench.run(1, STRGROCK).kind, OutcomeKind::Normal);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  expect_near_digits(r[14].y, 0.001344, 6e-4);
  EXPECT_EQ(r[14].p, 0.0);
  expect_near_digits(r[16].p, 6.6, 6e-4);
}

TEST(RockCurve, StrengthBeyondTheStrengthCurveStops) {
  // A node below the last strength point: the strength warning twice on the console, code 1.
  ModelBench bench(2, 2.0, 22.0, 0.6, 3.75);
  bench.add_layer(kRock, {6.0});
  const Outcome outcome = bench.run(1, STRGROCK);
  EXPECT_EQ(outcome.kind, OutcomeKind::Stop);
  EXPECT_EQ(outcome.code, 1);
  const std::vector<std::string> console = bench.console();
  int warnings = 0;
  for (const std::string& l : console) warnings += l == "     THE INPUT STRENGTH CURVE";
  EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace tobrin
