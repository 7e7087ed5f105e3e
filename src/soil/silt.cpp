// SILTCRV: the p-y curves of a silt layer, a soil with both cohesion c and friction. The
// frictional resistance is the sand model's (wedge or flow around, or the passive pressure of a
// continuous wall with 10 degrees of wall friction); a cohesive resistance of the soft-clay kind
// joins it at the peak of the parabola, pm = B ps + Puc, but not in the ultimate resistance
// pu = A ps, so that a cohesive silt softens after its peak. B and A are the sand's coefficients,
// so that a silt whose cohesion vanishes has the curve of the sand of the same soil. Where the
// initial line k z meets the rest of the curve decides between three shapes: the parabola (shape
// 1), an initial line that meets the straight segment (shape 2) or one that reaches pu before yu
// (shape 3). The cohesion
// reduces the active-pressure shift by 2 c sqrt(Ka) b. Every layer, the first included, takes
// its depth in the resistance formulas from the equivalent depth of the layers above.
#include <algorithm>
#include <cmath>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "soil/models.hpp"
#include "soil/sand_terms.hpp"
#include "soil/side_points.hpp"

namespace tobrin {
namespace {

constexpr double kWallFriction = sp(0.17453332f);  // 10 degrees
constexpr double kCosWallFriction = 0.9848076840296858;  // cos(kWallFriction), in double precision

// Values of side 1 that side 2 of the node reuses, and the node above in the layer's integral.
struct SiltCarry {
  double b = 0, phi = 0, c = 0, k = 0;
  bool k_scaled = false;  // no input modulus: the default is scaled to the width of the model
  double d = 0;           // 1 + tan(theta) tan(beta), of the sloping-ground test
  LayerIntegral integral;
};

// Subgrade modulus of a silt without an input modulus: a cohesive part by c and a frictional
// part by friction angle, above and below water.
double default_modulus(const Engine& e, double phi, double c, double gamma) {
  const UnitSystem unit = unit_system(e.RUNCTL.IUNIT);
  if (unit == UnitSystem::Generic) return kClassModulusEnglish[3];
  // The cohesive part by the strength classes above 1000, 2000 and 4000 lb/ft^2.
  const bool english = unit == UnitSystem::English;
  const double* limits = english ? kStrengthClassEnglish : kStrengthClassSi;
  const double* moduli = english ? kClassModulusEnglish : kClassModulusSi;
  int j = 0;
  while (j < 3 && !(c < limits[j + 1])) ++j;
  const double cohesive = moduli[j];
  const double d = phi * 180 / kPiFourDecimals;
  const int band = d <= 30 ? 0 : d <= 36 ? 1 : 2;
  constexpr float kEnglish[2][3] = {{25, 90, 225}, {20, 60, 125}};
  constexpr float kSi[2][3] = {{6786.18f, 24430.24f, 61075.6f}, {5428.94f, 16286.83f, 33930.9f}};
  const double threshold = english ? sp(0.04507112f) : sp(12.225f);
  const int wet = gamma > threshold ? 0 : 1;
  return cohesive + (english ? kEnglish[wet][band] : kSi[wet][band]);
}

// One side of a node: A and B are taken at the depth z; pu is A ps' and pm the peak B ps' + Puc.
struct SiltSide : GranularSide {
  bool continuous_table = false;  // the table with RDIAM (transition option, wall or transition)
  double puc = 0, psf = 0;  // cohesive resistance Puc and frictional resistance ps', force / length
  double pnet = 0;   // active-pressure shift less the cohesion term, force / length, >= 0
};

// The points of one side before the multipliers. Not the sand model's curve: the cohesive part of
// pm can put the peak above pu, so the slope m of the straight line may be negative (its exponent
// takes |m|), and where the initial line k z meets the curve decides between three shapes; and a
// silt without frictional resistance (pu = A ps = 0) still has its cohesive peak, so only a
// missing depth or modulus leaves it without a curve.
SidePoints silt_points(const SiltSide& s) {
  auto [ym, yu] = curve_deflections(s.bw);
  const double pu = s.pu, pm = s.pm, esi = s.esi;
  SidePoints pts;
  auto& [y, p] = pts;
  int shape = 1;
  double m = 0, n = 0, c = 0, yk = 2 * s.bw, yint = 0, ypu = 0;
  // Without depth or initial modulus there is no resistance to describe: the points lie on the
  // deflection grid of the parabola with p = 0.
  const bool degenerate = !(s.z > 0) || !(esi > 0);
  if (!degenerate) {
    m = (pu - pm) / (yu - ym);
    n = pm / (std::fabs(m) * ym);
    c = pm / std::pow(ym, 1 / n);
    yk = std::pow(c / esi, n / (n - 1));
    if (!(yk >= 0 && yk < ym)) {
      yint = (pm - m * ym) / (esi - m);
      if (yint >= ym && yint < yu) {
        shape = 2;
      } else {
        ypu = pu / esi;
        if (yu <= ypu) shape = 3;
      }
    }
  }
  if (shape == 1) {
    if (!degenerate && yk > yu) {
      ym = ym * (pu / esi) / yu;
      yu = pu / esi;
      yk = ym / 10;
    }
    parabola_deflections(y, yk, ym, yu);
  } else if (shape == 2) {
    y(1) = 0;
    for (int j = 1; j <= 8; ++j) y(1 + j) = yint * j / 8;
    for (int j = 1; j <= 5; ++j) y(9 + j) = yint + (yu - yint) * j / 6;
    y(15) = yu;
    y(16) = sp(1.1f) * yu;
    y(17) = sp(1.2f) * yu;
  } else {
    y(1) = 0;
    for (int j = 1; j <= 11; ++j) y(1 + j) = ypu * j / 12;
    y(13) = ypu;
    y(14) = sp(1.05f) * ypu;
    y(15) = sp(1.1f) * ypu;
    y(16) = sp(1.15f) * ypu;
    y(17) = sp(1.2f) * ypu;
  }
  for (int i = 1; i <= kSidePoints; ++i) {
    const double v = y(i);
    double r;
    if (degenerate) r = 0;
    else if (shape == 1) r = v <= yk ? esi * v : v <= ym ? c * std::pow(v, 1 / n) : v <= yu ? pm + m * (v - ym) : pu;
    else if (shape == 2) r = v <= yint ? esi * v : v > yu ? pu : esi * yint + m * (v - yint);
    else r = v <= ypu ? esi * v : pu;
    p(i) = degenerate ? 0 : std::min(r, esi * v);
  }
  return pts;
}

void print_silt_table(Engine& e, const SiltSide& s) {
  TextUnit& out = e.io->out6;
  const double depth = report_depth(e, s.X);
  const UnitWords& u = e.UNITTXT;
  const std::string len = unit_word(u, Quantity::Length);
  const std::string weight = unit_word(u, Quantity::UnitWeight);
  const std::string per_length = unit_word(u, Quantity::ForcePerLength);
  const std::string rdiam = s.continuous_table ? "  RDIAM" : "";
  out.empty_lines(1);
  out.line("   DEPTH B GS   DIAM" + rdiam + "      PHI  GAMMA AVG    KPY            A         B     Puc" +
           "       Pu\xED");
  out.line(std::string(7, ' ') + unit_word(u, Quantity::Depth) + std::string(8, ' ') + len +
           (s.continuous_table ? std::string(5, ' ') + len : std::string()) + std::string(12, ' ') +
           weight + "  " + weight + std::string(23, ' ') + per_length + "    " + per_length);
  const double phi = s.phi * 180 / kPiDouble;
  if (s.continuous_table) {
    write_fmt(out, "(2F10.2,F7.2,F10.1,1PE10.3,1X,E10.3,0P2F10.2,1P2E10.3)",
              {depth, s.b, s.bw, phi, s.gamma, s.kpy, s.A, s.B, s.puc, s.psf});
  } else {
    write_fmt(out, "(2F10.2,F10.1,1PE10.3,1X,E10.3,0P2F10.2,1P2E10.3)",
              {depth, s.b, phi, s.gamma, s.kpy, s.A, s.B, s.puc, s.psf});
  }
}

// Active coefficient of the wedge under excavation ground sloping at theta.
double sloping_active(double phi, double theta, double ka0) {
  if (!(theta > sp(1e-10f))) return ka0;
  const double ct = std::cos(theta), cphi = std::cos(phi);
  const double root = std::sqrt(ct * ct - cphi * cphi);
  return ct * (ct - root) / (ct + root);
}

// Cohesive resistance of a pile, of the soft-clay kind; a silt without cohesion has none.
double cohesive_pile(double c, double gamma, double z, double b, bool reduce, double theta) {
  if (!(c > 0)) return 0;
  double np = 3 + gamma * z / c + 0.5 * z / b;
  if (reduce) np /= 1 + std::tan(theta);
  return np >= 9 ? 9 * c * b : np * c * b;
}

// The wall-width model: the continuous-wall resistances (passive pressure with 10 degrees of
// wall friction and the cohesion term), the pile resistances, or their blend; the deflection
// width.
void apply_wall_width(Engine& e, SiltSide& s, double pile, double pg, double c, double x,
                      double xb, int side, double theta) {
  const CtlParRecord& cp = e.CTLPAR;
  s.wm = wall_width_model(e);
  const double w = s.wm.w;
  const bool transition_option = cp.KTRANS == 1;
  s.continuous_table = transition_option && shows_deflection_width(s.wm.model);
  if (!transition_option && cp.WAWP >= kSinglePileRatio) {
    s.psf = pile;
    s.puc = pg;
    s.bw = s.b;
    return;
  }
  const double sigma = side == 1 ? SIGVEXC(e, x) : SIGVBACK(e, x);
  const double theta_c = side == 1 ? theta : 0.0;
  const double kp = passive_with_friction(s.phi, kWallFriction, kCosWallFriction, theta_c);
  const double pcphi = s.b * kp * sigma;
  double pcc = 2 * c * std::sqrt(kp) * s.b;
  if (side == 1 && theta > 1e-20) pcc /= 1 + std::tan(theta);
  if (transition_option) {
    const double pr = PMULTROW(e, xb);
    s.psf = ((1 - w) * pcphi + w * pile * pr) / pr;
    s.puc = ((1 - w) * pcc + w * pg) / pr;
    s.bw = w * s.b + (1 - w) * reference_wall_width(e);
  } else {
    s.psf = pcphi;
    s.puc = pcc;
    s.bw = reference_wall_width(e);
  }
  require_positive_deflection_width(e, s.bw);
}

SiltSide silt_resistance(Engine& e, I32 ISIDE, I32 L, int k, int side, SiltCarry& carry) {
  SiltSide s;
  const NodeDepths d = start_side(e, ISIDE, k, side, carry.b, s);
  const double x = d.ds, xb = d.db;
  const double active = std::max(0.0, PACTIVE(e, xb) / e.CTLPAR.WAWP);
  if (side == 1) {
    carry.phi = PHICURVE(e, x);
    carry.c = STRCURVE(e, x);
    // Not the sand model's rule: an input modulus is taken whenever it is positive, and the
    // default is scaled to the width of the model when the input is below the double 1e-14.
    const double looked_up = KCURVE(e, x);
    carry.k_scaled = looked_up < 1e-14;
    carry.k = looked_up > 0 ? looked_up : default_modulus(e, carry.phi, carry.c, s.gamma);
  }
  s.b = carry.b;
  s.phi = carry.phi;
  const double c = carry.c;
  const FrictionTerms f = friction_terms(s.phi, kPiDouble);
  s.pnet = active - 2 * c * std::sqrt(f.Ka0) * s.b;
  if (s.pnet < sp(1e-5f)) s.pnet = 0;
  const double theta = std::fabs(e.CTLPAR.SLOPEE) / kDegreesPerRadian;
  const double ka = sloping_active(s.phi, theta, f.Ka0);
  CrvWorkRecord& cw = e.CRVWORK;
  store_node_terms(cw, f, s.b, s.gamma, ka);
  cw.CZ = c;
  cw.ICODE = code_number(SoilCode::Silt);
  PySoilRecord& ps = e.PYSOIL;
  ps.XREFD = ps.XLT(1);
  s.X = d.z0;
  cw.X = s.X;
  if (side == 1) write_curve_header(e, ps.XEXC + s.X);
  if (k == ps.NODE1 && side == 1) EQVDEPTH(e, L);
  s.z = x - ps.XLT(L) + cw.EQDEP(L);
  if (ps.XREFD < sp(-1e-10f)) s.z = x - ps.XREFD;
  if (side == 1) add_node_resistance(e, L, k, x, s.z, carry.integral);
  s.esi = carry.k * s.z;
  s.kpy = carry.k;

  // Frictional resistance of a pile: only a rising excavation ground takes the sloping wedge.
  const bool rising = side == 1 && e.CTLPAR.SLOPEE / kDegreesPerRadian > 1e-14;
  double pct = rising ? wedge_sloping(f, ka, s.gamma, s.z, s.b, theta)
                      : wedge_level(f, ka, s.gamma, s.z, s.b);
  if (side == 1 && theta > 1e-15) carry.d = 1 + std::tan(theta) * f.tbeta;
  const double pcd = flow_around(f, f.Ka0, s.gamma, s.z, s.b);
  cw.CKA = f.Ka0;
  if (carry.d <= sp(1e-10f) && theta > sp(1e-10f)) pct = pcd;
  const double pg = cohesive_pile(c, s.gamma, s.z, s.b, side == 1 && theta > 1e-20, theta);
  apply_wall_width(e, s, std::min(pct, pcd), pg, c, x, xb, side, theta);

  const bool is_static = e.PYCTRL.KSTAT == 1;
  s.A = ABCOEF(e, s.z, is_static ? AbColumn::AStatic : AbColumn::ACyclic);
  s.B = ABCOEF(e, s.z, is_static ? AbColumn::BStatic : AbColumn::BCyclic);
  s.pu = s.A * s.psf;
  s.pm = s.B * s.psf + s.puc;
  scale_default_modulus(e, carry.k_scaled, carry.k, s);
  return s;
}

void silt_side(Engine& e, I32 ISIDE, I32 L, int k, int side, SiltCarry& carry) {
  const SiltSide s = silt_resistance(e, ISIDE, L, k, side, carry);
  // The values of the table line, refused before anything of the side is printed.
  require_finite_values(e, L, {{"DEPTH BELOW GS", s.X}, {"DIAM", s.b}, {"PHI", s.phi},
                               {"GAMMA AVG", s.gamma}, {"KPY", s.kpy}, {"A", s.A}, {"B", s.B},
                               {"PUC", s.puc}, {"PU'", s.psf}});
  if (s.continuous_table) require_finite_values(e, L, {{"RDIAM", s.bw}});
  TextUnit& out = e.io->out6;
  write_side_heading(e, side);
  if (e.CTLPAR.KTRANS == 1) write_wall_width_line(e, s.wm.model);
  else out.empty_lines(2);
  print_silt_table(e, s);
  write_final_points(e, ISIDE, L, k, silt_points(s), side == 1 ? -s.pnet : s.pnet, {37, 16},
                     {PointPrint::Exponent, PointLayout::ZeroPoint, true});
}

}  // namespace

void SILTCRV(Engine& e, I32 ISIDE, I32 L) {
  e.PYCTRL.EPS14 = 1e-14;
  SiltCarry carry;
  granular_layer(e, kPiDouble, [&](I32 k, int side) { silt_side(e, ISIDE, L, k, side, carry); });
}

}  // namespace tobrin
