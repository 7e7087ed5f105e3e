// STCLAY and STCLAYK: p-y curves of stiff clay without free water after Welch and Reese. Without
// water in the gap the clay does not erode: the resistance rises with the fourth root of the
// deflection and reaches the ultimate resistance at 16 y50; under cyclic loading the deflections
// are stretched by the logarithm of the number of cycles. The ultimate resistance is that of a
// pile (wedge near the surface, at most 9 C b of flow around it) or of a continuous wall (passive
// resistance, effective stress plus twice the cohesion), blended by the wall-width model; the
// depth of a lower layer is its equivalent depth. The modified model (STCLAYK) adds an initial
// subgrade modulus k, which caps every point at k z y so that a shallow curve cannot rise more
// steeply than the soil's first stiffness allows.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/records.hpp"
#include "soil/clay_common.hpp"
#include "soil/models.hpp"

namespace tobrin {

namespace {

// Deflections of points 2 to 15 as fractions of 16 y50.
constexpr float kGrid[] = {0.00001f, 0.00005f, 0.0001f, 0.0005f, 0.001f, 0.005f, 0.01f,
                           0.025f,   0.05f,    0.075f,  0.1f,    0.25f,  0.5f,   1.0f};
static_assert(sizeof(kGrid) / sizeof(kGrid[0]) == 14);

constexpr double kCycleSpread = sp(9.6f);  // growth of the last deflections per decade of cycles
constexpr double kCycleStretch = sp(0.6f);  // growth of y50 per decade of cycles

// Everything one side of a node needs for its curve: the side's soil (element width b, C, ca,
// gam, E50, depths z0 and z, the net active shift) and what the model derives from it.
struct Curve : clay::SideSoil {
  WallWidth model;  // ContinuousWall, Transition and GroupPile only with the transition option
  double by;        // width that scales the deflections
  bool capped;      // the modified model: every point at most k z y
  double k;         // subgrade modulus of the modified model
  double pu, y50;
  double cycles;    // number of cycles of the laws: 1 for static loading
};

// The ultimate resistance and the deflection width of the wall-width model in force.
void apply_wall_width(Engine& e, int side, const clay::NodeDepths& d, Curve& c) {
  const CtlParRecord& ctl = e.CTLPAR;
  const double f = clay::slope_factor(e, side);
  const double pile = std::min((3 * c.ca * c.b + c.gam * c.b * c.z + 0.5 * c.ca * c.z) * f,
                               9 * c.C * c.b);
  c.model = WallWidth::SinglePiles;
  if (ctl.KTRANS == 1) {
    const WallWidthModel m = wall_width_model(e);
    c.model = m.model;
    const double wall = clay::continuous_wall_resistance(e, side, d.ds, c.C, c.b, f);
    const double row = PMULTROW(e, d.db);
    c.pu = ((1 - m.w) * wall + m.w * pile * row) / row;
    c.by = m.w * c.b + (1 - m.w) * ctl.WWALL;
  } else if (ctl.WAWP < kSinglePileRatio) {
    c.pu = clay::continuous_wall_resistance(e, side, d.ds, c.C, c.b, f);
    c.by = ctl.KWWALL == 1 ? ctl.WWALL : c.b;
  } else {
    c.pu = pile;
    c.by = c.b;
  }
}

double resistance(const Engine& e, const Curve& c, double y) {
  double p;
  if (e.PYCTRL.KSTAT == 0) {
    const double stretched = c.y50 * (1 + kCycleStretch * std::log10(c.cycles));
    p = std::min(c.pu, 0.5 * c.pu * std::pow(y / stretched, 0.25));
  } else {
    p = y <= 16 * c.y50 ? 0.5 * c.pu * std::pow(y / c.y50, 0.25) : c.pu;
  }
  if (c.capped) p = std::min(p, c.k * c.z * y);
  return p;
}

void point_grid(const Curve& c, double (&y)[kSidePoints + 1]) {
  const double ya = 16 * c.y50;
  const double yb = 1.25 * c.y50 * (16 + kCycleSpread * std::log10(c.cycles));
  y[1] = 0;
  for (int i = 2; i <= 15; ++i) y[i] = static_cast<double>(kGrid[i - 2]) * ya;
  y[16] = (ya + yb) / 2;
  y[17] = yb;
}

// The four layouts of the table: with the deflection width RDIAM (continuous wall and transition
// models), with the subgrade modulus KPY (the modified model).
constexpr FormatString kTableWidthModulus =
    "(/,9X,'DEPTH BELOW GS',6X,'DIAM',2X,'RDIAM',8X,'C',9X,'CAVG',4X,'GAMMA AVG',6X,'E50',9X,"
    "'KPY',/,15X,A2,13X,A2,5X,A2,5X,3(A9,2X),12X,2X,A9,/,9X,F10.2,5X,"
    "F10.3,F7.2,1P,3(1X,E10.2),1PE12.4,1PE12.5,/,/,38X,'Y',19X,'P',/,38X,A2,15X,A6)";
constexpr FormatString kTableWidth =
    "(/,9X,'DEPTH BELOW GS',6X,'DIAM',2X,'RDIAM',8X,'C',9X,'CAVG',4X,'GAMMA AVG',6X,'E50',/,"
    "15X,A2,13X,A2,5X,A2,5X,3(A9,2X),/,9X,F10.2,5X,F10.3,F7.2,1P,3(1X,E10.2),"
    "1PE12.4,/,/,38X,'Y',19X,'P',/,38X,A2,15X,A6)";
constexpr FormatString kTableModulus =
    "(/,9X,'DEPTH BELOW GS',5X,'DIAM',8X,'C',7X,'CAVG',4X,'GAMMA AVG',5X,'E50',9X,'KPY',/,"
    "16X,A2,12X,A2,5X,3(A9,1X),12X,2X,A9,/,10X,F10.2,5X,F10.3,"
    "1P3E10.2,1PE12.4,1PE12.5,/,/,38X,'Y',19X,'P',/,38X,A2,15X,A6)";
constexpr FormatString kTable =
    "(/,9X,'DEPTH BELOW GS',5X,'DIAM',8X,'C',7X,'CAVG',4X,'GAMMA AVG',5X,'E50',/,16X,A2,12X,"
    "A2,5X,3(A9,1X),/,10X,F10.2,5X,F10.3,1P3E10.2,1PE12.4,/,/,38X,'Y',19X,'P',/,"
    "38X,A2,15X,A6)";

void write_table(Engine& e, const Curve& c, bool modified) {
  const clay::TableWords w = clay::table_words(e);
  const bool with_by = shows_deflection_width(c.model);
  const FValue depth = report_depth(e, c.z0);
  std::vector<FValue> items;
  items.reserve(17);  // the most a layout takes
  items.insert(items.end(), {w.depth, w.length});
  if (with_by) items.push_back(w.length);
  items.insert(items.end(), {w.stress, w.stress, w.unit_weight});
  if (modified) items.push_back(w.unit_weight);
  items.insert(items.end(), {depth, c.b});
  if (with_by) items.push_back(c.by);
  items.insert(items.end(), {c.C, c.ca, c.gam, c.E50});
  if (modified) items.push_back(c.k);
  items.insert(items.end(), {w.length, w.per_length});

  const FormatString format = with_by ? (modified ? kTableWidthModulus : kTableWidth)
                                      : (modified ? kTableModulus : kTable);
  write_fmt(e.io->out6, format, items);
}

// The values of the table line, refused before anything of the side is printed.
void check_table(Engine& e, I32 L, const Curve& c) {
  require_finite_values(e, L, {{"DEPTH BELOW GS", c.z0}, {"DIAM", c.b}, {"RDIAM", c.by},
                               {"C", c.C}, {"CAVG", c.ca}, {"GAMMA AVG", c.gam}, {"E50", c.E50},
                               {"KPY", c.capped ? c.k : 0.0}});
}

void write_points(Engine& e, I32 L, int side, const Curve& c, const clay::Multipliers& m) {
  double y[kSidePoints + 1];
  point_grid(c, y);
  for (I32 i = 1; i <= kSidePoints; ++i) {
    const clay::CurvePoint pt = clay::shifted_point(side, y[i], resistance(e, c, y[i]), m, c.shift);
    clay::require_finite(e, L, pt);
    write_fmt(e.io->out6, "(1X,20X,2F20.5)", {pt.y, pt.p});
    clay::finish_point(e, i, pt, m);
  }
}

class StiffClayDry : public clay::LayerModel {
 public:
  explicit StiffClayDry(bool modified) : modified_(modified) {}

