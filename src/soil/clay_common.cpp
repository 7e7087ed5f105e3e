// The pieces the clay p-y models share. Depths on the excavation side count from the excavation
// level, those of the backfill side from the top of the first input soil layer; the multipliers
// and the pressure table take the backfill depth on both sides, so that the two curves of a node
// are scaled alike.
#include "soil/clay_common.hpp"

#include <cmath>
#include <cstddef>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"

namespace tobrin::clay {

namespace {

constexpr double kDegreesPerRadian = 57.295799255371094;
constexpr double kShiftFloor = 1.000000013351432e-10;  // a net active pressure not above it is none

// Strength thresholds of the stiff-clay defaults: 1000, 2000 and 4000 lb/ft^2 in the strength
// unit of the input (lb/in^2 English, kPa SI), as single-precision values.
constexpr double kStiffEnglish[] = {6.94444465637207, 13.88888931274414, 27.77777862548828};
constexpr double kStiffSi[] = {47.8802604675293, 95.7605209350586, 191.5210418701172};

// The class of a stiff clay by strength: 0 to 3 from soft to hard; -1 for a unit system without
// defaults by strength.
int stiff_class(I32 iunit, double C) {
  const double* limits = iunit == 1 ? kStiffEnglish : iunit == 2 ? kStiffSi : nullptr;
  if (limits == nullptr) return -1;
  for (int j = 0; j < 3; ++j)
    if (C < limits[j]) return j;
  return 3;
}

// The charts of stiff clay below free water: coefficient against depth over width,
// single-precision values.
struct ChartPoint {
  double x, v;
};
constexpr ChartPoint kAs[] = {{0, 0.22300000488758087}, {1, 0.46000000834465027},
                              {2, 0.550000011920929},   {3, 0.5899999737739563},
                              {4, 0.6000000238418579},  {5, 0.6000000238418579}};
constexpr ChartPoint kAc[] = {{0, 0.20000000298023224}, {1, 0.28999999165534973},
                              {2, 0.30000001192092896}, {3, 0.30000001192092896}};

// Linear interpolation on the segment whose upper breakpoint is the first beyond x (the last
// segment when none is): negative ratios extend the first segment, large ones stay on the last.
template <size_t N>
double chart_value(const ChartPoint (&chart)[N], double x) {
  size_t j = 1;
  while (j < N - 1 && !(chart[j].x > x)) ++j;
  const ChartPoint& lo = chart[j - 1];
  const ChartPoint& hi = chart[j];
  return lo.v + (hi.v - lo.v) * (x - lo.x) / (hi.x - lo.x);
}

}  // namespace

double node_width(Engine& e) {
  CrvWorkRecord& w = e.CRVWORK;
  const double b = CRVWIDTH(e, w.ISIDE, 0.0);
  require_positive_width(e, b);
  w.DIAM = b;
  return b;
}

double chart_width(const Engine& e) {
  const CtlParRecord& c = e.CTLPAR;
  double bw = e.PYWORK.PYWIDTH;
  if (c.WAWP < kRowRatioLimit && c.KWWALL == 1) bw = c.WWALL;
  if (c.KTRANS == 1) {
    const double w = wall_width_model(e).w;
    bw = w * bw + (1 - w) * c.WWALL;
  }
  return bw;
}

double as_chart(double ratio) { return chart_value(kAs, ratio); }
double ac_chart(double ratio) { return chart_value(kAc, ratio); }

double ASCHART(const Engine& e, double depth) {
  return as_chart((depth - e.PYSOIL.XREFD) / chart_width(e));
}
double ACCHART(const Engine& e, double depth) {
  return ac_chart((depth - e.PYSOIL.XREFD) / chart_width(e));
}

NodeDepths node_depths(const Engine& e, I32 node, int side) {
  const PySoilRecord& s = e.PYSOIL;
  const double x = e.PYCTRL.NODEX(e.CRVWORK.ISIDE, node);
  const double db = s.XEXC - s.XREF + x;
  const double ds = side == kExcavationSide ? x : db;
  return {ds, db, ds - s.XLT(1)};
}

double formula_depth(const Engine& e, I32 L, const NodeDepths& d) {
  if (L == 1) return d.z0;
  return d.ds - e.PYSOIL.XLT(L) + e.CRVWORK.EQDEP(L);
}

double slope_factor(const Engine& e, int side) {
  const double beta = e.CTLPAR.SLOPEE / kDegreesPerRadian;
  if (side != kExcavationSide || beta == 0) return 1.0;
  return 1.0 / (1.0 + std::tan(std::fabs(beta)));
}

double continuous_wall_resistance(Engine& e, int side, double ds, double C, double b, double f) {
  const double sigv = side == kExcavationSide ? SIGVEXC(e, ds) * f : SIGVBACK(e, ds);
  return (sigv + 2 * C) * b;
}

double net_active_shift(const Engine& e, double db, double C, double b) {
  const double shift = PACTIVE(e, db) / e.CTLPAR.WAWP - 2 * C * b;
  return shift > kShiftFloor ? shift : 0.0;
}

double stiff_clay_e50_default(I32 iunit, double C) {
  constexpr double kE50[] = {0.010999999940395355, 0.007000000216066837, 0.004999999888241291,
                             0.004000000189989805};
  const int j = stiff_class(iunit, C);
  return j < 0 ? kE50[3] : kE50[j];
}

double stiff_clay_k_default(I32 iunit, double C) {
  constexpr double kEnglish[] = {250, 500, 1000, 2000};                            // lb/in^3
  constexpr double kSi[] = {67861.78125, 135723.5625, 271447.125, 542894.25};      // kN/m^3
  const int j = stiff_class(iunit, C);
  if (j < 0) return 2000;
  return iunit == 2 ? kSi[j] : kEnglish[j];
}

double cycles_for_laws(double ncycle) { return ncycle < 1 ? 1.0 : ncycle; }

double report_depth(const Engine& e, double z0) { return e.RUNCTL.IUNIT == 1 ? z0 / 12 : z0; }

void write_side_heading(Engine& e, int side) {
  write_fmt(e.io->out6, side == kExcavationSide ? "(/,/,9X,'AT THE EXCAVATION SIDE')"
                                                : "(/,/,9X,'AT THE BACKFILL SIDE')");
}

Multipliers node_multipliers(const Engine& e, double db) { return {PMULT(e, db), YMULT(e, db)}; }

CurvePoint shifted_point(int side, double y, double p, const Multipliers& m, double shift) {
  const double pm = p * m.p;
  return {y * m.y, side == kExcavationSide ? pm - shift : pm + shift};
}

void require_finite(Engine& e, I32 L, const CurvePoint& pt) {
  require_finite_point(e, L, pt.p, pt.y);
}

void finish_point(Engine& e, I32 i, const CurvePoint& pt, const Multipliers& m) {
  if (i == kSidePoints) write_multiplier_line(e, m.p, m.y);
  write_curve_point(e, PointLayout::Standard, i, pt.p, pt.y);
}

}  // namespace tobrin::clay
