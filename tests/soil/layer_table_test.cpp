// The p-y soil layer table of a small two-layer profile: the layers below the excavation level,
// the cut at two increments below the wall tip, the water table in the point tables, the curve
// nodes and their layers; and the refusal of more layers than the point tables hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soil/setup.hpp"
#include "soil/setup_bench.hpp"

namespace tobrin {
namespace {

constexpr double kWater = 0.035999998450279236;
constexpr double kDegree = 3.1415998935699463 / 180;

void build(Engine& e) {
  start_generation(e);
  build_py_layers(e);
  set_wall_width_ratio(e);
  assign_nodes(e);
}

TEST(SetupLayers, TwoLayerProfile) {
  testing::SetupBench bench;
  ASSERT_EQ(bench.read.outcome.kind, OutcomeKind::Normal) << bench.read.outcome.message;
  testing::PhaseRun r = bench.run(build);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const Engine& e = bench.e();
  const PySoilRecord& s = e.PYSOIL;
  EXPECT_EQ(s.XEXC, 120);
  EXPECT_EQ(s.XREF, 0);
  EXPECT_EQ(e.CTLPAR.WAWP, 2);
  EXPECT_EQ(e.PYWORK.PYWIDTH, 12);
  ASSERT_EQ(s.NLP, 2);
  EXPECT_EQ(s.XLT(1), 0);
  EXPECT_EQ(s.XLB(1), 120);
  EXPECT_EQ(s.XLT(2), 120);
  EXPECT_EQ(s.XLB(2), 384);  // 480 + 2 x 12 - 120
  EXPECT_EQ(s.ISOILP(1), 1);
  EXPECT_EQ(s.ISOILP(2), 5);
  EXPECT_EQ(s.KPYLAY(2), 100);

  struct Point {
    double depth, value;
  };
  const std::vector<Point> gamma{{0, 0.06},   {120, 0.06},           {120, 0.07},
                                 {180, 0.07}, {180, 0.07 - kWater}, {384, 0.07 - kWater}};
  ASSERT_EQ(s.NGAM, 6);
  for (int j = 1; j <= 6; ++j) {
    SCOPED_TRACE(j);
    EXPECT_DOUBLE_EQ(s.XGAM(j), gamma[j - 1].depth);
    EXPECT_DOUBLE_EQ(s.GAMV(j), gamma[j - 1].value);
  }
  struct Strength {
    double depth, c, phi_deg, e50, kpy;
  };
  // The sand is cut at 384: its bottom values are taken 264 / 480 of the way down.
  const std::vector<Strength> strength{
      {0, 5, 0, 0.01, 0}, {120, 7, 0, 0.02, 0}, {120, 0, 30, 0, 100}, {384, 0, 35.5, 0, 155}};
  ASSERT_EQ(s.NSTR, 4);
  for (int j = 1; j <= 4; ++j) {
    SCOPED_TRACE(j);
    const Strength& w = strength[j - 1];
    EXPECT_DOUBLE_EQ(s.XSTR(j), w.depth);
    EXPECT_DOUBLE_EQ(s.CSTR(j), w.c);
    EXPECT_DOUBLE_EQ(s.PHSTR(j), w.phi_deg * kDegree);
    EXPECT_DOUBLE_EQ(s.E50STR(j), w.e50);
    EXPECT_DOUBLE_EQ(s.KSTR(j), w.kpy);
  }

  const std::vector<double> nodes{0.10000000149011612, 30, 60, 90, 120 - 0.10000000149011612,
                                  120.10000000149011612, 186, 252, 318, 384 - 0.10000000149011612};
  ASSERT_EQ(e.PYCTRL.NNODE, 10);
  for (int k = 1; k <= 10; ++k) EXPECT_DOUBLE_EQ(e.PYCTRL.NODEX(1, k), nodes[k - 1]) << k;
  EXPECT_EQ(s.NFIRST(1), 1);
  EXPECT_EQ(s.NLAST(1), 5);
  EXPECT_EQ(s.NFIRST(2), 6);
  EXPECT_EQ(s.NLAST(2), 10);
}

// Variants of the two-layer profile: each changes a few input values and checks what they move.
TEST(SetupLayers, ExcavationLevelCutAndWaterTable) {
  struct Case {
    const char* what;
    std::string soil;
    int nlp, ngam;
    double xlb1, xgam2, gamv3;
  };
  auto soil = [](const std::string& wall, const std::string& l1, const std::string& l2) {
    return wall + "\n0 0 0 0 0 0 0\n0\n2 1 0\n" + l1 + "\n0.06 5 0 0.01 0 0\n0.065 7 0 0.02 0 0\n" + l2 +
           "\n0.07 0 30 0 100 0\n0.07 0 40 0 200 0\n";
  };
  const Case cases[] = {
      // Clay ends at the excavation level: skipped; the sand starts at depth 0 and is cut.
      {"layer ending at the excavation level", soil("120 24 12 300 130 1 0 0 0", "1 0 120", "5 120 720"),
       1, 4, 384, 180, 0.07 - kWater},
      // Sand ending exactly at the cut depth counts as cut; the water table at the layer boundary.
      {"layer ending at the cut depth", soil("120 24 12 240 130 1 0 0 0", "1 0 240", "5 240 504"),
       2, 4, 120, 120, 0.07 - kWater},
      // No water in reach: the unit-weight table has no step and no extra points.
      {"dry profile", soil("120 24 12 1000 130 1 0 0 0", "1 0 240", "5 240 720"), 2, 4, 120, 120, 0.07},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::SetupBench bench(c.soil);
    testing::PhaseRun r = bench.run(build);
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    const PySoilRecord& s = bench.e().PYSOIL;
    EXPECT_EQ(s.NLP, c.nlp);
    EXPECT_EQ(s.NGAM, c.ngam);
    EXPECT_DOUBLE_EQ(s.XLB(1), c.xlb1);
    EXPECT_DOUBLE_EQ(s.XGAM(2), c.xgam2);
    EXPECT_DOUBLE_EQ(s.GAMV(3), c.gamv3);
    EXPECT_EQ(s.XLT(1), 0);
    EXPECT_EQ(bench.e().PYCTRL.NNODE, 5 * c.nlp);
  }
}

// The running sum of the thicknesses meets the excavation level as a decimal: clay from 0.7 to
// 3.1 in sums to 3.1000000000000005 in, yet it ends at the excavation level of 3.1 in and is
// skipped, so the sand is the only p-y layer. With the excavation a ten-millionth of an inch
// higher, the clay reaches below it and counts.
TEST(SetupLayers, LayerEndingAtTheExcavationLevelAsItsDecimalDepth) {
  struct Case {
    const char* free_height;
    int nlp, first_code;
  };
  for (const Case& c : {Case{"3.1", 1, 5}, Case{"3.0999999", 2, 1}}) {
    SCOPED_TRACE(c.free_height);
    testing::SetupBench bench(std::string(c.free_height) +
                              " 24 12 1000 130 1 0 0 0\n0 0 0 0 0 0 0\n0\n2 1 0\n1 0.7 3.1\n"
                              "0.06 5 0 0.01 0 0\n0.06 5 0 0.01 0 0\n5 3.1 720\n"
                              "0.07 0 30 0 100 0\n0.07 0 30 0 100 0\n");
    bench.e().PYSOIL.XEXC = std::stod(c.free_height);
    testing::PhaseRun r = bench.run(build);
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    const PySoilRecord& s = bench.e().PYSOIL;
    EXPECT_EQ(s.NLP, c.nlp);
    EXPECT_EQ(s.ISOILP(1), c.first_code);
    EXPECT_EQ(s.XLT(1), 0);
  }
}

// The water table meets the cut depth as a decimal: with 39 increments of 12.3 in the sand is cut
// at 39 x 12.3 + 2 x 12.3 - 120 = 384.30000000000007 in, and a water table at 504.3 in lies
// 384.3 in below the excavation level, at the cut; the unit-weight table ends there dry, as the
// strength table does, with no submerged piece below it. A water table a tenth of an inch higher
// leaves a submerged piece down to the cut.
TEST(SetupLayers, WaterTableAtTheCutDepthAsItsDecimalDepth) {
  struct Case {
    const char* water_table;
    int ngam;
    double last_gamma;
  };
  for (const Case& c : {Case{"504.3", 4, 0.07}, Case{"504.2", 6, 0.07 - kWater}}) {
    SCOPED_TRACE(c.water_table);
    testing::SetupBench bench("120 24 12 " + std::string(c.water_table) +
                              " 130 1 0 0 0\n0 0 0 0 0 0 0\n0\n2 1 0\n1 0 240\n"
                              "0.06 5 0 0.01 0 0\n0.065 7 0 0.02 0 0\n5 240 720\n"
                              "0.07 0 30 0 100 0\n0.07 0 40 0 200 0\n");
    bench.e().RUNCTL.HINC = 12.3;
    bench.e().PYCTRL.NINC = 39;
    testing::PhaseRun r = bench.run(build);
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    const PySoilRecord& s = bench.e().PYSOIL;
    ASSERT_EQ(s.NSTR, 4);
    EXPECT_EQ(s.NGAM, c.ngam);
    EXPECT_DOUBLE_EQ(s.GAMV(s.NGAM), c.last_gamma);
  }
}

TEST(SetupLayers, CutLayerAtItsInputBottomKeepsItsBottomValues) {
  testing::SetupBench bench(
      "120 24 12 240 130 1 0 0 0\n0 0 0 0 0 0 0\n0\n2 1 0\n1 0 240\n0.06 5 0 0.01 0 0\n"
      "0.065 7 0 0.02 0 0\n5 240 504\n0.07 0 30 0 100 0\n0.07 0 40 0 200 0\n");
  testing::PhaseRun r = bench.run(build);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const PySoilRecord& s = bench.e().PYSOIL;
  EXPECT_DOUBLE_EQ(s.XSTR(4), 384);
  EXPECT_DOUBLE_EQ(s.PHSTR(4), 40 * kDegree);
  EXPECT_DOUBLE_EQ(s.KSTR(4), 200);  // a cut layer's modulus runs to its bottom value
}

TEST(SetupLayers, ThinLayerNodesAndCyclesAndRatio) {
  // A clay layer 0.3 in thick below the excavation level: its outer nodes lie an eighth of its
  // thickness inside; cyclic loading without a count gets 100 cycles; WP 0 keeps the ratio.
  testing::SetupBench bench(
      "120 24 0 1000 130 1 0 0 0\n0 0 0 0 0 0 0\n0\n2 0 0\n1 0 120.3\n0.06 5 0 0.01 0 0\n"
      "0.06 5 0 0.01 0 0\n5 120.3 720\n0.07 0 30 0 100 0\n0.07 0 40 0 200 0\n");
  bench.e().CTLPAR.WAWP = 1.7;
  testing::PhaseRun r = bench.run(build);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const Engine& e = bench.e();
  const double D = e.PYSOIL.XLB(1);
  EXPECT_NEAR(D, 0.3, 1e-12);
  EXPECT_DOUBLE_EQ(e.PYCTRL.NODEX(1, 1), D / 8);
  EXPECT_DOUBLE_EQ(e.PYCTRL.NODEX(1, 5), D - D / 8);
  EXPECT_EQ(e.PYCTRL.NCYCLE, 100);
  EXPECT_EQ(e.CTLPAR.WAWP, 1.7);
  EXPECT_EQ(e.PYWORK.PYWIDTH, 0);
}

TEST(SetupLayers, MoreLayersThanThePointTablesHoldAreRefused) {
  auto sand_layers = [](int n) {
    std::string soil = "0 24 12 1000 130 1 0 0 0\n0 0 0 0 0 0 0\n0\n" + std::to_string(n) + " 1 0\n";
    for (int i = 0; i < n; ++i) {
      soil += "5 " + std::to_string(12 * i) + " " + std::to_string(12 * i + 12) +
              "\n0.07 0 30 0 100 0\n0.07 0 30 0 100 0\n";
    }
    return soil;
  };
  testing::SetupBench nine(sand_layers(9));
  EXPECT_EQ(nine.run(build).outcome.kind, OutcomeKind::Normal);
  EXPECT_EQ(nine.e().PYSOIL.NGAM, 18);
  testing::SetupBench ten(sand_layers(10));
  testing::PhaseRun r = ten.run(build);
  EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
  EXPECT_EQ(r.report, (std::vector<std::string>{"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}));
}

TEST(SetupLayers, NodesOfALayerWithoutThicknessFallToTheLayerAbove) {
  // The soil records refuse a layer without thickness; the set-up, which stacks the layers by
  // their thicknesses alone, is given one here by clearing the thickness of a thin layer read.
  testing::SetupBench bench(
      "120 24 12 1000 130 1 0 0 0\n0 0 0 0 0 0 0\n0\n3 1 0\n"
      "1 0 240\n0.06 5 0 0.01 0 0\n0.06 5 0 0.01 0 0\n"
      "3 240 241\n0.06 9 0 0.01 0 0\n0.06 9 0 0.01 0 0\n"
      "5 241 721\n0.07 0 30 0 100 0\n0.07 0 40 0 200 0\n");
  ASSERT_EQ(bench.read.outcome.kind, OutcomeKind::Normal) << bench.read.outcome.message;
  bench.e().SOILWALL.THKL(2) = 0;
  testing::PhaseRun r = bench.run(build);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const PySoilRecord& s = bench.e().PYSOIL;
  ASSERT_EQ(s.NLP, 3);
  for (int k = 6; k <= 10; ++k) EXPECT_EQ(bench.e().PYCTRL.NODEX(1, k), 120) << k;
  EXPECT_EQ(s.NFIRST(1), 1);
  EXPECT_EQ(s.NLAST(1), 10);
  EXPECT_EQ(s.NFIRST(2), 0);
  EXPECT_EQ(s.NLAST(2), 10);
  EXPECT_EQ(s.NFIRST(3), 11);
  EXPECT_EQ(s.NLAST(3), 15);
}

}  // namespace
}  // namespace tobrin
