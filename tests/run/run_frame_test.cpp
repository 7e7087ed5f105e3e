// The run frame: the entry guard, the control file "NAMES.dat" with its missing and unreadable
// lines, missing files, the problem loop and its continuation codes, early ends, fatal input
// errors, and two calls on one aggregate of records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "run/decks.hpp"
#include "support/run_fixture.hpp"
#include "tobrin.h"

namespace tobrin::testing {
namespace {

const char* const kConsoleLines =
    " PLEASE CREATE AN INPUT DATA FILE AND SAVE IT\n BEFORE COMPUTATION.  TRY IT AGAIN!\n";

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A control file with some of its lines (numbered from 1) replaced.
std::string names_of(const std::string& base, std::vector<std::pair<int, std::string>> changes) {
  std::vector<std::string> lines = lines_of(base);
  for (auto& [n, text] : changes) lines.at(static_cast<size_t>(n - 1)) = text;
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

std::string first_lines_of_names(int count) {
  std::vector<std::string> lines = lines_of(standard_names());
  std::string out;
  for (int i = 0; i < count; ++i) out += lines.at(static_cast<size_t>(i)) + "\n";
  return out;
}

TEST(RunFrame, EntryGuardRefusesOtherValuesWithoutTouchingAFile) {
  TempDir dir;
  dir.write("NAMES.dat", standard_names());
  dir.write("deck.dat", deck_of(DeckProblem{}));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const int32_t values[][2] = {{0, 0},
                               {TOBRIN_KEY_A, 0},
                               {0, TOBRIN_KEY_B},
                               {TOBRIN_KEY_B, TOBRIN_KEY_A},
                               {TOBRIN_KEY_A + 1, TOBRIN_KEY_B}};
  for (const auto& v : values) {
    SCOPED_TRACE(v[0]);
    EXPECT_EQ(ITOBRIN(v[0], v[1]), 1);
  }
  std::filesystem::current_path(before);
  for (const char* name : {"deck.out", "deck.log", "deck.plt"}) EXPECT_FALSE(dir.exists(name));
}

TEST(RunFrame, NormalEndClosesReportAndLogWithEndOfAnalysis) {
  RunResult r = run_deck(deck_of(DeckProblem{}));
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
  const std::vector<std::string> end = {"", "", kEndOfAnalysis};
  for (const auto& lines : {r.report_lines(), r.log_lines()}) {
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), end);
    EXPECT_EQ(count_of(r.report, "END OF ANALYSIS"), 1);
  }
}

// Continuation codes: equal to the stage option or 0 ends the run, anything else starts the next
// problem. The second problem always ends with 0.
TEST(RunFrame, ContinuationCodes) {
  struct Case {
    const char* stage;
    const char* code;
    int problems;
  };
  const Case cases[] = {
      {"2", "2", 1}, {"0", "0", 1}, {"9", "9", 1}, {"3", "0", 1},
      {"2", "9", 2}, {"0", "9", 2}, {"0", "1", 2}, {"3", "-1", 2}, {"1", "2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stage ") + c.stage + ", code " + c.code);
    DeckProblem first;
    first.set_control(9, c.stage);
    first.continuation = c.code;
    DeckProblem second;
    second.set_control(9, "4");
    auto e = new_engine();
    TempDir dir;
    RunResult r = run_deck(*e, dir, deck_of({first, second}));
    EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    EXPECT_EQ(count_of(r.report, "TOBRIN Version"), c.problems);
    EXPECT_EQ(count_of(r.report, "END OF ANALYSIS"), 1);
    EXPECT_EQ(count_of(r.log, "END OF ANALYSIS"), 1);
    EXPECT_EQ(e->CTRL.NPROB, c.problems);
    // Each problem takes its stage flag from its own stage option, whatever code came before.
    EXPECT_EQ(e->CTRL.KSTAGE, c.problems == 1 ? std::stoi(c.stage) : 4);
  }
}

