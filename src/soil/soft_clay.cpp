// SOFTCLAY: p-y curves of soft clay after Matlock. The resistance rises with the cube root of the
// deflection to the ultimate resistance at eight times y50; under cyclic loading it is held at
// 0.72 of the ultimate below the critical depth and, above it, falls beyond 3 y50 towards a
// residual that grows with depth, since shallow soil is pushed away and does not come back.
// The last point lies where the curve has reached the resistance it keeps at any larger
// deflection, which the solution holds beyond it: 9.6 y50 on the plateau of the static curve and
// of deep cyclic soil, 15 y50 where shallow cyclic soil has fallen to its residual.
// The ultimate resistance is that of a pile (wedge near the surface, flow around below) or of a
// continuous wall (the passive resistance of the clay, effective stress plus twice the cohesion),
// blended by the wall-width model; the depth of a lower layer is its equivalent depth, so that the
// layers above count by the resistance they offer.
#include <algorithm>
#include <cmath>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/records.hpp"
#include "soil/clay_common.hpp"
#include "soil/models.hpp"

namespace tobrin {

namespace {

// Deflections of the 17 points as fractions of 8 y50; the last one moves to the residual of a
// shallow cyclic curve (kCyclicResidual).
constexpr float kGrid[kSidePoints] = {0.0f,  0.00025f, 0.0025f, 0.0075f, 0.02f, 0.04f,
                                      0.06f, 0.10f,    0.15f,   0.225f,  0.30f, 0.40f,
                                      0.50f, 0.65f,    0.80f,   1.0f,    1.2f};

constexpr double kCyclicResidual = 15;  // y / y50 where a shallow cyclic curve reaches its residual
constexpr double kCubeRoot = sp(1.0f / 3);       // exponent of the rising branch
constexpr double kFloorExponent = sp(2.0f / 3);  // secant modulus at the smallest deflection

// Strain factor of a soft clay whose input gives none: strength thresholds of 500, 1000, 2000 and
// 4000 lb/ft^2 in the strength unit of the input, as single-precision values.
double soft_clay_e50_default(UnitSystem units, double C) {
  constexpr double kE50[] = {sp(0.02f), sp(0.01f), sp(0.005f), sp(0.005f)};
  constexpr double kHard = sp(0.004f);
  if (units == UnitSystem::Generic) return kHard;
  const double* limits = units == UnitSystem::English ? kStrengthClassEnglish : kStrengthClassSi;
  for (int j = 0; j < 4; ++j)
    if (C < limits[j]) return kE50[j];
  return kHard;
}

// Everything one side of a node needs for its curve: the side's soil (element width b, C, gam,
// E50, depths z0 and z, the net active shift) and what the model derives from it.
struct Curve : clay::SideSoil {
  WallWidth model;
  bool transition_option;  // KTRANS = 1
  double by;               // width that scales the deflections
  double pu, y50;
  double zr, pc, pr;       // critical depth, cyclic plateau, residual of shallow cyclic soil
  double k0;               // secant modulus below the smallest deflection
};

double pile_resistance(const Curve& c, double f) {
  double np = c.C > 0 ? 3 + c.gam * c.z / c.C + 0.5 * c.z / c.b : 0.0;
  np *= f;
  return std::min(np, 9.0) * c.C * c.b;
}

// The ultimate resistance and the deflection width of the wall-width model in force.
void apply_wall_width(Engine& e, int side, const clay::NodeDepths& d, Curve& c) {
  const CtlParRecord& ctl = e.CTLPAR;
  const double f = clay::slope_factor(e, side);
  const WallWidthModel m = wall_width_model(e);
  c.model = m.model;
  c.transition_option = ctl.KTRANS == 1;
  const double pile = pile_resistance(c, f);
  if (c.transition_option) {
    const double wall = clay::continuous_wall_resistance(e, side, d.ds, c.C, c.b, f);
    const double row = PMULTROW(e, d.db);
    c.pu = ((1 - m.w) * wall + m.w * pile * row) / row;
    c.by = m.w * c.b + (1 - m.w) * ctl.WWALL;
  } else if (m.model == WallWidth::ContinuousWall) {
    c.pu = clay::continuous_wall_resistance(e, side, d.ds, c.C, c.b, f);
    c.by = ctl.KWWALL == 1 ? ctl.WWALL : c.b;
  } else {
    c.pu = pile;
    c.by = c.b;
  }
}

void derive_curve_constants(const Engine& e, Curve& c) {
  c.y50 = 2.5 * c.E50 * c.by;
  c.zr = 6 * c.b * c.C / (0.5 * c.C + c.b * c.gam);
  if (!(c.zr >= e.PYCTRL.DTOL)) c.zr = c.b;  // no strength: no critical depth of its own
  c.pc = clay::kSoftClayCyclic * c.pu;
  c.pr = c.pc * c.z / c.zr;
  c.k0 = 0.5 * c.pu * std::pow(c.y50 / e.PYCTRL.EPS14, kFloorExponent) / c.y50;
}

double resistance(const Engine& e, const Curve& c, double y) {
  if (y < e.PYCTRL.EPS14) return c.k0 * y;
  const double rising = 0.5 * c.pu * std::pow(y / c.y50, kCubeRoot);
  if (y <= 3 * c.y50) return rising;
  if (e.PYCTRL.KSTAT == 1) return y <= 8 * c.y50 ? rising : c.pu;
  if (c.z >= c.zr) return c.pc;
  if (y <= 15 * c.y50) return c.pc + (y - 3 * c.y50) * (c.pr - c.pc) / (12 * c.y50);
  return c.pr;
}

void write_table(Engine& e, const Curve& c) {
  TextUnit& out = e.io->out6;
  const clay::TableWords w = clay::table_words(e);
  const double depth = report_depth(e, c.z0);
  const bool with_by = shows_deflection_width(c.model);
  if (with_by) {
    write_fmt(out, "(/,9X,'DEPTH BELOW GS',7X,'DIAM',2X,'RDIAM',8X,'C',7X,'GAMMA AVG',6X,'E50')");
    write_fmt(out, "(15X,A2,13X,A2,5X,A2,5X,A9,2X,A9)",
              {w.depth, w.length, w.length, w.stress, w.unit_weight});
    write_fmt(out, "(8X,F10.2,6X,F10.3,F7.2,1X,1PE11.4,1X,1PE11.4,1X,1PE12.4)",
              {depth, c.b, c.by, c.C, c.gam, c.E50});
  } else {
    write_fmt(out, "(/,9X,'DEPTH BELOW GS',7X,'DIAM',8X,'C',7X,'GAMMA AVG',6X,'E50')");
    write_fmt(out, "(15X,A2,13X,A2,5X,A9,2X,A9)", {w.depth, w.length, w.stress, w.unit_weight});
    write_fmt(out, "(8X,F10.2,6X,F10.3,1X,1PE11.4,1X,1PE11.4,1X,1PE12.4)",
              {depth, c.b, c.C, c.gam, c.E50});
  }
  write_fmt(out, "(/,37X,'Y,',A2,13X,'P,',A6)", {w.length, w.per_length});
}

// The values of the table line, refused before anything of the side is printed.
void check_table(Engine& e, I32 L, const Curve& c) {
  require_finite_values(e, L, {{"DEPTH BELOW GS", c.z0}, {"DIAM", c.b}, {"RDIAM", c.by},
                               {"C", c.C}, {"GAMMA AVG", c.gam}, {"E50", c.E50}});
}

// Deflection of point i: on the grid, but the last point of a cyclic curve above the critical depth
// at its residual.
double point_deflection(const Engine& e, const Curve& c, I32 i) {
  if (i == kSidePoints && e.PYCTRL.KSTAT != 1 && c.z < c.zr) return kCyclicResidual * c.y50;
  return static_cast<double>(kGrid[i - 1]) * 8 * c.y50;
}

void write_points(Engine& e, I32 L, int side, const Curve& c, const clay::Multipliers& m) {
  TextUnit& out = e.io->out6;
  for (I32 i = 1; i <= kSidePoints; ++i) {
    const double y = point_deflection(e, c, i);
    const clay::CurvePoint pt = clay::shifted_point(side, y, resistance(e, c, y), m, c.shift);
    clay::require_finite(e, L, pt);
    write_fmt(out, "(1X,20X,2F20.3)", {pt.y, pt.p});
    if (i >= 2 && pt.y < e.PYCTRL.EPS14) {
      require_finite_values(e, L, {{"SOIL MODULUS", c.k0}});
      write_fmt(out,
                "(/,29X,'**** WARNING ****',/,5X,'DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM',"
                "/,5X,'USED A SOIL MODULUS OF ',D12.4)",
                {c.k0});
    }
    clay::finish_point(e, i, pt, m);
  }
}

class SoftClay : public clay::LayerModel {
 public:
  // Soft clay reads no average strength and no modulus: its laws need the strength, the unit
  // weight and the strain factor only.
  clay::NodeSoil excavation_side_soil(Engine& e, I32 /*L*/, I32 /*node*/, double ds) override {
    CrvWorkRecord& w = e.CRVWORK;
    clay::NodeSoil n;
    n.b = clay::node_width(e);
    n.C = STRCURVE(e, ds);
    w.CZ = n.C;
    w.GAVG = GAMAVGE(e, ds);
    n.E50 = E50CURVE(e, ds);
    if (!(n.E50 > 0)) n.E50 = soft_clay_e50_default(unit_system(e.RUNCTL.IUNIT), n.C);
    return n;
  }

  clay::SideCurve build_side(Engine& e, I32 L, int side, const clay::NodeDepths& d,
                             const clay::SideSoil& v, clay::NodeSoil& /*soil*/) override {
    c_ = Curve{};
    static_cast<clay::SideSoil&>(c_) = v;
    apply_wall_width(e, side, d, c_);
    require_positive_deflection_width(e, c_.by);
    derive_curve_constants(e, c_);
    check_table(e, L, c_);
    return {c_.model};
  }

  void print_curve(Engine& e, I32 L, int side, const clay::Multipliers& m) override {
    write_table(e, c_);
    write_points(e, L, side, c_, m);
  }

 private:
  Curve c_{};
};

}  // namespace

void SOFTCLAY(Engine& e, I32 /*ISIDE*/, I32 L) {
  clay::generate_layer(e, L, SoftClay{});
}

}  // namespace tobrin
