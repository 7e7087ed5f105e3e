// The coefficient look-up ABCOEF of the sand and silt models and the resistance terms of a
// cohesionless soil that both models share. The coefficients are the empirical values of sand
// tests, held as single-precision figures widened to double.
#include <cmath>

#include "soil/models.hpp"
#include "soil/sand_terms.hpp"

namespace tobrin {
namespace {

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
  if (c < 1 || c > 4) table_index_fault("ABCOEF column", c, 1, 4);
  if (i < 1 || i > kAbGridPoints) table_index_fault("ABCOEF", i, 1, kAbGridPoints);
  return kCoefficients[c - 1][i - 1];
}

// Width of the depth-over-width ratio.
double ratio_width(const Engine& e) {
  const CtlParRecord& c = e.CTLPAR;
  double width = e.PYWORK.PYWIDTH;
  if (c.WAWP < kSinglePileRatio) width = reference_wall_width(e);
  if (c.KTRANS == 1) {
    const double w = wall_width_model(e).w;
    width = w * width + (1 - w) * reference_wall_width(e);
  }
  return width;
}

}  // namespace

double reference_wall_width(const Engine& e) { return e.CTLPAR.WWALL; }

double side_unit_weight(Engine& e, I32 ISIDE, int side, double x, double& b) {
  if (side != 1) return GAMAVGB(e, x);
  b = CRVWIDTH(e, ISIDE, 0.0);
  GAMAVG(e, x);
  return GAMAVGE(e, x);
}

void parabola_deflections(FArray<double, 1, kSidePoints>& y, double yk, double ym, double yu) {
  const double y0 = yk <= ym / 5 ? yk : ym / 10;
  y(1) = 0;
  y(2) = y0 / 2;
  y(3) = y0;
  for (int j = 1; j <= 9; ++j) y(3 + j) = y0 + (ym - y0) * j / 10;
  y(13) = ym;
  y(14) = (yu + 2 * ym) / 3;
  y(15) = (2 * yu + ym) / 3;
  y(16) = yu;
  y(17) = double(1.2f) * yu;
}

void set_ab_grid(Engine& e) {
  for (int i = 1; i <= kAbGridPoints; ++i) e.PYCTRL.ABGRID(i) = kGrid[i - 1];
}

double ABCOEF(const Engine& e, double x, AbColumn column) {
  const FArray<double, 1, kAbGridPoints>& g = e.PYCTRL.ABGRID;
  const double q = x / ratio_width(e);
  int i = kAbGridPoints;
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
  FrictionTerms f{};
  f.K0 = static_cast<double>(0.4f);
  f.phi = phi;
  f.alpha = phi / 2;
  f.beta = pi / 4 + phi / 2;
  const double t = std::tan(pi / 4 - phi / 2);
  f.Ka0 = t * t;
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
  cw.CKA = ka;
  cw.CKP = f.tbeta * f.tbeta;
}

void add_to_integral(Engine& e, I32 L, int k, double node, double pu, IntegralCarry& carry) {
  const PySoilRecord& ps = e.PYSOIL;
  CrvWorkRecord& cw = e.CRVWORK;
  if (k == ps.NODE1) {
    cw.PUINT(L) = 0;
  } else {
    cw.PUINT(L) += (carry.prev_pu + pu) / 2 * (node - carry.prev_node);
  }
  carry.prev_pu = pu;
  carry.prev_node = node;
  if (k == ps.NODE2) cw.PUINT(L) += (ps.XLB(L) - node) * pu;
}

double wedge_level(const FrictionTerms& f, double ka, double gamma, double z, double b) {
  return gamma * z *
         (f.K0 * z * f.tphi * f.sbeta / (f.tbp * f.calpha) +
          f.tbeta / f.tbp * (b + z * f.tbeta * f.talpha) +
          f.K0 * z * f.tbeta * (f.tphi * f.sbeta - f.talpha) - ka * b);
}

double wedge_sloping(const FrictionTerms& f, double ka, double gamma, double z, double b,
                     double theta) {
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
  const double t2 = f.tbeta * f.tbeta;
  const double t4 = t2 * t2;
  const double t8 = t4 * t4;
  return gamma * b * z * (ka * (t8 - 1) + f.K0 * f.tphi * t4);
}

double passive_with_friction(double phi, double delta, double cosdelta, double theta_c) {
  const double root =
      std::sqrt(std::sin(phi + delta) * std::sin(phi - theta_c) / (cosdelta * std::cos(theta_c)));
  const double cphi = std::cos(phi);
  return cphi * cphi / (cosdelta * (1 - root) * (1 - root));
}

std::string length_word(const Engine& e) { return e.UNITTXT.ULEN2.str(); }

std::string depth_word(const Engine& e) { return e.UNITTXT.UDEPTH2.str().substr(0, 2); }

std::string force_per_length(const Engine& e) {
  const UnitWords& u = e.UNITTXT;
  return u.UFORCE2.str() + u.USLASH.str() + u.ULEN2.str();
}

std::string force_per_power(const Engine& e, char power) {
  return force_per_length(e) + e.UNITTXT.UPOW.str() + std::string(1, power);
}

}  // namespace tobrin
