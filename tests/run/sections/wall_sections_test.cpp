// Wall sections: the clearing of the station columns at the start of every problem's wall
// records, the echo under "SECTION PROPERTIES", and the counts that end the run or are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report.hpp"
#include "run/phases.hpp"
#include "support/phase_bench.hpp"

namespace tobrin {
namespace {

using testing::contains_lines;
using testing::PhaseBench;
using testing::PhaseRun;

// Sets English units, 40 steps of 12 in. and the count of wall rows to read. The count of rows in
// force, NWROWS, is left for the tests to set.
void english_grid(Engine& e, int nwsec) {
  e.RUNCTL.IUNIT = 1;
  e.RUNCTL.HINC = 12.0;
  e.CTRL.NINC = 40;
  e.CTRL.NWSEC = nwsec;
  SETUNITS(e.UNITTXT, 1);
}

TEST(WallSections, EchoesTheRowsAsRead) {
  PhaseBench bench;
  english_grid(bench.e(), 2);
  PhaseRun r = bench.run("0 10 1\n10 30.5 2\n", RDWALL);
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
  const std::vector<std::string> want{
      "",
      "",
      "",
      "      **************************************************",
      "      *               SECTION PROPERTIES               *",
      "      **************************************************",
      "",
      "     * WALL SECTIONS *",
      "",
      "       SECT          TOP        BOTTOM     SECTION",
      "                     FT            FT",
      "         1        0.00000       10.0000       1",
      "         2        10.0000       30.5000       2",
      " ",
  };
  EXPECT_EQ(r.report, want);
  EXPECT_EQ(bench.e().WALL.NWROWS, 2);
  EXPECT_EQ(bench.e().WALL.WBOT(2), 30.5);
}

TEST(WallSections, SiDepthUnit) {
  PhaseBench bench;
  english_grid(bench.e(), 1);
  // english_grid has already filled in the English texts, so both the unit number and the texts
  // must be switched. SETUNITS takes -1 here where IUNIT holds 2.
  bench.e().RUNCTL.IUNIT = 2;
  SETUNITS(bench.e().UNITTXT, -1);
  PhaseRun r = bench.run("0 2.5 1\n", RDWALL);
  EXPECT_TRUE(contains_lines(r.report, {"                      M             M",
                                        "         1        0.00000       2.50000       1"}));
}

// `count` is what the problem asks for and `rows_in_force` what an earlier one left; a count of
// zero is decided by the second.
struct CountCase {
  std::string_view name;
  int count;
  int rows_in_force;  // wall-section rows left by an earlier problem
  std::string input;
  OutcomeKind kind;
  std::vector<std::string> tail;  // last lines of the output file
  int rows_after;                 // wall-section rows in force after the phase
};

// A negative count ends the run at once, and zero falls back on the rows in force, ending the run
// only when there are none. These cases and the count of 21 leave NWROWS as it was. A cross
// section outside 1 to 100 is reported after the closing line of the echo and leaves NWROWS at 0,
// so the earlier wall is no longer in force either.
TEST(WallSections, Counts) {
  const std::string one_row = "0 10 1\n";
  // All 21 records are supplied, so the early end comes from the count and not from input running
  // out.
  std::string rows21;
  for (int i = 0; i < 21; ++i) rows21 += one_row;
  const std::vector<CountCase> cases{
      {"negative ends without a message", -1, 1, one_row, OutcomeKind::EarlyEnd, {}, 1},
      {"zero reuses the earlier wall", 0, 1, one_row, OutcomeKind::Normal,
       {"", std::string(20, ' ')}, 1},
      {"zero with no earlier wall", 0, 0, one_row, OutcomeKind::EarlyEnd,
       {"", std::string(20, ' '), "", "", "     ERROR STOP -- NO WALL SECTIONS DEFINED"}, 0},
      {"twenty-one rows", 21, 1, rows21, OutcomeKind::EarlyEnd,
       {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}, 1},
      {"cross section 0", 1, 1, "0 10 0\n", OutcomeKind::EarlyEnd,
       {" ", "", "", "     ERROR STOP -- CROSS SECTION NUMBER OUTSIDE TABLE"}, 0},
      {"cross section 101", 1, 1, "0 10 101\n", OutcomeKind::EarlyEnd,
       {" ", "", "", "     ERROR STOP -- CROSS SECTION NUMBER OUTSIDE TABLE"}, 0},
      {"cross section beyond the count is accepted", 1, 0, "0 10 100\n", OutcomeKind::Normal,
       {"         1        0.00000       10.0000     100", " "}, 1},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseBench bench;
    english_grid(bench.e(), c.count);
    bench.e().WALL.NWROWS = c.rows_in_force;
    PhaseRun r = bench.run(c.input, RDWALL);
    EXPECT_EQ(r.outcome.kind, c.kind);
    // The tail is found by stepping back from the end, which must not pass the beginning of the
    // report.
    ASSERT_GE(r.report.size(), c.tail.size());
    EXPECT_EQ(std::vector<std::string>(r.report.end() - static_cast<long>(c.tail.size()), r.report.end()),
              c.tail);
    // An empty tail matches the end of whatever was printed, so silence needs a check of its own.
    if (c.tail.empty()) {
      EXPECT_TRUE(r.report.empty());
    }
    EXPECT_EQ(bench.e().WALL.NWROWS, c.rows_after);
  }
}

// The columns start every problem cleared, whatever the count: no load of an earlier problem
// survives into the next one.
TEST(WallSections, ClearsStationColumnsForEveryCount) {
  // The three counts stand for an early end, a reused wall and a wall that is read.
  for (int count : {-1, 0, 1}) {
    SCOPED_TRACE(count);
    PhaseBench bench;
    Engine& e = bench.e();
    english_grid(e, count);
    // With no rows in force, count 0 would end the run with an error instead of reusing the wall.
    e.WALL.NWROWS = 1;
    for (int s = kStationLo; s <= kStationHi; ++s) {
      e.STA.STAEI(s) = e.STA.STAQ(s) = e.STA.STAS(s) = 1.0;
      e.STA.STAT(s) = e.STA.STAR(s) = e.STA.STAP(s) = 1.0;
      e.SOL.YSTA(s) = e.SOL.ECOF(s) = e.SOL.BCOF(s) = e.SOL.CCOF(s) = 1.0;
    }
    // The outcome is not checked here, since count -1 ends the run early; the columns must be
    // cleared even then.
    bench.run("0 40 1\n", RDWALL);
    for (int s = kStationLo; s <= kStationHi; ++s) {
      const double sum = e.STA.STAEI(s) + e.STA.STAQ(s) + e.STA.STAS(s) + e.STA.STAT(s) +
                         e.STA.STAR(s) + e.STA.STAP(s);
      ASSERT_EQ(sum, 0.0) << "station " << s;
    }
    // With n = 40 these are stations n + 2 and n + 3; station n + 1 keeps its 1.0.
    EXPECT_EQ(e.SOL.YSTA(42) + e.SOL.YSTA(43), 0.0);
    EXPECT_EQ(e.SOL.YSTA(41), 1.0);  // the solution sets the deflections of the wall itself
    // The three coefficient columns are cleared at stations -3 and -2, while ECOF at station -1
    // keeps the value set above.
    for (int s : {-3, -2}) EXPECT_EQ(e.SOL.ECOF(s) + e.SOL.BCOF(s) + e.SOL.CCOF(s), 0.0);
    EXPECT_EQ(e.SOL.ECOF(-1), 1.0);
  }
}

}  // namespace
}  // namespace tobrin
