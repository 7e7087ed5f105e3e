// The earth-pressure layers the driver makes of the input layers: what each takes from its input
// layer, the splits at the free height and at the backfill water table with their tolerance, the
// layers found at both, and the rows the pressure table is given.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <string>
#include <vector>

#include "pressure/driver_bench.hpp"

namespace tobrin {
namespace {

struct LayerIn {
  int code;
  double top, bottom;
  double sixth = 0;  // optional earth-pressure coefficient (RQD for weak rock)
};

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The ground records: free height, water tables at both sides, modification factor 0.8 and
// wall-and-water item 7 equal to 3; every layer weighs 18 with friction angle 30.
std::string ground(double free_height, double dwb, double dwe, const std::vector<LayerIn>& layers) {
  std::string s = num(free_height) + " 1 1 " + num(dwb) + " " + num(dwe) + " 0.8 3 0 0\n";
  s += "4 0.5 0 0 0 0 0\n0\n" + std::to_string(layers.size()) + " 1 0\n";
  for (const LayerIn& l : layers) {
    s += std::to_string(l.code) + " " + num(l.top) + " " + num(l.bottom) + "\n";
    for (int end = 0; end < 2; ++end) s += "18 10 30 0.01 50 " + num(l.sixth) + "\n";
  }
  return s;
}

TEST(EarthPressureLayers, SplitAtTheFreeHeightAndTheWaterTable) {
  struct Case {
    std::string what;
    double free_height, dwb;
    std::vector<LayerIn> layers;
    std::vector<double> tops;  // ZTOP(1..NEL+1): the last is the bottom of the last layer
    int ifh, iwt;
  };
  const Case cases[] = {
      {"free height inside a layer", 4, 20, {{5, 0, 10}}, {0, 4, 10}, 2, 0},
      {"free height and water table inside a layer", 6, 3, {{5, 0, 10}}, {0, 3, 6, 10}, 3, 2},
      {"water table in the upper, free height in the lower layer", 6, 2, {{5, 0, 4}, {3, 4, 10}},
       {0, 2, 4, 6, 10}, 4, 2},
      {"a layer bottom within the tolerance of the free height", 4, 20,
       {{5, 0, 4.000001}, {3, 4.000001, 10}}, {0, 4.000001, 10}, 2, 0},
      {"water above the first layer splits nothing", 5, 0, {{5, 2, 10}}, {2, 5, 10}, 2, 0},
      {"free height and water table within the tolerance", 5, 5.000001, {{5, 0, 10}}, {0, 5, 10}, 2, 2},
      {"free height at the first layer top under water", 0, -1, {{5, 0, 10}}, {0, 10}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    testing::PhaseRun r = read_and_run(bench, ground(c.free_height, c.dwb, 20, c.layers), {});
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal);
    const EpLayerRecord& ep = bench.e().EPLAYER;
    ASSERT_EQ(ep.NEL + 1, static_cast<int>(c.tops.size()));
    for (int i = 1; i <= ep.NEL + 1; ++i) EXPECT_NEAR(ep.ZTOP(i), c.tops[static_cast<size_t>(i - 1)], 1e-12) << i;
    for (int i = 1; i <= ep.NEL; ++i) {
      EXPECT_NEAR(ep.THICK(i), ep.ZTOP(i + 1) - ep.ZTOP(i), 1e-12) << i;
      // Every part keeps the soil of its input layer and the modification factor.
      EXPECT_EQ(ep.GAM(i), 18.0);
      EXPECT_EQ(ep.MODF(i), 0.8);
    }
    EXPECT_EQ(ep.THICK(ep.NEL + 1), -1.0);
    EXPECT_EQ(ep.IFH, c.ifh);
    EXPECT_EQ(ep.IWT, c.iwt);
    EXPECT_FALSE(ep.LOVFL);
  }
}

TEST(EarthPressureLayers, ToleranceMovesTheSplitDepthOntoTheLayerBottom) {
  testing::PhaseBench bench;
  read_and_run(bench, ground(4, 20, 20, {{5, 0, 4.000001}, {3, 4.000001, 10}}), {});
  EXPECT_EQ(bench.e().EPLAYER.ZSPEC(1), 4.000001);
}

TEST(EarthPressureLayers, WhatEachLayerTakesFromItsInputLayer) {
  testing::PhaseBench bench;
  testing::PhaseRun r = read_and_run(
      bench, ground(2, 20, 20, {{3, 0, 2, 0.5}, {3, 2, 4}, {7, 4, 6, 50}, {5, 6, 8}, {8, 8, 10, 0.4}}), {});
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal);
  const Engine& e = bench.e();
  const EpLayerRecord& ep = e.EPLAYER;
  struct Want {
    double coh, phi, kopt;
    bool drained;
  };
  // Clays lose their friction angle and sands their cohesion as the records are read; rocks take
  // no optional coefficient; granular soils and layers with an optional coefficient are drained.
  const Want want[] = {{10, 0, 0.5, true}, {10, 0, 0, false}, {10, 0, 0, true}, {0, 30, 0, true}, {10, 0, 0, true}};
  ASSERT_EQ(ep.NEL, 5);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const Want& w = want[i - 1];
    EXPECT_EQ(ep.COH(i), w.coh);
    EXPECT_EQ(ep.PHI(i), w.phi);
    EXPECT_EQ(ep.KOPT(i), w.kopt);
    EXPECT_EQ(static_cast<bool>(ep.DRAINED(i)), w.drained);
    EXPECT_EQ(ep.ISOILEP(i), e.SOILWALL.ISOIL(i));
  }
  EXPECT_EQ(ep.MODF(7), 1.0);  // beyond the terminating entry
  EXPECT_EQ(ep.FREEH, 2.0);
  EXPECT_EQ(ep.QU, 4.0);
  EXPECT_EQ(ep.QL, 0.5);
  EXPECT_EQ(ep.GAMW, 9.8100004196167);
  EXPECT_EQ(e.RUNCTL.NLCOPY, 5);
}

