// The earth-pressure driver: the input layers become the earth-pressure layers, split at the free
// height (the excavation line) and at the backfill water table so that every layer lies wholly
// above or wholly below each of them; then the information report, the pressure table's rows,
// the coefficients and overburden, the resultant pressures of each layer and the pressure table
// file follow in that order.
//
// Only the values given at the top of an input layer enter the earth pressure; the values at its
// bottom belong to the p-y curves. The layer list ends with an entry of negative thickness, so the
// split needs no count. Each earth-pressure layer carries the soil code of its input layer, for
// the backfill-slope warning of the coefficients.
#include <cmath>

#include "io/units.hpp"
#include "pressure/pressure.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/records.hpp"

namespace tobrin {

namespace {

// The properties an earth-pressure layer takes from its input layer.
struct LayerValues {
  double thick = 0, gam = 0, coh = 0, kopt = 0, phi = 0;
  I32 drained = 0, code = 0;
};

void store(EpLayerRecord& ep, int m, const LayerValues& v, double modf) {
  ep.COH(m) = v.coh;
  ep.KOPT(m) = v.kopt;
  ep.DRAINED(m) = v.drained;
  ep.PHI(m) = v.phi;
  ep.GAM(m) = v.gam;
  ep.ISOILEP(m) = v.code;
  ep.MODF(m) = modf;
}

// Layer m repeats the properties of layer m - 1.
void repeat_above(EpLayerRecord& ep, int m) {
  ep.COH(m) = ep.COH(m - 1);
  ep.KOPT(m) = ep.KOPT(m - 1);
  ep.DRAINED(m) = ep.DRAINED(m - 1);
  ep.PHI(m) = ep.PHI(m - 1);
  ep.GAM(m) = ep.GAM(m - 1);
  ep.ISOILEP(m) = ep.ISOILEP(m - 1);
  ep.MODF(m) = ep.MODF(m - 1);
}

// Input layers read: a negative count reads none.
int input_layers(const Engine& e) { return e.SOILWALL.NL > 0 ? e.SOILWALL.NL : 0; }

// The input layers and their terminating entry (thickness -1) in the earth-pressure fields.
void copy_layers(Engine& e) {
  const SoilWallRecord& w = e.SOILWALL;
  EpLayerRecord& ep = e.EPLAYER;
  for (int i = 1; i <= input_layers(e); ++i) {
    ep.THICK(i) = w.THKL(i);
    ep.COH(i) = w.TOPV(i, kLayerC);
    ep.GAM(i) = w.TOPV(i, kLayerGamma);
    ep.PHI(i) = w.TOPV(i, kLayerPhi);
    ep.KOPT(i) = w.TOPV(i, kLayerSixth);
    const SoilCode code = soil_code(w.ISOIL(i));
    if (is_rock(code)) ep.KOPT(i) = 0;
    ep.DRAINED(i) = is_drained(code) || ep.KOPT(i) > kNoCoefficient;
    ep.ISOILEP(i) = w.ISOIL(i);
  }
  const int end = input_layers(e) + 1;
  ep.THICK(end) = -1;
  ep.COH(end) = 0;
  ep.PHI(end) = 0;
  ep.GAM(end) = 0;
  ep.DRAINED(end) = 1;
  for (int i = 1; i <= kMaxEpLayers; ++i) ep.MODF(i) = 1;
}

// The distinct special depths in increasing order (two closer than the tolerance count once, the
// smaller kept); returns how many there are.
int special_depths(EpLayerRecord& ep, double first_top) {
  const double W = std::fmax(first_top, ep.DWB);  // water above the soil counts at its top
  ep.ZSPEC(1) = std::fmin(W, ep.FREEH);
  ep.ZSPEC(2) = ep.FREEH;
  ep.ZSPEC(3) = std::fmax(W, ep.FREEH);
  int K = 3;
  const bool low_pair = std::fabs(ep.ZSPEC(1) - ep.ZSPEC(2)) < ep.EPTOL;
  if (low_pair) --K;
  if (std::fabs(ep.ZSPEC(2) - ep.ZSPEC(3)) < ep.EPTOL) --K;
  if (low_pair) ep.ZSPEC(2) = ep.ZSPEC(3);
  return K;
}

// Ends output layer m at depth B with thickness R and opens layer m + 1; false when that would be
// a 22nd layer.
bool close_layer(EpLayerRecord& ep, int& m, double R, double B) {
  ep.THICK(m) = R;
  ++m;
  if (m > kMaxEpLayers) return false;
  ep.ZTOP(m) = B;
  return true;
}

// The split proper; returns the output layer count plus one, as the loop leaves it.
int split_layers(Engine& e) {
  EpLayerRecord& ep = e.EPLAYER;
  const double modf = e.SOILWALL.MODACTP;
  FArray<LayerValues, 1, kMaxEpLayers> in{"input layers"};
  for (int j = 1; j <= input_layers(e) + 1; ++j) {
    in(j) = {ep.THICK(j), ep.GAM(j), ep.COH(j), ep.KOPT(j), ep.PHI(j), ep.DRAINED(j), ep.ISOILEP(j)};
  }
  const double first_top = e.SOILWALL.XTOPL(1);
  const int K = special_depths(ep, first_top);
  ep.ZTOP(1) = first_top;
  // A special depth at the first layer top is a boundary already; one above it (a free height
  // above the soil) lies outside the layers and splits nothing.
  int k = 1;
  while (k <= K && ep.ZSPEC(k) < ep.ZTOP(1) + ep.EPTOL) ++k;
  int m = 1;
  ep.LOVFL = 1;
  for (int j = 1;; ++j) {
    const LayerValues& v = in(j);
    store(ep, m, v, modf);
    if (!(v.thick > 0)) {
      ep.THICK(m) = v.thick;
      ep.LOVFL = 0;
      return m;
    }
    const double B = ep.ZTOP(m) + v.thick;
    double R = v.thick;  // the part of the input layer not yet given to an output layer
    // Special depths inside the layer split it; one within the tolerance of its bottom moves onto
    // the bottom; the first one below the bottom waits for the next input layer.
    while (k <= K && !(B < ep.ZSPEC(k) && std::fabs(B - ep.ZSPEC(k)) >= ep.EPTOL)) {
      const double z = ep.ZSPEC(k);
      ++k;
      if (std::fabs(B - z) < ep.EPTOL) {
        ep.ZSPEC(k - 1) = B;
        continue;
      }
      ep.THICK(m) = z - ep.ZTOP(m);
      ++m;
      if (m > kMaxEpLayers) return m;
      repeat_above(ep, m);
      ep.ZTOP(m) = z;
      R = B - z;
    }
    if (!close_layer(ep, m, R, B)) return m;
  }
}

// The pressure table: its rows follow from the depths, so their count is checked against the
// capacity before anything is allocated. A table beyond it, or one whose memory cannot be had,
// ends the run as any input that needs more room than there is.
void allocate_table(Engine& e) {
  TableShape shape;
  if (!pressure_table_shape(e, shape)) refuse_too_much_data(e.io->out6);
  int status = 0;
  ALLOCW(e, shape.length, status);
  if (status != 0) refuse_too_much_data(e.io->out6);
}

}  // namespace

void EPSETUP(Engine& e) {
  EpLayerRecord& ep = e.EPLAYER;
  ep.EPTOL = kDepthTolerance;
  const int m = split_layers(e);
  ep.NEL = m - 1;
  ep.IFH = 0;
  ep.IWT = 0;
  for (int i = 1; i <= ep.NEL; ++i) {
    if (std::fabs(ep.ZTOP(i) - ep.FREEH) <= ep.EPTOL) ep.IFH = i;
    if (std::fabs(ep.ZTOP(i) - ep.DWB) <= ep.EPTOL) ep.IWT = i;
  }
}

void EPRESET(Engine& e) {
  EpLayerRecord& ep = e.EPLAYER;
  for (int i = 1; i <= ep.NEL; ++i) {
    ep.PA1(i) = ep.PA2(i) = ep.PA3(i) = ep.PA4(i) = 0;
    ep.PW1(i) = ep.PW2(i) = 0;
    ep.HPOS(i) = 0;
    ep.Z1(i) = ep.Z2(i) = -1000;
    ep.Z3(i) = -kDepthTolerance;
  }
}

void EPDRIVER(Engine& e) {
  const SoilWallRecord& w = e.SOILWALL;
  EpLayerRecord& ep = e.EPLAYER;
  ep.FREEH = w.FREEHT;
  ep.DWB = w.DWBACK;
  ep.DWE = w.DWEXC;
  ep.QU = w.SURREC(1);
  ep.QL = w.SURREC(2);
  ep.KWATER = w.IWWITEM7;
  ep.GAMW = water_unit_weight(e.RUNCTL.IUNIT);
  ep.SURX = w.SURREC(3);
  ep.SURPT = w.SURREC(4);
  ep.SURLN = w.SURREC(5);
  ep.SURST = w.SURREC(6);
  ep.SURWD = w.SURREC(7);
  e.RUNCTL.NLCOPY = w.NL;
  copy_layers(e);
  EPSETUP(e);
  OUTPT(e);
  allocate_table(e);
  EPRESET(e);
  START(e);
  FORCES(e);
  EPTABLE(e);
}

}  // namespace tobrin
