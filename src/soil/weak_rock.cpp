// WEAKROCK: the p-y curves of a weak-rock layer. The ultimate resistance follows from the
// compressive strength qa, reduced by the rock quality designation (alpha_r = 1 - RQD / 150), and
// grows with the depth xr into the rock mass, measured from the top of the uppermost of the rock
// layers directly above, down to three widths; the initial modulus grows from 100 to 500 times
// the rock modulus over the same depth. The curve is an initial line up to ya and a quarter-power
// curve beyond it, reaching the ultimate resistance at 16 times the reference deflection krm b.
// The wall-width model is reported but does not change the curve. RKCURVE, the look-up of the rock
// quality designation, lives here.
#include <algorithm>
#include <cmath>
#include <string>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/outcome.hpp"
#include "soil/models.hpp"
#include "soil/sand_terms.hpp"
#include "soil/side_points.hpp"
#include "soil/weak_rock.hpp"

namespace tobrin {
namespace {

// Deflections of the 17 points as multiples of the reference deflection krm b. The last point lies
// at 16 krm b, where the quarter-power curve reaches the ultimate resistance that the solution
// holds beyond it.
constexpr float kGridFactors[kSidePoints] = {0.0005f, 0.001f, 0.003f, 0.006f, 0.009f, 0.02f,
                                             0.04f,   0.06f,  0.08f,  0.1f,   0.25f,  0.5f,
                                             0.75f,   1.0f,   4.0f,   8.0f,   16.0f};

// Depth xr into the rock mass: below the top of layer L, plus the rock and weak-rock layers
// directly above it.
double rock_mass_depth(const Engine& e, double x, I32 L) {
  const PySoilRecord& ps = e.PYSOIL;
  double xr = x + sp(1e-08f) - ps.XLT(L);
  for (int j = L - 1; j >= 1; --j) {
    if (!is_rock(soil_code(ps.ISOILP(j)))) break;
    xr += ps.XLB(j) - ps.XLT(j);
  }
  return xr;
}

// A compressive strength below this is none: the rock cannot resist.
constexpr double kNoStrength = 1e-10;

// The stop of a weak rock without strength, its console warning saying whether the strength is
// negative or (nearly) zero.
[[noreturn]] void no_strength_stop(Engine& e, double qu) {
  constexpr std::string_view kCorrect = "DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.";
  if (qu < 0) {
    warning_framed(e.io->console,
                   {"THE COHESIVE STRENGTH IS NEGATIVE FOR ROCK ACCORDING TO THE INPUT", kCorrect});
  } else {
    warning_framed(e.io->console,
                   {"THE COHESIVE STRENGTH IS 0 FOR ROCK ACCORING TO THE INPUT", kCorrect});
  }
  stop_run(0);
}

struct WeakRockSide {
  WallWidthModel wm{WallWidth::SinglePiles, 1};
  double X = 0, b = 0, rdiam = 0, qu = 0, er = 0, gamma = 0, krm = 0, rqd = 0;
};

void print_weak_rock_table(Engine& e, const WeakRockSide& s) {
  TextUnit& out = e.io->out6;
  const bool transition_option = e.CTLPAR.KTRANS == 1;
  const bool continuous = transition_option && shows_deflection_width(s.wm.model);
  const UnitWords& u = e.UNITTXT;
  const std::string len = unit_word(u, Quantity::Length);
  const std::string stress = unit_word(u, Quantity::Stress);
  if (transition_option) write_wall_width_line(e, s.wm.model);
  else out.empty_lines(2);
  out.empty_lines(1);
  out.line(std::string(12, ' ') + "DEPTH B GS   DIAM" + (continuous ? "  RDIAM" : "") +
           "       Qu        Eu    GAMMA AVG      E50       RQD");
  out.line(std::string(16, ' ') + unit_word(u, Quantity::Depth) + std::string(7, ' ') + len +
           (continuous ? std::string(5, ' ') + len : std::string()) + "    " + stress + " " + stress +
           " " + unit_word(u, Quantity::UnitWeight) + " " + std::string(16, ' ') + "%");
  const double depth = report_depth(e, s.X);
  if (continuous) {
    write_fmt(out, "(10X,F10.2,F10.3,F7.2,1P3E10.2,E12.3,0PF9.3)",
              {depth, s.b, s.rdiam, s.qu, s.er, s.gamma, s.krm, s.rqd});
  } else {
    write_fmt(out, "(10X,F10.2,F10.3,1P3E10.2,E12.3,0PF9.3)",
              {depth, s.b, s.qu, s.er, s.gamma, s.krm, s.rqd});
  }
  out.line(std::string(37, ' ') + "Y" + std::string(19, ' ') + "P");
  out.line(std::string(37, ' ') + len + std::string(16, ' ') +
           unit_word(u, Quantity::ForcePerLength));
}

// Values of side 1 that side 2 of the node reuses.
struct WeakRockCarry {
  double b = 0, qu = 0, rqd = 0, qa = 0, krm = 0;
};

void weak_rock_side(Engine& e, I32 ISIDE, I32 L, int k, int side, WeakRockCarry& c) {
  PySoilRecord& ps = e.PYSOIL;
  CrvWorkRecord& cw = e.CRVWORK;
  const CtlParRecord& cp = e.CTLPAR;
  ps.XREFD = ps.XLT(1);
  const double node = e.PYCTRL.NODEX(ISIDE, k);
  const double xb = ps.XEXC - ps.XREF + node;
  const double x = side == 1 ? node : xb;
  WeakRockSide s;
  s.X = x < sp(1e-06f) ? 0.0 : x;
  cw.X = s.X;
  if (side == 1) {
    c.b = CRVWIDTH(e, ISIDE, 0.0);
    e.PYCTRL.EPS14 = 2e-05 * c.b;
    c.qu = STRCURVE(e, x);
    cw.CZ = c.qu;
    c.rqd = RKCURVE(e, x);
  } else {
    e.PYCTRL.EPS14 = 2e-05 * c.b;
  }
  if (k != ps.NODE1 && c.qu < kNoStrength) no_strength_stop(e, c.qu);
  const double qtop = STRCURVE(e, ps.XLT(L) + sp(1e-08f));
  if (side == 1) {
    c.qa = L == 1 ? CAVGLAY(e, x, L) : (c.qu + qtop) / 2;
    s.gamma = GAMAVGE(e, x);
    c.krm = E50CURVE(e, x);
    cw.ICODE = code_number(SoilCode::WeakRock);
  } else {
    s.gamma = GAMAVGB(e, x);
  }
  cw.GAVG = s.gamma;
  s.wm = wall_width_model(e);
  const double r = cp.WAWP;
  if (cp.KTRANS == 1) {
    s.rdiam = s.wm.w * c.b + (1 - s.wm.w) * cp.WWALL;
  } else if (r < kSinglePileRatio) {
    s.rdiam = cp.WWALL;  // printed only
  }
  // The stresses are taken only for the stop of a depth beyond the unit-weight profile.
  if (cp.KTRANS == 1 || r < kSinglePileRatio) {
    if (side == 1) SIGVEXC(e, x);
    else SIGVBACK(e, x);
    if (cp.KTRANS == 1) PMULTROW(e, xb);
  }
  const double b = c.b;
  const double alpha_r = 1 - c.rqd * sp(0.006666667f);
  const double er = ps.KPYLAY(L);
  const double xr = rock_mass_depth(e, x, L);
  double kir, pur;
  if (xr <= 3 * b) {
    kir = (100 + 400 * xr / (3 * b)) * er;
    pur = alpha_r * c.qa * (b + sp(1.4f) * xr);
  } else {
    pur = sp(5.2f) * alpha_r * c.qa * b;
    kir = 500 * er;
  }
  if (side == 1) write_curve_header(e, ps.XEXC + s.X);

  write_side_heading(e, side);
  s.b = b;
  s.qu = c.qu;
  s.er = er;
  s.krm = c.krm;
  s.rqd = c.rqd;
  require_finite_values(e, L, {{"DEPTH BELOW GS", s.X}, {"DIAM", s.b}, {"RDIAM", s.rdiam},
                               {"QU", s.qu}, {"EU", s.er}, {"GAMMA AVG", s.gamma}, {"E50", s.krm},
                               {"RQD", s.rqd}});
  print_weak_rock_table(e, s);

  const double yrm = c.krm * b;
  const double ya = std::pow(pur / 2 / std::pow(yrm, 0.25) / kir, 4.0 / 3.0);
  SidePoints pts;
  for (int i = 1; i <= kSidePoints; ++i) {
    const double y = yrm * kGridFactors[i - 1];
    pts.y(i) = y;
    pts.p(i) = y < ya ? kir * y : std::min(pur / 2 * std::pow(y / yrm, 0.25), pur);
  }
  write_side_points(e, L, multiplied(pts, PMULT(e, xb), YMULT(e, xb)),
                    {PointPrint::Exponent, PointLayout::ZeroPoint, false});
}

// Value of a column of the strength point table at depth x, with the rule of the strain factor:
// linear between the points around x, and at a layer boundary (two points at x) the upper value
// when the lower one is zero, the lower value when the upper one is zero, else their mean.
double point_value(const Engine& e, const FArray<double, 1, kMaxPyPointRows>& v, double x) {
  const PySoilRecord& ps = e.PYSOIL;
  const int n = ps.NSTR;
  int j = 0;
  for (int i = 2; i <= n; ++i) {
    if (ps.XSTR(i) >= x) {
      j = i;
      break;
    }
  }
  if (j == 0) return n >= 1 ? v(n) : 0.0;
  if (x == ps.XSTR(j)) {
    if (j == n || ps.XSTR(j + 1) != x) return v(j);
    const double upper = v(j), lower = v(j + 1);
    if (lower < 1e-20) return upper;
    if (upper < 1e-20) return lower;
    return (upper + lower) / 2;
  }
  const double t = (x - ps.XSTR(j - 1)) / (ps.XSTR(j) - ps.XSTR(j - 1));
  return v(j - 1) + (v(j) - v(j - 1)) * t;
}

}  // namespace

double RKCURVE(const Engine& e, double x) { return point_value(e, e.PYSOIL.RQDSTR, x); }

void WEAKROCK(Engine& e, I32 ISIDE, I32 L) {
  if (e.PYCTRL.NCYCLE == 0) e.PYCTRL.NCYCLE = 1;
  e.PYCTRL.KPRINT = 1;
  const PySoilRecord& ps = e.PYSOIL;
  if (ps.NODE2 < ps.NODE1) return;
  // Weak rock adds nothing to the resistance integral of the layers below.
  e.CRVWORK.PUINT(L) = 0;
  WeakRockCarry carry;
  for_each_node_side(e, [&](I32 k, int side) { weak_rock_side(e, ISIDE, L, k, side, carry); });
}

}  // namespace tobrin
