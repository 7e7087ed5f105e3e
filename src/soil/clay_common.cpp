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
#include "shared/constants.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"

namespace tobrin::clay {

namespace {

constexpr double kShiftFloor = sp(1e-10f);  // a net active pressure not above it is none
constexpr double kModulusFloor = sp(1e-14f);  // an input modulus below it is none

// The class of a stiff clay by strength: 0 to 3 from soft to hard (below 1000, 2000 and
// 4000 lb/ft^2, and above); -1 for a unit system without defaults by strength.
int stiff_class(UnitSystem units, double C) {
  if (units == UnitSystem::Generic) return -1;
  const double* limits = units == UnitSystem::English ? kStrengthClassEnglish : kStrengthClassSi;
  for (int j = 0; j < 3; ++j)
    if (C < limits[j + 1]) return j;
  return 3;
}

// The charts of stiff clay below free water: coefficient against depth over width,
// single-precision values.
struct ChartPoint {
  double x, v;
};
constexpr ChartPoint kAs[] = {{0, sp(0.223f)}, {1, sp(0.46f)}, {2, sp(0.55f)},
                              {3, sp(0.59f)},  {4, sp(0.6f)},  {5, sp(0.6f)}};
constexpr ChartPoint kAc[] = {{0, sp(0.2f)}, {1, sp(0.29f)}, {2, sp(0.3f)}, {3, sp(0.3f)}};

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
  if (c.WAWP < kSinglePileRatio && c.KWWALL == 1) bw = c.WWALL;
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

TableWords table_words(const Engine& e) {
  const UnitWords& u = e.UNITTXT;
  return {unit_word(u, Quantity::Depth), unit_word(u, Quantity::Length),
          unit_word(u, Quantity::Stress), unit_word(u, Quantity::UnitWeight),
          unit_word(u, Quantity::ForcePerLength)};
}

double stiff_clay_e50_default(UnitSystem units, double C) {
  constexpr double kE50[] = {sp(0.011f), sp(0.007f), sp(0.005f), sp(0.004f)};
  const int j = stiff_class(units, C);
  return j < 0 ? kE50[3] : kE50[j];
}

double stiff_clay_k_default(UnitSystem units, double C) {
  const int j = stiff_class(units, C);
  if (j < 0) return kClassModulusEnglish[3];
  return units == UnitSystem::Si ? kClassModulusSi[j] : kClassModulusEnglish[j];
}

double free_water_residual_ratio(bool cyclic, double as, double ac) {
  if (cyclic) return kFreeWaterCyclicA * ac - sp(0.418f) * as;
  return sp(1.225f) * std::sqrt(as) - kFreeWaterStaticB - 0.75 * as;
}

double cycles_for_laws(double ncycle) { return ncycle < 1 ? 1.0 : ncycle; }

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

void scale_default_modulus(const Engine& e, int side, NodeSoil& soil, double b, double by) {
  if (side == kExcavationSide && e.CTLPAR.WAWP < kSinglePileRatio && soil.k_in < kModulusFloor)
    soil.k = soil.k * b / by;
}

void generate_layer(Engine& e, I32 L, LayerModel&& model) {
  e.CRVWORK.ISIDE = 1;
  const PySoilRecord& s = e.PYSOIL;
  if (s.NODE2 < s.NODE1) return;
  CrvWorkRecord& w = e.CRVWORK;
  NodeSoil soil;
  LayerIntegral integral;
  for (I32 node = s.NODE1; node <= s.NODE2; ++node) {
    for (int side = kExcavationSide; side <= kBackfillSide; ++side) {
      const bool first = node == s.NODE1 && side == kExcavationSide;
      const NodeDepths d = node_depths(e, w.ISIDE, node, side);
      if (side == kExcavationSide) {
        soil = model.excavation_side_soil(e, L, node, d.ds);
      } else {
        w.GAVG = GAMAVGB(e, d.ds);
      }
      SideSoil v{.b = soil.b, .C = soil.C, .ca = soil.ca, .gam = w.GAVG, .E50 = soil.E50,
                 .z0 = d.z0, .z = 0, .shift = net_active_shift(e, d.db, soil.C, soil.b)};
      if (first && L >= 2) EQVDEPTH(e, L);
      v.z = formula_depth(e, L, d);
      if (side == kExcavationSide) {
        add_node_resistance(e, L, node, d.ds, v.z, integral);
        write_curve_header(e, d.z0 + s.XEXC);
      }
      const SideCurve curve = model.build_side(e, L, side, d, v, soil);
      write_side_heading(e, side);
      write_wall_width_line(e, curve.model);
      model.print_curve(e, L, side, node_multipliers(e, d.db));
    }
  }
}

}  // namespace tobrin::clay
