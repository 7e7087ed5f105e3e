// Whole runs of decks that once gave a plainly wrong design value or ended a failed run as a
// success: each row runs its deck (tests/fixtures/) and asserts the figure that shows the sound
// behaviour (a pressure row, a force, a deflection, the message with "END OF ANALYSIS", a table
// that must be absent, the exit status of the host process).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "run/decks.hpp"
#include "run/entry.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::RunResult;

struct Mend {
  std::string name;     // what the row shows
  std::string fixture;  // the deck, a file of tests/fixtures/
  std::function<void(const RunResult&)> check;
};

// The result table of the first problem: the value of a column (0 for STA I, 1 for X, 2 for
// DEFL. and so on to 8 for EI) at station s.
double table_value(const RunResult& r, int s, int column) {
  const std::vector<std::string> lines = r.report_lines();
  auto at = std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.find("   STA I      X") == 0; });
  for (; at != lines.end(); ++at) {
    std::istringstream in(*at);
    int station = -1;
    if (!(in >> station) || station != s) continue;
    double v = 0;
    for (int k = 1; k <= column; ++k) in >> v;
    return v;
  }
  ADD_FAILURE() << "no result line for station " << s;
  return 0;
}

constexpr int kSoilReaction = 6;

// The 17 report lines of y and p after the first line that holds `side` (a rock curve's side).
std::vector<std::string> rock_points(const RunResult& r, const std::string& side) {
  const std::vector<std::string> lines = r.report_lines();
  std::vector<std::string> out;
  auto at = std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(side) != std::string::npos; });
  for (; at != lines.end() && out.size() < 17; ++at) {
    const bool point = at->find("D+") != std::string::npos || at->find("D-") != std::string::npos;
    if (point) out.push_back(*at);
  }
  return out;
}

std::vector<Mend> mends() {
  return {
      // No result hangs on the last bit of a depth: user curves at the excavation, the slope
      // surcharge at the free height, the point grid of strong rock.
      {"a user curve at the excavation depth (18 x 0.15 m) is interpolated with the next one",
       "user_curve_at_excavation_si.dat",
       [](const RunResult& r) {
         for (int s = 18; s <= 29; ++s) EXPECT_LT(table_value(r, s, kSoilReaction), 0) << s;
       }},
      {"an excavation typed to 12 digits in inches leaves no station without soil",
       "user_curve_at_excavation_typed_en.dat",
       [](const RunResult& r) {
         for (int s = 40; s <= 55; ++s) EXPECT_LT(table_value(r, s, kSoilReaction), 0) << s;
       }},
      {"the slope surcharge joins at the layer top of the free height (0.7 + 2.4 m)",
       "slope_surcharge_at_free_height_si.dat",
       [](const RunResult& r) {
         // 18 x 3.1 plus the equivalent surface pressure 10.08 of the 15 degree slope.
         EXPECT_TRUE(testing::contains_lines(
             r.report_lines(), {"             3.100E+00                  6.588E+01"}));
         // The layer ending there is skipped by the p-y layers: the sand below is the only one.
         EXPECT_TRUE(testing::contains_lines(r.report_lines(), {"         1 LAYER(S) OF SOIL"}));
       }},
      {"strong rock: point 16 lies at y2 and takes the residual in English units too",
       "strong_rock_en.dat",
       [](const RunResult& r) {
         const std::vector<std::string> points = rock_points(r, "DEPTH-EXCAVATION SIDE");
         ASSERT_EQ(points.size(), 17u);
         // y2 = 0.0024 b with b = 39.37 in, then the same residual p as point 17.
         EXPECT_EQ(points[15].substr(0, 41), std::string(32, ' ') + "0.945D-01");
         EXPECT_EQ(points[15].substr(41), points[16].substr(41));
       }},
  };
}

TEST(Mends, EachDeckGivesTheSoundResult) {
  for (const Mend& m : mends()) {
    SCOPED_TRACE(m.name + " (" + m.fixture + ")");
    const RunResult r = testing::run_deck(testing::fixture(m.fixture));
    m.check(r);
  }
}

}  // namespace
}  // namespace tobrin
