// The stiffness and load table of the wall sections: the listing heading and rows, the spreading
// of each range over its stations (half at the end stations), the refused ranges, and the end
// check over the ten values beyond the last station.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/sections/section_grid.hpp"
#include "run/sections/sections.hpp"
#include "support/phase_bench.hpp"

namespace tobrin {
namespace {

using testing::PhaseBench;
using testing::PhaseRun;
using testing::section_grid;
using testing::WallRow;

// The whole listing is compared line by line, so blank lines and column widths count as much as
// the numbers. The wall section takes two rows: the first gives its top station with CONTD 1, the
// second its bottom station with CONTD 0.
TEST(StiffnessTable, HeadingAndRows) {
  PhaseBench bench;
  Engine& e = bench.e();
  section_grid(e, {{0, 40, 1}}, 1, 12.0);
  e.CTRL.NINC = 40;
  // Equal values at top and bottom leave no taper: 500 x 29,000,000 = 1.450E+10 on both rows.
  e.SECTAB.XSIT(1) = e.SECTAB.XSIB(1) = 500;
  e.SECTAB.XSET(1) = e.SECTAB.XSEB(1) = 29000000;
  PhaseRun r = bench.run("", RDSTIFF);
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
  const std::vector<std::string> want{
      "",
      "",
      "",
      "      **************************************************",
      "      *        STIFFNESS AND LOAD DATA                 *",
      "      **************************************************",
      "",
      "      EI - FLEXURAL RIGIDITY,  Q - TRANSVERSE LOAD,",
      "      S - STIFFNESS OF TRANSVERSE RESISTANCE,",
      "      T - TORQUE,              P - AXIAL LOAD,",
      "      R - STIFFNESS OF TORSIONAL RESISTANCE.",
      "",
      "",
      "     FROM TO CONTD     EI         Q        S        T         R         P",
      "                   LBS-IN**2     LBS     LBS/IN    IN-LBS   IN-LBS     LBS",
      "        0      1  1.450E+10 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00",
      "           40  0  1.450E+10 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00",
  };
  EXPECT_EQ(r.report, want);
}

struct SpreadCase {
  std::string_view name;
  std::vector<WallRow> rows;
  std::map<int, double> want;  // station: EI; every other station zero
};

// A range adds half its end values at its two end stations and the full value between them. Where
// two sections meet at station 5 the halves add up: 100/2 + 300/2 = 200. Depths 3.2 and 3.4 both
// round to station 3, which gets both halves, 50 + 50 = 100. The taper runs 100, 200, 300, 400,
// 500 and so stores 50 and 250 at its ends. Depths -2.5 and 2.5 round to -3 and 3.
TEST(StiffnessTable, SpreadsRangesHalfAtTheEnds) {
  const std::vector<SpreadCase> cases{
      {"one section over the wall", {{0, 10, 1}},
       {{0, 50}, {1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 100}, {7, 100}, {8, 100},
        {9, 100}, {10, 50}}},
      {"two sections meeting", {{0, 5, 1}, {5, 10, 2}},
       {{0, 50}, {1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 200}, {6, 300}, {7, 300}, {8, 300},
        {9, 300}, {10, 150}}},
      {"top and bottom at one station", {{3.2, 3.4, 1}}, {{3, 100}}},
      {"taper", {{0, 4, 3}}, {{0, 50}, {1, 200}, {2, 300}, {3, 400}, {4, 250}}},
      {"halves away from zero", {{-2.5, 2.5, 1}},
       {{-3, 50}, {-2, 100}, {-1, 100}, {0, 100}, {1, 100}, {2, 100}, {3, 50}}},
      {"nonlinear section at its initial stiffness", {{0, 2, 4}},
       {{0, 2.5E6}, {1, 5.0E6}, {2, 2.5E6}}},
  };
  for (const SpreadCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseBench bench;
    Engine& e = bench.e();
    section_grid(e, c.rows);
    PhaseRun r = bench.run("", RDSTIFF);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
    // The loop covers the slots outside the wall too, so a value spread to a wrong station fails
    // even beyond the ends.
    for (int s = kStationLo; s <= kStationHi; ++s) {
      const auto it = c.want.find(s);
      EXPECT_DOUBLE_EQ(e.STA.STAEI(s), it != c.want.end() ? it->second : 0.0) << "station " << s;
    }
  }
}

TEST(StiffnessTable, EnglishDepthsInFeet) {
  PhaseBench bench;
  Engine& e = bench.e();
  section_grid(e, {{0, 10, 1}}, 1, 6.0);
  // 10 ft is 120 in., and 120 / 6 = 20 steps, so the bottom of the section lies at station 20.
  e.CTRL.NINC = 20;
  PhaseRun r = bench.run("", RDSTIFF);
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
  // The listing shows the full stiffness, 100, while the column holds half of it at the end
  // station.
  EXPECT_EQ(r.report.back(), "           20  0  1.000E+02 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00");
  EXPECT_EQ(e.STA.STAEI(20), 50.0);
  EXPECT_EQ(e.STA.STAEI(19), 100.0);
}

struct RefusedCase {
  std::string_view name;
  std::vector<WallRow> rows;
  std::string message;
};

// With n = 10 the usable slots run from -3 to 13. Depths of 14 and -4 lie one slot outside and end
// the run; a bottom above its top, 5 to 3, has a message of its own.
TEST(StiffnessTable, RefusedRanges) {
  const std::vector<RefusedCase> cases{
      {"bottom above top", {{5, 3, 1}}, "     ERROR STOP -- STATIONS NOT IN ORDER"},
      {"below the last slot", {{0, 14, 1}}, "     ERROR STOP -- STATION OUT OF RANGE"},
      {"above the first slot", {{-4, 10, 1}}, "     ERROR STOP -- STATION OUT OF RANGE"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseBench bench;
    section_grid(bench.e(), c.rows);
    PhaseRun r = bench.run("", RDSTIFF);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
    ASSERT_FALSE(r.report.empty());
    EXPECT_EQ(r.report.back(), c.message);
  }
  PhaseBench bench;
  section_grid(bench.e(), {{-3, 13, 1}});
  EXPECT_EQ(bench.run("", RDSTIFF).outcome.kind, OutcomeKind::Normal);  // the slots -3 to n+3
}

// `column` is a pointer to member, so one loop can put a value into whichever station column a
// case names.
struct EndCase {
  std::string_view name;
  StationArray StationRecord::*column;
  int beyond;  // station n + beyond
  bool passes;
};

// The ten values are all six columns at station n + 1, and STAEI, STAT, STAR and STAP at n + 2.
// STAQ and STAS pass at n + 2, as does a stiffness at n + 3. A case sets a single 1.0, so a
// failure points to one column and one station.
TEST(StiffnessTable, EndCheck) {
  const std::vector<EndCase> cases{
      {"stiffness at the last station", &StationRecord::STAEI, 0, true},
      {"stiffness one station lower", &StationRecord::STAEI, 1, false},
      {"load one station lower", &StationRecord::STAQ, 1, false},
      {"spring one station lower", &StationRecord::STAS, 1, false},
      {"couple one station lower", &StationRecord::STAT, 1, false},
      {"restraint one station lower", &StationRecord::STAR, 1, false},
      {"axial load one station lower", &StationRecord::STAP, 1, false},
      {"stiffness two stations lower", &StationRecord::STAEI, 2, false},
      {"couple two stations lower", &StationRecord::STAT, 2, false},
      {"restraint two stations lower", &StationRecord::STAR, 2, false},
      {"axial load two stations lower", &StationRecord::STAP, 2, false},
      {"load two stations lower", &StationRecord::STAQ, 2, true},
      {"spring two stations lower", &StationRecord::STAS, 2, true},
      {"anything three stations lower", &StationRecord::STAEI, 3, true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseBench bench;
    Engine& e = bench.e();
    section_grid(e, {});
    (e.STA.*c.column)(10 + c.beyond) = 1.0;
    PhaseRun r = bench.run("", ENDCHK);
    EXPECT_EQ(r.outcome.kind, c.passes ? OutcomeKind::Normal : OutcomeKind::EarlyEnd);
    if (!c.passes) {
      EXPECT_EQ(r.report, (std::vector<std::string>{"", "", "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END"}));
    }
  }
  // The test is on the sum of the ten values.
  PhaseBench bench;
  Engine& e = bench.e();
  section_grid(e, {});
  // Stations 11 and 12 are n + 1 and n + 2, where either value alone would end the run. Together
  // they give 2 - 2 = 0 and the check passes.
  e.STA.STAQ(11) = 2.0;
  e.STA.STAP(12) = -2.0;
  EXPECT_EQ(bench.run("", ENDCHK).outcome.kind, OutcomeKind::Normal);
}

}  // namespace
}  // namespace tobrin
