// The rows of one solution of the beam-column: the soil springs that the curve table gives at the
// current deflections, the five-point difference equation of every station from -1 to n+1, their
// forward elimination into the recursion y(i) = E(i) + B(i) y(i+1) + C(i) y(i+2), and the back
// substitution that also counts the stations not yet closed and those beyond the maximum allowable
// deflection. The imaginary stations carry zero bending stiffness, so the rows of stations -1, 0,
// n and n+1 are the conditions of zero moment and zero shear at the free ends; a specified
// deflection or slope replaces the row of its station (or of the station above it) instead.
//
// Each soil spring is the straight line of one curve segment through the current deflection: its
// stiffness enters the spring of the station and its intercept the load, so the soil force is
// exactly the segment's line at every deflection on it. Only the rows -1 to n+1 take part in the
// equations; curve stations outside them change nothing and are passed over, so a curve deep below
// the wall costs nothing and never reaches past the station slots.
#include <algorithm>
#include <cmath>

#include "io/units.hpp"
#include "report/report.hpp"
#include "run/solution/solve.hpp"
#include "shared/outcome.hpp"

namespace tobrin {

namespace {

// First and last rows of the equations.
int first_row() { return -1; }
int last_row(const Engine& e) { return e.CTRL.NINC + 1; }

void add_to_station(Engine& e, int s, double stiffness, double intercept, double weight) {
  e.SOL.SEFF(s) += weight * stiffness;
  e.SOL.QEFF(s) += weight * intercept;
}

// The soil reaction of a station is taken once per iteration, from the first curve or range that
// reaches it; the end corrections of the ranges do not touch it.
void add_reaction(Engine& e, int s, double force) {
  if (e.SOL.SOILFLG(s) != 0) return;
  e.SOL.SOILFLG(s) = 1;
  e.SOL.SOILR(s) += force / e.RUNCTL.HINC;
}

// A curve that acts at its own station only. At the top station it adds its spring and load but no
// soil reaction.
void apply_lone_curve(Engine& e, int c) {
  const int s = e.CRV.CRVSTA(c);
  if (s > e.CTRL.NINC || s < first_row()) return;
  const CurvePiece piece = curve_at(e.CRV, c, e.SOL.YSTA(s));
  add_to_station(e, s, piece.stiffness, piece.intercept, 1.0);
  if (s != 0) add_reaction(e, s, piece.force);
}

// A range between the curves c1 and c2 at the stations s1 < s2: every station between gets the
// two curves interpolated linearly, the end stations once more times -0.5 (the last one only when
// it lies above station n), so that a station shared by two ranges of a chain ends with the full
// value of its curve.
void apply_range(Engine& e, int c1, int c2) {
  const int n = e.CTRL.NINC;
  const int s1 = e.CRV.CRVSTA(c1);
  const int s2 = e.CRV.CRVSTA(c2);
  if (s1 >= n) return;
  const double span = static_cast<double>(s2 - s1);
  const int lo = std::max(s1, first_row());
  const int hi = std::min(s2, last_row(e));
  for (int s = lo; s <= hi; ++s) {
    const double t = static_cast<double>(s - s1) / span;
    const double y = e.SOL.YSTA(s);
    const CurvePiece a = curve_at(e.CRV, c1, y);
    const CurvePiece b = curve_at(e.CRV, c2, y);
    const double stiffness = (1.0 - t) * a.stiffness + t * b.stiffness;
    const double intercept = (1.0 - t) * a.intercept + t * b.intercept;
    add_to_station(e, s, stiffness, intercept, 1.0);
    add_reaction(e, s, (1.0 - t) * a.force + t * b.force);
    if (s == s1 || (s == s2 && s2 < n)) add_to_station(e, s, stiffness, intercept, -0.5);
  }
}

[[noreturn]] void stations_not_in_order(Engine& e) {
  error_end_message(e.io->out6, "ERROR STOP -- STATIONS NOT IN ORDER");
  early_end();
}

// The curve that closes the range opened by curve c: the next curve of the table, passing over
// every curve at the same station as c. 0 when the table ends first.
int range_end(Engine& e, int c) {
  const CurveTableRecord& t = e.CRV;
  for (int j = c + 1; j <= t.NCRV; ++j) {
    if (t.CRVSTA(j) < t.CRVSTA(c)) stations_not_in_order(e);
    if (t.CRVSTA(j) > t.CRVSTA(c)) return j;
  }
  return 0;
}

}  // namespace

CurvePiece curve_at(const CurveTableRecord& crv, int c, double y) {
  const int m = crv.CRVNPT(c);
  if (m < 2) return {};
  int k = m;
  if (m > 2) {
    for (int p = 2; p <= m; ++p) {
      if (crv.CRVY(c, p) >= y) {
        k = p;
        break;
      }
    }
  }
  const double y0 = crv.CRVY(c, k - 1);
  const double y1 = crv.CRVY(c, k);
  if (y1 == y0) return {};
  const double p0 = crv.CRVP(c, k - 1);
  const double g = (crv.CRVP(c, k) - p0) / (y1 - y0);
  return {-g, p0 - g * y0, p0 + g * (y - y0)};
}

void start_rows(Engine& e) {
  SolutionRecord& sol = e.SOL;
  for (int s = first_row(); s <= last_row(e); ++s) {
    sol.QEFF(s) = e.STA.STAQ(s);
    sol.SEFF(s) = e.STA.STAS(s);
    sol.SOILR(s) = 0;
    sol.SOILFLG(s) = 0;
  }
}

void add_soil_springs(Engine& e) {
  const CurveTableRecord& t = e.CRV;
  int c = 1;
  while (c <= t.NCRV) {
    if (t.CRVINT(c) == 0) {
      apply_lone_curve(e, c);
      ++c;
      continue;
    }
    const int end = range_end(e, c);
    if (end == 0) return;
    apply_range(e, c, end);
    c = t.CRVINT(end) != 0 ? end : end + 1;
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
  for (int s = first_row(); s <= last_row(e); ++s) {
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
