// The layered rows of the pressure table: for every earth-pressure layer from the top down, rows
// spaced evenly over its thickness (the last at its bottom) with the active pressure of the layer
// and its cohesion reduction, the water pressure of both sides, the passive and at-rest pressures,
// the surcharges and the uniform lateral pressure, and the pressure on the wall that sums them.
//
// Above the excavation level the soil pressure grows with the layer's effective unit weight; at
// and below it the vertical stress stays that of the excavation level, so the active pressure of
// a deeper layer is constant over the layer (its passive and at-rest pressures too: the wall run
// uses those two only above the excavation). The row at the excavation level closes the layer
// above it: it is computed with that layer's gradients and belongs to the loads that the apparent
// diagrams redistribute.
//
// Soil in tension carries no pressure: an active pressure below a hundred-thousandth is replaced
// by a tiny value that grows with the row number (so that the rows stay distinguishable and no
// load column turns negative), and the negative soil pressure uses up part of the water pressure.
// MODF scales every soil and water term; the surcharge pressure is not scaled.
//
// The water of the two sides is counted together or not at all. Where wall-and-water item 7 is
// not 1 (and no layer above the excavation level stands in water), a drained layer below the
// backfill water table carries only its buoyant weight and no water on the backfill side; the
// water on the excavation side is then left out of the same rows, for it would otherwise stand
// alone and push the wall toward the backfill.
#include <algorithm>

#include "pressure/pressure.hpp"
#include "pressure/table_rows.hpp"
#include "shared/constants.hpp"