// A split that needs a 22nd layer stops at 21.
TEST(EarthPressureLayers, TwentyLayersSplitTwiceOverflow) {
  std::vector<LayerIn> layers;
  for (int i = 0; i < 20; ++i) layers.push_back({5, 1.0 * i, 1.0 + i});
  testing::PhaseBench bench;
  testing::PhaseRun r = read_and_run(bench, ground(6.5, 2.5, 20, layers), {});
  EXPECT_EQ(r.outcome.code, 2);
  EXPECT_EQ(bench.e().EPLAYER.NEL, 21);
  EXPECT_TRUE(bench.e().EPLAYER.LOVFL);
}

// One row per inch, or twenty per metre, over the layers and the water above the first layer,
// ten more, and never fewer than 2000.
TEST(EarthPressureLayers, RowsOfThePressureTable) {
  struct Case {
    std::string what;
    int unit_system;
    double free_height, dwe;
    LayerIn layer;
    int rows;
  };
  const Case cases[] = {
      {"short SI table", 2, 4, 20, {5, 0, 10}, 2000},
      {"100 m at twenty rows a metre", 2, 4, 200, {5, 0, 100}, 2010},
      {"3600 inches", 1, 240, 4000, {5, 0, 3600}, 3610},
      {"with 60 inches of water above the soil", 1, 240, 40, {5, 100, 3700}, 3670},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    const double length = c.layer.bottom;
    testing::PhaseRun r =
        read_and_run(bench, ground(c.free_height, 4000, c.dwe, {c.layer}), {c.unit_system, 2, length});
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal);
    EXPECT_EQ(bench.e().EPCOLS.EPDEP.rows(), c.rows);
  }
}

// A table of more rows than its capacity is refused after the report, before anything is
// allocated or computed.
TEST(EarthPressureLayers, TableBeyondItsCapacityIsNotAllocated) {
  testing::PhaseBench bench;
  testing::PhaseRun r = read_and_run(bench, ground(4, 20, 20, {{5, 0, 1e12}}), {});
  ASSERT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
  EXPECT_FALSE(bench.e().EPCOLS.EPDEP.allocated());
  EXPECT_NE(std::find(r.report.begin(), r.report.end(), "     TOO MUCH DATA FOR AVAILABLE STORAGE"),
            r.report.end());
  for (const std::string& line : r.report) EXPECT_EQ(line.find("OVERBURDEN"), std::string::npos);
}

}  // namespace
}  // namespace tobrin
