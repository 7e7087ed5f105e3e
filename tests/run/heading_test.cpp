// The problem heading: banner, preparer, file names split from their absolute paths, date and
// time, and the problem line in its three forms, in the report and in the iteration log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run/decks.hpp"
#include "run/phases.hpp"
#include "support/phase_bench.hpp"
#include "support/run_fixture.hpp"

namespace tobrin::testing {
namespace {

std::string names_with(const std::string& display, const std::string& preparer = "Test Engineer",
                       const std::string& output = "deck.out", const std::string& plot = "deck.plt") {
  return "2025.1.0\nreserved 2\nreserved 3\nreserved 4\nreserved 5\n" + preparer + "\n" + display +
         "\ndeck.dat\n" + output + "\n" + plot + "\ndeck.log\ndeck.pyc\ndeck.ept\n";
}

// Fills a title with blanks to the 70 columns of the problem line: "SHEET PILE WALL" has 15
// characters and gets 55 blanks. A title may have at most 70 characters, because the unsigned
// subtraction would wrap round to a huge count and the string constructor would throw.
std::string padded(std::string title) { return title + std::string(70 - title.size(), ' '); }

// The heading prints directories in normal form with a closing slash, so the temporary path is
// normalized and the slash added here.
std::string dir_of(const TempDir& dir) { return dir.path().lexically_normal().string() + "/"; }

// The date and time below are literal text, so this comparison holds as long as the run takes its
// time from a fixed clock and not from the system.
TEST(Heading, WholeHeadingOfTheFirstProblem) {
  TempDir dir;
  auto e = new_engine();
  RunResult r = run_deck(*e, dir, deck_of(DeckProblem{}));
  const std::string equals = "     " + std::string(73, '=');
  const std::string dashes = "     " + std::string(73, '-');
  const std::string b20(20, ' ');
  const std::vector<std::string> want = {
      "",
      "",
      equals,
      "",
      b20 + "  TOBRIN Version 2025.1.0    ",
      "",
      b20 + "   A Program for the Analysis of ",
      b20 + "     Flexible Retaining Walls ",
      "",
      equals,
      "",
      "",
      "     This model was prepared by:",
      "     Test Engineer",
      "",
      "",
      "",
      "     Path to file locations      : " + dir_of(dir),
      "     Name of input data file     : deck.dat",
      "     Name of output file         : deck.out",
      "     Name of plot output file    : deck.plt",
      "",
      dashes,
      std::string(26, ' ') + "Time and Date of Analysis",
      dashes,
      "",
      "               Date:  March 07, 2026     Time:  09:05:41",
      "",
      "",
      "      " + padded("SHEET PILE WALL"),
  };
  std::vector<std::string> lines = r.report_lines();
  // Stops the test on a short report; the range built next would otherwise run past the end of the
  // lines.
  ASSERT_GE(lines.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(want.size())),
            want);
  std::vector<std::string> log = r.log_lines();
  ASSERT_GE(log.size(), 3u);
  // The log gets no banner or file names: it opens with two empty lines and the problem line.
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
            (std::vector<std::string>{"", "", "      " + padded("SHEET PILE WALL")}));
}

TEST(Heading, DisplayPathIsSplitIntoDirectoryAndName) {
  struct Case {
    std::string display;  // line 7 of "NAMES.dat"
    std::string directory;  // after the run directory, or absolute when it starts with "/"
    std::string name;
  };
  // The folders named here are not created by the test: the path is split as text, and
  // "./sub/../deck.dat" loses its dots without "sub" existing.
  const Case cases[] = {
      {"deck.dat", "", "deck.dat"},
      {"sub/walls.dat", "sub/", "walls.dat"},
      {"./sub/../deck.dat", "", "deck.dat"},
      {"/data/walls/deck.dat", "/data/walls/", "deck.dat"},
      {"deck.walls", "", "deck.wall"},       // the extension keeps its point and four letters
      {"deck.v2.dat", "", "deck.v2.dat"},    // the extension starts at the last point
      {"deck", "", "deck"},
      {"", "", ""},                          // a blank line shows the run directory alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    TempDir dir;
    dir.write("NAMES.dat", names_with(c.display));
    auto e = new_engine();
    RunResult r = run_deck(*e, dir, deck_of(DeckProblem{}));
    // An absolute display path replaces the run directory, while a relative one is appended to it;
    // an empty expectation leaves the run directory alone.
    const std::string directory = c.directory.starts_with("/") ? c.directory
                                                                : dir_of(dir) + c.directory;
    EXPECT_TRUE(contains_lines(r.report_lines(),
                               {"     Path to file locations      : " + directory,
                                "     Name of input data file     : " + c.name}))
        << r.report;
  }
}

