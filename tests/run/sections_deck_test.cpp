// Whole decks through the wall-section phases: a wall of a tapered elastic section and a
// user-defined nonlinear section followed by a problem that reuses it, a first problem without a
// wall, and a wall section that reaches below the foot of the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::contains_lines;

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(TOBRIN_SOURCE_DIR) + "/tests/fixtures/" + name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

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

}  // namespace
}  // namespace tobrin
