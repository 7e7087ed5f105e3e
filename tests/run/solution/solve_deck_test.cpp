// Whole decks through the solution and the result tables, in English units: a sheet-pile
// cantilever of 40 ft fixed at its foot and loaded at its head, and the same wall on a linear soil
// given as user p-y curves. The printed values are checked against beam theory with the
// discretisation error of 40 increments. A wall of nonlinear shafts (SI) that runs to a limit of
// 10000 iterations shows the counts printed in full.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::contains_lines;

using testing::fixture;
using testing::station_rows;

constexpr double kP = 1000, kL = 480, kH = 12, kEI = 184.2 * 29000000.0;
constexpr int kN = 40;

// A wall of nonlinear shafts whose secant stiffness keeps moving the deflections in their last
// bits: with a closure tolerance of 0 it runs to its limit of 10000 iterations. The iteration
// count and the iteration numbers are printed in full, their fields widened on those lines alone.
TEST(SolveDecks, CountsWiderThanTheirFieldsArePrintedInFull) {
  const testing::RunResult r =
      testing::run_deck(fixture("solve_nonlinear_wall_never_closes_exactly.dat"));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  EXPECT_TRUE(contains_lines(r.report_lines(),
                             {"     NUMBER OF ITERATIONS : 10000", "",
                              "     ***** MAXIMUM NUMBER OF ITERATIONS  REACHED *****"}));
  const std::vector<std::string> log = r.log_lines();
  const auto line_of = [&](const std::string& start) {
    for (const std::string& l : log) {
      if (l.rfind(start, 0) == 0) return l;
    }
    return std::string();
  };
  const std::string fits = line_of("   9999 "), widened = line_of("   10000 ");
  ASSERT_FALSE(fits.empty());
  ASSERT_FALSE(widened.empty());
  // The widened line keeps its fields and moves everything after the number one column right.
  EXPECT_EQ(fits.size(), 83u);
  EXPECT_EQ(widened.size(), 84u);
  EXPECT_EQ(widened.substr(8, 10), fits.substr(7, 10));
  for (const std::string& l : log) {
    const bool iteration_line = l.size() >= fits.size() && l.find_first_not_of(' ') < 8;
    if (iteration_line) {
      EXPECT_EQ(l.find('*'), std::string::npos) << l;
    }
  }
}

// Head deflection P L^3 / 3EI less 3/4 of an increment over the length; head slope from the same
// discrete solution; the moment P L at the fixed foot, the shear P carried into it, and its
// reaction couple -P L.
TEST(SolveDecks, CantileverFixedAtItsFoot) {
  const testing::RunResult r = testing::run_deck(fixture("solve_cantilever_fixed_foot.dat"));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const std::vector<std::string> report = r.report_lines();
  const double y0 = kP * kL * kL * kL / (3 * kEI) * (1 - 0.75 / kN + 0.5 / (kN * kN));
  const double slope0 = -kP * kL * (2 * kL - kH) / (4 * kEI);
  EXPECT_NEAR(y0, 6.774, 5e-4);
  EXPECT_NEAR(slope0, -2.130e-2, 5e-6);
  EXPECT_TRUE(contains_lines(
      report,
      {"     RESULTS", "     -------", "     NUMBER OF ITERATIONS :   3", "",
       "     ***** ANALYSIS COMPLETED *****", "",
       "   STA I      X         DEFL.       SLOPE      MOMENT      SHEAR    SOIL_REACT NET_FORCE/STA    EI",
       "             FT          IN          RAD      LBS-IN        LBS       LBS/IN        LBS      LBS-IN**2",
       "   ------    ----        ----       -----      ------      ------    ---------   ---------   ---------",
       "     0   0.000E+00   6.774E+00  -2.130E-02   0.000E+00   1.000E+03   0.000E+00   1.000E+03   5.342E+09"}));
  EXPECT_TRUE(contains_lines(
      report,
      {"    40   4.000E+01   0.000E+00   0.000E+00   4.800E+05   1.000E+03   0.000E+00  -1.000E+03   5.342E+09",
       "", "", "     NODE REACTIONS", "     --------------", "",
       "     N     STA         X            FORCE           MOMENT",
       "                      FT            LBS            LBS- IN",
       "   -----  -----    --------    --------------    --------------",
       "     1     40     4.000E+01      -1.0000E+03",
       "     1     40     4.000E+01                      -4.8000E+05"}));
  const std::vector<std::vector<double>> rows = station_rows(report);
  ASSERT_EQ(rows.size(), static_cast<size_t>(kN + 1));
  for (int s = 0; s < kN; ++s) {
    EXPECT_NEAR(rows[s][3], kP * s * kH, 0.5) << s;  // moment P x
    EXPECT_NEAR(rows[s][4], kP, 0.5) << s;           // shear P
  }
  EXPECT_TRUE(contains_lines(r.log_lines(),
                             {"      3         0         0.000E+00   6.518E+00   6.263E+00   6.008E+00   5.755E+00",
                              "", "     ***** ANALYSIS COMPLETED *****", "", "",
                              "     END OF ANALYSIS" + std::string(29, ' ')}));
}

// Head deflection 2 P beta / k of a beam on an elastic foundation (beta L = 7.06), less
// (beta h)^2 / 4 of itself; the soil reaction is -k y at every station, from the deflections of
// the iteration before the last, which closed.
TEST(SolveDecks, LongWallOnLinearUserCurves) {
  const testing::RunResult r = testing::run_deck(fixture("solve_long_wall_linear_soil.dat"));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const double k = 1000;
  const double beta = std::pow(k / (4 * kEI), 0.25);
  const double head = 2 * kP * beta / k * (1 - beta * kH * beta * kH / 4);
  const std::vector<std::vector<double>> rows = station_rows(r.report_lines());
  ASSERT_EQ(rows.size(), static_cast<size_t>(kN + 1));
  EXPECT_NEAR(rows[0][1], head, 5e-4 * head);
  double soil = 0;
  for (int s = 0; s <= kN; ++s) {
    EXPECT_NEAR(rows[s][5], -k * rows[s][1], 5e-4 * std::fabs(k * rows[s][1]) + 1e-9) << s;
    soil += rows[s][5] * kH * (s == 0 ? 0.5 : 1.0);  // the top station carries half its curve
  }
  EXPECT_NEAR(soil, -kP, 2e-3 * kP);  // the soil carries the head load
  EXPECT_TRUE(contains_lines(r.report_lines(),
                             {"     NUMBER OF ITERATIONS :   3", "", "     ***** ANALYSIS COMPLETED *****"}));
}

}  // namespace
}  // namespace tobrin
