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
    const double dd = cp == 0.0 ? 0.0 : -1.0 / cp;
    sol.BCOF(s) = dd * (d + bp * c1);
    sol.CCOF(s) = dd * f_e;
    sol.ECOF(s) = dd * (a * e2 + bp * e1 - f);

    int kind = sp.KSPEC(s);
    if (kind < 1) kind = 2;
    if (kind > 5) kind = 4;
    switch (kind) {
      case 2:
        sol.ECOF(s) = sp.SPDEF(j);
        sol.BCOF(s) = sol.CCOF(s) = 0;
        ++j;
        break;
      case 3:
        sol.ESAVE = sol.ECOF(s);
        sol.BSAVE = sol.BCOF(s);
        sol.CSAVE = sol.CCOF(s);
        sol.DSAVE = dd;
        sol.ECOF(s) = -2.0 * h * sp.SPSLP(j);
        sol.BCOF(s) = 0;
        sol.CCOF(s) = 1;
        break;
      case 4:
        sol.ECOF(s) = sp.SPDEF(j);
        sol.BCOF(s) = sol.CCOF(s) = 0;
        break;
      case 5:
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
      default:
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
