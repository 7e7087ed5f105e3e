// The apparent (envelope) pressure diagrams of anchored and braced walls: over the height of the
// excavation the layered pressure is replaced by a trapezoid or rectangle, either redistributing
// the load that the layered rows carry above the excavation or taking its ordinate from a
// coefficient times the vertical stress. Option 3 follows FHWA (a sand trapezoid shaped by the
// support levels, or a clay trapezoid), option 5 an anchored wall in a uniform clay layer, option
// 6 Terzaghi and Peck (a sand rectangle or a clay trapezoid). Below the excavation the layered
// rows stay as they are.
//
// Every row record of these options is written here. The row at the excavation level stands
// twice in the file: first with the apparent pressure, then with none, so that the wall run's
// interpolation sees the diagram end there; both copies keep the apparent pressure on the wall.
//
// The sand and stiff-clay diagrams after FHWA and the uniform-clay diagram (unless its first
// layer is a soft clay) rise to two thirds of the depth of the first support and fall over two
// thirds of the height below the last; the sand and uniform-clay loads spread over the height
// the supports hold. A problem without any spring, tie back, strut or concentrated load gives
// them nothing to take that from (a support depth of 0, or one kept from an earlier problem, and
// no load above the excavation at all), so it ends the run with its message rather than load
// the wall with a diagram of no meaning. The diagrams of soft clays and after Terzaghi and Peck
// use no support.
//
// A diagram starts at depth H0 = FREEH - HEXC (the top of the soil when the excavation depth is
// the free height). Rows above it (water standing above the soil) carry no apparent pressure: the
// diagram starts from zero at its top and is not defined above it.
#include <algorithm>
#include <cmath>

#include "io/units.hpp"
#include "pressure/pressure.hpp"
#include "pressure/table_rows.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/decimal.hpp"

