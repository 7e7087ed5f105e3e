// The results of a solution: its status in the output file and the iteration log file, and, when
// it closed, the result tables of the output file and the station results of the plot output
// file. The restraint, anchor and wale tables report only the supports that acted in the
// solution: none in a problem without wall sections. Slope, moment, shear and net force are
// derived here from the deflections by central differences. Next to a station of specified slope
// the moment jumps by the reaction couple that holds the slope, so the shear and net force there
// are taken from the differences on either side of the jump, and the couple itself is the moment
// reaction of the station. Concentrated moments enter the station equations as two opposite loads
// on the neighbouring stations; the shear and net force of those stations are corrected for them.
#include <cmath>
#include <string>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/points/point_stations.hpp"
#include "shared/constants.hpp"

namespace tobrin {

namespace {

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string word(const UnitWords& u, Quantity q, WordForm form = WordForm::Bare) {
  return unit_word(u, q, form);
}
std::string depth3(const UnitWords& u) { return word(u, Quantity::Depth, WordForm::AfterValue); }

// A station's depth as the tables print it: feet with the English units.
double table_depth(const Engine& e, int s) {
  return report_depth(e, s * e.RUNCTL.HINC);
}

// ---- status -------------------------------------------------------------------------------------

void status_both(Engine& e, std::string_view message) {
  status_line(e.io->out6, message);
  status_line(e.io->out4, message);
}

void exceeded_status(TextUnit& unit, int nover) {
  unit.empty_lines(1);
  write_fmt(unit, "(5X,'***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***',A,'  *** STATIONS *****')",
            {fmt_count(4, nover)});
}

void not_closed_status(TextUnit& unit) {
  status_line(unit, "MAXIMUM NUMBER OF ITERATIONS  REACHED");
  unit.line("     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED TOLERANCE *****");
}

// ---- station values -----------------------------------------------------------------------------

bool slope_station(const Engine& e, int s) { return e.SOL.SLOPEST(s) == 1; }

// The stations whose slope is held, by a slope-only point or by a point with both deflection and
// slope: the same fixity entered as one point or as two prints the same table.
void mark_slope_stations(Engine& e) {
  StationFlags& mark = e.SOL.SLOPEST;
  for (int s = kStationLo; s <= kStationHi; ++s) mark(s) = slope_held(e, s) ? 1 : 0;
}

void extend_deflections(Engine& e) {
  SolutionRecord& sol = e.SOL;
  const int n = e.CTRL.NINC;
  sol.YEXT.fill(0);
  for (int s = -1; s <= n + 1; ++s) sol.YEXT(s) = sol.YSTA(s);
  sol.YEXT(-2) = 2.0 * sol.YSTA(-1) - sol.YSTA(0);
  sol.YEXT(n + 2) = 2.0 * sol.YSTA(n + 1) - sol.YSTA(n);
}

void moments_and_slopes(Engine& e) {
  SolutionRecord& sol = e.SOL;
  const int n = e.CTRL.NINC;
  const double h = e.RUNCTL.HINC;
  sol.MOM.fill(0);
  sol.SLOPE.fill(0);
  for (int t = 0; t <= n + 2; ++t) {
    sol.MOM(t) = e.STA.STAEI(t) * (sol.YEXT(t - 1) - 2.0 * sol.YEXT(t) + sol.YEXT(t + 1)) / (h * h);
  }
  for (int s = -2; s <= n + 2; ++s) sol.SLOPE(s) = (sol.YEXT(s + 1) - sol.YEXT(s - 1)) / (2.0 * h);
  // A fixed end: the station beyond it has no stiffness, so the end row of the equations carries
  // the end's moment at half its value, and the difference there gives half the moment the wall
  // carries. Doubled at the top and at the tip alike; at the top it is the moment reaction too.
  if (slope_station(e, 0)) {
    sol.MOM(0) *= 2.0;
    e.SPEC.SPMREAC(0) = sol.MOM(0);
  }
  if (slope_station(e, n)) sol.MOM(n) *= 2.0;
}

// Shear and net force of station s from 1, by the rules next to specified slopes; each later rule
// replaces the earlier result.
void shear_and_net_force(Engine& e, int s) {
  SolutionRecord& sol = e.SOL;
  const double h = e.RUNCTL.HINC;
  auto m = [&sol](int t) { return sol.MOM(t); };
  double v = (m(s + 1) - m(s - 1)) / (2.0 * h);
  double f = (m(s - 1) - 2.0 * m(s) + m(s + 1)) / h;
  if (slope_station(e, s + 1)) {
    v = (m(s) - m(s - 1)) / h;
    f = (m(s - 2) - 2.0 * m(s - 1) + m(s)) / h;
  }
  if (slope_station(e, s - 1)) {
    v = (m(s + 1) - m(s)) / h;
    f = (m(s) - 2.0 * m(s + 1) + m(s + 2)) / h;
  }
  if (slope_station(e, s)) {
    v = ((m(s + 2) - m(s + 1)) + (m(s - 1) - m(s - 2))) / (2.0 * h);
    f = (m(s - 2) - m(s - 1) - m(s + 1) + m(s + 2)) / h;
    e.SPEC.SPMREAC(s) = m(s + 1) - m(s - 1);
  }
  if (s == e.CTRL.NINC && slope_station(e, s)) {
    // A fixed tip, as a fixed top: beyond it the wall carries nothing, so the shear is the
    // difference back to the station above (the moment of the tip already doubled) and the
    // couple that holds the slope is the whole of the tip's moment. The differences across the
    // tip would take the half moment of the imaginary station and give half the shear.
    v = (m(s) - m(s - 1)) / h;
    e.SPEC.SPMREAC(s) = -m(s);
  }
  sol.SHEAR(s) = v;
  sol.NETF(s) = f;
}

// The couple of every concentrated moment, in input order, on the stations next to it.
void concentrated_moments(Engine& e, int s) {
  SolutionRecord& sol = e.SOL;
  const AnchorRecord& a = e.ANCH;
  for (int k = 1; k <= a.NCMOM; ++k) {
    const int j = a.CMSTA(k);
    const double c = a.CMCOUPLE(k);
    if (j == s - 1) {
      sol.NETF(s) += c;
      sol.SHEAR(s) -= c / 2.0;
    }
    if (j == s + 1) {
      sol.NETF(s) -= c;
      sol.SHEAR(s) -= c / 2.0;
    }
    if (j == s) {
      sol.SHEAR(s) -= c;
      if (s == 0) sol.SHEAR(0) = e.STA.STAQ(0);
    }
  }
}

void station_values(Engine& e) {
  SolutionRecord& sol = e.SOL;
  const int n = e.CTRL.NINC;
  const double h = e.RUNCTL.HINC;
  mark_slope_stations(e);
  extend_deflections(e);
  moments_and_slopes(e);
  sol.SHEAR.fill(0);
  sol.NETF.fill(0);
  sol.SHEAR(0) = (sol.MOM(1) - sol.MOM(0)) / h;
  sol.NETF(0) = slope_station(e, 0) ? (sol.MOM(1) - sol.MOM(0)) / h
                                    : (sol.MOM(1) - 2.0 * sol.MOM(0)) / h;
  for (int s = 1; s <= n; ++s) shear_and_net_force(e, s);
  if (!point_actions_acted(e)) return;  // the couples an earlier problem read did not act
  for (int s = 0; s <= n; ++s) concentrated_moments(e, s);
}

// ---- tables -------------------------------------------------------------------------------------

void station_table(Engine& e) {
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  const SolutionRecord& sol = e.SOL;
  out.empty_lines(1);
  out.line("   STA I      X         DEFL.       SLOPE      MOMENT      SHEAR    SOIL_REACT "
           "NET_FORCE/STA    EI");
  const std::string force = word(u, Quantity::Force, WordForm::AfterValue);
  out.line(blanks(12) + depth3(u) + blanks(9) + word(u, Quantity::Length, WordForm::AfterValue) +
           blanks(10) + "RAD" + blanks(6) + word(u, Quantity::Moment) + blanks(7) + force +
           blanks(7) + word(u, Quantity::ForcePerLength) + blanks(7) + force + blanks(6) +
           word(u, Quantity::BendingStiffness));
  out.line("   ------    ----        ----       -----      ------      ------    ---------   "
           "---------   ---------");
  for (int s = 0; s <= e.CTRL.NINC; ++s) {
    write_fmt(out, "(2X,I4,2X,1PE10.3,7E12.3)",
              {s, table_depth(e, s), sol.YEXT(s), sol.SLOPE(s), sol.MOM(s), sol.SHEAR(s), sol.SOILR(s),
               sol.NETF(s), e.STA.STAEI(s)});
  }
}

void restraint_table(Engine& e) {
  const AnchorRecord& a = e.ANCH;
  if (a.NSPRING <= 0) return;
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  result_heading(out, "LATERAL AND ROTATIONAL RESTRAINT RESULTS");
  out.empty_lines(1);
  out.line("     STA         X             FORCE           MOMENT");
  out.line(blanks(15) + depth3(u) + blanks(14) + word(u, Quantity::Force) + blanks(11) +
           word(u, Quantity::Moment, WordForm::Spaced));
  out.line("    -----    ---------       ---------       ---------");
  for (int k = 1; k <= a.NSPRING; ++k) {
    const int s = a.SPRSTA(k);
    write_fmt(out, "(3X,I5,2X,1PE12.3,2(2X,E15.4))",
              {s, a.SPRDEPTH(k), a.SPRLAT(k) * e.SOL.YEXT(s), a.SPRROT(k) * e.SOL.SLOPE(s)});
  }
}

// Force of a tie back or strut per anchor from its force per station: the station carries the
// width ANCHW of wall, the anchor its spacing (feet with the English units).
double per_anchor(const Engine& e, double force, double spacing) {
  switch (unit_system(e.RUNCTL.IUNIT)) {
    case UnitSystem::English: return force * spacing * kInchesPerFoot / e.CTRL.ANCHW;
    case UnitSystem::Si: return force * spacing / e.CTRL.ANCHW;
    case UnitSystem::Generic: return force;
  }
  return force;
}

void anchor_forces(Engine& e) {
  AnchorRecord& a = e.ANCH;
  for (int k = 1; k <= e.CTRL.NTIE + e.CTRL.NSTRUT; ++k) {
    const double h = a.ANCQA(k) - a.ANCKA(k) * e.SOL.YEXT(a.ANCSTA(k));
    a.ANCHFS(k) = h;
    a.ANCFS(k) = h / std::cos(a.ANCANG(k) * kPiFourDecimals / 180.0);
    a.ANCFA(k) = per_anchor(e, a.ANCFS(k), a.ANCSPA(k));
    a.WALTYPE(k) = e.CTRL.KWSUP;
    a.WALREAC(k) = per_anchor(e, std::fabs(h), a.ANCSPA(k));
    a.WALEQDL(k) = a.WALREAC(k) / a.ANCSPA(k);
    const double span2 = a.ANCSPA(k) * a.ANCSPA(k);
    a.WALMMAX(k) = a.WALEQDL(k) * span2 / (e.CTRL.KWSUP == 1 ? 8.0 : 10.0);
  }
}

struct AnchorKind {
  std::string_view title;
  int hyphens;
  std::string_view header;
  int unit_gaps[3];
};

constexpr AnchorKind kTieBacks{
    "TIE BACK RESULTS", 16,
    "     N     STA         X        HOR.FORCE/STA.     FORCE/STA.     FORCE/TIE BACK",
    {12, 15, 15}};
constexpr AnchorKind kStruts{
    "STRUT/RAKER RESULTS", 18,
    "     N     STA         X        HOR.FORCE/STA.     FORCE/STA.      FORCE/STRUT",
    {13, 14, 14}};

// Anchors first..last of one kind, numbered from 1 in their table.
void anchor_table(Engine& e, const AnchorKind& kind, int first, int last) {
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  const AnchorRecord& a = e.ANCH;
  out.empty_lines(2);
  out.line("     " + std::string(kind.title));
  out.line("     " + std::string(static_cast<size_t>(kind.hyphens), '-'));
  out.empty_lines(1);
  out.line(std::string(kind.header));
  const std::string force = word(u, Quantity::Force);
  out.line(blanks(21) + depth3(u) + blanks(kind.unit_gaps[0]) + force +
           blanks(kind.unit_gaps[1]) + force + blanks(kind.unit_gaps[2]) + force);
  out.line("   -----  -----    --------     --------------   --------------   --------------");
  for (int k = first; k <= last; ++k) {
    write_fmt(out, "(1X,I5,2X,I5,2X,1PE12.3,3(2X,E15.4))",
              {k - first + 1, a.ANCSTA(k), a.ANCDEPTH(k), a.ANCHFS(k), a.ANCFS(k), a.ANCFA(k)});
  }
}

void wale_table(Engine& e, int first, int last) {
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  const AnchorRecord& a = e.ANCH;
  const std::string d = depth3(u);
  result_heading(out, "WALES RESULTS");
  out.empty_lines(1);
  out.line("     N       TYPE               X           ANCHOR SPA.     HORIZ. REACT.       EQ. DL"
           "         MAX. MOMENT");
  out.line(blanks(30) + d + blanks(14) + d + blanks(15) + word(u, Quantity::Force) + blanks(12) +
           word(u, Quantity::ForcePerDepth, WordForm::Spaced) + blanks(10) +
           word(u, Quantity::DepthMoment, WordForm::Spaced));
  out.line("   -----  -----------    --------------   --------------   --------------   "
           "--------------   --------------");
  for (int k = first; k <= last; ++k) {
    const std::string_view type = a.WALTYPE(k) == 1 ? "SIMPLY SUP." : "CONTINUOUS ";
    write_fmt(out, "(1X,I5,4X,A,4X,1PE12.3,4(2X,E15.4))",
              {k - first + 1, type, a.ANCDEPTH(k), a.ANCSPA(k), a.WALREAC(k), a.WALEQDL(k),
               a.WALMMAX(k)});
  }
}

void anchor_tables(Engine& e) {
  const ControlRecord& c = e.CTRL;
  if (c.NTIE > 0) {
    anchor_table(e, kTieBacks, 1, c.NTIE);
    if (c.KWALE > 0) wale_table(e, 1, c.NTIE);
  }
  if (c.NSTRUT > 0) {
    anchor_table(e, kStruts, c.NTIE + 1, c.NTIE + c.NSTRUT);
    if (c.KWALE > 0) wale_table(e, c.NTIE + 1, c.NTIE + c.NSTRUT);
  }
}

void node_reactions(Engine& e) {
  if (e.CTRL.NDEFL <= 0) return;
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  const SpecPointRecord& sp = e.SPEC;
  result_heading(out, "NODE REACTIONS");
  out.empty_lines(1);
  out.line("     N     STA         X            FORCE" + blanks(11) + "MOMENT");
  out.line(blanks(21) + depth3(u) + blanks(12) + word(u, Quantity::Force) + blanks(12) +
           word(u, Quantity::Moment, WordForm::Spaced));
  out.line("   -----  -----    --------    --------------    --------------");
  for (int j = 1; j <= e.CTRL.NDEFL; ++j) {
    const int sd = sp.DEFLSTA(j);
    if (sd != -1) {
      write_fmt(out, "(1X,I5,2X,I5,2X,1PE12.3,2X,E15.4)",
                {j, sd, table_depth(e, sd), e.SOL.NETF(sd)});
    }
    const int ss = sp.SLOPSTA(j);
    if (ss != -1) {
      write_fmt(out, "(1X,I5,2X,I5,2X,1PE12.3,18X,E15.4)",
                {j, ss, table_depth(e, ss), sp.SPMREAC(ss)});
    }
  }
}

void keep_plot_stations(Engine& e) {
  PlotStaRecord& p = e.PLOTSTA;
  const SolutionRecord& sol = e.SOL;
  const int n = e.CTRL.NINC;
  for (int s = 0; s <= n; ++s) {
    const int i = s + 1;
    p.PDEPTH(i) = s * e.RUNCTL.HINC;
    p.PDEFL(i) = sol.YEXT(s);
    p.PMOM(i) = sol.MOM(s);
    p.PSHEAR(i) = sol.SHEAR(s);
    p.PNETF(i) = sol.NETF(s);
    p.PEI(i) = e.STA.STAEI(s);
    p.PSOILR(i) = sol.SOILR(s);
  }
  e.EPLAYER.NSTAPL = n + 1;
}

}  // namespace

void PRTRES(Engine& e) {
  TextUnit& out = e.io->out6;
  const SolutionRecord& sol = e.SOL;
  result_heading(out, "RESULTS");
  write_fmt(out, "(5X,'NUMBER OF ITERATIONS : ',A)", {fmt_count(3, sol.NITPRT)});
  if (e.CTRL.MAXIT != 0) {
    if (sol.NOVER > 0) {
      exceeded_status(out, sol.NOVER);
      exceeded_status(e.io->out4, sol.NOVER);
      e.CTRL.KERR = 1;
      return;
    }
    if (sol.NEXC != 0) {
      not_closed_status(out);
      not_closed_status(e.io->out4);
      e.CTRL.KERR = 1;
      return;
    }
  }
  status_both(e, "ANALYSIS COMPLETED");
  station_values(e);
  const bool supports = point_actions_acted(e);
  if (supports) anchor_forces(e);
  station_table(e);
  if (supports) {
    restraint_table(e);
    anchor_tables(e);
  }
  node_reactions(e);
  keep_plot_stations(e);
  e.CTRL.KERR = 0;
}

}  // namespace tobrin
