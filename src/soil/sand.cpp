// SANDCRV: the p-y curves of a sand layer. The ultimate resistance of a pile is the smaller of a
// wedge failure near the surface and a flow of the sand around the pile at depth, scaled by the
// empirical coefficients A (ultimate) and B (at the end of the parabola) of depth over width; a
// continuous wall resists with the passive pressure of a wall with friction instead. The curve is
// an initial line of modulus k z, a parabola from yk to ym = b/60, a straight line to the ultimate
// resistance at yu = 3b/80 and a constant tail. The active pressure of the pressure table shifts
// the excavation side down and the backfill side up. Below the first p-y layer the resistance
// formulas use the equivalent depth of the layer, from the resistance the layers above offer.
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

// Values of side 1 that side 2 of the node reuses, and the node above in the layer's integral.
struct SandCarry {
  double b = 0;       // width DIAM
  double phi = 0;     // friction angle, radians
  double k = 0;       // subgrade modulus in use, before any width scaling
  bool k_default = false;
  LayerIntegral integral;
};

// Subgrade modulus of a sand without an input modulus, by friction angle, above and below water.
double default_modulus(const Engine& e, double phi, double gamma) {
  const double d = phi * 180 / kPiFourDecimals;
  const UnitSystem unit = unit_system(e.RUNCTL.IUNIT);
  if (unit == UnitSystem::Generic) return 0;
  const bool si = unit == UnitSystem::Si;
  const double scale = si ? sp(271.44714f) : 1.0;
  const double threshold = si ? sp(12.225f) : sp(0.045f);
  const double low = sp(27.6423f);
  double k;
  if (gamma <= threshold) {
    if (d < low) k = sp(10.206726f) * d / low;
    else if (d <= 45) k = ((sp(0.0166f) * d - sp(1.55262f)) * d + sp(58.42955f)) * d - sp(769.18353f);
    else k = sp(228.76556f);
  } else {
    if (d < low) k = sp(10.206787f) * d / low;
    else if (d <= 45) k = (sp(0.4168f) * d - sp(8.1254f)) * d - sp(83.664f);
    else k = sp(394.71298f);
  }
  return k * scale;
}

// Everything one side of one node prints and plots; A and B are taken at the node's own depth.
struct SandSide : GranularSide {
  double pct = 0, pcd = 0, pc = 0;   // wedge, flow-around and continuous-wall resistance, force / length
  double pa = 0;     // active-pressure shift, force / length, >= 0
};

// The 17 points (y, p) of one side before the multipliers.
SidePoints sand_points(const SandSide& s) {
  auto [ym, yu] = curve_deflections(s.bw);
  const double pu = s.pu, pm = s.pm, esi = s.esi;
  SidePoints pts;
  auto& [y, p] = pts;
  // Without depth, initial modulus or ultimate resistance (no overburden, as with a zero
  // effective unit weight) there is no resistance to describe: the points lie on the deflection
  // grid with p = 0.
  const bool degenerate = !(s.z > 0) || !(esi > 0) || pu == 0;
  double m = 0, n = 0, c = 0, yk = 2 * s.bw;
  if (!degenerate) {
    m = (pu - pm) / (yu - ym);
    n = pm / (m * ym);
    c = pm / std::pow(ym, 1 / n);
    yk = std::pow(c / esi, n / (n - 1));
    if (yk > yu) {
      ym = ym * (pu / esi) / yu;
      yu = pu / esi;
      yk = ym / 10;
    }
  }
  parabola_deflections(y, yk, ym, yu);
  for (int i = 1; i <= kSidePoints; ++i) {
    const double v = y(i);
    double r;
    if (degenerate) r = 0;
    else if (v <= yk && v < ym) r = esi * v;
    else if (v >= ym) r = v >= yu ? pu : pm + m * (v - ym);
    else r = c * std::pow(v, 1 / n);
    p(i) = degenerate ? 0 : std::min(r, esi * v);
  }
  return pts;
}

