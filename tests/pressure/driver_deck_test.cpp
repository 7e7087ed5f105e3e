// Generated earth pressure through a whole run: the information, overburden, coefficient and
// layer boxes come before the generated table, and the table's pressures load the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "run/decks.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

// The standard wall, 40 ft long, with dry sand of 0.07 pci and 30 degrees over its whole length
// and a free height of 10 ft.
testing::DeckProblem sand_problem() {
  testing::DeckProblem p;
  p.set_control(6, "2");
  p.wall += "120.0 12.0 12.0 1000.0 1000.0 1.0 0 0.0 0.0\n0 0 0 0 0 0 0\n0\n1 1 0.0\n"
            "5 0.0 480.0\n0.07 0.0 30.0 0.0 50.0 0.0\n0.07 0.0 30.0 0.0 50.0 0.0\n";
  return p;
}

TEST(DriverDeck, SandAboveTheExcavationLoadsTheWall) {
  auto engine = testing::new_engine();
  testing::TempDir dir;
  testing::RunResult r = testing::run_deck(*engine, dir, testing::deck_of(sand_problem()));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message << r.report;
  const std::vector<std::string> report = r.report_lines();
  size_t at = 0;
  for (const std::string title :
       {"WALL INFORMATION", "SURCHARGE INFORMATION", "SOIL INFORMATION", "EFFECTIVE OVERBURDEN STRESS",
        "ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT", "ACTIVE EARTH PRESSURE OF EACH LAYER",
        "GENERATED ACTIVE EARTH PRESSURE"}) {
    SCOPED_TRACE(title);
    auto it = std::find_if(report.begin() + static_cast<long>(at), report.end(),
                           [&](const std::string& l) { return l.find(title) != std::string::npos; });
    ASSERT_NE(it, report.end());
    at = static_cast<size_t>(it - report.begin());
  }
  EXPECT_TRUE(testing::contains_lines(
      report, {"         1       0.00   5.00     168.00   6.67      -0.00  -0.00       0.00"}))
      << r.report;
  // Above the excavation the pressure is Ka x 0.07 x z on 12 in of wall, times the increment;
  // the pressure table file keeps five significant digits.
  const double ka = 0.3333330555659103;
  EXPECT_NEAR(engine->STA.STAQ(5), ka * 0.07 * 60 * 12 * 12, 1e-5 * 201.6);
}

}  // namespace
}  // namespace tobrin
