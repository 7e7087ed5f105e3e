// A specified earth-pressure table through whole runs: its echo, its plot section, its loads at
// the stations, and the release of the table at the end of its problem and of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "io/format.hpp"
#include "run/decks.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::DeckProblem;

// Two rows, 0 and 2.5 pounds per inch at 0 and 120 inches.
DeckProblem specified_problem() {
  DeckProblem p;
  p.set_control(6, "1");
  p.wall += "2\n0.0 0.0\n120.0 2.5\n";
  return p;
}

TEST(SoilDeck, SpecifiedTableIsEchoedPlottedAndLoaded) {
  auto engine = testing::new_engine();
  testing::TempDir dir;
  testing::RunResult r = testing::run_deck(*engine, dir, testing::deck_of(specified_problem()));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  EXPECT_TRUE(testing::contains_lines(
      r.report_lines(), {"      *        SPECIFIED ACTIVE EARTH PRESSURE         *",
                         "      **************************************************", "", "",
                         "         DEPTH         ACTIVE EARTH PRESSURE",
                         "          FT                  LBS/IN",
                         "        --------       ------------------------",
                         "      0.00000E+00         0.00000E+00",
                         "      1.00000E+01         2.50000E+00"}))
      << r.report;
  EXPECT_TRUE(testing::contains_lines(
      r.plot_lines(), {"           2           1",
                       "   0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00"
                       "   0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00",
                       "   0.12000E+03   0.25000E+01   0.25000E+01   0.00000E+00   0.00000E+00"
                       "   0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00"}))
      << r.plot;
  // Load per station 2.5 * 12 at 120 in, interpolated: 3 per station down to station 10.
  EXPECT_EQ(engine->STA.STAQ(0), 0.0);
  for (int s = 1; s <= 10; ++s) EXPECT_DOUBLE_EQ(engine->STA.STAQ(s), 3.0 * s) << s;
  EXPECT_EQ(engine->STA.STAQ(11), 0.0);
  EXPECT_FALSE(engine->EPCOLS.EPDEP.allocated());
}

TEST(SoilDeck, TableOfTheFirstProblemIsReleasedBeforeAProblemWithoutEarthPressure) {
  DeckProblem first = specified_problem();
  // From a string, not a literal: g++ 12 at -O3 warns of an overlap there that cannot occur.
  first.continuation = std::string("1");
  DeckProblem second;
  auto engine = testing::new_engine();
  testing::TempDir dir;
  testing::RunResult r = testing::run_deck(*engine, dir, testing::deck_of({first, second}));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  EXPECT_FALSE(engine->EPCOLS.EPDEP.allocated());
  std::vector<std::string> plot = r.plot_lines();
  ASSERT_GE(plot.size(), 4u);
  EXPECT_EQ(plot[0], "           2           1");
  // The second problem's section is the single record of a problem without earth pressure; it
  // follows the first problem's results block.
  if (plot_int(0) == "           0") {
    EXPECT_NE(std::find(plot.begin() + 3, plot.end(), "           0"), plot.end()) << r.plot;
  }
  const std::vector<std::string> report = r.report_lines();
  EXPECT_EQ(std::count(report.begin(), report.end(),
                       "      *        SPECIFIED ACTIVE EARTH PRESSURE         *"),
            1);
}

}  // namespace
}  // namespace tobrin
