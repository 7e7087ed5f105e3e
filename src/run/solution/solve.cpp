// The iterative beam-column solution. Every iteration solves the wall with the soil springs taken
// at the deflections of the previous one (zero in the first), logs its counts, and stops when the
// deflections close within the tolerance (tested from the third iteration on), when a station
// passes the maximum allowable deflection, or when the iteration limit is reached. Between
// iterations the bending stiffness follows the curvature of nonlinear sections, and the hinge
// model takes it away at every anchor but the first of its kind.
//
// Soils whose curves soften steeply make the iteration swing between two shapes. From the fifth
// iteration on, a swing of station 1 is damped by taking the mean of the two previous solutions;
// after the fortieth, a wall that alternates between two states everywhere is pulled toward the
// previous state with the relaxation weights 1/2, 1/4, 3/4, 1/8, ... .
#include <cmath>
#include <cstdint>

#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/sections/sections.hpp"
#include "run/solution/solve.hpp"

namespace tobrin {

namespace {

// Averaging, when the oscillation flag is set: station 1 of the second previous iteration lies
// strictly between those of the previous and the current one.
bool average_swing(Engine& e) {
  SolutionRecord& sol = e.SOL;
  if (e.CRVWORK.KOSCIL != 1) return false;
  const double y2 = sol.YSTA(1), y1 = sol.YOLD1(1), y0 = sol.YOLD2(1);
  if (!((y1 < y0 && y0 < y2) || (y2 < y0 && y0 < y1))) return false;
  for (int s = 0; s <= e.CTRL.NINC; ++s) sol.YSTA(s) = 0.5 * (sol.YOLD2(s) + sol.YOLD1(s));
  return true;
}

// Relaxation of a wall that alternates between two states at every station.
void relax_alternation(Engine& e) {
  SolutionRecord& sol = e.SOL;
  const double tol = e.CTRL.TOLER;
  for (int s = 0; s <= e.CTRL.NINC; ++s) {
    if (std::fabs(sol.YSTA(s) - sol.YOLD2(s)) > tol) return;
    if (std::fabs(sol.YOLD1(s) - sol.YOLD3(s)) > tol) return;
  }
  const double w = SUBDIVT(sol.NRELAX);
  for (int s = 0; s <= e.CTRL.NINC; ++s) sol.YSTA(s) = w * sol.YSTA(s) + (1.0 - w) * sol.YOLD1(s);
  ++sol.NRELAX;
}

void shift_histories(Engine& e) {
  SolutionRecord& sol = e.SOL;
  for (int s = 0; s <= e.CTRL.NINC; ++s) {
    if (sol.ITER >= 4) sol.YOLD3(s) = sol.YOLD2(s);
    if (sol.ITER >= 3) sol.YOLD2(s) = sol.YOLD1(s);
    sol.YOLD1(s) = sol.YSTA(s);
  }
}

// AASHTO hinge model: no bending stiffness at the station of every tie back but the first and of
// every strut but the first (tie backs come first in the anchor table, then the struts).
void apply_hinges(Engine& e) {
  const ControlRecord& c = e.CTRL;
  if (c.KHINGE != 1 || c.NTIE + c.NSTRUT < 1 || !point_actions_acted(e)) return;
  for (int k = 2; k <= c.NTIE; ++k) e.STA.STAEI(e.ANCH.ANCSTA(k)) = 0;
  for (int k = 2; k <= c.NSTRUT; ++k) e.STA.STAEI(e.ANCH.ANCSTA(c.NTIE + k)) = 0;
}

void update_stiffness(Engine& e) {
  EISTA(e, StiffnessPass::Update);
  apply_hinges(e);
}

void start_solution(Engine& e) {
  SolutionRecord& sol = e.SOL;
  const int n = e.CTRL.NINC;
  for (int s = -3; s <= n + 3; ++s) sol.YSTA(s) = 0;
  prepare_curves(e);
  write_problem_line(e, e.io->out6);
  log_monitoring_heading(e);
  if (e.CTRL.MAXIT == 0) {
    sol.ITLIM = 1;
    log_no_iteration(e);
  } else {
    sol.ITLIM = e.CTRL.MAXIT;
    for (int s = 0; s <= n; ++s) sol.YOLD1(s) = sol.YSTA(s);
  }
  sol.ITER = 1;
  sol.NRELAX = 0;
}

// Values of the input within the range of reals can still make the equations overflow (a huge
// load, stiffness or increment length, a curve segment of zero length in deflection); deflections
// that are no finite numbers are no solution, and the input is refused before any is printed.
void check_finite(Engine& e) {
  for (int s = 0; s <= e.CTRL.NINC; ++s) {
    if (!std::isfinite(e.SOL.YSTA(s))) {
      end_with_error(e.io->out6, "ERROR STOP -- DEFLECTIONS NOT FINITE NUMBERS");
    }
  }
}

// One pass of the iteration; returns true when the solution has ended.
bool iterate(Engine& e) {
  SolutionRecord& sol = e.SOL;
  solve_rows(e);
  check_finite(e);
  if (e.CTRL.MAXIT == 0) {
    sol.OUTCOME = SolveOutcome::NoIteration;
    return true;
  }
  log_iteration_line(e);
  if (sol.NOVER > 0) {
    sol.OUTCOME = SolveOutcome::DeflectionExceeded;
    return true;
  }
  if (sol.ITER >= 3 && sol.NEXC == 0) {
    sol.OUTCOME = SolveOutcome::Closed;
    return true;
  }
  if (sol.ITER >= 5 && sol.NEXC != 0) oscillation_control(e);
  shift_histories(e);
  update_stiffness(e);
  ++sol.ITER;
  if (sol.ITER > sol.ITLIM) {
    sol.OUTCOME = SolveOutcome::LimitReached;
    return true;
  }
  return false;
}

}  // namespace

void oscillation_control(Engine& e) {
  if (average_swing(e)) return;
  if (e.SOL.ITER > 40) relax_alternation(e);
}

double SUBDIVT(int m) {
  if (m <= 0) return 0.5;
  // k is the largest power of two not above m + 1: 2 for m up to 2, 4 up to 6, 8 up to 14, ...
  // Past the 126th relaxation the halving goes on (128 up to 254, ...), so every weight stays
  // strictly between 0 and 1.
  std::int64_t k = 2;
  while (2 * k <= static_cast<std::int64_t>(m) + 1) k *= 2;
  return (static_cast<double>(m) - static_cast<double>(k) + 1.5) / static_cast<double>(k);
}

void SOLVE(Engine& e) {
  start_solution(e);
  while (!iterate(e)) {
  }
  SolutionRecord& sol = e.SOL;
  switch (sol.OUTCOME) {
    case SolveOutcome::NoIteration:
      sol.NITPRT = 0;
      break;
    case SolveOutcome::LimitReached:
      sol.NITPRT = e.CTRL.MAXIT;
      break;
    case SolveOutcome::Closed:
    case SolveOutcome::DeflectionExceeded:
      sol.NITPRT = sol.ITER;
      break;
  }
}

}  // namespace tobrin