TEST(Heading, OutputAndPlotNamesWithoutTheirDirectories) {
  TempDir dir;
  // The folder has to exist before the run, since a plot output file in a missing directory is a
  // fatal input error.
  std::filesystem::create_directory(dir.path() / "plots");
  dir.write("NAMES.dat", names_with("deck.dat", "Test Engineer", "./result.rep", "plots/deck.plot1"));
  auto e = new_engine();
  run_deck(*e, dir, deck_of(DeckProblem{}));
  // The report is read under its new name. The plot name is cut like the input name: "deck.plot1"
  // shows as "deck.plot", a point and four letters.
  EXPECT_TRUE(contains_lines(lines_of(dir.read("result.rep")),
                             {"     Name of output file         : result.rep",
                              "     Name of plot output file    : deck.plot"}));
}

// A preparer of three blanks leaves just the five-column indent of its line, and the lines after
// it keep their places.
TEST(Heading, BlankPreparerGivesAnEmptyPreparerLine) {
  TempDir dir;
  dir.write("NAMES.dat", names_with("deck.dat", "   "));
  auto e = new_engine();
  RunResult r = run_deck(*e, dir, deck_of(DeckProblem{}));
  EXPECT_TRUE(contains_lines(r.report_lines(),
                             {"     This model was prepared by:", "     ", "", "", "",
                              "     Path to file locations      : " + dir_of(dir)}));
}

TEST(Heading, ProblemLineByStageOption) {
  struct Case {
    const char* stage;
    std::string first, second;  // the two problem lines
  };
  // Options of 2 or more number the problems as stages; lower ones, negative included, leave the
  // first line plain and mark the second "Long Term". Option 12 prints the same as 2, so the
  // number shown is the problem's place in the deck, not the option.
  const Case cases[] = {
      {"0", "      " + padded("FIRST"), "      Long Term :  " + padded("SECOND")},
      {"1", "      " + padded("FIRST"), "      Long Term :  " + padded("SECOND")},
      {"-4", "      " + padded("FIRST"), "      Long Term :  " + padded("SECOND")},
      {"2", "      Stage No : 1  " + padded("FIRST"), "      Stage No : 2  " + padded("SECOND")},
      {"12", "      Stage No : 1  " + padded("FIRST"), "      Stage No : 2  " + padded("SECOND")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    DeckProblem first;
    first.title = "FIRST";
    first.set_control(9, c.stage);
    // A continuation code other than zero makes the run go on to the next problem; the second
    // problem sets it back to "0" to end the deck.
    first.continuation = "5";
    // Copied after the stage option is set, so both problems carry the same option and a full set
    // of wall records.
    DeckProblem second = first;
    second.title = "SECOND";
    second.continuation = "0";
    RunResult r = run_deck(deck_of({first, second}));
    for (const auto& lines : {r.report_lines(), r.log_lines()}) {
      EXPECT_TRUE(contains_lines(lines, {"", "", c.first}));
      EXPECT_TRUE(contains_lines(lines, {"", "", c.second}));
    }
  }
}

// The heading alone, for what a whole run reaches only slowly: stage 100 and other dates.
TEST(Heading, StageNumberOverflowAndDateFields) {
  struct Case {
    int problem;
    DateTime time;
    std::string date_line, problem_line;
  };
  // The stage number has two columns: 7 is set to the right, 99 fills them and 100 overflows to
  // "**". Days and times keep their leading zeros.
  const Case cases[] = {
      {99, {2026, 3, 7, 9, 5, 41}, "               Date:  March 07, 2026     Time:  09:05:41",
       "      Stage No :99  " + padded("STAGE")},
      {100, {1999, 12, 31, 23, 59, 5},
       "               Date:  December 31, 1999     Time:  23:59:05",
       "      Stage No :**  " + padded("STAGE")},
      {7, {2030, 1, 1, 0, 0, 0}, "               Date:  January 01, 2030     Time:  00:00:00",
       "      Stage No : 7  " + padded("STAGE")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    PhaseBench bench;
    Engine& e = bench.e();
    e.CTRL.TITLE.assign("STAGE");
    // Any option above 1 selects the stage form; the number printed then comes from NPROB, set
    // next.
    e.CTRL.ISTAGE = 3;
    e.CTRL.NPROB = c.problem;
    // Calling the heading directly passes the case's own date and reaches problem 100 without
    // running 99 problems before it.
    const PhaseRun r = bench.run([&](Engine& en) { HEADING(en, c.time); });
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    EXPECT_TRUE(contains_lines(r.report, {c.date_line, "", "", c.problem_line}));
    // Compares the whole log, so a further line written there by the heading would fail the test.
    EXPECT_EQ(bench.log(), (std::vector<std::string>{"", "", c.problem_line}));
  }
}

}  // namespace
}  // namespace tobrin::testing
