// The rows of one solution of the beam-column: the loads and springs of the stations, the
// five-point difference equation of every station from -1 to n+1 (with the soil springs that
// soil_springs.cpp adds at the current deflections), their
// forward elimination into the recursion y(i) = E(i) + B(i) y(i+1) + C(i) y(i+2), and the back
// substitution that also counts the stations not yet closed and those beyond the maximum allowable
// deflection. The imaginary stations carry zero bending stiffness, so the rows of stations -1, 0,
// n and n+1 are the conditions of zero moment and zero shear at the free ends; a specified
// deflection or slope replaces the row of its station (or of the station above it) instead.
#include <algorithm>
#include <cmath>

#include "io/units.hpp"
#include "report/report.hpp"
#include "run/solution/solve.hpp"
#include "shared/outcome.hpp"

namespace tobrin {

namespace {

// The last row of the equations.
int last_row(const Engine& e) { return e.CTRL.NINC + 1; }

}  // namespace

void start_rows(Engine& e) {
  SolutionRecord& sol = e.SOL;
  for (int s = kFirstRow; s <= last_row(e); ++s) {
    sol.QEFF(s) = e.STA.STAQ(s);
    sol.SEFF(s) = e.STA.STAS(s);
    sol.SOILR(s) = 0;
    sol.SOILFLG(s) = 0;
  }
}

// The row of station s (-1 to n+1) ties the deflections of five stations:
//
//     station       s-2     s-1      s      s+1     s+2
//     row s    [     a       b       c       d       e    ]  y  =  f
//
//     a = EI(s-1) - h (h P(s-1) + R(s-1)) / 4      e = EI(s+1) - h (h P(s+1) + R(s+1)) / 4
//     b = -2 (EI(s-1) + EI(s))                     d = -2 (EI(s) + EI(s+1))
//     c = EI(s-1) + 4 EI(s) + EI(s+1) + h^3 SEFF(s) + h (h (P(s-1) + P(s+1)) + R(s-1) + R(s+1)) / 4
//     f = h^3 QEFF(s) + h^2 (T(s+1) - T(s-1)) / 2
//
// (e is f_e below, the engine being e). The rows are eliminated from the top down: the recursion
// of the two rows above takes y(s-2) and y(s-1) out, and the row is left, divided by its pivot
// C' = c + B' BCOF(s-1) + a CCOF(s-2) with B' = b + a BCOF(s-2), as y(s) in terms of y(s+1) and
// y(s+2). A row that a specified point marks is replaced after its elimination.
void eliminate(Engine& e) {
  SolutionRecord& sol = e.SOL;
  const StationRecord& st = e.STA;
  const SpecPointRecord& sp = e.SPEC;
  const double h = e.RUNCTL.HINC;
  const double h2 = h * h;
  const double h3 = h2 * h;
  for (int s = -3; s <= -2; ++s) sol.ECOF(s) = sol.BCOF(s) = sol.CCOF(s) = 0;
  sol.ESAVE = sol.BSAVE = sol.CSAVE = sol.DSAVE = 0;
  int j = 1;  // the current specified point
  for (int s = kFirstRow; s <= last_row(e); ++s) {
    const double ei_m = st.STAEI(s - 1), ei_0 = st.STAEI(s), ei_p = st.STAEI(s + 1);
    const double p_m = st.STAP(s - 1), p_p = st.STAP(s + 1);
    const double r_m = st.STAR(s - 1), r_p = st.STAR(s + 1);
    const double a = ei_m - 0.25 * h * (h * p_m + r_m);
    const double b = -2.0 * (ei_m + ei_0);
    const double c = ei_m + 4.0 * ei_0 + ei_p + h3 * sol.SEFF(s) +
                     0.25 * h * (h * (p_m + p_p) + r_m + r_p);
    const double d = -2.0 * (ei_0 + ei_p);
    const double f_e = ei_p - 0.25 * h * (h * p_p + r_p);
    const double f = h3 * sol.QEFF(s) + 0.5 * h2 * (st.STAT(s + 1) - st.STAT(s - 1));

    const double b1 = sol.BCOF(s - 1), c1 = sol.CCOF(s - 1), e1 = sol.ECOF(s - 1);
    const double b2 = sol.BCOF(s - 2), c2 = sol.CCOF(s - 2), e2 = sol.ECOF(s - 2);
    const double bp = b + a * b2;
    const double cp = c + bp * b1 + a * c2;
    // A zero pivot is a station that nothing holds once the rows above are taken in: no stiffness,
    // spring or restraint reaches it (a free wall without soil, loads or supports is singular).
    // Its row gets zero coefficients, so its deflection is 0 relative to the rows below it, and
    // the solution goes on without a message instead of dividing by zero.
    const double dd = cp == 0.0 ? 0.0 : -1.0 / cp;
    sol.BCOF(s) = dd * (d + bp * c1);
    sol.CCOF(s) = dd * f_e;
    sol.ECOF(s) = dd * (a * e2 + bp * e1 - f);

    switch (station_condition(sp.KSPEC(s))) {
      case StationCondition::Free:
        break;
      case StationCondition::Deflection:
        sol.ECOF(s) = sp.SPDEF(j);
        sol.BCOF(s) = sol.CCOF(s) = 0;
        ++j;
        break;
      case StationCondition::SlopeAbove:
        sol.ESAVE = sol.ECOF(s);
        sol.BSAVE = sol.BCOF(s);
        sol.CSAVE = sol.CCOF(s);
        sol.DSAVE = dd;
        sol.ECOF(s) = -2.0 * h * sp.SPSLP(j);
        sol.BCOF(s) = 0;
        sol.CCOF(s) = 1;
        break;
      case StationCondition::Both:
        sol.ECOF(s) = sp.SPDEF(j);
        sol.BCOF(s) = sol.CCOF(s) = 0;
        break;
      case StationCondition::SlopeBelow:
        // The row below a slope point takes in the saved row above it, with the couple that holds
        // the slope as the extra unknown. A saved row with a zero pivot (or none at all) holds no
        // such couple: the row then stays as it is.
        if (sol.DSAVE != 0.0) {
          const double ratio = dd / sol.DSAVE;
          const double m = 1.0 / (1.0 - (sol.CSAVE - 1.0 + b1 * sol.BSAVE) * ratio);
          sol.CCOF(s) = m * sol.CCOF(s);
          sol.BCOF(s) = m * (sol.BCOF(s) + c1 * sol.BSAVE * ratio);
          sol.ECOF(s) =
              m * (sol.ECOF(s) + (2.0 * h * sp.SPSLP(j) + sol.ESAVE + e1 * sol.BSAVE) * ratio);
        }
        ++j;
        break;
    }
  }
}

void back_substitute(Engine& e) {
  SolutionRecord& sol = e.SOL;
  const int n = e.CTRL.NINC;
  const double tol = e.CTRL.TOLER;
  const double ymax = e.CTRL.DEFMAX;
  auto row = [&sol](int s) {
    return sol.ECOF(s) + sol.BCOF(s) * sol.YSTA(s + 1) + sol.CCOF(s) * sol.YSTA(s + 2);
  };
  sol.YSTA(n + 1) = row(n + 1);
  sol.NEXC = 0;
  sol.NOVER = 0;
  sol.DMAX = 0;
  for (int s = n; s >= 0; --s) {
    const double y = row(s);
    const double change = std::fabs(y - sol.YSTA(s));
    sol.DMAX = std::max(sol.DMAX, change);
    if (change > tol) ++sol.NEXC;
    if (std::fabs(y) > ymax) ++sol.NOVER;
    sol.YSTA(s) = y;
  }
  sol.YSTA(-1) = row(-1);
}

void solve_rows(Engine& e) {
  start_rows(e);
  if (e.CRV.NCRV > 0) add_soil_springs(e);
  eliminate(e);
  back_substitute(e);
}

}  // namespace tobrin
