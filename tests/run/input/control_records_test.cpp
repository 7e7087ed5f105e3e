// The control records: where every item of the program- and solution-control records is kept,
// their echoes in the report, the early end by a negative iteration count, the refusal of a
// station grid that the station tables cannot hold, and of the soil-movement option on curves it
// cannot reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/decks.hpp"
#include "run/phases.hpp"
#include "support/phase_bench.hpp"
#include "support/run_fixture.hpp"

namespace tobrin::testing {
namespace {

// Tests the control records at two levels. The first test calls the three phases directly on a
// bench and reads the engine's fields afterwards; the others change numbered items of a default
// problem, run the whole deck and compare the report. Most of these are tables of rows, each run
// as its own deck, whose expected lines must match in full, blanks and empty lines included. The
// tests of early ends and refusals also fix where in the report a message stands, so they depend
// on the order in which echoes and checks follow each other.
std::string stars() { return "      " + std::string(50, '*'); }

// The three control-record phases alone, on a deck of their records only.
TEST(ControlRecords, EveryItemIsKeptWhereThePhasesLookForIt) {
  const std::string title =
      "A TITLE OF EIGHTY-ONE CHARACTERS, OF WHICH ONLY THE FIRST SEVENTY ARE KEPT AS TITLE";
  PhaseBench bench;
  Engine& e = bench.e();
  // Both values differ from what the phases must leave: the problem number is counted up from 4 to
  // 5, and the 7 must be replaced by 0. Starting from 5 and 0 would let a phase that touches
  // neither pass.
  e.CTRL.NPROB = 4;
  e.CTRL.KCONT = 7;
  // The values show which item they came from. In the second record the whole part equals the
  // item's position from item 4 on (16.5 is item 16), and items 1 to 3 are 3, 1 and 2. In the
  // third record items 2 to 7 are 2.5 to 7.5 and items 8 to 11 are 8 to 11. Two items read in the
  // wrong order therefore change the result.
  const std::string records = title + "\n"
                              "3 1 2 4 5 6 7 8 9 10 11 12 13 14 15 16.5 17 18.5 19.5 20.5 21.5 22\n"
                              "30 2.5 3.5 4.5 5.5 6.5 7.5 8 9 10 11\n";
  // The phases share one input, so their order follows the records: the title and program-control
  // record come before the solution-control record.
  const PhaseRun r = bench.run(records, [](Engine& en) {
    RDCTRL(en);
    ECHOCTRL(en);
    RDSOLVE(en);
  });
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;

  const ControlRecord& c = e.CTRL;
  ASSERT_GT(title.size(), 70u);
  // The kept title is 80 characters wide: the first 70 of the record, whose last is the blank
  // after ARE, and then 10 blanks in place of the rest.
  EXPECT_EQ(c.TITLE.str(), title.substr(0, 70) + std::string(10, ' '));
  EXPECT_EQ(c.NPROB, 5);
  EXPECT_EQ(c.KCONT, 0);
  // Some items are kept in two places, and both copies are checked: item 1 gives the two 3s, item
  // 8 the two 8s and item 9 the two 9s. The real-valued items 16 and 18 to 21 are missing here and
  // are compared next.
  const std::vector<int> ints = {e.RUNCTL.IUNIT, e.PYCTRL.IUNITL, c.NDEFL,  c.NWSEC,
                                 c.NXSEC,        c.NPYF,          e.EPLAYER.EPOPT,
                                 c.KPYGEN,       e.CTLPAR.NUPY,   c.NUPYIN, c.ISTAGE,
                                 c.KSTAGE,       e.MCTAB.NUSET,   c.NTIE,   c.KHINGE,
                                 c.KWALE,        c.KWSUP,         c.NSTRUT, e.CTLPAR.KTRANS,
                                 e.CTLPAR.IQAPP};
  EXPECT_EQ(ints, (std::vector<int>{3, 3, 1, 2, 4, 5, 6, 7, 8, 8, 9, 9, 10, 11, 12, 13, 14, 15,
                                    17, 22}));
  const CtlParRecord& p = e.CTLPAR;
  EXPECT_EQ((std::vector<double>{p.WWALLIN, p.RTLOW, p.RTUP, p.KMAX, p.DFAIL}),
            (std::vector<double>{16.5, 18.5, 19.5, 20.5, 21.5}));

  // The number of increments is also kept twice, hence two 30s.
  EXPECT_EQ((std::vector<int>{c.NINC, e.PYCTRL.NINC, c.MAXIT, c.ISOL9, c.ISOL10, e.MCTAB.KADJ}),
            (std::vector<int>{30, 30, 8, 9, 10, 11}));
  // The increment length of 2.5 is kept in three records. The last two fields are different
  // lengths: WALLEN is item 7 as read, 7.5, while WLEN is worked out as 30 increments of 2.5,
  // which gives 75.
  EXPECT_EQ((std::vector<double>{e.RUNCTL.HINC, e.EPLAYER.HINCE, e.CTLPAR.HINCC, c.DEFMAX,
                                 c.TOLER, e.PYSOIL.XEXC, c.ANCHW, c.WALLEN, e.EPLAYER.WLEN}),
            (std::vector<double>{2.5, 2.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 75.0}));
  EXPECT_EQ(e.UNITTXT.ULEN.str(), "  L");  // generic unit words for code 3
}

// A row that ends early must say so, since the expected outcome is otherwise a normal end.
struct EchoCase {
  const char* what;
  std::vector<DeckProblem> problems;
  std::vector<std::string> want;  // consecutive lines of the report
  OutcomeKind kind = OutcomeKind::Normal;
};

// Items are numbered from 1 in the order of the program-control record, as in the first test: 6 is
// the earth-pressure option, 7 the p-y option, 8 the count of user curves. Items not named keep
// the default problem's values.
DeckProblem with_control(std::vector<std::pair<int, std::string>> items) {
  DeckProblem p;
  for (auto& [item, value] : items) p.set_control(item, value);
  return p;
}

// The same for the solution-control record, where 1 is the number of increments, 2 their length, 4
// the closure tolerance and 8 the iteration count.
DeckProblem with_solution(std::vector<std::pair<int, std::string>> items) {
  DeckProblem p;
  for (auto& [item, value] : items) p.set_solution(item, value);
  return p;
}

// A problem whose options would need records of their own (tie backs, soil layers) follows a
// problem with a wall and has no wall sections itself, so that it reads only its control records.
std::vector<DeckProblem> after_a_wall(std::vector<std::pair<int, std::string>> items) {
  // The continuation code lets another problem follow in the same deck. The second problem keeps
  // the default code, so a caller that wants a third must set it there too.
  DeckProblem first;
  first.continuation = "5";
  DeckProblem second = with_control(std::move(items));
  second.title = "SECOND";
  second.without_wall();
  return {first, second};
}

TEST(ControlRecords, Echoes) {
  const std::string grid = "      TOTAL WALL LENGTH                                  = ";
  const std::string incs = "      NUMBER OF INCREMENTS                               = ";
  const std::string hinc = "      INCREMENT LENGTH                                   = ";
  // The label ends in two blanks because a one-digit count follows it; the tie-back label ends in
  // one blank and takes a count two columns wide.
  const std::string struts = "      NO OF STRUTS/RAKERS                                =  ";
  const std::string ties = "      NO OF TIE BACKS                                    = ";
  const std::string hinge1 = "      CONSIDER ZERO MOMENT (AASHTO HINGE MODEL) IN WALL";
  const std::string hinge2 = "      AT TIE BACK LOCATIONS EXCEPT TOP ONE";
  // The second problem turns on generated pressure and curves, which echo as 1. The third is a
  // default problem and must echo 0 for both, which fails if the second problem's values are
  // carried over.
  std::vector<DeckProblem> continued = after_a_wall({{6, "3"}, {7, "2"}, {8, "-1"}});
  continued[1].continuation = "5";
  DeckProblem third;
  third.title = "THIRD";
  // The default wall has 40 increments of 12 in, 480 in altogether, echoed as 40.000 FT. Unit
  // codes 2 and 7 echo the same product undivided, as 480.000. The title row expects THIRD and 65
  // blanks, the full 70 characters of a title.
  const EchoCase cases[] = {
      {"the whole program-control echo",
       {DeckProblem{}},
       {stars(), "      *        PROGRAM CONTROL PARAMETERS              *", stars(), "", "",
        "      NO OF POINTS FOR SPECIFIED DEFLECTIONS AND SLOPES  =  1",
        "      NO OF WALL SECTIONS                                =  1",
        "      NO OF CROSS SECTIONS                               =  1",
        "      GENERATE EARTH PRESSURE INTERNALLY                 =  0",
        "      GENERATE SOIL RESISTANCE (P-Y) CURVES INTERNALLY   =  0",
        "      NO OF P-Y MODIFICATION FACTORS FOR GEN. P-Y CURVES =  0",
        "      NO OF USER-SPECIFIED SOIL RESISTANCE (P-Y) CURVES  =  0", ties + " 0",
        struts + "0", "", "", grid + "    40.000 FT", incs + "        40",
        hinc + "    12.000 IN",
        "      MAXIMUM ALLOWABLE DEFLECTION                       =     10.000 IN",
        "      DEFLECTION CLOSURE TOLERANCE                       =  1.000E-03 IN",
        "      MAXIMUM NUMBER OF ITERATIONS                       =        100"}},
      // A negative curve count with generated curves reads and generates no curve.
      {"generated pressure and curves",
       after_a_wall({{6, "2"}, {7, "2"}, {8, "-1"}, {5, "-1"}}),
       {"      GENERATE EARTH PRESSURE INTERNALLY                 =  1",
        "      GENERATE SOIL RESISTANCE (P-Y) CURVES INTERNALLY   =  1",
        "      NO OF P-Y MODIFICATION FACTORS FOR GEN. P-Y CURVES = -1",
        "      NO OF USER-SPECIFIED SOIL RESISTANCE (P-Y) CURVES  = -1"}},
      // The p-y option 3 reads no curve whatever the count.
      {"more than 99 user curves overflow I2",
       {with_control({{8, "100"}})},
       {"      NO OF USER-SPECIFIED SOIL RESISTANCE (P-Y) CURVES  = **"}},
      {"a later problem works the echo values out from its own options",
       {continued[0], continued[1], third},
       {"      Long Term :  THIRD" + std::string(65, ' '), "", "", stars(),
        "      *        PROGRAM CONTROL PARAMETERS              *", stars(), "", "",
        "      NO OF POINTS FOR SPECIFIED DEFLECTIONS AND SLOPES  =  1",
        "      NO OF WALL SECTIONS                                =  1",
        "      NO OF CROSS SECTIONS                               =  1",
        "      GENERATE EARTH PRESSURE INTERNALLY                 =  0",
        "      GENERATE SOIL RESISTANCE (P-Y) CURVES INTERNALLY   =  0"}},
      // The wall reused has no tie backs or struts of its own: the run ends after the echo.
      {"tie backs with the hinge model",
       after_a_wall({{11, "2"}, {12, "1"}}),
       {ties + " 2", struts + "0", hinge1, hinge2, "", "", grid + "    40.000 FT"},
       OutcomeKind::EarlyEnd},
      {"struts without the hinge model: no hinge lines, no empty line",
       after_a_wall({{15, "3"}, {12, "0"}}),
       {struts + "3", "", grid + "    40.000 FT"},
       OutcomeKind::EarlyEnd},
      {"SI lengths in metres",
       {with_control({{1, "2"}})},
       {"", grid + "   480.000  M", incs + "        40", hinc + "    12.000  M"}},
      {"generic unit words for any other code",
       {with_control({{1, "7"}})},
       {"", grid + "   480.000  L", incs + "        40", hinc + "    12.000  L"}},
  };
  for (const EchoCase& c : cases) {
    SCOPED_TRACE(c.what);
    RunResult r = run_deck(deck_of(c.problems));
    EXPECT_EQ(r.outcome.kind, c.kind) << r.outcome.message;
    EXPECT_TRUE(contains_lines(r.report_lines(), c.want)) << r.report;
  }
}

TEST(ControlRecords, NoIterationPrintsNoIterationLimits) {
  RunResult r = run_deck(deck_of(with_solution({{8, "0"}})));
  EXPECT_EQ(r.report.find("MAXIMUM ALLOWABLE DEFLECTION"), std::string::npos);
  // The two blanks after the label tie the search to the echo line, so that the same words
  // followed by other text do not count.
  EXPECT_EQ(r.report.find("MAXIMUM NUMBER OF ITERATIONS  "), std::string::npos);
}

struct EndCase {
  const char* what;
  std::vector<std::pair<int, std::string>> solution;
  std::vector<std::string> last_lines;  // the end of the report
};

// Each of these ends the run after the solution-control echo, as at the normal end.
TEST(ControlRecords, EarlyEnds) {
  // This is the last echo line before the iteration limits. A negative iteration count leaves the
  // limits out, so those rows end on it, while the refusals of the grid and the tolerance come
  // after the whole echo, whose last line is the maximum number of iterations.
  const std::string hinc = "      INCREMENT LENGTH                                   = ";
  const std::string iters = "      MAXIMUM NUMBER OF ITERATIONS                       =        100";
  // The row with 410 increments is one above the largest grid accepted. Combined with an iteration
  // count of -2 it must give no storage message, which shows that the count is tested first.
  const EndCase cases[] = {
      {"negative iteration count, no message",
       {{8, "-1"}},
       {hinc + "    12.000 IN", "", "", kEndOfAnalysis}},
      {"more increments than station slots",
       {{1, "410"}},
       {iters, "", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE -- MORE THAN 409 INCREMENTS",
        "", "", kEndOfAnalysis}},
      {"no increment",
       {{1, "0"}},
       {iters, "", "", "     ERROR -- NUMBER OF INCREMENTS NOT POSITIVE", "", "",
        kEndOfAnalysis}},
      {"negative number of increments",
       {{1, "-3"}},
       {iters, "", "", "     ERROR -- NUMBER OF INCREMENTS NOT POSITIVE", "", "",
        kEndOfAnalysis}},
      {"zero increment length",
       {{2, "0.0"}},
       {iters, "", "", "     ERROR -- INCREMENT LENGTH NOT A POSITIVE NUMBER", "", "",
        kEndOfAnalysis}},
      {"negative increment length",
       {{2, "-12.0"}},
       {iters, "", "", "     ERROR -- INCREMENT LENGTH NOT A POSITIVE NUMBER", "", "",
        kEndOfAnalysis}},
      {"negative closure tolerance, printed just above its refusal",
       {{4, "-0.001"}},
       {"      DEFLECTION CLOSURE TOLERANCE                       = -1.000E-03 IN", iters, "", "",
        "     ERROR STOP -- DEFLECTION CLOSURE TOLERANCE IS NEGATIVE", "", "", kEndOfAnalysis}},
      {"a negative iteration count ends the run before the grid is checked",
       {{1, "410"}, {8, "-2"}},
       {hinc + "    12.000 IN", "", "", kEndOfAnalysis}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    RunResult r = run_deck(deck_of(with_solution(c.solution)));
    EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd) << r.outcome.message;
    std::vector<std::string> lines = r.report_lines();
    // Without this check a report shorter than the expected ending would put the start of the
    // range below before the first line.
    ASSERT_GE(lines.size(), c.last_lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.last_lines.size()),
                                       lines.end()),
              c.last_lines)
        << r.report;
    // The iteration log must close with the same final line as the report.
    EXPECT_EQ(r.log_lines().back(), kEndOfAnalysis);
  }
}

