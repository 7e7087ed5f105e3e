// Whole runs of decks that once gave a plainly wrong design value or ended a failed run as a
// success: each row runs its deck (tests/fixtures/) and asserts the figure that shows the sound
// behaviour (a pressure row, a force, a deflection, the message with "END OF ANALYSIS", a table
// that must be absent, the exit status of the host process).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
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

// ---- option 4 without generated curves, supports without wall sections, fixed ends, tie backs --

// The values of the row of station `s` in the last station table of the report: station, X,
// DEFL., SLOPE, MOMENT, SHEAR, SOIL_REACT, NET_FORCE/STA and EI, as printed.
std::vector<std::string> station_row(const RunResult& r, int s) {
  std::vector<std::string> found;
  bool in_table = false;
  for (const std::string& line : r.report_lines()) {
    if (line.rfind("   STA I ", 0) == 0) in_table = true;
    if (line.empty()) in_table = false;
    std::istringstream words(line);
    std::vector<std::string> values{std::istream_iterator<std::string>(words), {}};
    if (in_table && values.size() == 9 && values[0] == std::to_string(s)) found = values;
  }
  return found;
}

constexpr size_t kDefl = 2, kMoment = 4;

bool has_line(const std::vector<std::string>& lines, const std::string& want) {
  return std::find(lines.begin(), lines.end(), want) != lines.end();
}

long count_of(const std::vector<std::string>& lines, const std::string& want) {
  return std::count(lines.begin(), lines.end(), want);
}

// How many times each line stands in the report.
void expect_counts(const RunResult& r, const std::vector<std::pair<std::string, long>>& want) {
  const std::vector<std::string> lines = r.report_lines();
  for (const auto& [line, n] : want) EXPECT_EQ(count_of(lines, line), n) << line;
}

const std::string kCompleted = "     ***** ANALYSIS COMPLETED *****";

std::vector<Mend> handoff_and_support_mends() {
  const std::string soil_movement_refused =
      "     ERROR STOP -- EARTH-PRESSURE OPTION 4 NEEDS GENERATED P-Y CURVES";
  return {
      // The soil-movement option on user curves, or on the curves an earlier problem left, would
      // leave the retained height unloaded: refused before the solution.
      {"option 4 on user curves", "soil_movement_user_curves.dat",
       [soil_movement_refused](const RunResult& r) {
         const std::vector<std::string> lines = r.report_lines();
         EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
         EXPECT_TRUE(testing::contains_lines(
             lines, {soil_movement_refused, "", "", testing::kEndOfAnalysis}));
         EXPECT_FALSE(has_line(lines, "     RESULTS"));
         EXPECT_EQ(exit_status(r.outcome), 0);
       }},
      {"option 4 on the curves of the problem before", "soil_movement_then_kept_curves.dat",
       [soil_movement_refused](const RunResult& r) {
         const std::vector<std::string> lines = r.report_lines();
         EXPECT_EQ(count_of(lines, kCompleted), 1);  // the first problem
         EXPECT_TRUE(testing::contains_lines(
             lines, {soil_movement_refused, "", "", testing::kEndOfAnalysis}));
         EXPECT_EQ(r.report.find("MAX ALLOWABLE DEFLECTION EXCEEDED"), std::string::npos);
       }},
      // The moment of a fixed foot is that of the fixed end, P L, as at a fixed top.
      {"a cantilever fixed at its tip", "fixed_tip_head_load.dat",
       [](const RunResult& r) {
         ASSERT_EQ(station_row(r, 20).size(), 9u);
         EXPECT_EQ(station_row(r, 20)[kMoment], "1.000E+03");  // 5.000E+02 from the difference
       }},
      // A fixed top whose moment passes the last point of its moment-curvature table softens and
      // fails as a station inside the wall does, instead of staying at its initial stiffness.
      {"a fixed top beyond its moment-curvature table", "fixed_top_nonlinear_beyond_table.dat",
       [](const RunResult& r) {
         const std::vector<std::string> lines = r.report_lines();
         EXPECT_TRUE(has_line(
             lines, "     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***   1  *** STATIONS *****"));
         EXPECT_FALSE(has_line(lines, kCompleted));
         EXPECT_EQ(lines.back(), testing::kEndOfAnalysis);
       }},
      // A long-term case without wall sections after a problem with a tie back (or a spring): its
      // station columns start cleared, nothing of the earlier problem's supports acts, and its
      // results report none of them; the first problem reports its own.
      {"no wall sections after a tie back", "no_wall_sections_after_tie_back.dat",
       [](const RunResult& r) {
         expect_counts(r, {{kCompleted, 2}, {"     TIE BACK RESULTS", 1}, {"     WALES RESULTS", 1}});
         // The plot file's results block ends with no tie backs and no struts.
         const std::vector<std::string> plot = r.plot_lines();
         ASSERT_GE(plot.size(), 2u);
         EXPECT_EQ(plot[plot.size() - 2], "           0");
         EXPECT_EQ(plot.back(), "           0");
       }},
      {"no wall sections after a spring", "no_wall_sections_after_spring.dat",
       [](const RunResult& r) {
         expect_counts(r, {{kCompleted, 2},
                           {"     LATERAL AND ROTATIONAL RESTRAINT RESULTS", 1},
                           {"     TIE BACK RESULTS", 1}});
       }},
      // An inclined tie back holds the wall with the cosine squared of its axial stiffness.
      {"a tie back at 30 degrees", "tie_back_inclined_30_degrees.dat",
       [](const RunResult& r) {
         ASSERT_EQ(station_row(r, 0).size(), 9u);
         EXPECT_EQ(station_row(r, 0)[kDefl], "1.045E-02");  // 9.047E-03 with the cosine once
       }},
  };
}

std::vector<Mend> mends() {
  std::vector<Mend> all;
  for (Mend& m : handoff_and_support_mends()) all.push_back(std::move(m));
  return all;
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