std::string i12(const std::string& digits) { return std::string(12 - digits.size(), ' ') + digits; }

// The stage flags of the results blocks in the plot output file: the first of the four integers
// of a block's first record, which the 0 follows.
std::vector<std::string> stage_flags(const RunResult& r) {
  std::vector<std::string> flags;
  for (const std::string& line : r.plot_lines()) {
    if (line.size() == 48 && line.substr(12, 12) == i12("0")) flags.push_back(line.substr(0, 12));
  }
  return flags;
}

// The first record of a problem's results block in the plot output file carries the stage flag:
// 2 after a continuation code of 9, else the problem's own stage option.
TEST(RunFrame, StageFlagOfTheResultsBlock) {
  DeckProblem first;
  first.continuation = "9";
  DeckProblem second;
  second.set_control(9, "3");
  RunResult r = run_deck(deck_of({first, second}));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  EXPECT_EQ(stage_flags(r), (std::vector<std::string>{i12("2"), i12("3")})) << r.plot;
}

TEST(RunFrame, EndOfFileWhereTheNextTitleIsExpectedIsFatal) {
  DeckProblem p;
  p.continuation = "5";
  RunResult r = run_deck(deck_of(p));
  EXPECT_EQ(r.outcome.kind, OutcomeKind::FatalInput);
  EXPECT_NE(r.outcome.message.find("input data file"), std::string::npos) << r.outcome.message;
  EXPECT_EQ(r.report.find("END OF ANALYSIS"), std::string::npos);
}

TEST(RunFrame, NegativeCountInALaterProblemEndsTheRunThere) {
  DeckProblem first;
  first.continuation = "5";
  DeckProblem second;
  second.title = "SECOND";
  second.set_solution(8, "-1");
  DeckProblem never;
  never.title = "NEVER READ";
  RunResult r = run_deck(deck_of({first, second, never}));
  EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
  EXPECT_EQ(count_of(r.report, "TOBRIN Version"), 2);
  EXPECT_EQ(r.report.find("NEVER READ"), std::string::npos);
  // The problem that ended early has no results, so it writes no results block.
  EXPECT_EQ(stage_flags(r), std::vector<std::string>{i12("0")}) << r.plot;
  EXPECT_EQ(r.report_lines().back(), kEndOfAnalysis);
  EXPECT_EQ(r.log_lines().back(), kEndOfAnalysis);
}

// The pressure table of a specified earth pressure lives for its problem only: the next problem,
// without one, starts normally, and the end of the run has nothing left to release. A fatal
// input error in the next problem releases nothing itself, so the table is seen gone there.
TEST(RunFrame, PressureTableIsReleasedAtTheEndOfItsProblem) {
  struct Case {
    const char* what;
    const char* increments;  // of the second problem
    OutcomeKind kind;
  };
  const Case cases[] = {{"second problem solved", "40", OutcomeKind::Normal},
                        {"second problem unreadable", "12.5", OutcomeKind::FatalInput}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeckProblem specified;
    specified.set_control(6, "1");
    specified.wall += "2\n0.0 10.0\n480.0 10.0\n";
    specified.continuation = "5";
    DeckProblem without;
    without.title = "NO PRESSURE";
    without.set_solution(1, c.increments);
    auto e = new_engine();
    TempDir dir;
    RunResult r = run_deck(*e, dir, deck_of({specified, without}));
    EXPECT_EQ(r.outcome.kind, c.kind) << r.outcome.message;
    EXPECT_EQ(count_of(r.report, "SPECIFIED ACTIVE EARTH PRESSURE"), 1);
    EXPECT_EQ(count_of(r.report, "TOBRIN Version"), 2);
    EXPECT_FALSE(e->EPCOLS.EPDEP.allocated());
    EXPECT_FALSE(e->EPCOLS.EPAPLEN.allocated());
  }
}

