// The description of the ground, read when a problem generates its earth pressure or its p-y
// curves: the wall-and-water record, the surcharge-pressure record, the listed surcharges and the
// soil layers. Everything is stored as read (no unit is converted) for the earth-pressure and p-y
// generators, which echo it; this phase prints nothing. It also presets the apparent pressure
// diagrams from the layers above the excavation, clears the layer values that a soil type does
// not use (so that, for instance, a sand carries no cohesion into the pressures or the curves),
// and builds the unit-weight profiles of the two sides that the curve generators integrate. The
// layer bottoms (top plus thickness), the excavation, the water tables and the wall length meet
// as the decimals they stand for: depths that differ by binary noise only are the same depth.
//
// The layers are refused, before any generator sees them, when one has no thickness (its bottom
// not below its top), or starts above the top of the layer before it (out of order) or above its
// bottom (overlapping): a layer without thickness ends the earth-pressure layers early, and
// overlapping layers give one depth two soils. A gap between two layers and soil below the wall
// are taken as they are.
#include <cmath>
#include <string>

#include "io/reader.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "shared/constants.hpp"
#include "shared/decimal.hpp"

namespace tobrin {

namespace {

// The layers plus the row above the first layer plus one row for each split at the excavation
// and at a water table.
static_assert(kMaxSoilLayers + 3 <= kMaxProfileRows, "every profile fits its table");
static_assert(kMaxSoilLayers < kMaxEpLayers, "the layer columns hold every input layer");

[[noreturn]] void refuse_storage(Engine& e) {
  end_with_error(e.io->out6, kTooMuchData);
}

void read_wall_and_water(Engine& e) {
  SoilWallRecord& w = e.SOILWALL;
  input(e).read(w.FREEHT, w.WA, w.WP, w.DWBACK, w.DWEXC, w.MODACTP, w.IWWITEM7, w.SLOPEB,
                e.CTLPAR.SLOPEE);
  e.RUNCTL.WPRES = w.WA;
  e.CTLPAR.KWWALL = 1;
  e.CTLPAR.WWALL = e.CTLPAR.WWALLIN;
}

void read_surcharges(Engine& e) {
  FArray<double, 1, 7>& q = e.SOILWALL.SURREC;
  input(e).read(q(1), q(2), q(3), q(4), q(5), q(6), q(7));
  SurDatRecord& s = e.SURDAT;
  input(e).read(s.NSUR);
  if (s.NSUR > kMaxSurcharges) refuse_storage(e);
  for (int k = 1; k <= s.NSUR; ++k) {
    input(e).read(s.ISUR(k), s.SURQ(k), s.SURXD(k), s.SURB(k), s.SURZD(k), s.SURF(k));
  }
}

// Adds the part of layer i above the excavation to the clay averages and moves the diagram class
// on; `clay_thickness` sums the clay above the excavation.
void preset_diagrams(Engine& e, int i, double& clay_thickness) {
  const SoilWallRecord& w = e.SOILWALL;
  CtlParRecord& c = e.CTLPAR;
  const SoilCode code = soil_code(w.ISOIL(i));
  const double t = w.XTOPL(i);
  const double b = t + w.THKL(i);
  const double E = e.PYSOIL.XEXC;
  const double L = e.CTRL.WALLEN;
  const double strength = w.TOPV(i, kLayerC);
  const bool reaches_excavation = decimal_less(t, E);
  if (i == 1) c.HEXC = E - t;
  if (is_clay(code) && reaches_excavation) {
    const double d = decimal_less(b, E) ? b - t : E - t;
    c.SUAVG += d * strength;
    c.GHCLAY += d * w.TOPV(i, kLayerGamma);
    clay_thickness += d;
    c.KTPSOFT = 1;
    if (is_soft_clay(code)) {
      if (c.KDIAG == 0) c.KDIAG = 1;
    } else if (c.KDIAG == 0 || c.KDIAG == 1) {
      c.KDIAG = 2;
    }
  } else if (!is_clay(code) && reaches_excavation) {
    c.KDIAG = -1;
  }
  const bool reaches_wall_tip = decimal_less_equal(L, b);
  if (is_soft_clay(code) && ((reaches_excavation && reaches_wall_tip) || decimal_equal(t, E))) {
    c.SUBASE = strength;
  }
  if (is_clay(code) && decimal_less(t, L)) c.KTPSOFT = 1;
}

// The values a soil model does not use are cleared at the top and the bottom of the layer; the
// unit weight and the sixth value are never cleared.
void clear_unused(SoilWallRecord& w, int i) {
  struct Rule {
    SoilCode code;
    bool phi, c, e50, kpy;
  };
  static constexpr Rule kRules[] = {
      {SoilCode::SoftClay, true, false, false, true},
      {SoilCode::StiffClayFreeWater, true, false, false, false},
      {SoilCode::StiffClayNoFreeWater, true, false, false, true},
      {SoilCode::ModifiedStiffClay, true, false, false, false},
      {SoilCode::Sand, false, true, true, false},
      {SoilCode::Silt, false, false, false, false},
      {SoilCode::Rock, true, false, true, true},
      {SoilCode::WeakRock, true, false, false, false},
  };
  // A code outside 1 to 8 keeps every value: no rule names it.
  for (const Rule& r : kRules) {
    if (r.code != soil_code(w.ISOIL(i))) continue;
    for (auto* v : {&w.TOPV, &w.BOTV}) {
      if (r.phi) (*v)(i, kLayerPhi) = 0;
      if (r.c) (*v)(i, kLayerC) = 0;
      if (r.e50) (*v)(i, kLayerE50) = 0;
      if (r.kpy) (*v)(i, kLayerKpy) = 0;
    }
  }
}

// The depths of a layer as the deck gives them.
struct LayerDepths {
  double top, bottom;
};

// Refuses layer i when the layers cannot be stacked as the deck gives them, comparing the depths
// as read (a bottom rebuilt from the top and the thickness may differ in its last bit) and as the
// decimals they stand for: a layer that starts a hair of binary noise above the bottom of the one
// before meets it. A depth that is no number passes here and is refused with its name where it is
// first shown.
void check_layer(Engine& e, int i, LayerDepths layer, LayerDepths above) {
  std::string refusal;
  if (decimal_less_equal(layer.bottom, layer.top)) {
    refusal = "ERROR STOP -- SOIL LAYER THICKNESS NOT POSITIVE";
  } else if (i > 1 && decimal_less(layer.top, above.top)) {
    refusal = "ERROR STOP -- SOIL LAYERS NOT IN ORDER OF DEPTH";
  } else if (i > 1 && decimal_less(layer.top, above.bottom)) {
    refusal = "ERROR STOP -- SOIL LAYER OVERLAPS THE LAYER ABOVE";
  } else {
    return;
  }
  end_with_error(e.io->out6, refusal + in_layer(i));
}

void read_layers(Engine& e) {
  SoilWallRecord& w = e.SOILWALL;
  CtlParRecord& c = e.CTLPAR;
  input(e).read(w.NL, e.PYCTRL.KSTAT, e.PYCTRL.NCYCLE);
  if (w.NL > kMaxSoilLayers) refuse_storage(e);
  c.HEXC = e.PYSOIL.XEXC;
  c.SUAVG = 0;
  c.GHCLAY = 0;
  c.SUBASE = 0;
  c.KDIAG = 0;
  c.KTPSOFT = 0;
  double clay_thickness = 0;
  LayerDepths above{0, 0};
  for (int i = 1; i <= w.NL; ++i) {
    double bottom = 0;
    input(e).read(w.ISOIL(i), w.XTOPL(i), bottom);
    w.THKL(i) = bottom - w.XTOPL(i);
    input(e).read(w.TOPV(i, 1), w.TOPV(i, 2), w.TOPV(i, 3), w.TOPV(i, 4), w.TOPV(i, 5),
                  w.TOPV(i, 6));
    input(e).read(w.BOTV(i, 1), w.BOTV(i, 2), w.BOTV(i, 3), w.BOTV(i, 4), w.BOTV(i, 5),
                  w.BOTV(i, 6));
    const LayerDepths layer{w.XTOPL(i), bottom};
    check_layer(e, i, layer, above);
    above = layer;
    preset_diagrams(e, i, clay_thickness);
    clear_unused(w, i);
  }
  if (clay_thickness > 0) c.SUAVG = c.SUAVG / clay_thickness;
  c.MODACT = w.MODACTP;
  const double qu = w.SURREC(1);
  if (qu > 0 && c.IQAPP == 1) c.GHCLAY = c.GHCLAY + qu;
  e.SOILPRF.XOFFB = w.XTOPL(1);
}

// ---- Unit-weight profiles ----------------------------------------------------------------------

using Profile = FArray2<double, 1, kMaxProfileRows, 1, 6>;

// Columns of a profile row.
constexpr int kTop = 1, kBottom = 2, kGammaTop = 3, kWaterBottom = 6, kWaterTop = 5;

// Splits the profile at depth z, when z lies below the top of the first row, and clears the
// columns first..6 of every row above z. A depth at or below the bottom of the last row clears
// them in every row. A row that z cuts is split into [top, z] and [z, bottom], both keeping the
// row's values (they are not interpolated at z); a row whose top lies at z (or, between layers
// that leave a gap, below it) is not split.
void split_profile(Profile& p, int& rows, double z, int first) {
  if (rows < 1 || !decimal_less(p(1, kTop), z)) return;
  int clear_above = rows + 1;  // rows 1 .. clear_above - 1 lose their values
  if (decimal_less(z, p(rows, kBottom))) {
    for (int r = 1; r <= rows; ++r) {
      if (decimal_less_equal(z, p(r, kTop))) {
        clear_above = r;
        break;
      }
      if (decimal_less(z, p(r, kBottom))) {
        for (int k = rows; k >= r; --k) {
          for (int col = 1; col <= 6; ++col) p(k + 1, col) = p(k, col);
        }
        ++rows;
        p(r, kBottom) = z;
        p(r + 1, kTop) = z;
        clear_above = r + 1;
        break;
      }
    }
  }
  for (int r = 1; r < clear_above; ++r) {
    for (int col = first; col <= kWaterBottom; ++col) p(r, col) = 0;
  }
}

void build_profiles(Engine& e) {
  const SoilWallRecord& w = e.SOILWALL;
  SoilPrfRecord& s = e.SOILPRF;
  const double gamma_w = water_unit_weight(e.RUNCTL.IUNIT);
  int rows = 0;
  Profile& b = s.PRFB;
  if (w.NL > 0 && w.XTOPL(1) > 0) {
    ++rows;
    b(rows, kTop) = 0;
    b(rows, kBottom) = w.XTOPL(1);
    for (int col = kGammaTop; col <= kWaterBottom; ++col) b(rows, col) = 0;
  }
  for (int i = 1; i <= w.NL; ++i) {
    ++rows;
    b(rows, kTop) = w.XTOPL(i);
    b(rows, kBottom) = w.XTOPL(i) + w.THKL(i);
    b(rows, kGammaTop) = w.TOPV(i, kLayerGamma);
    b(rows, kGammaTop + 1) = w.BOTV(i, kLayerGamma);
    b(rows, kWaterTop) = gamma_w;
    b(rows, kWaterBottom) = gamma_w;
  }
  s.NPRFB = rows;
  s.NPRFE = rows;
  for (int r = 1; r <= rows; ++r) {
    for (int col = 1; col <= 6; ++col) s.PRFE(r, col) = b(r, col);
  }
  split_profile(s.PRFE, s.NPRFE, e.PYSOIL.XEXC, kGammaTop);
  split_profile(s.PRFB, s.NPRFB, w.DWBACK, kWaterTop);
  split_profile(s.PRFE, s.NPRFE, w.DWEXC, kWaterTop);
}

}  // namespace

void RDSOIL(Engine& e) {
  read_wall_and_water(e);
  read_surcharges(e);
  read_layers(e);
  build_profiles(e);
}

}  // namespace tobrin
