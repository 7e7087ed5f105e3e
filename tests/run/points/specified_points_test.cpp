// Specified deflections and slopes: the stations of the points, the condition codes and flags of
// the station slots, the echo, and the refusals that end the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/phases.hpp"
#include "run/points/point_stations.hpp"
#include "run/points/points_phase.hpp"

namespace tobrin {
namespace {

using testing::PhaseRun;
using testing::PointsPhase;

const std::string kStars = "      " + std::string(50, '*');

TEST(PointStation, NearestIncrementHalvesAwayFromZero) {
  struct Case {
    I32 iunit;
    double hinc;
    double depth;
    I32 want;
  };
  const Case cases[] = {
      {1, 6.0, 10.0, 20},     // feet times 12 over inches
      {1, 6.0, 0.25, 1},      // 0.5 increment rounds down the wall
      {2, 0.5, 2.25, 5},      // 4.5 increments
      {2, 0.5, -0.25, -1},    // -0.5 increments, away from zero
      {2, 0.1, 0.35, 4},      // 3.4999999999999996 increments: the decimal half
      {2, 0.1, 0.3499999, 3}, // a millionth of an increment short of the half
      {1, 3.93700787402, 1.64041994751, 5},  // 0.5 m in feet over 0.1 m in inches: 4.5000000000
      {3, 2.0, 2.9, 1},       // no conversion for a generic unit system
      {1, 6.0, 1.0e30, 1000000000},  // far below every slot, refused by the slot check
  };
  PointsPhase run;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    run.e().RUNCTL.IUNIT = c.iunit;
    run.e().RUNCTL.HINC = c.hinc;
    EXPECT_EQ(record_station(run.e(), c.depth), c.want);
  }
}

TEST(SpecifiedPoints, MarkSlotsAndEcho) {
  PointsPhase run;  // 20 increments of 6 in, English
  run.e().CTRL.NDEFL = 6;
  const PhaseRun r = run.run("2, 0.0, 9.9, 0.001\n"      // slope only at station 0
                             "1, 2.5, 0.5, 7.0\n"        // deflection only at station 5
                             "3, 5.0, 0.25, -0.002\n"    // both at station 10
                             "0, 7.5, -0.5, 7.0\n"       // CASE 0: deflection only, station 15
                             "-2, 10.0, 1.0, 0.0\n"      // negative CASE: deflection only, station 20
                             "2, 10.0, 0.0, 0.003\n",    // same station as the last: accepted
                             RDDEFL);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const SpecPointRecord& sp = run.e().SPEC;

  struct Slot {
    I32 station, kspec, slopflg, deflflg;
  };
  const Slot slots[] = {{-2, 1, 0, 0}, {-1, 3, 0, 0}, {0, 1, 1, 0},  {1, 5, 0, 0},
                        {4, 1, 0, 0},  {5, 2, 0, 1},  {9, 3, 0, 0},  {10, 4, 0, 0},
                        {11, 5, 0, 0}, {15, 2, 0, 1}, {19, 3, 0, 0}, {20, 2, 1, 1},
                        {21, 5, 0, 0}, {22, 1, 0, 0}};
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.station);
    EXPECT_EQ(sp.KSPEC(s.station), s.kspec);
    EXPECT_EQ(sp.SLOPFLG(s.station), s.slopflg);
    EXPECT_EQ(sp.DEFLFLG(s.station), s.deflflg);
  }
  const I32 defl[] = {-1, 5, 10, 15, 20, -1};
  const I32 slop[] = {0, -1, 10, -1, -1, 20};
  const double spdef[] = {9.9, 0.5, 0.25, -0.5, 1.0, 0.0};
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sp.DEFLSTA(i), defl[i - 1]);
    EXPECT_EQ(sp.SLOPSTA(i), slop[i - 1]);
    EXPECT_EQ(sp.SPDEF(i), spdef[i - 1]);
  }

  const std::vector<std::string> want = {
      "",
      "",
      kStars,
      "      *        SPECIFIED DEFLECTIONS AND SLOPES        *",
      kStars,
      "",
      "         DEPTH     CASE       DEFLECTION        SLOPE",
      "          FT                      IN             RAD",
      "      0.000E+00      2           NONE         1.000E-03",
      "      2.500E+00      1         5.000E-01         NONE",
      "      5.000E+00      3         2.500E-01     -2.000E-03",
      "      7.500E+00      0        -5.000E-01         NONE",
      "      1.000E+01     -2         1.000E+00         NONE",
      "      1.000E+01      2           NONE         3.000E-03",
  };
  EXPECT_EQ(r.report, want);
}