// The soil-movement option takes the retained height's pressure through curves that only the
// curve generation brings into the solution: with any other p-y option it is refused after the
// control echoes. A problem without wall sections has no earth pressure and is not refused.
TEST(ControlRecords, SoilMovementNeedsGeneratedCurves) {
  const std::string refusal = "     ERROR STOP -- EARTH-PRESSURE OPTION 4 NEEDS GENERATED P-Y CURVES";
  const std::string iters = "      MAXIMUM NUMBER OF ITERATIONS                       =        100";
  struct Case {
    const char* what;
    std::vector<DeckProblem> problems;
    bool refused;
  };
  // P-y options 0, 1 and 3 are refused with earth-pressure option 4, and option 2 is not. The last
  // two rows each take away one other condition: the pressure option, then the wall sections.
  const Case cases[] = {
      {"user curves", {with_control({{6, "4"}, {7, "0"}, {8, "2"}})}, true},
      {"user curves, option 1", {with_control({{6, "4"}, {7, "1"}})}, true},
      {"the curves of the problem before", {with_control({{6, "4"}, {7, "3"}})}, true},
      {"generated curves", {with_control({{6, "4"}, {7, "2"}})}, false},
      {"another earth-pressure option on user curves", {with_control({{6, "2"}, {7, "0"}})}, false},
      {"no wall sections", after_a_wall({{6, "4"}, {7, "0"}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunResult r = run_deck(deck_of(c.problems));
    const std::vector<std::string> lines = r.report_lines();
    // The sequence starts at the last echo line and runs to the end-of-analysis line, so it fixes
    // both that the refusal follows the echoes and that nothing else is printed before the end.
    const bool found = contains_lines(lines, {iters, "", "", refusal, "", "", kEndOfAnalysis});
    EXPECT_EQ(found, c.refused) << r.report;
    if (c.refused) {
      EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd) << r.outcome.message;
    } else {
      // A missing sequence could still leave the message elsewhere in the report, so the text is
      // searched for it as a whole.
      EXPECT_EQ(r.report.find(refusal), std::string::npos);
    }
  }
}

TEST(ControlRecords, TheLargestGridIsAccepted) {
  // 409 increments of 1 in: the wall section ends at 34.0833 ft, station 409.
  DeckProblem p = with_solution({{1, "409"}, {2, "1.0"}, {7, "409.0"}});
  // Only the first line of the wall text is replaced, and the lines after it stay. The new end,
  // 34.0833 ft, is 408.9996 in, just inside the 409 in of the grid.
  p.wall.replace(0, p.wall.find('\n'), "0.0 34.0833 1");
  RunResult r = run_deck(deck_of(p));
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  EXPECT_EQ(r.report.find("TOO MUCH DATA"), std::string::npos);
}

}  // namespace
}  // namespace tobrin::testing
