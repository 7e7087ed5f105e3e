// The elimination and back substitution against the residuals of the five-point equations they
// solve: every ordinary row holds, every specified deflection and slope holds, and the two rows
// about a specified slope differ from their equations only by the couple that holds the slope.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "run/solution/solve.hpp"
#include "run/solution/solve_setup.hpp"

namespace tobrin::testing {
namespace {

// Residual of the equilibrium of station s at the solution, written from the beam-column in the
// wall's own terms rather than from the rows the solver builds: the second difference of the
// bending moments M = EI y'' balances the change across the station of the axial force times the
// slope, of the restraint moments R y' and of the couples T, the spring force and the load. Each
// quantity is a central difference over the stations about s; the sum is scaled by h^2 to the
// size of a row of the five-point equations. (The rows themselves are pinned by the hand-worked
// row below.)
double residual(Engine& e, int s) {
  const StationRecord& st = e.STA;
  const SolutionRecord& sol = e.SOL;
  const double h = e.RUNCTL.HINC;
  auto y = [&sol](int t) { return sol.YSTA(t); };
  auto moment = [&](int t) { return st.STAEI(t) * (y(t + 1) - 2 * y(t) + y(t - 1)) / (h * h); };
  auto slope = [&](int t) { return (y(t + 1) - y(t - 1)) / (2 * h); };
  // Axial force and restraint act on the slope; both change across the station from s-1 to s+1.
  auto axial_and_restraint = [&](int t) { return (h * st.STAP(t) + st.STAR(t)) * slope(t); };
  const double bending = moment(s - 1) - 2 * moment(s) + moment(s + 1);
  const double turning = 0.5 * h * h * (axial_and_restraint(s + 1) - axial_and_restraint(s - 1));
  const double couples = 0.5 * h * h * (st.STAT(s + 1) - st.STAT(s - 1));
  const double springs = h * h * h * (sol.SEFF(s) * y(s) - sol.QEFF(s));
  return h * h * bending - turning + springs - couples;
}

// A wall with everything the rows carry: varying stiffness, axial load, rotational restraints,
// couples, springs and loads.
void load_wall(Wall& w) {
  Engine& e = w.e();
  for (int s = 0; s <= w.n(); ++s) {
    e.STA.STAEI(s) = 1e6 * (1.0 + 0.3 * std::sin(0.7 * s));
    e.STA.STAQ(s) = 50.0 * std::cos(0.3 * s);
    e.STA.STAS(s) = s % 3 == 0 ? 20.0 : 0.0;
    e.STA.STAP(s) = 100.0;
  }
  e.STA.STAR(4) = 5e5;
  e.STA.STAT(7) = 2e3;
  e.STA.STAQ(0) = 1000.0;
}

struct Point {
  char kind;  // 'd' deflection, 's' slope, 'b' both
  int station;
  double deflection, slope;
};

struct Case {
  std::string name;
  std::vector<Point> points;
};

TEST(SolveRows, SolutionSatisfiesItsEquations) {
  const int n = 20;
  const std::vector<Case> cases = {
      {"free", {}},
      {"deflection at the top", {{'d', 0, 0.01, 0}}},
      {"slope at the top", {{'s', 0, 0, 0.002}}},
      {"both at the top", {{'b', 0, 0.01, -0.001}}},
      {"slope at the foot", {{'s', n, 0, 0.003}}},
      {"both at the foot", {{'b', n, 0.0, 0.0}}},
      {"deflection and slope apart", {{'d', 5, 0.02, 0}, {'s', 12, 0, -0.004}}},
      {"two slopes", {{'s', 3, 0, 0.001}, {'s', 15, 0, 0.002}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wall w(n, 40.0, 1e6);
    load_wall(w);
    Engine& e = w.e();
    std::vector<int> skip;  // rows replaced by the conditions
    for (const Point& p : c.points) {
      if (p.kind == 'd') w.specify_deflection(p.station, p.deflection);
      if (p.kind == 's') w.specify_slope(p.station, p.slope);
      if (p.kind == 'b') w.fix(p.station, p.deflection, p.slope);
    }
    solve_rows(e);
    const double h = w.h();
    const double scale = 1e6 * 1e-2;  // stiffness times a typical deflection
    std::vector<bool> replaced(static_cast<size_t>(n + 3), false);
    auto mark = [&](int s) { replaced[static_cast<size_t>(s + 1)] = true; };
    for (const Point& p : c.points) {
      const int s = p.station;
      if (p.kind != 's') {
        EXPECT_NEAR(e.SOL.YSTA(s), p.deflection, 1e-12);
        mark(s);
      }
      if (p.kind != 'd') {
        EXPECT_NEAR((e.SOL.YSTA(s + 1) - e.SOL.YSTA(s - 1)) / (2 * h), p.slope, 1e-12);
        // The couple that holds the slope enters the rows above and below with opposite signs.
        EXPECT_NEAR(residual(e, s - 1) + residual(e, s + 1), 0.0, 1e-9 * scale);
        EXPECT_GT(std::fabs(residual(e, s - 1)), 1e-6 * scale);
        mark(s - 1);
        mark(s + 1);
      }
    }
    for (int s = -1; s <= n + 1; ++s) {
      if (replaced[static_cast<size_t>(s + 1)]) continue;
      EXPECT_NEAR(residual(e, s), 0.0, 1e-9 * scale) << "row " << s;
    }
  }
}

// A slot's condition code outside 1 to 5 still gives a row that fixes a deflection: below 1 the
// row of a specified deflection, which moves on to the next point, above 5 the deflection row of
// a point with both, which does not. With two deflection points the two differ: the second point
// takes its own deflection after the first, the first point's deflection again after the second.
TEST(SolveRows, ConditionCodeOutsideItsRangeFixesADeflection) {
  auto solved = [](I32 first_code) {
    Wall w(20, 40.0, 1e6);
    load_wall(w);
    w.specify_deflection(8, 0.015);
    w.specify_deflection(14, -0.01);
    w.e().SPEC.KSPEC(8) = first_code;
    solve_rows(w.e());
    std::vector<double> y;
    for (int s = -1; s <= w.n() + 1; ++s) y.push_back(w.e().SOL.YSTA(s));
    return y;
  };
  const std::vector<double> deflection = solved(code_number(StationCondition::Deflection));
  const std::vector<double> both = solved(code_number(StationCondition::Both));
  ASSERT_NE(deflection, both);
  for (const I32 code : {0, -3}) EXPECT_EQ(solved(code), deflection) << code;
  for (const I32 code : {6, 40}) EXPECT_EQ(solved(code), both) << code;
}

// One ordinary row worked by hand: h = 2, at stations 4, 5, 6 the stiffness 100, 200, 300, the
// axial force 10, 20, 30, the rotational restraints 4, 0, 8 and the couples 1, 0, 3; at station 5
// the spring 5 and the load 7. The row of station 5 is then
//   a = 100 - h/4 (h 10 + 4) = 88,  b = -2 (100 + 200) = -600,
//   c = 100 + 4 x 200 + 300 + h^3 5 + h/4 (h (10 + 30) + 4 + 8) = 1200 + 40 + 46 = 1286,
//   d = -2 (200 + 300) = -1000,  e = 300 - h/4 (h 30 + 8) = 266,
//   f = h^3 7 + h^2/2 (3 - 1) = 56 + 4 = 60,
// and the solution must satisfy a y3 + b y4 + c y5 + d y6 + e y7 = f.
TEST(SolveRows, OneRowWorkedByHand) {
  Wall w(10, 20.0, 200.0);
  Engine& e = w.e();
  StationRecord& st = e.STA;
  const double ei[] = {100, 200, 300}, p[] = {10, 20, 30}, r[] = {4, 0, 8}, t[] = {1, 0, 3};
  for (int k = 0; k < 3; ++k) {
    st.STAEI(4 + k) = ei[k];
    st.STAP(4 + k) = p[k];
    st.STAR(4 + k) = r[k];
    st.STAT(4 + k) = t[k];
  }
  st.STAS(5) = 5;
  st.STAQ(5) = 7;
  st.STAS(0) = st.STAS(10) = 10;  // the wall rests on springs at both ends
  solve_rows(e);
  auto y = [&e](int s) { return e.SOL.YSTA(s); };
  ASSERT_GT(std::fabs(y(5)), 1e-3);
  EXPECT_NEAR(88 * y(3) - 600 * y(4) + 1286 * y(5) - 1000 * y(6) + 266 * y(7), 60.0, 1e-9);
}

// A slope at the top of a wall without stiffness at its top station: the row above the slope has a
// zero pivot, so there is no couple to carry into the row below. That row stays as it is, the slope
// is still held and every deflection is a number.
TEST(SolveRows, SlopeAfterZeroPivotStaysFinite) {
  Wall w(10, 20.0, 1e6);
  Engine& e = w.e();
  e.STA.STAEI(0) = 0;
  e.STA.STAQ(0) = 100;
  e.STA.STAS(5) = 10;
  e.STA.STAS(10) = 10;
  w.specify_slope(0, 0.01);
  solve_rows(e);
  EXPECT_EQ(e.SOL.DSAVE, 0.0);
  for (int s = -1; s <= 11; ++s) EXPECT_TRUE(std::isfinite(e.SOL.YSTA(s))) << s;
  EXPECT_NEAR((e.SOL.YSTA(1) - e.SOL.YSTA(-1)) / (2 * w.h()), 0.01, 1e-12);
}

// A free wall with no load, no soil and no spring: the zero-pivot rule gives zero coefficients
// where the pivots vanish, and the wall stays where it is.
TEST(SolveRows, FreeUnloadedWallHasZeroDeflections) {
  Wall w(8, 16.0, 1e6);
  solve_rows(w.e());
  for (int s = -1; s <= 9; ++s) EXPECT_EQ(w.e().SOL.YSTA(s), 0.0) << s;
  EXPECT_EQ(w.e().SOL.NEXC, 0);
  EXPECT_EQ(w.e().SOL.DMAX, 0.0);
}

}  // namespace
}  // namespace tobrin::testing
