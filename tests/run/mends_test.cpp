// Whole runs of decks that once gave a plainly wrong design value or ended a failed run as a
// success: each row runs its deck (tests/fixtures/) and asserts the figure that shows the sound
// behaviour (a pressure row, a force, a deflection, the message with "END OF ANALYSIS", a table
// that must be absent, the exit status of the host process).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// ---- The station table ----------------------------------------------------------------------

// The rows of the last station table of the report, each the nine values of a station as printed:
// STA I, X, DEFL., SLOPE, MOMENT, SHEAR, SOIL_REACT, NET_FORCE/STA and EI.
std::vector<std::vector<std::string>> last_station_table(const RunResult& r) {
  std::vector<std::vector<std::string>> rows;
  bool in_table = false;
  for (const std::string& line : r.report_lines()) {
    if (line.rfind("   STA I ", 0) == 0) {
      in_table = true;
      rows.clear();
    }
    if (line.empty()) in_table = false;
    std::istringstream words(line);
    std::vector<std::string> values{std::istream_iterator<std::string>(words), {}};
    if (in_table && values.size() == 9 && values[0].find_first_not_of("0123456789") == std::string::npos) {
      rows.push_back(values);
    }
  }
  return rows;
}

constexpr size_t kDefl = 2, kMoment = 4, kShear = 5, kSoilReaction = 6;

// The values of the row of station `s` in the last station table, as printed; none when the
// table has no such row.
std::vector<std::string> station_row(const RunResult& r, int s) {
  for (const std::vector<std::string>& row : last_station_table(r)) {
    if (row[0] == std::to_string(s)) return row;
  }
  return {};
}

// One value of that row as a number.
double station_value(const RunResult& r, int s, size_t column) {
  const std::vector<std::string> row = station_row(r, s);
  if (row.size() != 9) {
    ADD_FAILURE() << "no result line for station " << s;
    return 0;
  }
  return std::stod(row[column]);
}

double top_deflection(const RunResult& r) { return station_value(r, 0, kDefl); }

double largest_moment(const RunResult& r) {
  double m = 0;
  for (const std::vector<std::string>& row : last_station_table(r)) {
    m = std::max(m, std::fabs(std::stod(row[kMoment])));
  }
  return m;
}

// ---- Generated pressure and surcharges ----------------------------------------------------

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

std::vector<Mend> pressure_mends() {
  return {
      // Generated pressure and surcharges: the water of the two sides, the listed surcharges in
      // the per-layer forces, the surcharges of a specified table, apparent diagrams without
      // support.
      {"item 7 = 0, equal water tables: the rows and the wall of item 7 = 1",
       "water_item7_0_equal_water_tables.dat",
       [](const RunResult& r) {
         EXPECT_TRUE(has_line(r.report_lines(), "      1.00000E+01         2.21230E+01"));
         EXPECT_NEAR(top_deflection(r), 7.032e-02, 5e-6);  // as item 7 = 1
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
         EXPECT_NEAR(top_deflection(r), 0.5382, 5e-5);  // as after a generated problem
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
         EXPECT_NEAR(top_deflection(r), 0.3906, 5e-5);
       }},
      {"FHWA sand diagram without support: refused", "apparent_fhwa_sand_no_support.dat",
       ends_without_support},
      {"uniform clay diagram without support: refused", "apparent_uniform_clay_no_support.dat",
       ends_without_support},
  };
}

// ---- option 4 without generated curves, supports without wall sections, fixed ends, tie backs --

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
      // The moment of a fixed foot is that of the fixed end, P L, as at a fixed top, and so is
      // its moment reaction; the shear at the foot is the load the wall carries into it.
      {"a cantilever fixed at its tip", "fixed_tip_head_load.dat",
       [](const RunResult& r) {
         ASSERT_EQ(station_row(r, 20).size(), 9u);
         EXPECT_EQ(station_row(r, 20)[kMoment], "1.000E+03");  // 5.000E+02 from the difference
         EXPECT_EQ(station_row(r, 20)[kShear], "1.000E+02");   // 5.000E+01 across the tip
         EXPECT_TRUE(has_line(r.report_lines(),
                              "     1     20     1.000E+01                      -1.0000E+03"));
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

// ---- No result hangs on the last bit of a depth ------------------------------------------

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

std::vector<Mend> last_bit_mends() {
  return {
      // User curves at the excavation, the slope surcharge at the free height, the point grid of
      // strong rock.
      {"a user curve at the excavation depth (18 x 0.15 m) is interpolated with the next one",
       "user_curve_at_excavation_si.dat",
       [](const RunResult& r) {
         for (int s = 18; s <= 29; ++s) EXPECT_LT(station_value(r, s, kSoilReaction), 0) << s;
       }},
      {"an excavation typed to 12 digits in inches leaves no station without soil",
       "user_curve_at_excavation_typed_en.dat",
       [](const RunResult& r) {
         for (int s = 40; s <= 55; ++s) EXPECT_LT(station_value(r, s, kSoilReaction), 0) << s;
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

// ---- Generated p-y curves beyond their last point and through layered soil ---------------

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

std::vector<Mend> curves_mends() {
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

std::vector<Mend> stop_mends() {
  return {
      // A stop without a stop code: an exit status of its own, the report cut short.
      {"a weak rock without strength stops with status 5", "stop_without_code.dat",
       [](const RunResult& r) {
         EXPECT_EQ(r.outcome.kind, OutcomeKind::Stop);
         EXPECT_EQ(r.outcome.code, 0);
         EXPECT_EQ(exit_status(r.outcome), 5);
         EXPECT_NE(r.report.find("P-Y CURVES DATA"), std::string::npos);
         EXPECT_EQ(r.report.find("END OF ANALYSIS"), std::string::npos);
       }},
  };
}

std::vector<Mend> mends() {
  std::vector<Mend> all;
  for (Mend& m : pressure_mends()) all.push_back(std::move(m));
  for (Mend& m : handoff_and_support_mends()) all.push_back(std::move(m));
  for (Mend& m : stop_mends()) all.push_back(std::move(m));
  for (Mend& m : last_bit_mends()) all.push_back(std::move(m));
  for (Mend& m : curves_mends()) all.push_back(std::move(m));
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
