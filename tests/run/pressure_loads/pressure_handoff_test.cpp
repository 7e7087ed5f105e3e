// The hand-off of a specified pressure table: loads at the stations interpolated from the rows,
// the surcharges on the table's width, the earth-pressure section of the plot output file, and
// the hand-off of the other options.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "run/phases.hpp"
#include "support/phase_bench.hpp"

namespace tobrin {
namespace {

using Lines = std::vector<std::string>;

// A specified table as EPSPEC leaves it: depth, the load per station, the pressure as read.
void set_table(Engine& e, const std::vector<std::pair<double, double>>& rows) {
  int status = 0;
  ALLOCW(e, kSpecPressureRows, status);
  ASSERT_EQ(status, 0);
  e.EPLAYER.EPOPT = 1;
  e.CTLPAR.NEPROW = static_cast<int>(rows.size());
  for (int i = 1; i <= e.CTLPAR.NEPROW; ++i) {
    e.EPCOLS.EPDEP(i) = rows[i - 1].first;
    e.EPCOLS.PACTW(i) = rows[i - 1].second;
    e.EPCOLS.EPPLEN(i) = rows[i - 1].second * e.RUNCTL.HINC;
  }
}

testing::PhaseRun hand_off(testing::PhaseBench& bench) {
  return bench.run("", [](Engine& e) { EPHAND(e); });
}

TEST(PressureHandoff, StationLoadsFollowTheTableDownToItsLastRow) {
  struct Case {
    std::string what;
    int n;
    std::vector<std::pair<double, double>> rows;  // depth, pressure; h = 10
    std::vector<double> want;                     // STAQ of stations 0..12
  };
  const Case cases[] = {
      {"table ending at 10.4 h", 20, {{0, 0}, {104, 10.4}},
       {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 0}},
      {"table ending at 10.6 h: the last station keeps the load above", 20, {{0, 0}, {106, 10.6}},
       {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 0}},
      {"the wall tip ends the loads", 5, {{0, 0}, {104, 10.4}},
       {0, 10, 20, 30, 40, 50, 0, 0, 0, 0, 0, 0, 0}},
      {"a depth that stands twice: the first of the two rows", 20,
       {{0, 0}, {50, 5}, {50, 8}, {100, 13}},
       {0, 10, 20, 30, 40, 50, 90, 100, 110, 120, 130, 0, 0}},
      {"no load at station 0", 20, {{0, 50}, {30, 50}},
       {0, 500, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"stations above the first row take no load", 20, {{25, 7}, {40, 7}},
       {0, 0, 0, 70, 70, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a first station below the last row takes the last row", 20, {{0, 3}, {7, 4}},
       {0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a single row at a station", 20, {{20, 6}},
       {0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a table of no rows", 20, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    e.RUNCTL.HINC = 10;
    e.CTRL.NINC = c.n;
    set_table(e, c.rows);
    ASSERT_EQ(hand_off(bench).outcome.kind, OutcomeKind::Normal);
    std::vector<double> got;
    for (int s = 0; s <= 12; ++s) got.push_back(e.STA.STAQ(s));
    EXPECT_EQ(got, c.want);
  }
}

// Station depths meet the rows as decimals: station 3 of 0.1 m lies at 0.30000000000000004 m,
// yet at the depth 0.3 m that stands twice it takes the first of the two rows (3 per metre). Two
// rows a ten-millionth above the station are above it: the station takes the second row's 8.
TEST(PressureHandoff, StationAtADepthThatStandsTwiceAsItsDecimalDepth) {
  struct Case {
    double depth;  // of the two rows
    double want;   // load of station 3: the pressure times h
  };
  for (const Case& c : {Case{0.3, 0.3}, Case{0.2999999, 0.8}}) {
    SCOPED_TRACE(c.depth);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    e.RUNCTL.HINC = 0.1;
    e.CTRL.NINC = 10;
    set_table(e, {{0, 0}, {c.depth, 3}, {c.depth, 8}, {1.0, 15}});
    ASSERT_EQ(hand_off(bench).outcome.kind, OutcomeKind::Normal);
    EXPECT_NEAR(e.STA.STAQ(3), c.want, 1e-6);
  }
}

TEST(PressureHandoff, LoadsAddToTheLoadsAlreadyAtTheStations) {
  testing::PhaseBench bench;
  Engine& e = bench.e();
  e.RUNCTL.HINC = 10;
  e.CTRL.NINC = 20;
  e.STA.STAQ(2) = 1.5;
  set_table(e, {{0, 1}, {30, 1}});
  ASSERT_EQ(hand_off(bench).outcome.kind, OutcomeKind::Normal);
  EXPECT_EQ(e.STA.STAQ(2), 11.5);
}

TEST(PressureHandoff, PlotSectionShowsTheSpecifiedPressureTwice) {
  testing::PhaseBench bench;
  Engine& e = bench.e();
  e.RUNCTL.HINC = 6;
  e.CTRL.NINC = 20;
  set_table(e, {{0, 0}, {120, 2.5}});
  e.EPCOLS.EPAPLEN(2) = 9.0;
  testing::PhaseRun r = hand_off(bench);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const std::string zeros = "   0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00";
  EXPECT_EQ(r.plot, (Lines{"           2           1",
                           "   0.00000E+00   0.00000E+00   0.00000E+00" + zeros,
                           "   0.12000E+03   0.25000E+01   0.25000E+01" + zeros}));
  // A zero active pressure of a written row stands as the single-precision 1.0E-7 afterwards.
  EXPECT_EQ(e.EPCOLS.PACTW(1), 1.0000000116860974e-07);
  EXPECT_EQ(e.EPCOLS.PACTW(2), 2.5);
  EXPECT_EQ(e.EPCOLS.PWALL(2), 2.5);
  EXPECT_EQ(e.EPCOLS.EPAPLEN(2), 0.0);
  EXPECT_TRUE(r.report.empty());
}

TEST(PressureHandoff, SurchargesOfASpecifiedTableTakeTheWallAndWaterRecord) {
  // The surcharges scale by the free height and act on the width for earth pressure of the
  // wall-and-water record the problem uses, whatever free height the earth-pressure driver last
  // copied and whatever width a generated table last applied.
  struct Case {
    std::string what;
    double free_height, wa;    // the wall-and-water record
    double driver_h, wpres;    // what earlier problems left
    double want_psurx;
  };
  // The point load at 0.4 times the free height gives 1.0156556365951708 at this depth.
  const Case cases[] = {
      {"first problem: no driver has copied a free height", 10, 2, 0, 2, 2 * 1.0156556365951708},
      {"after a generated table: WA, not the width below its excavation", 10, 2, 7, 0.5,
       2 * 1.0156556365951708},
      {"no free height in the record: the surcharges add nothing", 0, 2, 10, 2, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    e.RUNCTL.IUNIT = 2;
    e.RUNCTL.HINC = 0.5;
    e.CTRL.NINC = 20;
    e.SOILWALL.FREEHT = c.free_height;
    e.SOILWALL.WA = c.wa;
    e.EPLAYER.FREEH = c.driver_h;
    e.RUNCTL.WPRES = c.wpres;
    e.EPLAYER.WLEN = 20;
    e.SURDAT.NSUR = 1;
    e.SURDAT.ISUR(1) = 1;
    e.SURDAT.SURXD(1) = 4;
    e.SURDAT.SURQ(1) = 100;
    e.SURDAT.SURF(1) = 1;
    set_table(e, {{0, 3}, {5.05, 3}});
    ASSERT_EQ(hand_off(bench).outcome.kind, OutcomeKind::Normal);
    EXPECT_NEAR(e.EPCOLS.PSURX(2), c.want_psurx, 1e-12);
    EXPECT_EQ(e.EPCOLS.PSURX(1), 0.0);  // no slice above the top
    EXPECT_NEAR(e.EPCOLS.EPPLEN(2), (3 + c.want_psurx) * 0.5, 1e-12);
    EXPECT_NEAR(e.EPCOLS.PWALL(2), 3 + c.want_psurx, 1e-12);
    EXPECT_EQ(e.EPCOLS.PACTW(2), 3.0);
  }
}

TEST(PressureHandoff, WithoutATableNothingIsLoadedOrWritten) {
  for (int option : {0, -1}) {
    SCOPED_TRACE(option);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    e.EPLAYER.EPOPT = option;
    e.CTRL.KPYGEN = 2;
    e.RUNCTL.HINC = 10;
    e.CTRL.NINC = 20;
    testing::PhaseRun r = hand_off(bench);
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal);
    EXPECT_TRUE(r.plot.empty());
    for (int s = 0; s <= 20; ++s) EXPECT_EQ(e.STA.STAQ(s), 0.0);
  }
}

TEST(PressureHandoff, GeneratedPressureGoesToTheGenerator) {
  testing::PhaseBench bench;
  bench.e().EPLAYER.EPOPT = 2;
  testing::PhaseRun r = hand_off(bench);
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Stop);
  EXPECT_EQ(r.outcome.code, 1);
}

}  // namespace
}  // namespace tobrin
