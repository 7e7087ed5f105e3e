// The coefficient look-up ABCOEF of the sand and silt models and the resistance terms of a
// cohesionless soil that both models share. The coefficients are the empirical values of sand
// tests, held as single-precision figures widened to double.
#include <cmath>
#include <string>

#include "io/units.hpp"
#include "shared/constants.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"
#include "soil/sand_terms.hpp"

namespace tobrin {
namespace {

// Turns a node's width, depth, unit weight and friction angle into the coefficients and
// resistances of a cohesionless soil, then prints the finished points. granular_layer prepares
// PYCTRL and runs the model's callback for the sides of the nodes; within a side the model calls
// start_side, friction_terms, the wedge and flow-around formulas, ABCOEF and finally
// write_final_points. The look-ups read the grid from PYCTRL.ABGRID, not from the constant here,
// so set_ab_grid must have run before them.
constexpr double kGrid[kAbGridPoints] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};

// Columns A static, B static, A cyclic, B cyclic, one value per grid point.
constexpr float kCoefficients[4][kAbGridPoints] = {
    {2.83f, 2.48f, 2.11f, 1.76f, 1.48f, 1.23f, 1.06f, 0.90f, 0.88f, 0.88f},
    {2.14f, 1.83f, 1.54f, 1.27f, 1.05f, 0.86f, 0.71f, 0.53f, 0.50f, 0.50f},
    {0.75f, 0.93f, 1.07f, 1.11f, 1.03f, 0.98f, 0.94f, 0.90f, 0.88f, 0.88f},
    {0.53f, 0.72f, 0.83f, 0.86f, 0.82f, 0.77f, 0.70f, 0.55f, 0.55f, 0.55f},
};

// Value i (1..10) of a coefficient column.
double coefficient(AbColumn column, int i) {
  const int c = static_cast<int>(column);
  // Column and point numbers both count from 1, so they are checked before 1 is taken off for the
  // array.
  if (c < 1 || c > 4) table_index_fault("ABCOEF column", c, 1, 4);
  if (i < 1 || i > kAbGridPoints) table_index_fault("ABCOEF", i, 1, kAbGridPoints);
  return kCoefficients[c - 1][i - 1];
}

// Width of the depth-over-width ratio.
double ratio_width(const Engine& e) {
  const CtlParRecord& c = e.CTLPAR;
  double width = e.PYWORK.PYWIDTH;
  // When this test has already set the width to WWALL, the blend below gives WWALL again whatever
  // w is.
  if (c.WAWP < kSinglePileRatio) width = reference_wall_width(e);
  if (c.KTRANS == 1) {
    const double w = wall_width_model(e).w;
    width = w * width + (1 - w) * reference_wall_width(e);
  }
  return width;
}

}  // namespace

double reference_wall_width(const Engine& e) { return e.CTLPAR.WWALL; }

NodeDepths start_side(Engine& e, I32 ISIDE, I32 k, int side, double& b, GranularSide& s) {
  const NodeDepths d = node_depths(e, ISIDE, k, side);
  if (side != 1) {
    s.gamma = GAMAVGB(e, d.ds);
    return d;
  }
  b = CRVWIDTH(e, ISIDE, 0.0);
  GAMAVG(e, d.ds);
  s.gamma = GAMAVGE(e, d.ds);
  return d;
}

void scale_default_modulus(const Engine& e, bool k_default, double k, GranularSide& s) {
  // Needs s.z, s.b and a nonzero s.bw, so it runs after the deflection width is chosen. With k =
  // 90, b = 10 and bw = 30, kpy becomes 30.
  if (e.CTLPAR.WAWP < kSinglePileRatio && k_default) {
    s.esi = k * s.z * s.b / s.bw;
    s.kpy = k * s.b / s.bw;
  }
}

void parabola_deflections(FArray<double, 1, kSidePoints>& y, double yk, double ym, double yu) {
  // With ym = 1, yk = 0.15 is kept but yk = 0.3 gives y0 = 0.1. A yk that is not a number fails
  // the test too and takes ym / 10.
  const double y0 = yk <= ym / 5 ? yk : ym / 10;
  y(1) = 0;
  y(2) = y0 / 2;
  y(3) = y0;
  for (int j = 1; j <= 9; ++j) y(3 + j) = y0 + (ym - y0) * j / 10;
  y(13) = ym;
  y(14) = (yu + 2 * ym) / 3;
  y(15) = (2 * yu + ym) / 3;
  y(16) = yu;
  y(17) = sp(1.2f) * yu;
}

void set_ab_grid(Engine& e) {
  for (int i = 1; i <= kAbGridPoints; ++i) e.PYCTRL.ABGRID(i) = kGrid[i - 1];
}

void granular_layer(Engine& e, double pi, const std::function<void(I32, int)>& side_curve) {
  set_ab_grid(e);
  e.PYCTRL.PIC = pi;
  for_each_node_side(e, side_curve);
}

double ABCOEF(const Engine& e, double x, AbColumn column) {
  return ab_coefficient(e, x / ratio_width(e), column);
}

double ab_coefficient(const Engine& e, double q, AbColumn column) {
  const FArray<double, 1, kAbGridPoints>& g = e.PYCTRL.ABGRID;
  int i = kAbGridPoints;
  // Starting at 2 keeps i - 1 on the grid even for a negative q; a q of 6 or more finds no larger
  // point and leaves i at the last. For AStatic at q = 2.2, i = 6 and the result is 1.48 - 0.25 *
  // 0.4 = 1.38.
  for (int j = 2; j <= kAbGridPoints; ++j) {
    if (g(j) > q) {
      i = j;
      break;
    }
  }
  const double lo = coefficient(column, i - 1);
  const double hi = coefficient(column, i);
  return lo + (hi - lo) * (q - g(i - 1)) / (g(i) - g(i - 1));
}

