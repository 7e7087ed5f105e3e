// STRGROCK: the p-y curves of a rock layer, driven by the strength of the rock alone. With
// Su = qu / 2, the curve rises steeply (modulus 2000 Su) to y1 = 0.0004 b, then at 100 Su up to
// the full resistance b Su of the rock over the element width at y2, and beyond y2 drops to the
// residual resistance of fractured rock, half the overburden over the width, which no p-multiplier
// reduces. The 17 deflections are equal steps of y2 / 15, each point its own multiple of the step
// (a running sum would leave point 16 a bit off y2), and a deflection that is y2 but for binary
// noise is y2: point 16 takes the residual in every unit system. No wall-width model, active
// pressure or equivalent depth enters the curve.
#include <string>

#include "io/format.hpp"
#include "io/units.hpp"
#include "shared/constants.hpp"
#include "shared/decimal.hpp"
#include "soil/models.hpp"
#include "soil/sand_terms.hpp"
#include "soil/side_points.hpp"

namespace tobrin {
namespace {

// Deflection y2 at which the rising lines reach b Su. The quotient does not depend on Su, so a
// rock without strength keeps the deflections of any other rock and resists with the residual
// only.
double full_resistance_deflection(double b, double su, double y1, double p1) {
  if (su > 0) return y1 + (b * su - p1) / (100 * su);
  return y1 + (b - 2000 * y1) / 100;
}

void print_rock_table(Engine& e, int side, double X, double b, double su) {
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  const std::string len = unit_word(u, Quantity::Length);
  out.empty_lines(2);
  out.line(std::string(17, ' ') + (side == 1 ? "DEPTH-EXCAVATION SIDE" : "DEPTH-BACKFILL SIDE  ") +
           std::string(5, ' ') + "DIAM" + std::string(8, ' ') + "C" + std::string(7, ' '));
  out.line(std::string(30, ' ') + len + std::string(12, ' ') + len + std::string(5, ' ') +
           unit_word(u, Quantity::Stress) + " ");
  write_fmt(out, "(24X,F10.2,5X,F10.3,1PE10.1)", {X, b, su});
  out.line(std::string(38, ' ') + "Y" + std::string(19, ' ') + "P");
  out.line(std::string(38, ' ') + len + std::string(15, ' ') +
           unit_word(u, Quantity::ForcePerLength));
}

}  // namespace

void STRGROCK(Engine& e, I32 ISIDE, I32 L) {
  e.PYCTRL.EPS14 = sp(1e-14f);
  PySoilRecord& ps = e.PYSOIL;
  CrvWorkRecord& cw = e.CRVWORK;
  if (ps.NODE2 < ps.NODE1) return;
  // Rock adds nothing to the resistance integral of the layers below.
  cw.PUINT(L) = 0;
  double su = 0;
  for (int k = ps.NODE1; k <= ps.NODE2; ++k) {
    const double node = e.PYCTRL.NODEX(ISIDE, k);
    const double xb = ps.XEXC - ps.XREF + node;
    for (int side = 1; side <= 2; ++side) {
      ps.XREFD = ps.XLT(1);
      const double x = side == 1 ? node : xb;
      const double X = x - ps.XLT(1);
      if (side == 1) write_curve_header(e, ps.XEXC + X);
      cw.ICODE = code_number(SoilCode::Rock);
      const double b = CRVWIDTH(e, ISIDE, 0.0);
      if (side == 1) {
        su = STRCURVE(e, x) / 2;
        cw.CZ = su;
        cw.GAVG = GAMAVGE(e, x);
      } else {
        cw.GAVG = GAMAVGB(e, x);
      }
      const double gamma = cw.GAVG;
      require_finite_values(e, L, {{"DEPTH", X}, {"DIAM", b}, {"C", su}});
      print_rock_table(e, side, X, b, su);
      const double ki = 2000 * su;
      const double y1 = sp(0.0004f) * b;
      const double p1 = ki * y1;
      const double y2 = full_resistance_deflection(b, su, y1, p1);
      const double dy = y2 / 15;
      // The residual beyond y2 is not reduced by the p-multiplier, so the points are final here.
      SidePoints pts;
      for (int i = 1; i <= kSidePoints; ++i) {
        const double y = (i - 1) * dy;
        if (decimal_less(y, y1)) pts.p(i) = ki * y * PMULT(e, xb);
        else if (decimal_less(y, y2)) pts.p(i) = (p1 + 100 * su * (y - y1)) * PMULT(e, xb);
        else pts.p(i) = 0.5 * gamma * b * X;
        pts.y(i) = y * YMULT(e, xb);
      }
      write_side_points(e, L, pts, {PointPrint::ExponentD, PointLayout::Rock, false});
    }
  }
}

}  // namespace tobrin
