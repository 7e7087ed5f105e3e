// Whole decks through the point phases: a tied wall whose load and tie-back rows follow the
// wall-section rows of the stiffness-and-load listing, and a refusal that ends the run with
// "END OF ANALYSIS".
#include <gtest/gtest.h>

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

TEST(PointDecks, TiedWallRowsFollowTheWallSection) {
  auto engine = testing::new_engine();
  testing::TempDir dir;
  const testing::RunResult r = testing::run_deck(*engine, dir, fixture("points_tied_wall.dat"));
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const std::vector<std::string> lines = r.report_lines();
  EXPECT_TRUE(contains_lines(
      lines,
      {"           40  0  5.342E+09 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00",
       "       20  20  0  5.342E+09 1.000E+03 0.000E+00 0.000E+00 0.000E+00 0.000E+00",
       "        5   5  0  5.342E+09-2.415E+03 1.879E+04 0.000E+00 0.000E+00 0.000E+00"}));
  EXPECT_TRUE(contains_lines(
      lines, {"       5.000E+00 2.000E+00 2.900E+07 3.000E+01 1.500E+01 8.000E+00 2.000E+04", "",
              "      * CONSIDER WALES AS CONTINUOUS SPAN "}));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), kEndOfAnalysis);
  EXPECT_EQ(engine->EPLAYER.NANCH, 2);
  EXPECT_EQ(engine->EPLAYER.ZANCH1, 60.0);  // the tie back at station 5 of 12 in increments
  EXPECT_EQ(engine->EPLAYER.ZANCHN, 60.0);
  EXPECT_EQ(engine->ANCH.NWALE, 1);
}

TEST(PointDecks, TooManyPointsEndTheAnalysis) {
  std::string deck = fixture("points_tied_wall.dat");
  const std::string control = "\n1 1 1 1 ";
  ASSERT_NE(deck.find(control), std::string::npos);
  deck.replace(deck.find(control), control.size(), "\n1 21 1 1 ");
  const testing::RunResult r = testing::run_deck(deck);
  EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
  const std::vector<std::string> lines = r.report_lines();
  EXPECT_TRUE(contains_lines(lines, {"          FT                      IN             RAD", "", "",
                                     "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", "", "", "",
                                     kEndOfAnalysis}));
}

}  // namespace
}  // namespace tobrin
