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

struct Mend {
  std::string name;     // what the row shows
  std::string fixture;  // the deck, a file of tests/fixtures/
  std::function<void(const RunResult&)> check;
};

// ---- Generated pressure and surcharges ----------------------------------------------------

// The rows of the last result table of the report, each as its station followed by X, DEFL.,
// SLOPE, MOMENT, SHEAR, SOIL_REACT, NET_FORCE/STA and EI.
std::vector<std::vector<double>> last_result_rows(const RunResult& r) {
  const std::vector<std::string> lines = r.report_lines();
  size_t first = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("   STA I      X         DEFL.", 0) == 0) first = i + 3;
  }
  std::vector<std::vector<double>> rows;
  for (size_t i = first; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    std::vector<double> row;
    double v;
    while (in >> v) row.push_back(v);
    if (row.size() != 9) break;
    rows.push_back(row);
  }
  return rows;
}

double top_deflection(const RunResult& r) {
  const std::vector<std::vector<double>> rows = last_result_rows(r);
  EXPECT_FALSE(rows.empty());
  return rows.empty() ? 0.0 : rows.front()[2];
}

double largest_moment(const RunResult& r) {
  double m = 0;
  for (const std::vector<double>& row : last_result_rows(r)) m = std::max(m, std::fabs(row[4]));
  return m;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The row of the first earth-pressure layer in the box of the per-layer forces, PA1 first.
std::function<void(const RunResult&)> first_layer_forces(const std::string& row) {
  return [row](const RunResult& r) {
    EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
    EXPECT_TRUE(has_line(r.report_lines(), row)) << r.report;
  };
}

// A diagram shaped by the supports in a problem without any: the message, then the early end.
void ends_without_support(const RunResult& r) {
  EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
  EXPECT_EQ(exit_status(r.outcome), 0);
  EXPECT_TRUE(testing::contains_lines(
      r.report_lines(), {"     ERROR STOP -- NO SUPPORT FOR THE APPARENT PRESSURE DIAGRAM", "", "",
                         testing::kEndOfAnalysis}))
      << r.report;
  EXPECT_FALSE(has_line(r.report_lines(), "     ***** ANALYSIS COMPLETED *****"));
  EXPECT_EQ(r.log_lines().back(), testing::kEndOfAnalysis);
}

std::vector<Mend> mends() {
  return {
      // Generated pressure and surcharges: the water of the two sides, the listed surcharges in
      // the per-layer forces, the surcharges of a specified table, apparent diagrams without
      // support.
      {"item 7 = 0, equal water tables: the rows and the wall of item 7 = 1",
       "water_item7_0_equal_water_tables.dat",
       [](const RunResult& r) {
         EXPECT_TRUE(has_line(r.report_lines(), "      1.00000E+01         2.21230E+01"));
         EXPECT_NEAR(top_deflection(r), 7.029e-02, 5e-6);
       }},
      {"English listed line load: PA1 as the load on the wall, 85.79 lb/in",
       "listed_line_load_english.dat",
       first_layer_forces("         1      85.79   5.00     153.53   6.67      -0.00  -0.00       0.00")},
      {"SI listed load with factor 2: twice its force", "listed_load_factor_2_si.dat",
       first_layer_forces("         1      30.88   2.00      44.25   2.67      -0.00  -0.00       0.00")},
      {"SI, two listed loads: both count, not only the last", "two_listed_loads_si.dat",
       first_layer_forces("         1      15.44   2.00      44.25   2.67      -0.00  -0.00       0.00")},
      {"specified table, surcharge in the first problem: as after a generated one",
       "specified_table_surcharge_first_problem.dat",
       [](const RunResult& r) {
         EXPECT_NEAR(top_deflection(r), 0.5381, 5e-5);
         EXPECT_NEAR(largest_moment(r), 3.167e5, 50);
       }},
      {"specified table after soldier piles: the surcharge on WA, as the generated row",
       "specified_table_surcharge_soldier_piles.dat",
       [](const RunResult& r) {
         // At the excavation the generated table of the first problem carries 27.922 lb/in of
         // surcharge on WA; the specified table of the second adds the same to its 50.
         const std::vector<std::string> plot = r.plot_lines();
         EXPECT_TRUE(std::any_of(plot.begin(), plot.end(), [](const std::string& l) {
           return l.rfind("   0.12000E+03   0.27357E+03   0.27357E+03   0.24564E+03   0.00000E+00"
                          "   0.00000E+00   0.27922E+02", 0) == 0;
         }));
         EXPECT_TRUE(std::any_of(plot.begin(), plot.end(), [](const std::string& l) {
           return l.rfind("   0.12000E+03   0.77922E+02   0.77922E+02", 0) == 0;
         }));
         EXPECT_NEAR(top_deflection(r), 0.3909, 5e-5);
       }},
      {"FHWA sand diagram without support: refused", "apparent_fhwa_sand_no_support.dat",
       ends_without_support},
      {"uniform clay diagram without support: refused", "apparent_uniform_clay_no_support.dat",
       ends_without_support},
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