namespace tobrin {

namespace {

// Empirical constants as single-precision values.
// 1.3 times the load over two thirds of HEXC, written as 3 x 1.3 over 2 HEXC: the product is in
// single precision.
constexpr double kSpreadOne = sp(1.3f * 3);
constexpr double kSpreadMany = sp(1.3f);     // 1.3 times the load
constexpr double kRootEight = sp(2.828427f);
constexpr double kBearing = sp(5.14f);
constexpr double kLeastSoftClay = sp(0.22f);
constexpr double kRectangle = sp(0.65f);     // Terzaghi-Peck sand rectangle, 0.65 Ka gamma H
// 45 degrees in radians by the single-precision degrees per radian, rounded to single precision.
constexpr double kQuarterPi = sp(45.0f / 57.2958f);
constexpr double kLeastFriction = sp(1e-10f);
constexpr double kStabilitySoft = 6.0;               // stability number of a soft to medium clay

// Heights of the rising, constant and falling zones of a diagram.
struct Diagram {
  double ht = 0, hm = 0, hb = 0;
};

// The value of ordinate p at depth r within the diagram; a zone of zero height is never divided by.
double trapezoid(const Diagram& d, double p, double r) {
  if (r < 0) return 0;
  if (r < d.ht) return p * r / d.ht;
  if (r <= d.ht + d.hm) return p;
  if (d.hb == 0) return p;
  return p - (r - d.ht - d.hm) * p / d.hb;
}

// The diagram shaped by the supports: it rises to two thirds of the depth z1 of the first one
// and falls over two thirds of the height below the last one.
Diagram support_geometry(const Engine& e, double z1) {
  const double hexc = e.CTLPAR.HEXC;
  Diagram d;
  d.ht = 2 * z1 / 3;
  if (e.EPLAYER.NANCH <= 1) {
    d.hm = hexc / 3;
    d.hb = 2 * (hexc - z1) / 3;
  } else {
    d.hb = 2 * (hexc - e.EPLAYER.ZANCHN) / 3;
    d.hm = hexc - d.ht - d.hb;
  }
  return d;
}

// A soft-clay diagram rises over the top quarter of the excavation and stays constant below.
Diagram soft_clay_geometry(double hexc) {
  Diagram d;
  d.ht = 0.25 * hexc;
  d.hm = hexc - d.ht;
  return d;
}

// The ordinate that spreads 1.3 times the load F over the supported height.
double load_ordinate(const Engine& e, double F) {
  const EpLayerRecord& ep = e.EPLAYER;
  const double hexc = e.CTLPAR.HEXC;
  if (ep.NANCH == 1) return kSpreadOne * F / (2 * hexc);
  if (ep.NANCH >= 2) return kSpreadMany * F / (hexc - (hexc - ep.ZANCHN + ep.ZANCH1) / 3);
  return 0;
}

// The pressure coefficient of a soft clay from the vertical stress GH and the strengths above (Su)
// and below (Sb) the excavation, never below 0.22.
double soft_clay_coefficient(const Engine& e, double GH, double Su, double Sb) {
  const CtlParRecord& c = e.CTLPAR;
  const double k = 1 - 4 * Su / GH + kRootEight * (c.DFAIL / c.HEXC) * (1 - kBearing * Sb / GH);
  return std::max(k, kLeastSoftClay);
}

double depth_in_diagram(const Engine& e, int i) {
  return e.EPCOLS.EPZ(i) - (e.EPLAYER.FREEH - e.CTLPAR.HEXC);
}

// The rows from the excavation level down, written after the apparent rows (from row 1 when no
// row lies above the excavation level); the first of them repeats the last apparent row.
int first_lower_row(const LayerSums& s) { return s.iexc == 0 ? 1 : s.iexc; }

// Rows at and below the excavation of the clay diagrams: the water pressure joins the soil
// pressure carried on the wall.
void clay_lower_rows(Engine& e, const LayerSums& s, int last) {
  EpColsRecord& t = e.EPCOLS;
  for (int i = first_lower_row(s); i <= last; ++i) {
    t.PAPPAR(i) = 0;
    t.PACTE(i) += t.PWNET(i);
    t.PWNET(i) = 0;
    write_table_row(e, i, {t.PACTE(i), 0, t.PUNIFC(i), 0, t.PCOHR(i)});
  }
}

void fhwa_sand(Engine& e, const LayerSums& s, int last) {
  EpColsRecord& t = e.EPCOLS;
  const Diagram d = support_geometry(e, e.EPLAYER.ZANCH1);
  const double p1 = load_ordinate(e, s.F1);
  const double p2 = load_ordinate(e, s.F2);
  for (int i = 1; i <= s.iexc; ++i) {
    const double r = depth_in_diagram(e, i);
    t.PTOTAL(i) = trapezoid(d, p1, r);
    t.PAPPAR(i) = trapezoid(d, p2, r);
    t.PWALL(i) = t.PAPPAR(i) + t.PSURC(i) + t.PWNET(i);
    if (e.CTLPAR.IQAPP == 0) t.PWALL(i) += t.PUNIFC(i);
    write_table_row(e, i, layered_parts(t, i));
  }
  for (int i = first_lower_row(s); i <= last; ++i) {
    t.PAPPAR(i) = 0;
    write_table_row(e, i, layered_parts(t, i));
  }
}

void fhwa_clay(Engine& e, const LayerSums& s, int last) {
  EpColsRecord& t = e.EPCOLS;
  CtlParRecord& c = e.CTLPAR;
  const double h0 = e.EPLAYER.FREEH - c.HEXC;
  const Diagram d = c.KDIAG == 1 ? soft_clay_geometry(c.HEXC)
                                 : support_geometry(e, e.EPLAYER.ZANCH1 - h0);
  const double stability = c.GHCLAY / c.SUAVG;
  if (stability >= kStabilitySoft) {
    c.KDIAG = 1;
    c.KMAX = soft_clay_coefficient(e, c.GHCLAY, c.SUAVG, c.SUBASE);
  } else {
    c.KDIAG = 2;
  }
  const double p = c.MODACT * c.GHCLAY * c.KMAX;
  for (int i = 1; i <= s.iexc; ++i) {
    t.PTOTAL(i) = 0;
    t.PAPPAR(i) = trapezoid(d, p, depth_in_diagram(e, i));
    t.PWNET(i) = t.PWNET0(i) = t.PCOHR(i) = 0;
    t.PWALL(i) = t.PAPPAR(i) + t.PSURC(i);
    if (c.IQAPP == 0) t.PWALL(i) += t.PUNIF(i);
    write_table_row(e, i, {t.PACT0(i), 0, t.PUNIF(i), t.PAPPAR(i), 0});
  }
  clay_lower_rows(e, s, last);
}

// The active pressure at the excavation level, from the first layer whose top is at or below it
// (a top that misses the free height by binary noise is at it).
double active_at_excavation(const EpLayerRecord& ep) {
  for (int L = 1; L <= ep.NEL; ++L) {
    if (decimal_less(ep.ZTOP(L), ep.FREEH)) continue;
    if (decimal_equal(ep.ZTOP(L), ep.FREEH) || L == 1) return ep.SIGVP(L) * ep.KA(L) * ep.MODF(L);
    const double share = (ep.FREEH - ep.ZTOP(L - 1)) / (ep.ZTOP(L) - ep.ZTOP(L - 1));
    const double sigma = ep.SIGVP(L - 1) + (ep.SIGVP(L) - ep.SIGVP(L - 1)) * share;
    return sigma * ep.KA(L) * ep.MODF(L);
  }
  return 0;
}

void uniform_clay(Engine& e, const LayerSums& s, int last) {
  EpColsRecord& t = e.EPCOLS;
  const EpLayerRecord& ep = e.EPLAYER;
  const bool soft_clay = soil_code(e.SOILWALL.ISOIL(1)) == SoilCode::SoftClay;
  const Diagram d = soft_clay ? soft_clay_geometry(e.CTLPAR.HEXC) : support_geometry(e, ep.ZANCH1);
  const double p1 = load_ordinate(e, s.F1);
  const double p2 = active_at_excavation(ep);
  const double top_share = ep.SIGVP(1) * ep.KA(1) * ep.MODF(1);
  for (int i = 2; i <= s.iexc; ++i) {
    const double r = depth_in_diagram(e, i);
    t.PTOTAL(i) = trapezoid(d, p1, r);
    t.PAPPAR(i) = trapezoid(d, p2, r);
    const double u = p2 == 0 ? 0.0 : top_share * t.PAPPAR(i) / p2;
    t.PUNIFC(i) = u;
    t.PACTE(i) = t.PAPPAR(i) - u;
    t.PWNET(i) = 0;
    t.PWALL(i) = t.PAPPAR(i) + t.PSURC(i);
    write_table_row(e, i, {t.PACTE(i), 0, t.PUNIFC(i), t.PAPPAR(i), t.PCOHR(i)});
  }
  clay_lower_rows(e, s, last);
}

// Terzaghi-Peck averages over the layers above the excavation level.
struct Averages {
  double gamma = 0;     // unit weight
  double strength = 0;  // shear strength
  double sand = 0;      // share of the height in sand
  double friction = 0;  // friction angle, radians
};

Averages excavation_averages(const Engine& e) {
  const EpLayerRecord& ep = e.EPLAYER;
  double G = 0, Ts = 0, tau = 0, Phi = 0, sigma_bottom = 0;
  for (int L = 1; L <= ep.IFH - 1; ++L) {
    const double T = ep.THICK(L);
    sigma_bottom += ep.GAM(L) * T;
    G += ep.GAM(L) * T;
    if (ep.PHI(L) > kLeastFriction) Ts += T;
    if (ep.PHI(L) >= kLeastFriction) {
      const double phi = ep.PHI(L) / kDegreesPerRadian;
      tau += T * sigma_bottom * std::tan(phi);
      Phi += T * phi;
    } else {
      tau += T * ep.COH(L);
      Phi += T * std::atan(ep.COH(L) / sigma_bottom);
    }
  }
  const double hexc = e.CTLPAR.HEXC;
  return {G / hexc, tau / hexc, Ts / hexc, Phi / hexc};
}

void terzaghi_peck(Engine& e, const LayerSums& s, int last) {
  EpColsRecord& t = e.EPCOLS;
  CtlParRecord& c = e.CTLPAR;
  const EpLayerRecord& ep = e.EPLAYER;
  const double hexc = c.HEXC;
  const Averages a = excavation_averages(e);
  const double p1 = kSpreadOne * s.F1 / (2 * hexc);
  Diagram d;
  double p = 0;
  if (a.sand >= 0.5) {
    const double ka = std::pow(std::tan(kQuarterPi - 0.5 * a.friction), 2);
    p = c.IQAPP == 0 ? kRectangle * ka * a.gamma * hexc
                     : kRectangle * (ka * (a.gamma * hexc + ep.SIGVP(1)) + ep.QL);
    c.KDIAG = -1;
    d.hm = hexc;
  } else {
    const double GH = hexc * a.gamma;
    d.ht = 0.25 * hexc;
    if (GH / a.strength >= kStabilitySoft) {
      c.KTPSOFT = 1;
      c.KDIAG = 1;
      d.hm = 0.75 * hexc;
      c.KMAX = soft_clay_coefficient(e, GH, a.strength, a.strength);
      p = c.IQAPP == 0 ? c.KMAX * a.gamma * hexc : ep.QL + (GH + ep.SIGVP(1)) * c.KMAX;
    } else {
      c.KTPSOFT = 0;
      c.KDIAG = 2;
      d.hm = 0.5 * hexc;
      d.hb = 0.25 * hexc;
      p = c.IQAPP == 0 ? c.KMAX * GH : ep.QL + (GH + ep.SIGVP(1)) * c.KMAX;
    }
    p = std::max(p, 0.0);
  }
  const double p2 = p * ep.MODF(1);
  for (int i = 1; i <= s.iexc; ++i) {
    const double r = depth_in_diagram(e, i);
    t.PTOTAL(i) = trapezoid(d, p1, r);
    t.PAPPAR(i) = trapezoid(d, p2, r);
    t.PCOHR(i) = 0;
    t.PWALL(i) = t.PAPPAR(i) + t.PSURC(i);
    if (c.IQAPP == 0) t.PWALL(i) += t.PUNIF(i);
    write_table_row(e, i, {t.PACT0(i), t.PWNET0(i), t.PUNIF(i), t.PAPPAR(i), 0});
  }
  for (int i = first_lower_row(s); i <= last; ++i) {
    t.PAPPAR(i) = 0;
    t.PACTE(i) += t.PWNET(i);
    t.PWNET(i) = 0;
    write_table_row(e, i, {t.PACT0(i), t.PWNET0(i), t.PUNIF(i), 0, t.PCOHR(i)});
  }
}

// Whether the diagram of the problem has apparent rows and takes their shape or ordinate from the
// supports. The clay diagram after FHWA is shaped by the class the soil codes preset.
bool diagram_needs_supports(const Engine& e, const LayerSums& s) {
  switch (pressure_option(e.EPLAYER.EPOPT)) {
    case PressureOption::FhwaTrapezoid:
      return s.iexc >= 1 && e.CTLPAR.KDIAG != 1;
    case PressureOption::UniformClay:
      return s.iexc >= 2 && soil_code(e.SOILWALL.ISOIL(1)) != SoilCode::SoftClay;
    default:
      return false;
  }
}

}  // namespace

void apparent_diagram(Engine& e, const LayerSums& sums, int last) {
  if (e.EPLAYER.NANCH < 1 && diagram_needs_supports(e, sums)) {
    end_with_error(e.io->out6, kNoSupportForDiagram);
  }
  switch (pressure_option(e.EPLAYER.EPOPT)) {
    case PressureOption::FhwaTrapezoid:
      if (e.CTLPAR.KDIAG <= 0) {
        fhwa_sand(e, sums, last);
      } else {
        fhwa_clay(e, sums, last);
      }
      break;
    case PressureOption::UniformClay:
      uniform_clay(e, sums, last);
      break;
    case PressureOption::TerzaghiPeck:
      terzaghi_peck(e, sums, last);
      break;
    default:
      break;
  }
}

}  // namespace tobrin
