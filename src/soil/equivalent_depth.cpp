// Equivalent depth of a lower p-y layer in layered soil. The ultimate resistance of a layer grows
// with depth below the ground surface; below other layers, the soil of a layer is taken to start
// at the depth where its own resistance, integrated from the surface, equals the resistance that
// the layers above actually offer.
//
// Both integrals are of one resistance by depth, the resistance law of the soil model: the
// resistance a pile offers once the curve has settled, under level ground and before any
// multiplier, static or cyclic as the loading is. Soft clay: Matlock's 3 C b + (gamma b + C / 2)
// z up to 9 C b, and under cyclic loading the residual its curve falls to (0.72 of it, times z /
// zr above the critical depth zr). Stiff clay without free water: 3 ca b + (gamma b + ca / 2) z
// up to 9 C b, static and cyclic alike, since its curves keep their ultimate. Stiff clay with free
// water: 2 ca b + (gamma b + 2.83 ca) z up to 11 C b, times the ratio of the residual its curves
// are eroded to (static or cyclic, by AS and AC at depth over width). Sand: A times the lesser of
// the wedge and the flow-around resistance, A static or cyclic by depth over width. Silt: the sand
// resistance plus the cohesive resistance of soft clay. The layers above accumulate the law of
// each of their nodes over the stretch of depth it stands for, from the layer top to its bottom;
// the layer below inverts the law of its first node. A uniform soil split into layers thus keeps
// the depths, and the resistance, of the unsplit soil.
//
// Each law is a polynomial of degree at most three between its breakpoints (the depth where the
// cap is reached, where the wedge meets the flow around, the points of the coefficient charts),
// except the square root of AS in the static residual of stiff clay with free water, which is
// smooth between them. Simpson's rule between the breakpoints is therefore exact, or, with a few
// panels, far closer than the resistance is known; the inversion finds the stretch between
// breakpoints that holds the depth and bisects within it.
//
// A zero width, strength or unit weight leaves a law without resistance, or without a number: no
// depth offers the resistance above, and such a layer is given the equivalent depth 0, its own
// depth below its top.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "shared/records.hpp"
#include "soil/clay_common.hpp"
#include "soil/models.hpp"
#include "soil/sand_terms.hpp"

namespace tobrin {

namespace {

constexpr double kSoftClayCap = 9;   // Np of soft clay and stiff clay without free water at depth
constexpr double kFreeWaterCap = 11;  // of stiff clay with free water

// Breakpoints of a law: at most the nine points of the sand chart below its top, the depth where
// the wedge meets the flow around and the cap of the cohesion of silt (stiff clay with free water
// has five chart points and its cap).
constexpr int kMaxBreakpoints = 12;
static_assert(kMaxBreakpoints >= (kAbGridPoints - 1) + 2, "every breakpoint of the silt law fits");
// Simpson panels between two breakpoints: one where the law is a polynomial, a few for the square
// root of the static residual of stiff clay with free water.
constexpr int kSmoothPanels = 8;
// Bisection steps within a stretch: down to the last bit of the depth.
constexpr int kBisections = 80;
// Doublings of the search beyond the last breakpoint before a law is taken to offer no resistance.
constexpr int kDoublings = 200;

enum class LawKind { SoftClay, StiffClay, FreeWater, Sand, Silt };

LawKind kind_of(SoilCode code) {
  switch (code) {
    case SoilCode::StiffClayFreeWater: return LawKind::FreeWater;
    case SoilCode::StiffClayNoFreeWater:
    case SoilCode::ModifiedStiffClay: return LawKind::StiffClay;
    case SoilCode::Sand: return LawKind::Sand;
    case SoilCode::Silt: return LawKind::Silt;
    default: return LawKind::SoftClay;  // and any code outside 1 to 8; the rocks ask for none
  }
}

// The resistance law of one node's soil.
class Law {
 public:
  Law(const Engine& e, SoilCode code, const LayerSoil& s)
      : e_(e), kind_(kind_of(code)), s_(s), cyclic_(e.PYCTRL.KSTAT != 1),
        bw_(clay::chart_width(e)),
        f_(friction_terms_at(s.phi, s.beta, std::pow(std::tan(s.beta - s.phi), 2))) {
    find_breakpoints();
  }