void print_sand_table(Engine& e, const SandSide& s) {
  TextUnit& out = e.io->out6;
  const bool continuous = shows_deflection_width(s.wm.model);
  const double depth = report_depth(e, s.X);
  const UnitWords& u = e.UNITTXT;
  const std::string len = unit_word(u, Quantity::Length);
  const std::string weight = unit_word(u, Quantity::UnitWeight);
  const std::string depth_word = unit_word(u, Quantity::Depth);
  const std::string per_length = unit_word(u, Quantity::ForcePerLength);
  out.empty_lines(1);
  if (continuous) {
    out.line(std::string(11, ' ') + "DEPTH BELOW GS  DIAM  RDIAM   PHI  GAMMA AVG    KPY        A" +
             "     B     PC ");
    out.line(std::string(17, ' ') + depth_word + std::string(9, ' ') + len +
             std::string(5, ' ') + len + std::string(9, ' ') + weight + " " + weight +
             std::string(15, ' ') + per_length);
    write_fmt(out, "(10X,F10.2,4X,3F7.2,1X,1PE9.2,1X,E9.2,2X,0PF5.2,1X,F5.2,1PE9.2)",
              {depth, s.b, s.bw, s.phi * 180 / kPiFourDecimals, s.gamma, s.kpy, s.A, s.B, s.pc});
  } else {
    out.line(std::string(11, ' ') + "DEPTH BELOW GS  DIAM   PHI  GAMMA AVG    KPY        A" +
             "     B     PCT      PCD");
    out.line(std::string(17, ' ') + depth_word + std::string(9, ' ') + len +
             std::string(9, ' ') + weight + " " + weight + std::string(15, ' ') +
             per_length + std::string(3, ' ') + per_length);
    write_fmt(out, "(10X,F10.2,4X,2F7.2,1X,1PE9.2,1X,E9.2,2X,0PF5.2,1X,F5.2,1P2E9.2)",
              {depth, s.b, s.phi * 180 / kPiFourDecimals, s.gamma, s.kpy, s.A, s.B, s.pct, s.pcd});
  }
}

// The wall-width model: the continuous-wall resistance b Kp sigma'v (wall friction phi/2), the
// pile resistance A ps, or their blend under the transition option; the deflection width.
void apply_wall_width(Engine& e, SandSide& s, double pile, double x, double xb, int side,
                      double theta_c) {
  const CtlParRecord& cp = e.CTLPAR;
  s.wm = wall_width_model(e);
  const double w = s.wm.w;
  const bool transition_option = cp.KTRANS == 1;
  if (!transition_option && cp.WAWP >= kSinglePileRatio) {
    s.pu = s.A * pile;
    s.pm = s.B * pile;
    s.bw = s.b;
    return;
  }
  const double sigma = side == 1 ? SIGVEXC(e, x) : SIGVBACK(e, x);
  const double kp = passive_with_friction(s.phi, s.phi / 2, std::cos(s.phi / 2), theta_c);
  const double pc = s.b * kp * sigma;
  if (transition_option) {
    const double pr = PMULTROW(e, xb);
    s.pu = ((1 - w) * pc + w * s.A * pile * pr) / pr;
    s.bw = w * s.b + (1 - w) * reference_wall_width(e);
    s.pc = (1 - w) * pc + w * pr * pile;
  } else {
    s.pu = pc;
    s.bw = reference_wall_width(e);
    s.pc = pc;
  }
  require_positive_deflection_width(e, s.bw);
  s.pm = s.B * s.pu / s.A;
}