namespace tobrin {

namespace {

// Below this the surface surcharge of a layer is taken as absent.
constexpr double kLeastSurcharge = sp(1e-6f);
// A cohesion reduction that would leave less than this of the active pressure takes all of it.
constexpr double kLeastActive = sp(1e-4f);

// The ordinates at the top of a layer and the gradients down it.
struct LayerTerms {
  bool above;   // the layer lies above the excavation level
  bool wet;     // the layer lies below the backfill water table
  bool no_water; // drained and wet with item 7 not 1: no water on either side
  double m;     // MODF
  double C;     // cohesion term 2 c sqrt(Ka)
  double gu;    // undrained water weight
  double gA;    // active gradient
  double gT;    // total gradient, with the drained water
  double P0;    // total ordinate at the top
  double W0;    // backfill water ordinate at the top
  double gW;    // backfill water gradient
  double S0;    // effective active ordinate at the top
  double A0;    // active ordinate without cohesion
  double U;     // uniform part
  double E;     // excess of the uniform part over the cohesion reduction, >= 0
  double Pp0;   // passive ordinate at the top
  double gP;    // passive gradient
  double Pr0;   // at-rest ordinate at the top
  double gR;    // at-rest gradient
};

LayerTerms layer_terms(const EpLayerRecord& ep, int L) {
  LayerTerms terms{};
  terms.above = L < ep.IFH;
  terms.wet = ep.WET(L) != 0;
  const bool drained = ep.DRAINED(L) != 0;
  terms.m = ep.MODF(L);
  const double m = terms.m;
  const double c = ep.COH(L);
  const double zt = ep.ZTOP(L);
  const double ka = ep.KA(L);
  const double ge = drained && terms.wet ? ep.GAM(L) - ep.GAMW : ep.GAM(L);
  const double gw = terms.wet ? ep.GAMW : 0.0;
  const double gd = drained && ep.KWATER == 1 ? gw : 0.0;
  terms.no_water = drained && terms.wet && ep.KWATER != 1;
  terms.gu = drained ? 0.0 : gw;
  terms.C = 2 * c * ep.SQKA(L);
  const double sigma = terms.above ? ep.SIGVP(L) : ep.SIGVP(ep.IFH);
  const double water_top = gd * (zt - ep.DWB);
  if (terms.above) {
    terms.gA = ka * ge * m;
    terms.gT = (ka * ge + gd) * m;
    terms.P0 = (ka * sigma - terms.C + water_top) * m + m * ep.QL;
    terms.Pp0 = m * (ep.KP(L) * sigma + 2 * c * ep.SQKP(L) + water_top + ep.QL);
    terms.gP = (ge * ep.KP(L) + gd) * m;
    terms.gR = (ge * ep.K0(L) + gd) * m;
  } else {
    terms.gA = 0;
    terms.gT = 0;
    terms.P0 = ep.FREEH < ep.DWB ? m * (ka * sigma - terms.C + ep.QL)
                                 : ((ep.FREEH - ep.DWB) * gd + ka * sigma - terms.C) * m + m * ep.QL;
    terms.Pp0 = m * (ep.KP(L) * sigma + terms.C + water_top + ep.QL);
    terms.gP = 0;
    terms.gR = 0;
  }
  terms.W0 = m * (gd + terms.gu) * (zt - ep.DWB);
  terms.gW = m * (gd + terms.gu);
  terms.S0 = m * (ka * sigma - terms.C + ep.QL);
  terms.A0 = m * (ep.QL + ka * sigma);
  terms.U = m * (ep.QL + ka * ep.QS(L));
  terms.E = ep.QS(L) < kLeastSurcharge ? 0.0
                                        : std::max(0.0, m * (ep.QL + ka * ep.QS(L) - terms.C));
  terms.Pr0 = m * ((2 * c + sigma) * ep.K0(L) + water_top + ep.QL);
  return terms;
}

// The running values carried from row to row.
struct Running {
  double tot_prev = 0;  // total pressure of the previous row
  double a_prev = 0;    // effective active pressure of the previous row
};

// A pressure of the row in tension: row i carries i * 1e-12, formed in single precision.
double tiny_pressure(int i) { return static_cast<double>(static_cast<float>(i) * 1.0e-12f); }

// The net water pressure carried on the wall when the soil pressure a_old is in tension: the
// negative soil pressure uses up part of the net water pressure.
double water_in_tension(double net_water, double a_old, double tiny) {
  if (!(net_water > kLeastPressure)) return net_water;
  return net_water + a_old < kLeastPressure ? tiny : net_water + a_old;
}

// Row i at depth z, dz below the top of its layer.
void layered_row(Engine& e, const LayerTerms& terms, int i, double dz, double z, double f,
                 LayerSums& sums, Running& run) {
  const EpLayerRecord& ep = e.EPLAYER;
  EpColsRecord& t = e.EPCOLS;
  const double m = terms.m;
  t.EPZ(i) = z;
  const double v = terms.gT * dz + terms.P0;
  t.PCOHR(i) = -m * terms.C;
  const double slope = terms.above ? terms.gA - m * terms.gu : terms.gA;
  double a = terms.S0 + slope * dz;
  t.PACT0(i) = terms.A0 + slope * dz;
  const double back_water = terms.W0 + terms.gW * dz;
  t.PAPPAR(i) = 0;
  t.PPASS(i) = terms.Pp0 + terms.gP * dz;
  t.PREST(i) = terms.Pr0 + terms.gR * dz;

  const double s = SURCHG(e, z);
  t.PSURC(i) = s;
  t.PPASS(i) += s;
  t.PREST(i) += s;
  const bool fhwa = pressure_option(ep.EPOPT) == PressureOption::FhwaTrapezoid;
  const bool fhwa_sand = fhwa && e.CTLPAR.KDIAG < 1;
  double tot = fhwa_sand ? v : v + s;

  const bool excavation_water = z > ep.DWE && !terms.no_water;
  const double pe = excavation_water ? (z - ep.DWE) * ep.GAMW : 0.0;
  const double pc =
      excavation_water ? std::max(0.0, ep.GAMW * (std::min(z, ep.FREEH) - ep.DWE)) : 0.0;
  double aw = v;
  if (terms.wet) {
    tot -= m * pc;
    aw = v - m * pc;
  }
  const double net_water = back_water - m * pe;
  t.PWNET0(i) = net_water;

  const double tiny = tiny_pressure(i);
  if (!(tot >= kLeastPressure)) tot = tiny;
  t.PTOTAL(i) = tot;
  if (aw < kLeastPressure) aw = tiny;
  if (a >= kLeastPressure) {
    t.PWNET(i) = net_water;
  } else {
    t.PWNET(i) = water_in_tension(net_water, a, tiny);
    a = tiny;
  }

  if (terms.above) {
    sums.F1 += (run.tot_prev + tot) / 2 / f;
    sums.F2 += (run.a_prev + a) / 2 / f;
    if (e.CTLPAR.IQAPP == 0) {
      sums.F1 -= terms.U / f;
      sums.F2 -= terms.U / f;
    }
  }
  run.tot_prev = tot;
  run.a_prev = a;

  t.PSURX(i) = s + terms.E;
  t.PUNIF(i) = terms.U;
  if (a - terms.U >= 0) {
    t.PUNIFC(i) = terms.U;
    t.PACTE(i) = a - terms.U;
  } else {
    t.PUNIFC(i) = a;
    t.PACTE(i) = 0;
  }
  t.PACT0(i) -= terms.U;
  const double carried = t.PACT0(i) + t.PWNET0(i) + terms.U;
  if (t.PCOHR(i) + carried < kLeastActive) t.PCOHR(i) = -carried;
  t.PACTW(i) = aw - terms.E;
  t.PWALL(i) = t.PWNET(i) + s + t.PACTE(i) + t.PUNIFC(i);
}

}  // namespace

LayerSums layered_rows(Engine& e, int first, bool write, int& last) {
  const EpLayerRecord& ep = e.EPLAYER;
  const double f = table_grid(e).f;
  LayerSums sums;
  Running run;
  int i = first;
  for (int L = 1; L <= ep.NEL; ++L) {
    const int n = layer_row_count(e, L);
    if (n == 0) continue;
    const LayerTerms terms = layer_terms(ep, L);
    const double T = ep.THICK(L);
    for (int j = 1; j <= n; ++j, ++i) {
      const double dz = j * T / n;
      layered_row(e, terms, i, dz, ep.ZTOP(L) + dz, f, sums, run);
      if (write) write_table_row(e, i, layered_parts(e.EPCOLS, i));
      if (terms.above) sums.iexc = i;
    }
  }
  last = i - 1;
  return sums;
}

}  // namespace tobrin