  // Resistance per unit length at depth z in the soil, force / length.
  double at(double z) const {
    switch (kind_) {
      case LawKind::SoftClay: return soft_clay(z);
      case LawKind::StiffClay:
        return std::min(3 * s_.ca * s_.b + (s_.gam * s_.b + 0.5 * s_.ca) * z,
                        kSoftClayCap * s_.C * s_.b);
      case LawKind::FreeWater: return free_water(z);
      case LawKind::Sand: return granular(z);
      case LawKind::Silt: return granular(z) + cohesive_pile(z);
    }
    return 0;  // every kind is returned above
  }

  // The integral of the law from z0 to z1 (z0 <= z1).
  double integral(double z0, double z1) const {
    double sum = 0, from = z0;
    for (int i = 0; i < count_; ++i) {
      if (breaks_[static_cast<size_t>(i)] <= from) continue;
      if (breaks_[static_cast<size_t>(i)] >= z1) break;
      sum += simpson(from, breaks_[static_cast<size_t>(i)]);
      from = breaks_[static_cast<size_t>(i)];
    }
    return sum + simpson(from, z1);
  }

  // The depth Z at which the integral from 0 reaches F > 0; NaN when no depth does.
  double depth_of(double F) const {
    double done = 0, from = 0;
    for (int i = 0; i < count_; ++i) {
      const double to = breaks_[static_cast<size_t>(i)];
      const double part = simpson(from, to);
      if (done + part >= F) return bisect(from, to, F - done);
      done += part;
      from = to;
    }
    double length = std::max(from, scale());
    for (int i = 0; i < kDoublings && std::isfinite(from + length); ++i, length *= 2) {
      if (done + simpson(from, from + length) >= F) return bisect(from, from + length, F - done);
    }
    return std::numeric_limits<double>::quiet_NaN();
  }

 private:
  double soft_clay(double z) const {
    const double pu = cohesive_pile(z);
    if (!cyclic_) return pu;
    return clay::kSoftClayCyclic * pu * std::min(z / soft_clay_critical_depth(), 1.0);
  }

  // Where soft clay reaches its cap; the width when the clay has no strength of its own.
  double soft_clay_critical_depth() const {
    const double zr = 6 * s_.b * s_.C / (0.5 * s_.C + s_.b * s_.gam);
    return zr >= e_.PYCTRL.DTOL ? zr : s_.b;
  }

  double free_water(double z) const {
    const double ratio = clay::free_water_residual_ratio(cyclic_, clay::as_chart(z / bw_),
                                                         clay::ac_chart(z / bw_));
    const double wedge = s_.gam * s_.b + clay::kFreeWaterWedge * s_.ca;
    const double pu = std::min(2 * s_.ca * s_.b + wedge * z, kFreeWaterCap * s_.C * s_.b);
    return ratio * pu;
  }

  double frictional(double z) const {
    return std::min(wedge_level(f_, s_.Ka, s_.gam, z, s_.b),
                    flow_around(f_, f_.Ka0, s_.gam, z, s_.b));
  }

  double granular(double z) const {
    const AbColumn column = cyclic_ ? AbColumn::ACyclic : AbColumn::AStatic;
    return ab_coefficient(e_, z / bw_, column) * frictional(z);
  }

  // Matlock's resistance of a pile in clay, of soft clay and of the cohesion of silt.
  double cohesive_pile(double z) const {
    if (!(s_.C > 0)) return 0;
    return std::min(3 * s_.C * s_.b + (s_.gam * s_.b + s_.C / 2) * z, kSoftClayCap * s_.C * s_.b);
  }

  // The depth where a cohesive resistance a + m z reaches its cap.
  void add_cap(double a, double m, double cap) { add(m > 0 ? (cap - a) / m : 0); }

  // The depth where the wedge meets the flow around: the difference of the two, over depth, is a
  // straight line in depth.
  void add_wedge_meets_flow() {
    const double b = s_.b;
    const auto gap = [&](double z) {
      return (flow_around(f_, f_.Ka0, s_.gam, z, b) - wedge_level(f_, s_.Ka, s_.gam, z, b)) / z;
    };
    const double g1 = gap(b), g2 = gap(2 * b);
    if (g2 != g1) add(b - g1 * b / (g2 - g1));
  }

