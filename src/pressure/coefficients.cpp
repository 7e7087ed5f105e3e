// Effective overburden and earth-pressure coefficients of the earth-pressure layers. The vertical
// stress at each layer top sums the uniform surface pressure and the total weight of the layers
// above; below the backfill water table the pore pressure, counted from the water table (or from
// the first layer top when water stands above the soil), is taken off. The equivalent surface
// pressure of a sloping backfill joins the stress once, from the layer top at the excavation line:
// the running sum of the thicknesses finds that top as the decimal depth it stands for, whatever
// binary noise the sum and the free height carry.
//
// The active coefficient is Rankine's: tan^2(45 - phi/2) for a level backfill, or the sloping-
// backfill form while the friction angle exceeds the slope (a slope at or above the friction
// angle falls back to the level value, with a warning for a sand above the excavation). An
// optional coefficient of the input replaces the active one used afterwards, though the table
// prints the one from the friction angle; its cohesion factor is then 1 for a layer reaching below
// the excavation line and 0 above it. The passive and at-rest coefficients serve the pressure
// table's reference columns.
#include <cmath>
#include <string>

#include "io/channel.hpp"
#include "io/format.hpp"
#include "io/units.hpp"
#include "pressure/pressure.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/decimal.hpp"
#include "shared/records.hpp"

