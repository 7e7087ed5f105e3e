// Whole runs of decks that once gave a plainly wrong design value or ended a failed run as a
// success: each row runs its deck (tests/fixtures/) and asserts the figure that shows the sound
// behaviour (a pressure row, a force, a deflection, the message with "END OF ANALYSIS", a table
// that must be absent, the exit status of the host process).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The largest soil force of each generated curve of a plot output file whose p-y section holds
// generated curves only, by the station of the curve (increment length h): the ultimate
// resistance the curve holds beyond its last points.
std::vector<std::pair<int, double>> curve_ultimates(const std::string& plot, double h) {
  std::istringstream in(plot);
  int section = 0, unit = 0, count = 0;
  in >> section >> unit >> count;
  std::vector<std::pair<int, double>> out;
  for (int c = 0; c < count; ++c) {
    double depth = 0, y = 0, p = 0;
    int rows = 0;
    in >> depth >> rows;
    double most = 0;
    for (int r = 0; r < rows; ++r) {
      in >> y >> p;
      most = std::max(most, std::fabs(p));
    }
    out.emplace_back(static_cast<int>(std::lround(depth / h)), most);
  }
  return out;
}

struct Mend {
  std::string name;     // what the row shows
  std::string fixture;  // the deck, a file of tests/fixtures/
  std::function<void(const RunResult&)> check;
};

std::vector<Mend> mends() {
  return {
      // Generated curves beyond their last point: the tail of each soil model.
      {"cyclic soft clay past the last point of its curves: the head moves with the load and the "
       "soil never pushes the wall the way it moves",
       "curves_cyclic_soft_clay_past_last_point.dat",
       [](const RunResult& r) {
         const auto rows = testing::station_rows(r.report_lines());
         ASSERT_EQ(rows.size(), 301u) << r.report;
         EXPECT_GT(rows[0][1], 0.1);
         for (size_t s = 0; s < rows.size(); ++s) EXPECT_LE(rows[s][1] * rows[s][5], 0.0) << s;
       }},
      {"weak rock past the last point of its curves: no reaction beyond the ultimate",
       "curves_weak_rock_past_last_point.dat",
       [](const RunResult& r) {
         const auto rows = testing::station_rows(r.report_lines());
         ASSERT_EQ(rows.size(), 151u) << r.report;
         EXPECT_GT(rows[0][1], 0.0);
         // Each station between two curves takes a blend of them: at most the larger ultimate.
         const auto curves = curve_ultimates(r.plot, 0.1);
         ASSERT_EQ(curves.size(), 45u);
         for (size_t k = 0; k + 1 < curves.size(); ++k) {
           const double ultimate = std::max(curves[k].second, curves[k + 1].second);
           for (int s = curves[k].first; s <= curves[k + 1].first && s < 151; ++s) {
             EXPECT_LE(std::fabs(rows[static_cast<size_t>(s)][5]), ultimate * 1.0005) << s;
           }
         }
       }},
      {"a uniform cyclic soft clay in nine layers: the head deflects within 5 % of the 27.2 mm of "
       "a Winkler pile solver given Matlock's curves of the one clay (the lower layers no longer "
       "start again near the surface)",
       "curves_cyclic_soft_clay_in_nine_layers.dat",
       [](const RunResult& r) {
         const auto rows = testing::station_rows(r.report_lines());
         ASSERT_EQ(rows.size(), 301u) << r.report;
         EXPECT_NEAR(rows[0][1], 0.0272, 0.05 * 0.0272);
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