// Ultimate resistance and the rest of the table of one side.
SandSide sand_resistance(Engine& e, I32 ISIDE, I32 L, int k, int side, SandCarry& carry) {
  SandSide s;
  const NodeDepths d = start_side(e, ISIDE, k, side, carry.b, s);
  const double x = d.ds, xb = d.db;
  s.pa = PACTIVE(e, xb) / e.CTLPAR.WAWP;
  if (s.pa < sp(1e-5f)) s.pa = 0;
  if (side == 1) {
    carry.phi = PHICURVE(e, x);
    carry.k = KCURVE(e, x);
    carry.k_default = carry.k < sp(1e-14f);
    if (carry.k_default) carry.k = default_modulus(e, carry.phi, s.gamma);
  }
  s.b = carry.b;
  s.phi = carry.phi;
  const FrictionTerms f = friction_terms(s.phi, kPiFourDecimals);
  CrvWorkRecord& cw = e.CRVWORK;
  store_node_terms(cw, f, s.b, s.gamma, f.Ka0);
  PySoilRecord& ps = e.PYSOIL;
  ps.XREFD = ps.XLT(1);
  s.X = d.z0;
  cw.X = s.X;
  cw.ICODE = code_number(SoilCode::Sand);
  if (L > 1 && k == ps.NODE1 && side == 1) EQVDEPTH(e, L);
  s.z = L == 1 ? s.X : x - ps.XLT(L) + cw.EQDEP(L);
  if (ps.XREFD < sp(-1e-10f)) s.z = x - ps.XREFD;
  if (side == 1) add_node_resistance(e, L, k, x, s.z, carry.integral);
  s.esi = carry.k * s.z;
  s.kpy = carry.k;

  const double theta = std::fabs(e.CTLPAR.SLOPEE) / kDegreesPerRadian;
  const bool sloping = side == 1 && theta > 1e-15;
  s.pct = sloping ? wedge_sloping(f, f.Ka0, s.gamma, s.z, s.b, theta)
                  : wedge_level(f, f.Ka0, s.gamma, s.z, s.b);
  s.pcd = flow_around(f, f.Ka0, s.gamma, s.z, s.b);
  const bool is_static = e.PYCTRL.KSTAT == 1;
  s.A = ABCOEF(e, x, is_static ? AbColumn::AStatic : AbColumn::ACyclic);
  s.B = ABCOEF(e, x, is_static ? AbColumn::BStatic : AbColumn::BCyclic);
  apply_wall_width(e, s, std::min(s.pct, s.pcd), x, xb, side, sloping ? theta : 0.0);
  scale_default_modulus(e, carry.k_default, carry.k, s);
  return s;
}

// The values of the table line, refused before anything of the side is printed when one of them
// is no number.
void check_sand_table(Engine& e, I32 L, const SandSide& s) {
  const bool continuous = shows_deflection_width(s.wm.model);
  require_finite_values(e, L, {{"DEPTH BELOW GS", s.X}, {"DIAM", s.b}, {"PHI", s.phi},
                               {"GAMMA AVG", s.gamma}, {"KPY", s.kpy}, {"A", s.A}, {"B", s.B}});
  if (continuous) {
    require_finite_values(e, L, {{"RDIAM", s.bw}, {"PC", s.pc}});
  } else {
    require_finite_values(e, L, {{"PCT", s.pct}, {"PCD", s.pcd}});
  }
}

void sand_side(Engine& e, I32 ISIDE, I32 L, int k, int side, SandCarry& carry) {
  const SandSide s = sand_resistance(e, ISIDE, L, k, side, carry);
  check_sand_table(e, L, s);
  write_side_heading(e, side);
  write_wall_width_line(e, s.wm.model);
  print_sand_table(e, s);
  if (side == 1) write_curve_header(e, e.PYSOIL.XEXC + s.X);
  write_final_points(e, ISIDE, L, k, sand_points(s), side == 1 ? -s.pa : s.pa, {38, 15},
                     {PointPrint::Fixed, PointLayout::Standard, true});
}

}  // namespace

void SANDCRV(Engine& e, I32 ISIDE, I32 L) {
  SandCarry carry;
  granular_layer(e, kPiFourDecimals,
                 [&](I32 k, int side) { sand_side(e, ISIDE, L, k, side, carry); });
}

}  // namespace tobrin
