// Whole decks through the wall-section phases: a wall of a tapered elastic section and a
// user-defined nonlinear section followed by a problem that reuses it, a first problem without a
// wall, and a wall section that reaches below the foot of the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::contains_lines;

using testing::fixture;

const std::string kEndOfAnalysis = "     END OF ANALYSIS" + std::string(29, ' ');

long count_of(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

TEST(SectionDecks, WallReusedByTheNextProblem) {
  testing::RunResult r = testing::run_deck(fixture("sections_two_problems.dat"));
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const std::vector<std::string> lines = r.report_lines();
  EXPECT_TRUE(contains_lines(lines, {
      "         1        0.00000       20.0000       1",
      "         2        20.0000       40.0000       2",
      " ",
  }));
  EXPECT_TRUE(contains_lines(lines, {
      "        0      1  2.897E+10 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00",
      "           20  0  3.480E+10 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00",
      "       20      1  5.000E+10 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00",
      "           40  0  5.000E+10 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00",
  }));
  // The second problem reads no wall records and prints none of their boxes.
  EXPECT_EQ(count_of(lines, "      *               SECTION PROPERTIES               *"), 1);
  EXPECT_EQ(count_of(lines, "      *        STIFFNESS AND LOAD DATA                 *"), 1);
  EXPECT_TRUE(contains_lines(lines, {"      0.000E+00      3         0.000E+00      0.000E+00", "",
                                     std::string(20, ' ')}));
  EXPECT_EQ(lines.back(), kEndOfAnalysis);
}

TEST(SectionDecks, FirstProblemWithoutWallIsRefused) {
  testing::RunResult r = testing::run_deck(fixture("sections_first_problem_without_wall.dat"));
  EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
  const std::vector<std::string> lines = r.report_lines();
  EXPECT_TRUE(contains_lines(lines, {"", std::string(20, ' '), "", "",
                                     "     ERROR STOP -- NO WALL SECTIONS DEFINED", "", "",
                                     kEndOfAnalysis}));
}

TEST(SectionDecks, WallSectionBelowTheFootFailsTheEndCheck) {
  testing::RunResult r = testing::run_deck(fixture("sections_wall_below_foot.dat"));
  EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
  const std::vector<std::string> lines = r.report_lines();
  EXPECT_TRUE(contains_lines(lines, {"           41  0  5.342E+09 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00"}));
  EXPECT_TRUE(contains_lines(lines, {"", "", "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END", "", "",
                                     kEndOfAnalysis}));
}

// A cantilever held at its top and loaded at its foot, of one elastic section 0.6 in wide, with
// the section-property option as given. WA = 12 in stands from an earlier run.
testing::RunResult cantilever(Engine& e, int kadj) {
  const std::string deck =
      "CANTILEVER\n"
      "1 1 1 1 0 0 3 0 0 0 0 0 0 0 0 0 0 0 0 0.0 0.0 0\n"
      "40 12.0 1000.0 0.0001 120.0 12.0 480.0 5 0 0 " + std::to_string(kadj) + "\n"
      "3 0.0 0.0 0.0\n"
      "0.0 40.0 1\n"
      "1 1 0 0\n'NARROW'\n0.6 0 0 0 0 0 0 0\n0 0 0 184.2 0 0 0 0 29000000.0 0 0 0\n"
      "0 0 0.0 0 0 0 0 0 0\n'NONE'\n"
      "0 0\n"
      "1\n40.0 1000.0 0.0 0.0\n"
      "0\n"
      "0\n";
  e.SOILWALL.WA = 12.0;
  testing::TempDir dir;
  return testing::run_deck(e, dir, deck);
}

// The first solution uses the stiffness as computed; every later one the stiffness rescaled by
// WA over the section width, 20 times here, so the converged deflection is a twentieth.
TEST(SectionDecks, StiffnessAdjustmentFromTheSecondSolutionOn) {
  auto plain = testing::new_engine();
  auto adjusted = testing::new_engine();
  const testing::RunResult a = cantilever(*plain, 0);
  const testing::RunResult b = cantilever(*adjusted, 1);
  ASSERT_EQ(a.outcome.kind, OutcomeKind::Normal);
  ASSERT_EQ(b.outcome.kind, OutcomeKind::Normal);
  // The iteration-log line of the first solution is the same in both runs.
  auto first_iteration = [](const testing::RunResult& r) {
    for (const std::string& l : r.log_lines()) {
      if (l.rfind("      1 ", 0) == 0) return l;
    }
    return std::string();
  };
  EXPECT_FALSE(first_iteration(a).empty());
  EXPECT_EQ(first_iteration(a), first_iteration(b));
  const double ei = 184.2 * 29000000.0;
  EXPECT_DOUBLE_EQ(plain->STA.STAEI(20), ei);
  EXPECT_DOUBLE_EQ(adjusted->STA.STAEI(20), 20.0 * ei);
  const double tip = plain->SOL.YSTA(40);
  EXPECT_GT(std::fabs(tip), 1.0);
  EXPECT_NEAR(adjusted->SOL.YSTA(40) * 20.0, tip, 1e-9 * std::fabs(tip));
  EXPECT_GE(adjusted->SOL.ITER, 3);
}

}  // namespace
}  // namespace tobrin
