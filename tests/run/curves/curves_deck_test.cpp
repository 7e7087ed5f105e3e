// The p-y hand-off in whole runs: user curves of a problem reach the curve table, the echo and the
// plot output file, and a following problem that reads no curve solves on the same table.
#include <gtest/gtest.h>

#include <string>

#include "io/format.hpp"
#include "run/decks.hpp"
#include "support/run_fixture.hpp"

namespace tobrin::testing {
namespace {

// Three user curves of the standard wall (h = 12 in, excavation at 120 in): above the
// excavation, at it and below it.
const std::string kThreeCurves =
    "5.0 2 1.0 1.0\n-1.0 50.0\n1.0 -50.0\n"
    "10.0 2 1.0 1.0\n-1.0 100.0\n1.0 -100.0\n"
    "20.0 3 2.0 0.5\n-1.0 100.0\n0.0 0.0\n1.0 -100.0\n";

TEST(CurvesDeck, NextProblemWithoutCurvesSolvesOnTheSameTable) {
  DeckProblem first;
  first.set_control(7, "0").set_control(8, "3");
  first.wall += kThreeCurves;
  first.continuation = "1";
  DeckProblem second;
  second.title = "SAME WALL, NO NEW CURVES";
  second.set_control(7, "0").set_control(8, "0").without_wall();

  auto engine = new_engine();
  TempDir dir;
  RunResult r = run_deck(*engine, dir, deck_of({first, second}));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;

  EXPECT_TRUE(contains_lines(r.report_lines(), {
      "      *     INPUTTED  SOIL RESISTANCE (P-Y) CURVES     *",
      "      **************************************************",
      "",
      "",
      "",
      "       DEPTH,FT          P-MULTIPLIER  Y-MULTIPLIER      POINTS     ",
      "       5.000E+00          1.000E+00     1.000E+00           2",
  }));
  const std::vector<std::string> plot = r.plot_lines();
  EXPECT_TRUE(contains_lines(plot, {
      plot_int(1) + plot_int(3),
      plot_real(60.0) + plot_int(2),
      plot_real(-1.0) + plot_real(50.0),
      plot_real(1.0) + plot_real(-50.0),
      plot_real(120.0) + plot_int(2),
  }));
  EXPECT_TRUE(contains_lines(plot, {plot_real(240.0) + plot_int(3),
                                    plot_real(-0.5) + plot_real(200.0)}));
  EXPECT_TRUE(contains_lines(plot, {plot_int(1) + plot_int(0)}));

  const CurveTableRecord& t = engine->CRV;
  EXPECT_EQ(t.NCRV, 3);
  const int stations[] = {5, 10, 20};
  const int interpolated[] = {0, 1, 1};
  for (int c = 1; c <= 3; ++c) {
    SCOPED_TRACE("curve " + std::to_string(c));
    EXPECT_EQ(t.CRVSTA(c), stations[c - 1]);
    EXPECT_EQ(t.CRVINT(c), interpolated[c - 1]);
  }
  EXPECT_DOUBLE_EQ(t.CRVP(3, 1), 200.0 * 12.0);
}

}  // namespace
}  // namespace tobrin::testing