namespace tobrin {

namespace {

bool is_wet(const EpLayerRecord& ep, int i) {
  return std::fabs(ep.ZTOP(i) - ep.DWB) < ep.EPTOL || ep.ZTOP(i) > ep.DWB;
}

void overburden_heading(Engine& e) {
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  box_heading(out, "EFFECTIVE OVERBURDEN STRESS");
  out.line(std::string(6, ' ') + "          DEPTH                     STRESS       ");
  out.line(std::string(16, ' ') + unit_word(u, Quantity::Depth) + std::string(23, ' ') +
           unit_word(u, Quantity::Stress, WordForm::AfterValue));
}

// Total vertical stress at every layer top, with the slope surcharge from the layer top at the
// excavation line (the first layer top plus the free height).
void total_stress(Engine& e) {
  EpLayerRecord& ep = e.EPLAYER;
  const double z1 = e.SOILWALL.XTOPL(1);
  const double zx = z1 + ep.FREEH;
  bool pending = ep.QSLOPE > 0 && ep.FREEH > 0;
  const double s0 = ep.QSLOPE > 0 && !(ep.FREEH > 0) ? ep.QU + ep.QSLOPE : ep.QU;
  ep.SIGVP(1) = s0;
  for (int i = 1; i <= ep.NEL; ++i) ep.QS(i) = s0;
  double z = z1;
  for (int i = 1; i <= ep.NEL - 1; ++i) {
    z += ep.THICK(i);
    ep.SIGVP(i + 1) = ep.SIGVP(i) + ep.GAM(i) * ep.THICK(i);
    if (pending && decimal_equal(z, zx)) {
      ep.SIGVP(i + 1) += ep.QSLOPE;
      for (int k = i + 1; k <= ep.NEL; ++k) ep.QS(k) = ep.QS(i) + ep.QSLOPE;
      pending = false;
    }
  }
}

void effective_stress(Engine& e) {
  EpLayerRecord& ep = e.EPLAYER;
  if (ep.NEL < 1) return;
  const double zw = ep.ZTOP(1) > ep.DWB ? ep.ZTOP(1) : ep.DWB;
  for (int i = 1; i <= ep.NEL; ++i) {
    if (ep.WET(i)) ep.SIGVP(i) -= ep.GAMW * (ep.ZTOP(i) - zw);
    require_finite_in_layer(e, i,
                            {{"DEPTH", report_depth(e, ep.ZTOP(i))}, {"STRESS", ep.SIGVP(i)}});
    write_fmt(e.io->out6, "(12X,1PE10.3,17X,1PE10.3)", {report_depth(e, ep.ZTOP(i)), ep.SIGVP(i)});
  }
  ep.ZTOP(ep.NEL + 1) = ep.ZTOP(ep.NEL) + ep.THICK(ep.NEL);
}

void coefficient_heading(TextUnit& out) {
  box_heading(out, "ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT");
  const std::string indent(6, ' ');
  out.line(indent + "  LAYER         ACTIVE EARTH     PASSIVE EARTH(*)  OPTIONAL EARTH(**)");
  out.line(indent + "   NO.          COEFFICIENT       COEFFICIENT       COEFFICIENT  ");
}

void slope_warning(Engine& e) {
  for (TextUnit* unit : {&e.io->out4, &e.io->out6}) {
    warning_log(*unit, {"THE BACKFILL SLOPE ANGLE SHOULD BE LESS THAN THE 'INTERNAL FRICTION ANGLE OF SAND."});
  }
}

void coefficients(Engine& e, int i) {
  EpLayerRecord& ep = e.EPLAYER;
  const double beta = std::fabs(e.SOILWALL.SLOPEB);
  const double phi = ep.PHI(i);
  const double t = std::tan((45.0 - 0.5 * phi) / kDegreesPerRadian);
  if (beta > 0 && phi > beta) {
    const double c = std::cos(beta / kDegreesPerRadian);
    const double cp = std::cos(phi / kDegreesPerRadian);
    const double r = std::sqrt(c * c - cp * cp);
    ep.KA(i) = c * (c - r) / (c + r);
    ep.SQKA(i) = std::sqrt(ep.KA(i));
  } else {
    ep.KA(i) = t * t;
    ep.SQKA(i) = t;
    const bool sand = soil_code(ep.ISOILEP(i)) == SoilCode::Sand;
    if (beta > 0 && sand && ep.ZTOP(i) < ep.FREEH) slope_warning(e);
  }
  ep.SQKP(i) = std::tan((45.0 + 0.5 * phi) / kDegreesPerRadian);
  ep.KP(i) = ep.SQKP(i) * ep.SQKP(i);
  ep.K0(i) = 1 - std::sin(phi / kDegreesPerRadian);
  require_finite_in_layer(e, i, {{"ACTIVE EARTH COEFFICIENT", ep.KA(i)},
                                 {"PASSIVE EARTH COEFFICIENT", ep.KP(i)},
                                 {"OPTIONAL EARTH COEFFICIENT", ep.KOPT(i)}});
  write_fmt(e.io->out6, "(10X,I2,9X,1PE10.3,8X,1PE10.3,8X,1PE10.3)", {i, ep.KA(i), ep.KP(i), ep.KOPT(i)});
  if (ep.KOPT(i) > kNoCoefficient) {
    ep.KA(i) = ep.KOPT(i);
    ep.SQKA(i) = ep.ZTOP(i) + ep.THICK(i) > ep.FREEH ? 1 : 0;
  } else if (pressure_option(ep.EPOPT) == PressureOption::UniformClay) {
    ep.KA(i) = ep.KOPT(i);
  }
}

void notes(TextUnit& out) {
  out.empty_lines(1);
  for (const char* line : {"NOTES:", "(*)  PASSIVE EARTH COEFFICIENT IS PRINTED ONLY FOR REFERENCE, ",
                           "     IT IS NOT USED FOR ANALYSIS",
                           "(**) OPTIONAL EARTH COEFFICIENT IS USED TO ESTIMATE ACTIVE PRESSURE ",
                           "     IF IT IS DIFFERENT THAN ZERO"}) {
    out.line(std::string("      ") + line);
  }
}

}  // namespace

void START(Engine& e) {
  EpLayerRecord& ep = e.EPLAYER;
  for (int i = 1; i <= ep.NEL; ++i) ep.WET(i) = is_wet(ep, i);
  overburden_heading(e);
  total_stress(e);
  effective_stress(e);
  coefficient_heading(e.io->out6);
  for (int i = 1; i <= ep.NEL; ++i) coefficients(e, i);
  notes(e.io->out6);
}

}  // namespace tobrin
