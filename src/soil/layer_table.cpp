// The p-y soil layer table: the soil below the excavation level in p-y layers, five curve nodes
// per layer, and the point tables of effective unit weight and of strength against depth that the
// look-ups interpolate. Depths count down from the excavation level. The soil resists only down to
// two increments below the wall tip, so the layer reaching that cut depth is cut there and the
// layers below it get no curves; they still extend the unit-weight table, which the look-ups of
// the cut layer may reach. A layer is dry above the backfill water table and submerged below it;
// the point table shows the water table as a step. The running sums of the layer thicknesses meet
// the free height and the water table as the decimals they stand for: a sum that misses one by
// binary noise lies at it, and a water table that misses the cut depth by noise lies at the cut.
#include <algorithm>
#include <cmath>

#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/decimal.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "soil/setup.hpp"

namespace tobrin {

namespace {

// The point tables hold two points per layer and two more for a water table in the last layer.
constexpr I32 kMaxSetupLayers = (kMaxPyPointRows - 2) / 2;
static_assert(kMaxSetupLayers <= kMaxPyLayers, "every p-y layer has a place in the layer arrays");
static_assert(5 * kMaxSetupLayers <= kMaxCurveNodes, "every curve node has a place in the node table");

constexpr double kCutTol = sp(1e-8f);

struct SetupConstants {
  double gamma_water;  // unit weight of water
  double offset;       // node offset from the layer boundaries
  double cut;          // cut depth below the excavation level
};

SetupConstants constants_of(const Engine& e) {
  const bool si = unit_system(e.RUNCTL.IUNIT) == UnitSystem::Si;
  return {water_unit_weight(e.RUNCTL.IUNIT), si ? sp(0.1f) / 10 : sp(0.1f),
          e.PYCTRL.WLENC(1) + 2 * e.RUNCTL.HINC - e.SOILWALL.FREEHT};
}

// Unit-weight points of layer n, from Ttop to T, with the layer's top unit weight g.
void unit_weight_points(Engine& e, const SetupConstants& k, I32 n, double Ttop, double T, double g) {
  PySoilRecord& s = e.PYSOIL;
  const double h = e.SOILWALL.FREEHT;
  const double zw = e.SOILWALL.DWBACK;
  const I32 top = 2 * n - 1;
  s.XGAM(top) = n == 1 ? Ttop : std::min(s.XGAM(top - 1), Ttop);
  s.GAMV(top) = decimal_less_equal(zw, h + Ttop) ? g - k.gamma_water : g;
  // The water table cuts the layer: dry down to it.
  if (decimal_less(h + s.XGAM(top), zw) && decimal_less(zw, h + T)) {
    s.XGAM(top + 1) = zw - h;
    s.GAMV(top + 1) = g;
  } else {
    s.XGAM(top + 1) = T;
    s.GAMV(top + 1) = decimal_less(zw, h + T) ? g - k.gamma_water : g;
  }
}

// Strength points of layer n from input layer i, cut at the cut depth when the layer reaches it.
void strength_points(Engine& e, const SetupConstants& k, I32 n, I32 i, double Ttop, double T, bool cut) {
  PySoilRecord& s = e.PYSOIL;
  const SoilWallRecord& w = e.SOILWALL;
  const I32 top = 2 * n - 1, bottom = 2 * n;
  // Bottom values at the cut depth lie on the line from the layer's top to its input bottom.
  // A cut layer of no thickness keeps its top values.
  auto at_bottom = [&](int col) {
    const double v0 = w.TOPV(i, col), v1 = w.BOTV(i, col);
    if (!cut) return v1;
    return T != Ttop ? v0 + (v1 - v0) * (k.cut - Ttop) / (T - Ttop) : v0;
  };
  s.XSTR(top) = Ttop;
  s.CSTR(top) = w.TOPV(i, kLayerC);
  s.PHSTR(top) = w.TOPV(i, kLayerPhi);
  s.E50STR(top) = w.TOPV(i, kLayerE50);
  s.KSTR(top) = w.TOPV(i, kLayerKpy);
  s.RQDSTR(top) = w.TOPV(i, kLayerSixth);
  s.XSTR(bottom) = cut ? k.cut : T;
  s.CSTR(bottom) = at_bottom(kLayerC);
  s.PHSTR(bottom) = at_bottom(kLayerPhi);
  s.E50STR(bottom) = at_bottom(kLayerE50);
  s.KSTR(bottom) = cut ? at_bottom(kLayerKpy) : w.TOPV(i, kLayerKpy);
  s.RQDSTR(bottom) = at_bottom(kLayerSixth);
  s.XLB(n) = s.XSTR(bottom);
}

// Five nodes of layer n between Ttop and B: the quarter points, and near each boundary one node
// at the offset, or midway to the quarter point in a layer too thin for the offset.
void layer_nodes(Engine& e, const SetupConstants& k, I32 n, double Ttop, double B) {
  FArray2<double, 1, kNodeColumns, 1, kMaxCurveNodes>& x = e.PYCTRL.NODEX;
  const double D = B - Ttop;
  const double q = D / 4;
  x(1, 5 * n - 3) = Ttop + q;
  x(1, 5 * n - 2) = Ttop + D / 2;
  x(1, 5 * n - 1) = Ttop + 3 * D / 4;
  const double near = k.offset < q ? k.offset : D / 8;
  x(1, 5 * n - 4) = Ttop + near;
  x(1, 5 * n) = B - near;
}

}  // namespace

void build_py_layers(Engine& e) {
  const SoilWallRecord& w = e.SOILWALL;
  PySoilRecord& s = e.PYSOIL;
  const SetupConstants k = constants_of(e);
  const double h = w.FREEHT;
  double S = w.XTOPL(1);
  double T = 0;
  I32 n = 0;
  I32 first_cut = 0;
  for (I32 i = 1; i <= w.NL; ++i) {
    S += w.THKL(i);
    if (n == 0 && decimal_less_equal(S, h)) continue;  // at or above the excavation level
    const double thickness = n == 0 ? S - h : w.THKL(i);
    if (n == kMaxSetupLayers) refuse_too_much_data(e.io->out6);
    ++n;
    const double Ttop = T;
    T += thickness;
    s.XLT(n) = Ttop;
    s.ISOILP(n) = w.ISOIL(i);
    s.KPYLAY(n) = w.TOPV(i, kLayerKpy);
    unit_weight_points(e, k, n, Ttop, T, w.TOPV(i, kLayerGamma));
    const bool cut = !(k.cut >= T + kCutTol);
    strength_points(e, k, n, i, Ttop, T, cut);
    if (cut && first_cut == 0) first_cut = n;
    layer_nodes(e, k, n, Ttop, s.XLB(n));
  }
  s.NGAM = 2 * n;
  s.NLP = first_cut != 0 ? first_cut : n;
  s.NSTR = 2 * s.NLP;
  e.PYCTRL.NNODE = 5 * s.NLP;
  for (I32 j = 1; j <= 2 * n; ++j) s.PHSTR(j) = s.PHSTR(j) * kPiFourDecimals / 180;
  // The water table inside the last layer, above its bottom or its cut.
  if (s.NSTR >= 1 && decimal_less(s.XGAM(s.NGAM), s.XSTR(s.NSTR))) {
    const double submerged = s.GAMV(s.NGAM) - k.gamma_water;
    s.XGAM(s.NGAM + 1) = s.XGAM(s.NGAM);
    s.XGAM(s.NGAM + 2) = s.XSTR(s.NSTR);
    s.GAMV(s.NGAM + 1) = submerged;
    s.GAMV(s.NGAM + 2) = submerged;
    s.NGAM += 2;
  }
}

void set_wall_width_ratio(Engine& e) {
  const SoilWallRecord& w = e.SOILWALL;
  const double r = w.WP > 0 ? w.WA / w.WP : e.CTLPAR.WAWP;
  // A width for soil resistance so small against the width for earth pressure that their ratio
  // passes the range of reals selects no wall-width model.
  if (!shown_as_number(r)) {
    end_with_error(e.io->out6, non_finite_message("WA/WP"));
  }
  e.CTLPAR.WAWP = std::max(1.0, r);
}

void assign_nodes(Engine& e) {
  PySoilRecord& s = e.PYSOIL;
  const FArray2<double, 1, kNodeColumns, 1, kMaxCurveNodes>& x = e.PYCTRL.NODEX;
  const I32 nodes = e.PYCTRL.NNODE;
  if (s.NLP < 1) return;
  s.NLAST(s.NLP) = nodes;
  I32 L = 1;
  while (L < s.NLP && s.XLB(L) < x(1, 1)) {  // layers ending above the first node
    s.NFIRST(L) = 0;
    s.NLAST(L) = 0;
    ++L;
  }
  s.NFIRST(L) = 1;
  for (I32 k = 2; k <= nodes; ++k) {
    if (x(1, k) <= s.XLB(L) || L == s.NLP) continue;
    s.NLAST(L) = k - 1;
    ++L;
    while (L < s.NLP && s.XLB(L) < x(1, k)) {  // layers the node passes over have no nodes
      s.NFIRST(L) = 0;
      s.NLAST(L) = k - 1;
      ++L;
    }
    s.NFIRST(L) = k;
  }
  for (I32 j = L; j < s.NLP; ++j) s.NLAST(j) = nodes;
  for (I32 j = L + 1; j <= s.NLP; ++j) s.NFIRST(j) = 0;
}

}  // namespace tobrin
