// The solution against closed-form beam theory and against its own equilibrium: a cantilever
// fixed at its foot and loaded at its head, and a long wall on a linear soil loaded at its head.
// Each discretisation error is measured at several increment lengths and must shrink with them.
#include <gtest/gtest.h>

#include <cmath>

#include "run/phases.hpp"
#include "run/solution/solve.hpp"
#include "run/solution/solve_setup.hpp"

namespace tobrin::testing {
namespace {

constexpr double kP = 1000.0;  // head load, + toward the excavation

// Cantilever of length 100 and stiffness 1e8, foot fixed by a point with deflection 0 and slope 0.
struct Cantilever {
  double head_error;    // relative error of the head deflection against P L^3 / 3EI
  double foot_error;    // relative error of the foot's moment reaction against -P L
  double moment_error;  // largest error of the moment over 0..n-1 against P x, relative to P L
};

Cantilever cantilever(int n) {
  const double length = 100, ei = 1e8;
  Wall w(n, length, ei);
  w.e().STA.STAQ(0) = kP;
  w.fix(n, 0.0, 0.0);
  SOLVE(w.e());
  EXPECT_EQ(w.e().SOL.OUTCOME, SolveOutcome::Closed);
  EXPECT_EQ(w.e().SOL.NITPRT, 3);
  PRTRES(w.e());
  const SolutionRecord& sol = w.e().SOL;
  const double exact = kP * length * length * length / (3 * ei);
  Cantilever r{};
  r.head_error = (sol.YSTA(0) - exact) / exact;
  r.foot_error = (w.e().SPEC.SPMREAC(n) - (-kP * length)) / (kP * length);
  for (int s = 0; s < n; ++s) {
    r.moment_error = std::max(r.moment_error, std::fabs(sol.MOM(s) - kP * s * w.h()) / (kP * length));
  }
  EXPECT_NEAR(sol.YSTA(n), 0.0, 1e-12);
  EXPECT_NEAR((sol.YSTA(n + 1) - sol.YSTA(n - 1)) / (2 * w.h()), 0.0, 1e-12);
  return r;
}

// The head deflection is short by 3/4 of an increment over the length (h/L) and halves with h; the
// foot's moment reaction is the whole moment of the fixed end, P L, and the moment along the wall
// is exact.
TEST(SolveTheory, CantileverConvergesToBeamTheory) {
  double last_head = 0;
  for (int n : {10, 20, 40, 80, 160}) {
    SCOPED_TRACE(n);
    const Cantilever r = cantilever(n);
    const double h_over_l = 1.0 / n;
    EXPECT_NEAR(r.head_error, -0.75 * h_over_l + 0.5 * h_over_l * h_over_l, 1e-9);
    EXPECT_NEAR(r.foot_error, 0.0, 1e-9);
    EXPECT_LT(r.moment_error, 1e-9);
    if (last_head != 0) {
      EXPECT_NEAR(last_head / r.head_error, 2.0, 0.1);
    }
    last_head = r.head_error;
  }
}

// A wall of length 100 with beta L = 10 on a soil of modulus k = 400 (EI = 1e6, beta = 0.1).
struct Foundation {
  double head_error;  // relative error of the head deflection against 2 P beta / k
  double balance;     // sum of loads and soil forces per station, relative to P
  double foot_shear;  // shear at the free foot, relative to P
  double net_force;   // largest difference between the net force and load plus soil force, / P
};

Foundation foundation(int n, int every) {
  const double length = 100, ei = 1e6, k = 400;
  Wall w(n, length, ei);
  w.e().STA.STAQ(0) = kP;
  w.linear_soil(k, every);
  SOLVE(w.e());
  EXPECT_EQ(w.e().SOL.OUTCOME, SolveOutcome::Closed);
  PRTRES(w.e());
  const SolutionRecord& sol = w.e().SOL;
  const double beta = std::pow(k / (4 * ei), 0.25);
  const double exact = 2 * kP * beta / k;
  Foundation r{};
  r.head_error = (sol.YSTA(0) - exact) / exact;
  double sum = 0;
  for (int s = -1; s <= n + 1; ++s) {
    // The soil force per station the equations carry: the segment line at the deflection.
    const double soil = sol.QEFF(s) - w.e().STA.STAQ(s) - sol.SEFF(s) * sol.YSTA(s);
    sum += w.e().STA.STAQ(s) + soil;
    if (s >= 1 && s <= n - 1) {
      r.net_force = std::max(r.net_force, std::fabs(sol.NETF(s) - (w.e().STA.STAQ(s) + soil)) / kP);
    }
  }
  r.balance = sum / kP;
  r.foot_shear = sol.SHEAR(n) / kP;
  return r;
}

// The head deflection converges at second order: it is short by (beta h)^2 / 4 of itself (0.25 %
// at beta h = 0.1), and its error falls by four when h halves.
TEST(SolveTheory, LongWallOnLinearSoilConvergesToElasticFoundation) {
  double last = 0;
  for (int n : {25, 50, 100, 200, 400}) {
    SCOPED_TRACE(n);
    const Foundation r = foundation(n, n <= 200 ? 1 : 4);  // at most 400 curves
    const double beta_h = 0.1 * 100.0 / n;
    EXPECT_NEAR(r.head_error, -0.25 * beta_h * beta_h, 0.025 * beta_h * beta_h);
    if (last != 0) {
      EXPECT_NEAR(last / r.head_error, 4.0, 0.3);
    }
    last = r.head_error;
  }
}

TEST(SolveTheory, LongWallIsInEquilibrium) {
  struct Case {
    int n, every;
  };
  for (const Case& c : {Case{100, 1}, Case{100, 7}, Case{400, 20}}) {
    SCOPED_TRACE(c.n * 1000 + c.every);
    const Foundation r = foundation(c.n, c.every);
    EXPECT_NEAR(r.balance, 0.0, 1e-9);
    EXPECT_NEAR(r.foot_shear, 0.0, 1e-4);
    EXPECT_LT(r.net_force, 1e-9);
  }
}

}  // namespace
}  // namespace tobrin::testing
