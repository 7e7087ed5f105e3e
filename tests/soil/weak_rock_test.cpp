// The weak-rock model: the points of its curve by depth into the rock mass, that depth across rock
// layers, the printed table, the rock quality at a layer boundary, and the stop on a weak rock
// without strength.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shared/outcome.hpp"
#include "soil/models.hpp"
#include "soil/weak_rock.hpp"
#include "support/model_bench.hpp"

namespace tobrin {
namespace {

using testing::BenchLayer;
using testing::ModelBench;
using testing::PrintedPoint;

// Weak-rock points are written as 0.ddd with an exponent: within half a unit of the third digit.
void expect_near_3digits(double got, double want) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(want))) + 1) * 1e-3;
  EXPECT_NEAR(got, want, 0.5 * unit) << "want " << want;
}

// Weak rock: qu = 2000 kPa, RQD 50 % (alpha_r = 2/3), E50 0.0005, rock modulus 1e5 kPa.
const BenchLayer kWeakRock{8, 0.0, 5.0, 2000.0, 2000.0, 0, 0.0005, 1e5, 50.0};

TEST(WeakRockCurve, ResistanceByDepthIntoTheRockMass) {
  // yrm = krm b = 0.0003. Excavation side at xr = 1 m (< 3b): Kir = (100 + 400 xr/3b) Er and
  // pur = alpha_r qa (b + 1.4 xr) = 2666.67; backfill side at 3 m (> 3b): pur = 5.2 alpha_r qa b
  // = 4160 and Kir = 500 Er. The quarter-power curve (pur/2)(y/yrm)^0.25 reaches pur at the last
  // point, 16 yrm.
  ModelBench bench(2, 2.0, 22.0, 0.6, 3.75);
  bench.add_layer(kWeakRock, {1.0});
  ASSERT_EQ(bench.run(1, WEAKROCK).kind, OutcomeKind::Normal);
  const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
  struct Case {
    int point;
    double y, p1, p2;
  };
  const Case cases[] = {{1, 1.5e-7, 4.83333, 7.5},       {8, 1.8e-5, 580.0, 900.0},
                        {9, 2.4e-5, 709.106, 1106.21},   {14, 0.0003, 1333.33, 2080.0},
                        {16, 0.0024, 2242.39, 3498.13}, {17, 0.0048, 2666.67, 4160.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    expect_near_3digits(r[c.point - 1].y, c.y);
    expect_near_3digits(r[c.point - 1].p, c.p1);
    expect_near_3digits(r[17 + c.point - 1].y, c.y);
    expect_near_3digits(r[17 + c.point - 1].p, c.p2);
  }
}

TEST(WeakRockCurve, RockMassDepthRunsAcrossRockLayersAbove) {
  // Weak rock from 2 m (qu 3000 kPa), node at 3 m. Below a rock layer xr counts from the top of
  // the rock (3 m > 3b: pur = 5.2 alpha_r qa b = 6240, point 17 at 16 yrm); below clay it
  // restarts at the layer top (1 m: pur = 4000).
  struct Case {
    I32 code_above;
    double p17;
  };
  for (const Case& c : {Case{7, 6240.0}, Case{8, 6240.0}, Case{1, 4000.0}}) {
    SCOPED_TRACE(c.code_above);
    ModelBench bench(2, 2.0, 22.0, 0.6, 3.75);
    bench.add_layer({c.code_above, 0.0, 2.0, 2000.0, 2000.0, 0, 0.0005, 1e5, 50.0}, {1.0});
    bench.add_layer({8, 2.0, 5.0, 3000.0, 3000.0, 0, 0.0005, 1e5, 50.0}, {3.0});
    ASSERT_EQ(bench.run(2, WEAKROCK).kind, OutcomeKind::Normal);
    const std::vector<PrintedPoint> r = testing::curve_records(bench.curves(), 1);
    expect_near_3digits(r[16].p, c.p17);
  }
}

TEST(WeakRockCurve, PrintedTable) {
  ModelBench bench(2, 2.0, 22.0, 0.6, 3.75);
  bench.add_layer(kWeakRock, {1.0});
  ASSERT_EQ(bench.run(1, WEAKROCK).kind, OutcomeKind::Normal);
  EXPECT_TRUE(testing::contains_lines(
      bench.report(),
      {"", "", "         AT THE EXCAVATION SIDE", "", "", "",
       "            DEPTH B GS   DIAM       Qu        Eu    GAMMA AVG      E50       RQD",
       "                 M        M     KN/ M**2  KN/ M**2  KN/ M**3                 %",
       "                1.00     0.600  2.00E+03  1.00E+05  2.20E+01   5.000E-04   50.000",
       "                                     Y                   P",
       "                                      M                 KN/ M",
       "                                0.150E-06           0.483E+01"}));
}

TEST(WeakRockCurve, StrengthZeroBelowTheFirstNodeStops) {
  // The first node of the layer is not checked (its curve has pur = 0); the second stops the run
  // without a code after the framed warning on the console.
  ModelBench bench(2, 2.0, 22.0, 0.6, 3.75);
  bench.add_layer({8, 0.0, 5.0, 0.0, 0.0, 0, 0.0005, 1e5, 50.0}, {1.0, 3.0});
  const Outcome outcome = bench.run(1, WEAKROCK);
  EXPECT_EQ(outcome.kind, OutcomeKind::Stop);
  EXPECT_EQ(outcome.code, 0);
  const std::vector<std::string> file = bench.curves();
  ASSERT_EQ(file.size(), 35u);  // the first node's curve only: the check comes before the header
  EXPECT_EQ(testing::curve_records(file, 1)[16].p, 0.0);
  EXPECT_EQ(bench.console(),
            (std::vector<std::string>{
                "", "       --------------------WARNING----------------------",
                "       THE COHESIVE STRENGTH IS 0 FOR ROCK ACCORING TO THE INPUT",
                "       DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN."}));
}

TEST(WeakRockCurve, RockQualityAtALayerBoundary) {
  // Two points at one depth: the mean, or the non-zero one when the other is zero.
  ModelBench bench(2, 2.0, 22.0, 0.6, 3.75);
  bench.add_layer({8, 0.0, 2.0, 1.0, 1.0, 0, 0.001, 1, 40.0}, {1.0});
  bench.add_layer({8, 2.0, 5.0, 1.0, 1.0, 0, 0.001, 1, 60.0}, {3.0});
  EXPECT_DOUBLE_EQ(RKCURVE(bench.e(), 2.0), 50.0);
  EXPECT_DOUBLE_EQ(RKCURVE(bench.e(), 1.0), 40.0);
  bench.e().PYSOIL.RQDSTR(3) = 0;
  EXPECT_DOUBLE_EQ(RKCURVE(bench.e(), 2.0), 40.0);
  bench.e().PYSOIL.RQDSTR(2) = 0;
  bench.e().PYSOIL.RQDSTR(3) = 60;
  EXPECT_DOUBLE_EQ(RKCURVE(bench.e(), 2.0), 60.0);
}

}  // namespace
}  // namespace tobrin