FrictionTerms friction_terms(double phi, double pi) {
  // For phi = 30 degrees, beta is 60 degrees and Ka0 is 1/3.
  const double t = std::tan(pi / 4 - phi / 2);
  return friction_terms_at(phi, pi / 4 + phi / 2, t * t);
}

FrictionTerms friction_terms_at(double phi, double beta, double ka0) {
  FrictionTerms f{};
  f.K0 = sp(0.4f);
  f.phi = phi;
  f.alpha = phi / 2;
  f.beta = beta;
  f.Ka0 = ka0;
  f.tphi = std::tan(phi);
  f.talpha = std::tan(f.alpha);
  f.tbeta = std::tan(f.beta);
  f.sbeta = std::sin(f.beta);
  f.calpha = std::cos(f.alpha);
  f.tbp = std::tan(f.beta - phi);
  return f;
}

void store_node_terms(CrvWorkRecord& cw, const FrictionTerms& f, double b, double gamma,
                      double ka) {
  cw.DIAM = b;
  cw.GAVG = gamma;
  cw.PHIR = f.phi;
  cw.PHIH = f.alpha;
  cw.PIPH = f.beta;
  cw.CK0 = f.K0;
  // The caller's ka is stored rather than f.Ka0, because the silt model passes a value for sloping
  // ground.
  cw.CKA = ka;
  cw.CKP = f.tbeta * f.tbeta;
}

// The terms without b grow with z squared while flow_around grows with z, which is why the silt
// model takes the smaller of the two.
double wedge_level(const FrictionTerms& f, double ka, double gamma, double z, double b) {
  return gamma * z *
         (f.K0 * z * f.tphi * f.sbeta / (f.tbp * f.calpha) +
          f.tbeta / f.tbp * (b + z * f.tbeta * f.talpha) +
          f.K0 * z * f.tbeta * (f.tphi * f.sbeta - f.talpha) - ka * b);
}

double wedge_sloping(const FrictionTerms& f, double ka, double gamma, double z, double b,
                     double theta) {
  // As theta goes to 0, t and d1 vanish, d2 and c become 1 and the sum equals wedge_level. At t =
  // 1, d1 = d2 = 0.5 and c = 0.75.
  const double t = std::tan(theta) * f.tbeta;
  const double d1 = t / (1 + t);
  const double d2 = 1 / (1 + t);
  const double c = 4 * d1 * d1 * d1 - 3 * d1 * d1 + 1;
  return gamma * z *
         (f.tbeta / f.tbp * (d2 * b + z * f.talpha * f.tbeta * d2 * d2) - ka * b +
          c * f.K0 * z * f.tphi * f.sbeta / (f.tbp * f.calpha) +
          c * f.K0 * z * f.tbeta * (f.tphi * f.sbeta - f.talpha));
}

double flow_around(const FrictionTerms& f, double ka, double gamma, double z, double b) {
  // At phi = 0, t8 is 1 and tphi is 0, so the resistance vanishes.
  const double t2 = f.tbeta * f.tbeta;
  const double t4 = t2 * t2;
  const double t8 = t4 * t4;
  return gamma * b * z * (ka * (t8 - 1) + f.K0 * f.tphi * t4);
}

double passive_with_friction(double phi, double delta, double cosdelta, double theta_c) {
  // theta_c must not exceed phi, or the root is taken of a negative number. With delta and theta_c
  // both 0 the result is the Rankine passive coefficient, 3 at 30 degrees.
  const double root =
      std::sqrt(std::sin(phi + delta) * std::sin(phi - theta_c) / (cosdelta * std::cos(theta_c)));
  const double cphi = std::cos(phi);
  return cphi * cphi / (cosdelta * (1 - root) * (1 - root));
}

// The heading of the point columns: an empty line, "Y" and "P" 19 blanks apart, their units.
void write_point_heading(Engine& e, PointColumns c) {
  TextUnit& out = e.io->out6;
  out.empty_lines(1);
  out.line(std::string(c.indent, ' ') + "Y" + std::string(19, ' ') + "P");
  const UnitWords& u = e.UNITTXT;
  out.line(std::string(c.indent, ' ') + unit_word(u, Quantity::Length) +
           std::string(c.unit_gap, ' ') + unit_word(u, Quantity::ForcePerLength));
}

void write_final_points(Engine& e, I32 ISIDE, I32 L, I32 k, const SidePoints& pts, double shift,
                        PointColumns heading, const SideLayout& layout) {
  write_point_heading(e, heading);
  const double xb = e.PYSOIL.XEXC - e.PYSOIL.XREF + e.PYCTRL.NODEX(ISIDE, k);
  const double pmult = PMULT(e, xb), ymult = YMULT(e, xb);
  SidePoints final_points = multiplied(pts, pmult, ymult);
  // The shift is added after the multipliers so that pmult does not scale it: p = 100, pmult = 0.5
  // and shift = -20 give 30. Point 1 therefore carries the shift even where its resistance was 0.
  for (int i = 1; i <= kSidePoints; ++i) final_points.p(i) += shift;
  write_side_points(e, L, final_points, layout, pmult, ymult);
}

}  // namespace tobrin
