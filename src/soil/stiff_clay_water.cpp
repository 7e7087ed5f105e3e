// STCLAYW: p-y curves of stiff clay below free water after Reese, Cox and Koop. Water pumped in
// and out of the gap at the wall erodes the clay, so the resistance rises on a parabola, softens
// beyond its peak and settles at a residual; the shape is set by the coefficients AS (static) and
// AC (cyclic), read from charts against depth over width (ASCHART, ACCHART). Every point is
// capped by the initial modulus k z y. The ultimate resistance is the lesser of the wedge and the
// flow-around resistance (a pile) or the passive resistance of a continuous wall, blended by the
// wall-width model; the depth of a lower layer is its equivalent depth.
#include <algorithm>
#include <cmath>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/decimal.hpp"
#include "shared/records.hpp"
#include "soil/clay_common.hpp"
#include "soil/models.hpp"

namespace tobrin {

namespace {

constexpr double kStaticB = clay::kFreeWaterStaticB;
constexpr double kCyclicA = clay::kFreeWaterCyclicA;
constexpr double kSoftening = sp(0.055f);
// The deflection at which the cyclic curve ends its peak region, over As y50, and the end of its
// rise over that deflection.
constexpr double kPeakRegion = sp(4.1f);
constexpr double kPeakEnd = sp(0.6f);

// Everything one side of a node needs for its curve: the side's soil (element width b, C, ca,
// gam, E50, depths z0 and z, the net active shift) and what the model derives from it.
struct Curve : clay::SideSoil {
  WallWidth model;  // ContinuousWall, Transition and GroupPile only with the transition option
  double by;        // width that scales the deflections
  double k;         // subgrade modulus in use
  double As, Ac;
  double pu, y50;
};

// Resistance before the cap, static loading. Points 3, 13 and 16 of the grid lie on the ends of
// the pieces (As y50, 6 As y50, 18 As y50), where the softening piece meets the straight one with
// a small step: a point there but for binary noise belongs to the piece it ends.
double static_law(const Curve& c, double y) {
  const double a = c.As * c.y50;
  const double pu = c.pu;
  if (decimal_less_equal(y, a)) return 0.5 * pu * std::sqrt(y / c.y50);
  if (decimal_less_equal(y, 6 * c.As * c.y50))
    return pu * (0.5 * std::sqrt(y / c.y50) - kSoftening * std::pow((y - a) / a, 1.25));
  const double top = 0.5 * pu * std::sqrt(6 * c.As) - kStaticB * pu;
  if (decimal_less_equal(y, 18 * c.As * c.y50)) {
    return top - 0.0625 * pu * (y - 6 * c.As * c.y50) / c.y50;
  }
  return top - 0.75 * c.As * pu;
}

// Resistance before the cap, cyclic loading; yp is the deflection of the cyclic peak region.
double cyclic_law(const Curve& c, double yp, double y) {
  const double pu = c.pu;
  const double peak = sp(0.45f) * yp;
  if (decimal_less_equal(y, kPeakEnd * yp)) {
    return c.Ac * pu * (1 - std::pow(std::fabs((y - peak) / peak), 2.5));
  }
  if (decimal_less_equal(y, sp(1.8f) * yp))
    return kCyclicA * c.Ac * pu - sp(0.085f) * pu * (y - kPeakEnd * yp) / c.y50;
  return kCyclicA * c.Ac * pu - sp(0.102f) * pu * yp / c.y50;
}

// Deflection width, wall-width model, modulus scaling and ultimate resistance of one side.
void apply_wall_width(Engine& e, int side, const clay::NodeDepths& d, Curve& c) {
  const CtlParRecord& ctl = e.CTLPAR;
  const bool continuous = ctl.WAWP < kSinglePileRatio;
  const double f = clay::slope_factor(e, side);
  double w = 0;
  c.model = WallWidth::SinglePiles;
  c.by = continuous && ctl.KWWALL == 1 ? ctl.WWALL : c.b;
  if (ctl.KTRANS == 1) {
    const WallWidthModel m = wall_width_model(e);
    c.model = m.model;
    w = m.w;
    c.by = ctl.WWALL * (1 - w) + w * c.b;
  }
  require_positive_deflection_width(e, c.by);
  c.y50 = c.E50 * c.by;

  double wedge = clay::kFreeWaterWedge * c.ca * c.z;
  if (continuous) wedge = wedge * c.b / c.by;
  const double pct = (2 * c.ca * c.b + c.gam * c.b * c.z + wedge) * f;
  const double pile = std::min(pct, 11 * c.C * c.b);
  if (ctl.KTRANS == 1) {
    const double wall = clay::continuous_wall_resistance(e, side, d.ds, c.C, c.b, f);
    const double row = PMULTROW(e, d.db);
    c.pu = ((1 - w) * wall + w * pile * row) / row;
  } else if (continuous) {
    c.pu = clay::continuous_wall_resistance(e, side, d.ds, c.C, c.b, f);
  } else {
    c.pu = pile;
  }
}

// The deflections of the 17 points: static on steps of AS y50, cyclic on steps of the peak region;
// twelve fine steps, then three coarse ones, each point its own multiple of its step.
void point_grid(const Engine& e, const Curve& c, double (&y)[kSidePoints + 1]) {
  const bool stat = e.PYCTRL.KSTAT == 1;
  const double yp = kPeakRegion * c.As * c.y50;
  const double fine = stat ? 0.5 * c.As * c.y50 : sp(0.05f) * yp;
  const double coarse = stat ? 4 * c.As * c.y50 : sp(0.4f) * yp;
  for (int i = 1; i <= 13; ++i) y[i] = (i - 1) * fine;
  for (int i = 14; i <= 16; ++i) y[i] = y[13] + (i - 13) * coarse;
  y[17] = stat ? 150 * c.As * c.y50 : 20 * yp;
}

void write_table(Engine& e, const Curve& c) {
  const clay::TableWords w = clay::table_words(e);
  const bool with_by = shows_deflection_width(c.model);
  const FValue depth = report_depth(e, c.z0);
  if (with_by) {
    write_fmt(e.io->out6,
              "(/,9X,'DEPTH BELOW GS',6X,'DIAM',2X,'RDIAM',8X,'C',9X,'CAVG',4X,'GAMMA AVG',6X,"
              "'E50',9X,'KPY',/,15X,A2,13X,A2,5X,A2,5X,2(A9,2X),A9,12X,2X,A9,/,9X,F10.2,5X,"
              "F10.3,F7.2,3(1X,1PE10.2),1PE12.4,1PE12.5,/,/,38X,'Y',19X,'P',/,38X,A2,15X,A6)",
              {w.depth, w.length, w.length, w.stress, w.stress, w.unit_weight, w.unit_weight,
               depth, c.b, c.by, c.C, c.ca, c.gam, c.E50, c.k, w.length, w.per_length});
  } else {
    write_fmt(e.io->out6,
              "(/,9X,'DEPTH BELOW GS',6X,'DIAM',8X,'C',9X,'CAVG',4X,'GAMMA AVG',6X,'E50',9X,"
              "'KPY',/,15X,A2,13X,A2,5X,2(A9,2X),A9,12X,2X,A9,/,9X,"
              "F10.2,5X,F10.3,3(1X,1PE10.2),1PE12.4,1PE12.5,/,/,38X,'Y',19X,'P',/,38X,A2,15X,A6)",
              {w.depth, w.length, w.stress, w.stress, w.unit_weight, w.unit_weight, depth, c.b,
               c.C, c.ca, c.gam, c.E50, c.k, w.length, w.per_length});
  }
}

// The values of the table line, refused before anything of the side is printed.
void check_table(Engine& e, I32 L, const Curve& c) {
  require_finite_values(e, L, {{"DEPTH BELOW GS", c.z0}, {"DIAM", c.b}, {"RDIAM", c.by},
                               {"C", c.C}, {"CAVG", c.ca}, {"GAMMA AVG", c.gam}, {"E50", c.E50},
                               {"KPY", c.k}});
}

void write_points(Engine& e, I32 L, int side, const Curve& c, const clay::Multipliers& m) {
  double y[kSidePoints + 1];
  point_grid(e, c, y);
  const double yp = kPeakRegion * c.As * c.y50;
  for (I32 i = 1; i <= kSidePoints; ++i) {
    double p = e.PYCTRL.KSTAT == 1 ? static_law(c, y[i]) : cyclic_law(c, yp, y[i]);
    p = std::min(p, c.k * c.z * y[i]);
    const clay::CurvePoint pt = clay::shifted_point(side, y[i], p, m, c.shift);
    clay::require_finite(e, L, pt);
    write_fmt(e.io->out6, "(21X,2F20.3)", {pt.y, pt.p});
    clay::finish_point(e, i, pt, m);
  }
}

// Average strength of a lower layer from its first node down: the trapezoid integral of C over
// the node depths, divided by the depth covered (C itself at the first node, and wherever the
// nodes have not yet spread).
class LayerStrength {
 public:
  double at(const Engine& e, I32 node, double C) {
    const PyCtrlRecord& c = e.PYCTRL;
    const I32 col = e.CRVWORK.ISIDE;
    const I32 first = e.PYSOIL.NODE1;
    if (node == first) {
      sum_ = 0;
    } else {
      sum_ += (last_c_ + C) / 2 * (c.NODEX(col, node) - c.NODEX(col, node - 1));
    }
    last_c_ = C;
    const double span = c.NODEX(col, node) - c.NODEX(col, first);
    return span > 0 ? sum_ / span : C;
  }