TEST(RunFrame, FatalInputErrorWritesNothingFurther) {
  DeckProblem p;
  p.set_solution(1, "12.5");
  RunResult r = run_deck(deck_of(p));
  EXPECT_EQ(r.outcome.kind, OutcomeKind::FatalInput);
  EXPECT_NE(r.outcome.message.find("12.5"), std::string::npos) << r.outcome.message;
  EXPECT_EQ(r.report.find("TOTAL WALL LENGTH"), std::string::npos);
  EXPECT_EQ(r.report.find("END OF ANALYSIS"), std::string::npos);
  EXPECT_EQ(r.log.find("END OF ANALYSIS"), std::string::npos);
}

// Files the run cannot start without: a fatal input error naming the file, no report written.
TEST(RunFrame, MissingFilesAreFatal) {
  struct Case {
    const char* what;
    std::string names;  // empty: no "NAMES.dat" at all
    bool deck;
    std::string want;   // part of the console report
  };
  const Case cases[] = {
      {"no control file", "", true, "NAMES.dat"},
      {"a control file of five lines", first_lines_of_names(5), true, "NAMES.dat"},
      {"no input data file", standard_names(), false, "deck.dat"},
      {"a blank name of the output file", names_of(standard_names(), {{9, "   "}}), true, "output file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (!c.names.empty()) dir.write("NAMES.dat", c.names);
    if (c.deck) dir.write("deck.dat", deck_of(DeckProblem{}));
    auto e = new_engine();
    Outcome o = run_analysis(*e, RunOptions{dir.path(), fixed_time});
    EXPECT_EQ(o.kind, OutcomeKind::FatalInput);
    EXPECT_NE(o.message.find(c.want), std::string::npos) << o.message;
    EXPECT_FALSE(dir.exists("deck.out"));
  }
}

// Names whose lines are missing keep the values of the previous call; an unreadable line stops
// the reading of the control file with two console lines, and the run goes on with what it has.
TEST(RunFrame, ControlFileLinesKeepTheirPreviousNames) {
  struct Case {
    const char* what;
    std::string names;     // the control file of the second call
    const char* console;   // what the second call writes on the console
    const char* report;    // where its report is
    const char* log;       // where its iteration log is
    const char* pyfile;    // the scratch file names after it
    const char* epfile;
  };
  const std::string nul_on_line_10 =
      names_of(standard_names(), {{9, "second.out"}, {10, std::string("second") + '\0' + ".plt"},
                                  {11, "second.log"}, {12, "second.pyc"}, {13, "second.ept"}});
  const Case cases[] = {
      {"thirteen lines", names_of(standard_names(), {{11, "second.log"}, {12, "second.pyc"}}),
       "", "deck.out", "second.log", "second.pyc", "deck.ept"},
      {"twelve lines", first_lines_of_names(12), "", "deck.out", "deck.log", "deck.pyc",
       "deck.ept"},
      {"a line holding a NUL byte on line 10", nul_on_line_10, kConsoleLines, "second.out",
       "deck.log", "deck.pyc", "deck.ept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    auto e = new_engine();
    RunResult first = run_deck(*e, dir, deck_of(DeckProblem{}));
    ASSERT_EQ(first.outcome.kind, OutcomeKind::Normal) << first.outcome.message;
    dir.write("NAMES.dat", c.names);
    std::filesystem::remove(dir.path() / "deck.out");
    std::filesystem::remove(dir.path() / "deck.log");
    ::testing::internal::CaptureStderr();
    Outcome o = run_analysis(*e, RunOptions{dir.path(), fixed_time});
    std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(o.kind, OutcomeKind::Normal) << o.message;
    EXPECT_EQ(console, c.console);
    EXPECT_NE(dir.read(c.report).find("TOBRIN Version"), std::string::npos);
    EXPECT_NE(dir.read(c.log).find("END OF ANALYSIS"), std::string::npos);
    EXPECT_EQ(e->SCRNAME.PYFILE.trimmed(), c.pyfile);
    EXPECT_EQ(e->SCRNAME.EPFILE.trimmed(), c.epfile);
  }
}

TEST(RunFrame, FirstCallNamesOfMissingLinesAreBlank) {
  struct Case {
    const char* what;
    std::string names;
    OutcomeKind kind;
    const char* console;
  };
  std::string unreadable =
      names_of(standard_names(), {{10, std::string("deck") + '\0' + ".plt"}});
  const Case cases[] = {
      {"twelve lines: no pressure table file name, no message", first_lines_of_names(12),
       OutcomeKind::Normal, ""},
      {"unreadable line 10: the plot output file has no name", unreadable,
       OutcomeKind::FatalInput, kConsoleLines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.write("NAMES.dat", c.names);
    auto e = new_engine();
    ::testing::internal::CaptureStderr();
    RunResult r = run_deck(*e, dir, deck_of(DeckProblem{}));
    std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.outcome.kind, c.kind) << r.outcome.message;
    EXPECT_TRUE(console.starts_with(c.console)) << console;
    EXPECT_TRUE(e->SCRNAME.EPFILE.blank());
  }
}

// A second call on the same records rewrites every file from its beginning, and values that its
// input does not replace are those the first call left.
TEST(RunFrame, SecondCallStartsTheFilesAfreshAndKeepsTheRecords) {
  TempDir dir;
  auto e = new_engine();
  DeckProblem first;
  first.set_control(18, "0.5").set_control(19, "1.5").set_control(22, "1");
  RunResult one = run_deck(*e, dir, deck_of(first));
  RunResult two = run_deck(*e, dir, deck_of(first));
  EXPECT_EQ(two.report, one.report);
  EXPECT_EQ(two.log, one.log);
  EXPECT_EQ(two.plot, one.plot);

  // The program-control record of the third call ends at item 9 with a slash.
  RunResult three = run_deck(*e, dir,
                             "THIRD\n1 1 1 1 0 0 3 0 0 /\n40 12 10 0.001 120 12 480 100 0 0 0\n" +
                                 kTopHeld + kOneSectionWall + "0\n");
  EXPECT_EQ(three.outcome.kind, OutcomeKind::Normal) << three.outcome.message;
  EXPECT_EQ(e->CTLPAR.RTLOW, 0.5);
  EXPECT_EQ(e->CTLPAR.RTUP, 1.5);
  EXPECT_EQ(e->CTLPAR.IQAPP, 1);
  EXPECT_EQ(e->CTRL.NPROB, 1);
}

}  // namespace
}  // namespace tobrin::testing