  void find_breakpoints() {
    switch (kind_) {
      case LawKind::SoftClay:
        add(soft_clay_critical_depth());
        break;
      case LawKind::StiffClay:
        add_cap(3 * s_.ca * s_.b, s_.gam * s_.b + 0.5 * s_.ca, kSoftClayCap * s_.C * s_.b);
        break;
      case LawKind::FreeWater:
        add_cap(2 * s_.ca * s_.b, s_.gam * s_.b + clay::kFreeWaterWedge * s_.ca,
                kFreeWaterCap * s_.C * s_.b);
        for (int i = 1; i <= 5; ++i) add(i * bw_);  // the points of the AS and AC charts
        panels_ = kSmoothPanels;
        break;
      case LawKind::Silt:
        add_cap(3 * s_.C * s_.b, s_.gam * s_.b + s_.C / 2, kSoftClayCap * s_.C * s_.b);
        [[fallthrough]];
      case LawKind::Sand:
        add_wedge_meets_flow();
        for (int i = 2; i <= kAbGridPoints; ++i) add(e_.PYCTRL.ABGRID(i) * bw_);
        break;
    }
    std::sort(breaks_.begin(), breaks_.begin() + count_);
  }

  void add(double z) {
    if (z > 0 && std::isfinite(z) && count_ < kMaxBreakpoints) {
      breaks_[static_cast<size_t>(count_++)] = z;
    }
  }

  // The length the search beyond the breakpoints starts with.
  double scale() const { return s_.b > 0 ? s_.b : 1.0; }

  double simpson(double z0, double z1) const {
    if (!(z1 > z0)) return 0;
    const double h = (z1 - z0) / panels_;
    double sum = at(z0) + at(z1);
    for (int i = 0; i < panels_; ++i) {
      sum += 4 * at(z0 + (i + 0.5) * h);
      if (i > 0) sum += 2 * at(z0 + i * h);
    }
    return sum * h / 6;
  }

  // The depth within [z0, z1] at which the integral from z0 reaches `target`.
  double bisect(double z0, double z1, double target) const {
    double lo = z0, hi = z1;
    for (int i = 0; i < kBisections && hi - lo > 0; ++i) {
      const double mid = lo + (hi - lo) / 2;
      if (mid <= lo || mid >= hi) break;
      (simpson(z0, mid) < target ? lo : hi) = mid;
    }
    return lo + (hi - lo) / 2;
  }

  const Engine& e_;
  LawKind kind_;
  LayerSoil s_;
  bool cyclic_;  // any loading but static draws, and integrates, the cyclic curves
  double bw_;    // width of the depth-over-width ratio of the charts
  FrictionTerms f_;
  std::array<double, kMaxBreakpoints> breaks_{};
  int count_ = 0;
  int panels_ = 1;
};

// The node values the model left in CRVWORK.
LayerSoil layer_soil(const CrvWorkRecord& w) {
  return {.b = w.DIAM, .C = w.CZ, .ca = w.CAVG, .gam = w.GAVG, .phi = w.PHIR, .beta = w.PIPH,
          .Ka = w.CKA};
}

}  // namespace

void add_node_resistance(Engine& e, I32 L, I32 node, double x, double z, LayerIntegral& carry) {
  const PySoilRecord& ps = e.PYSOIL;
  CrvWorkRecord& w = e.CRVWORK;
  const SoilCode code = soil_code(ps.ISOILP(L));
  const LayerSoil soil = layer_soil(w);
  const Law law(e, code, soil);
  if (node == ps.NODE1) {
    w.PUINT(L) = law.integral(z - (x - ps.XLT(L)), z);
  } else {
    const Law above(e, code, carry.soil);
    w.PUINT(L) += (above.integral(carry.z, z) + law.integral(carry.z, z)) / 2;
  }
  if (node == ps.NODE2) w.PUINT(L) += law.integral(z, z + (ps.XLB(L) - x));
  carry = {soil, z};
}

void EQVDEPTH(Engine& e, I32 L) {
  CrvWorkRecord& w = e.CRVWORK;
  const SoilCode code = soil_code(e.PYSOIL.ISOILP(L));
  if (is_rock(code)) return;
  double F = 0;
  for (I32 j = 1; j < L; ++j) F += w.PUINT(j);
  const double depth = F > 0 ? Law(e, code, layer_soil(w)).depth_of(F) : 0.0;
  w.EQDEP(L) = std::isfinite(depth) ? depth : 0.0;
}

}  // namespace tobrin
