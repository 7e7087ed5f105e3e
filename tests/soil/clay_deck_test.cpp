// Clay layers through whole runs: the curves generated for every node are printed after the soil
// data and read back by the wall run, and the solution is told to damp its iterations exactly
// when a soft clay or a stiff clay without free water was generated.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "run/decks.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::DeckProblem;

// The standard wall, free height 10 ft, WA = WP = 12 in (a continuous wall of reference width
// 12 in), dry soil, with one clay layer of soil code `code` from the wall top to 50 ft and
// generated curves.
DeckProblem clay_problem(int code, const std::string& reference_width = "12.0") {
  DeckProblem p;
  p.set_control(7, "2").set_control(16, reference_width);
  p.wall = testing::kOneSectionWall +
           "120.0 12.0 12.0 1000.0 1000.0 0 0 0.0 0.0\n"
           "0.0 0.0 0.0 0.0 0.0 0.0 0.0\n"
           "0\n"
           "1 1 0\n" +
           std::to_string(code) + " 0.0 600.0\n"
           "0.04 5.0 0.0 0.01 0.0 0.0\n"
           "0.04 5.0 0.0 0.01 0.0 0.0\n";
  return p;
}

TEST(ClayDeck, GeneratedCurvesAndTheOscillationFlag) {
  struct Case {
    int code;
    int koscil;
  };
  const Case cases[] = {{1, 1}, {2, 0}, {3, 1}, {4, 1}, {9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto engine = testing::new_engine();
    testing::TempDir dir;
    testing::RunResult r = testing::run_deck(*engine, dir, testing::deck_of(clay_problem(c.code)));
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message << r.report;
    const auto lines = r.report_lines();
    EXPECT_TRUE(testing::contains_lines(lines, {"        P-Y CURVES DATA", "", "", "",
                                                "         AT THE EXCAVATION SIDE"}))
        << r.report;
    // Five nodes, two sides each.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "         AT THE BACKFILL SIDE"), 5);
    EXPECT_EQ(engine->CRVWORK.KOSCIL, c.koscil);
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), testing::kEndOfAnalysis) != lines.end());
  }
}

// A continuous wall whose deck leaves the reference width at 0 has no width to scale the
// deflections of its curves: the run ends before the solution.
TEST(ClayDeck, ContinuousWallWithoutReferenceWidthIsRefused) {
  for (int code : {1, 2, 3, 4}) {
    SCOPED_TRACE(code);
    testing::RunResult r = testing::run_deck(testing::deck_of(clay_problem(code, "0.0")));
    EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
    EXPECT_TRUE(testing::contains_lines(
        r.report_lines(),
        {"", "", "     ERROR STOP -- REFERENCE WIDTH OF CONTINUOUS WALL NOT POSITIVE", "", "",
         testing::kEndOfAnalysis}))
        << r.report;
  }
}

}  // namespace
}  // namespace tobrin