 private:
  double sum_ = 0, last_c_ = 0;
};

class StiffClayWater : public clay::LayerModel {
 public:
  // The average strength of the first layer is that of the layer above the node; a lower layer
  // averages its own strength from its first node down (its equivalent depth stands for the
  // layers above). Every node reads the modulus, which caps every point.
  clay::NodeSoil excavation_side_soil(Engine& e, I32 L, I32 node, double ds) override {
    CrvWorkRecord& w = e.CRVWORK;
    clay::NodeSoil n;
    n.b = clay::node_width(e);
    n.C = STRCURVE(e, ds);
    w.CZ = n.C;
    n.ca = L == 1 ? CAVGLAY(e, ds, L) : strength_.at(e, node, n.C);
    w.CAVG = n.ca;
    w.GAVG = GAMAVGE(e, ds);
    n.E50 = E50CURVE(e, ds);
    n.k_in = KCURVE(e, ds);
    const UnitSystem units = unit_system(e.RUNCTL.IUNIT);
    if (!(n.E50 > 0)) n.E50 = clay::stiff_clay_e50_default(units, n.C);
    n.k = n.k_in > 0 ? n.k_in : clay::stiff_clay_k_default(units, n.C);
    return n;
  }

  clay::SideCurve build_side(Engine& e, I32 L, int side, const clay::NodeDepths& d,
                             const clay::SideSoil& v, clay::NodeSoil& soil) override {
    c_ = Curve{};
    static_cast<clay::SideSoil&>(c_) = v;
    c_.As = clay::ASCHART(e, d.ds);
    c_.Ac = clay::ACCHART(e, d.ds);
    apply_wall_width(e, side, d, c_);
    clay::scale_default_modulus(e, side, soil, c_.b, c_.by);
    c_.k = soil.k;
    check_table(e, L, c_);
    return {c_.model};
  }

  void print_curve(Engine& e, I32 L, int side, const clay::Multipliers& m) override {
    write_table(e, c_);
    write_points(e, L, side, c_, m);
  }

 private:
  LayerStrength strength_;
  Curve c_{};
};

}  // namespace

void STCLAYW(Engine& e, I32 /*ISIDE*/, I32 L) {
  clay::generate_layer(e, L, StiffClayWater{});
}

}  // namespace tobrin