namespace tobrin::testing {
namespace {

// A fault of the engine ends the run with its message at the end of the report and on the
// console. A clock that gives an impossible date is one the heading refuses to print.
TEST(RunFrame, InternalFaultEndsTheRunWithItsMessage) {
  struct Case {
    const char* what;
    Clock clock;
    std::string want;
  };
  const Case cases[] = {
      {"a month outside the year", [] { return DateTime{2026, 13, 1, 0, 0, 0}; },
       "INTERNAL ERROR -- MONTH 13 OF THE CLOCK"},
      {"a fault that is not an outcome",
       []() -> DateTime { throw std::runtime_error("clock failed"); },
       "INTERNAL ERROR -- clock failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.write("NAMES.dat", standard_names());
    dir.write("deck.dat", deck_of(DeckProblem{}));
    auto e = new_engine();
    ::testing::internal::CaptureStderr();
    Outcome o = run_analysis(*e, RunOptions{dir.path(), c.clock});
    std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(o.kind, OutcomeKind::InternalError);
    EXPECT_EQ(o.message, c.want);
    EXPECT_EQ(console, c.want + "\n");
    std::vector<std::string> report = lines_of(dir.read("deck.out"));
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(report.end() - 3, report.end()),
              (std::vector<std::string>{"", "", "     " + c.want}));
  }
}

}  // namespace
}  // namespace tobrin::testing