TEST(SpecifiedPoints, CountZeroClearsTheEarlierProblem) {
  PointsPhase run;
  run.e().CTRL.NDEFL = 1;
  ASSERT_EQ(run.run("2, 5.0, 0.0, 0.01\n", RDDEFL).outcome.kind, OutcomeKind::Normal);
  ASSERT_EQ(run.e().SPEC.SLOPFLG(10), 1);
  run.e().SPEC.SPMREAC(10) = 123.0;  // as the result tables leave it
  run.e().SPEC.DEFLFLG(3) = 1;

  run.e().CTRL.NDEFL = 0;
  const PhaseRun r = run.run("", RDDEFL);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const SpecPointRecord& sp = run.e().SPEC;
  for (int s = kStationLo; s <= kStationHi; ++s) {
    ASSERT_EQ(sp.KSPEC(s), code_number(StationCondition::Free)) << s;
    ASSERT_EQ(sp.SLOPFLG(s), 0) << s;
    ASSERT_EQ(sp.DEFLFLG(s), 0) << s;
    ASSERT_EQ(sp.SPMREAC(s), 0.0) << s;
  }
  EXPECT_EQ(r.report, (std::vector<std::string>{"", std::string(20, ' ')}));
}

TEST(SpecifiedPoints, TwentyPointsFitTheTable) {
  PointsPhase run;
  run.e().CTRL.NDEFL = 20;
  std::string records;
  for (int i = 0; i < 20; ++i) records += "1, 1.0, 0.1, 0.0\n";
  const PhaseRun r = run.run(records, RDDEFL);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  EXPECT_EQ(run.e().SPEC.DEFLSTA(20), 2);
  EXPECT_EQ(r.report.size(), 8u + 20u);
}

// Each refusal ends the run as at its normal end, its message last in the output file.
TEST(SpecifiedPoints, RefusalsEndTheRun) {
  struct Case {
    const char* what;
    I32 count;
    std::string records;
    std::vector<std::string> tail;  // last lines of the report
  };
  const Case cases[] = {
      {"negative count", -1, "", {}},
      {"21 points", 21, "", {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}},
      {"second point above the first", 2, "1, 5.0, 0, 0\n1, 2.5, 0, 0\n",
       {"", "", "     ERROR STOP -- STATIONS NOT IN ORDER"}},
      {"first point at station -2", 1, "1, -1.0, 0, 0\n",
       {"", "", "     ERROR STOP -- STATIONS NOT IN ORDER"}},
      {"deflection below slot n+3", 1, "1, 12.0, 0, 0\n",
       {"", "", "     ERROR STOP -- STATION OUT OF RANGE"}},
      {"slope at the last slot", 2, "1, 11.5, 0, 0\n2, 11.5, 0, 0.01\n",
       {"      1.150E+01      1         0.000E+00         NONE", "", "",
        "     ERROR STOP -- STATION OUT OF RANGE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointsPhase run;
    run.e().CTRL.NDEFL = c.count;
    const PhaseRun r = run.run(c.records, RDDEFL);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
    const std::vector<std::string>& report = r.report;
    if (c.tail.empty()) {
      EXPECT_TRUE(report.empty());
      continue;
    }
    ASSERT_GE(report.size(), c.tail.size());
    EXPECT_EQ(std::vector<std::string>(report.end() - static_cast<long>(c.tail.size()), report.end()),
              c.tail);
    for (int s = kStationLo; s <= kStationHi; ++s) ASSERT_NE(run.e().SPEC.KSPEC(s), 0) << s;
  }
}

}  // namespace
}  // namespace tobrin