  // The unit-weight points are checked for the node's depth first (beyond them the run stops);
  // the average strength is that of the layer above the node, and the modified model adds its
  // modulus. CAVG, which the equivalent depth and the integral of the layer read, is the strength
  // itself at the layer's first node and the average strength at every node below it.
  clay::NodeSoil excavation_side_soil(Engine& e, I32 L, I32 node, double ds) override {
    CrvWorkRecord& w = e.CRVWORK;
    clay::NodeSoil n;
    n.b = clay::node_width(e);
    GAMAVG(e, ds);
    w.GAVG = GAMAVGE(e, ds);
    n.ca = CAVGLAY(e, ds, L);
    n.E50 = E50CURVE(e, ds);
    n.C = STRCURVE(e, ds);
    w.CZ = n.C;
    if (modified_) n.k_in = KCURVE(e, ds);
    const UnitSystem units = unit_system(e.RUNCTL.IUNIT);
    if (!(n.E50 > 0)) n.E50 = clay::stiff_clay_e50_default(units, n.C);
    if (modified_) n.k = n.k_in > 0 ? n.k_in : clay::stiff_clay_k_default(units, n.C);
    w.CAVG = node == e.PYSOIL.NODE1 ? n.C : n.ca;
    return n;
  }

  clay::SideCurve build_side(Engine& e, I32 L, int side, const clay::NodeDepths& d,
                             const clay::SideSoil& v, clay::NodeSoil& soil) override {
    c_ = Curve{};
    static_cast<clay::SideSoil&>(c_) = v;
    apply_wall_width(e, side, d, c_);
    require_positive_deflection_width(e, c_.by);
    if (modified_) clay::scale_default_modulus(e, side, soil, c_.b, c_.by);
    c_.capped = modified_;
    c_.k = soil.k;
    c_.y50 = 2.5 * c_.E50 * c_.by;
    if (e.PYCTRL.KSTAT == 1) e.PYCTRL.NCYCLE = 1;
    c_.cycles = e.PYCTRL.KSTAT == 1 ? 1.0 : clay::cycles_for_laws(e.PYCTRL.NCYCLE);
    check_table(e, L, c_);
    return {c_.model};
  }

  void print_curve(Engine& e, I32 L, int side, const clay::Multipliers& m) override {
    write_table(e, c_, modified_);
    write_points(e, L, side, c_, m);
  }

 private:
  bool modified_;  // STCLAYK: the subgrade modulus and its cap k z y
  Curve c_{};
};

}  // namespace

void STCLAY(Engine& e, I32 /*ISIDE*/, I32 L) { clay::generate_layer(e, L, StiffClayDry(false)); }
void STCLAYK(Engine& e, I32 /*ISIDE*/, I32 L) { clay::generate_layer(e, L, StiffClayDry(true)); }

}  // namespace tobrin
