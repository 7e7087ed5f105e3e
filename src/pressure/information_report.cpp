// The echo of the ground as the earth-pressure generator sees it: the wall information (free
// height, widths, water tables, slopes and the wall-width model that the p-y curves will use),
// the surcharges and the earth-pressure layers. OUTPT prints all three for a generated earth
// pressure; OUTPTW prints the wall information alone, for a problem that generates only its p-y
// curves. Both set the wall-width ratio WA/WP.
//
// The equivalent surface pressure of a sloping backfill is worked out here, from the unit weight
// and friction angle of the first layer over the retained height, because the report prints it.
// The last listed point, line or strip surcharge is left in the single-surcharge fields, where the
// layer resultants take it from, with its values as listed (not converted, no factor).
//
// A split that left no layer beginning at the free height, or needed more than 21 layers, stops
// the run here with code 1 or 2, once the report has been written and before any pressure is
// computed; the report's last line says which.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "io/channel.hpp"
#include "io/format.hpp"
#include "io/units.hpp"
#include "pressure/pressure.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"

namespace tobrin {

namespace {

constexpr int kWallLabel = 39;       // label field of the wall information
// The two refusals of the layer split: their stop codes and messages.
constexpr int kFreeHeightOutsideStop = 1;
constexpr int kTooManyLayersStop = 2;
constexpr std::string_view kFreeHeightOutside =
    "ERROR STOP -- FREE HEIGHT OF WALL NOT WITHIN THE SOIL LAYERS";
constexpr std::string_view kTooManyLayers =
    "ERROR STOP -- MORE THAN 21 LAYERS ONCE SPLIT AT THE FREE HEIGHT AND WATER TABLE";
static_assert(kMaxEpLayers == 21, "the refusal of the split names the largest number of layers");
constexpr int kSurchargeLabel = 31;  // label field of the surcharge information

// The unit words as this report combines them.
struct Units {
  std::string length, depth, pressure, unit_weight, force, line_load, strip_load;
};

Units units_of(const UnitWords& u) {
  auto after_value = [&u](Quantity q) { return unit_word(u, q, WordForm::AfterValue); };
  return {after_value(Quantity::Length),        after_value(Quantity::Depth),
          after_value(Quantity::Stress),        after_value(Quantity::UnitWeight),
          after_value(Quantity::Force),         after_value(Quantity::ForcePerDepth),
          after_value(Quantity::ForcePerDepthSquared)};
}

// One echo line: the label in its field, "= ", the value in 1PE10.3 and its unit words.
void value_line(TextUnit& out, std::string_view label, int width, double v, std::string_view unit = {}) {
  out.write_lines([&](std::string& line) {
    append_echo_label(line, label, width);
    append_e(line, 10, 3, 0, v, 1, 'E');
    line.append(unit);
  });
}

// The values of the wall information that the two routines take from different places.
struct WallValues {
  double free_height, water_backfill, gamma_water;
};

void wall_information(Engine& e, const WallValues& v) {
  TextUnit& out = e.io->out6;
  const SoilWallRecord& w = e.SOILWALL;
  CtlParRecord& c = e.CTLPAR;
  const Units u = units_of(e.UNITTXT);
  // Depths are kept in inches with unit system 1 and reported in feet.
  const bool feet = unit_system(e.RUNCTL.IUNIT) == UnitSystem::English;
  const std::string& depth = feet ? u.depth : u.length;
  box_heading(out, "WALL INFORMATION");
  value_line(out, "FREE HEIGHT OF WALL", kWallLabel, report_depth(e, v.free_height), depth);
  value_line(out, "WIDTH FOR EARTH PRESSURE, WA", kWallLabel, w.WA, u.length);
  value_line(out, "WIDTH FOR SOIL RESISTANCE, WP", kWallLabel, w.WP, u.length);
  value_line(out, "DEPTH TO THE WATER TABLE AT BACKFILL", kWallLabel,
             report_depth(e, v.water_backfill), depth);
  value_line(out, "DEPTH TO THE WATER TABLE AT EXCAVATION", kWallLabel, report_depth(e, w.DWEXC),
             depth);
  value_line(out, "UNIT WEIGHT OF WATER", kWallLabel, v.gamma_water, u.unit_weight);
  value_line(out, "SLOPE OF THE BACKFILL (deg.)", kWallLabel, w.SLOPEB);
  value_line(out, "SLOPE OF THE EXCAVATION GROUND (deg.)", kWallLabel, c.SLOPEE);
  value_line(out, "MODIFICATION FOR ACTIVE EARTH PRESSURE", kWallLabel, w.MODACTP);
  out.empty_lines(1);
  if (e.MCTAB.KADJ > 0) out.line("      * ADJUST SECTION PROPERTIES BASED ON WA=WP");
  // Without a width for soil resistance the ratio of the previous problem stands.
  const double r = std::max(w.WP > 0 ? w.WA / w.WP : c.WAWP, 1.0);
  require_finite(e, {{"WA/WP", r}});
  c.WAWP = r;
  std::string_view model;
  if (c.KTRANS == 1) {
    model = r >= c.RTUP    ? "GROUP-PILE MODEL, WA/WP ="
            : r >= c.RTLOW ? "TRANSITION CONT. WALL - PILE, WA/WP ="
                           : "CONTINUOUS WALL MODEL, WA/WP =";
  } else if (r < kSinglePileRatio) {
    model = "CONTINUOUS WALL MODEL, WA/WP =";
  }
  if (!model.empty()) write_fmt(out, "(11X,A,F7.2)", {model, r});
}

// ---- Surcharge information ---------------------------------------------------------------------

void distance_lines(TextUnit& out, const char* second, double x, double v, const Units& u) {
  value_line(out, "HORIZONTAL DISTANCE BETWEEN", kSurchargeLabel, x, u.depth);
  out.line(std::string("      ") + second);
  value_line(out, "VERTICAL DISTANCE BETWEEN", kSurchargeLabel, v, u.depth);
  out.line("      THE WALL AND SURCHARGE");
}

// Surcharge i of the list: its block, and its values in the single-surcharge fields.
void listed_surcharge(Engine& e, int i, const Units& u) {
  TextUnit& out = e.io->out6;
  const SurDatRecord& s = e.SURDAT;
  EpLayerRecord& ep = e.EPLAYER;
  const int type = s.ISUR(i);
  if (type < 1 || type > 3) return;
  ep.SURX = s.SURXD(i);
  ep.SURPT = type == 1 ? s.SURQ(i) : 0;
  ep.SURLN = type == 2 ? s.SURQ(i) : 0;
  ep.SURST = type == 3 ? s.SURQ(i) : 0;
  if (type == 3) ep.SURWD = s.SURB(i);
  out.empty_lines(1);
  out.write_lines([&](std::string& line) {
    append_echo_label(line, "SURCHARGE LOADING NO.", kSurchargeLabel);
    append_i(line, 10, i, 1);
  });
  if (type == 3) {
    value_line(out, "STRIP LOAD", kSurchargeLabel, s.SURQ(i), u.strip_load);
    value_line(out, "WIDTH OF THE STRIP LOAD", kSurchargeLabel, s.SURB(i), u.depth);
    distance_lines(out, "WALL AND MIDDLE OF STRIP WIDTH", s.SURXD(i), s.SURZD(i), u);
    value_line(out, "FACTOR FOR SURCHARGE LOAD", kSurchargeLabel, s.SURF(i));
    return;
  }
  if (type == 1) value_line(out, "POINT LOAD", kSurchargeLabel, s.SURQ(i), u.force);
  if (type == 2) value_line(out, "LINE LOAD", kSurchargeLabel, s.SURQ(i), u.line_load);
  distance_lines(out, "THE WALL AND SURCHARGE", s.SURXD(i), s.SURZD(i), u);
  value_line(out, "FACTOR FOR SURCHARGE LOAD", kSurchargeLabel, s.SURF(i));
  out.empty_lines(1);
}

// The equivalent surface pressure of the backfill slope: the weight of the wedge of sloping
// ground over the retained height, by the first layer's unit weight and friction angle.
double slope_pressure(const Engine& e) {
  const SoilWallRecord& w = e.SOILWALL;
  const EpLayerRecord& ep = e.EPLAYER;
  const double beta = w.SLOPEB;
  const double phi = ep.PHI(1);
  return std::tan(beta / kDegreesPerRadian) * w.TOPV(1, kLayerGamma) * (ep.FREEH - w.XTOPL(1)) *
         std::sin((45.0 - phi / 2) / kDegreesPerRadian) /
         std::sin((45.0 - beta + phi / 2) / kDegreesPerRadian);
}

void surcharge_information(Engine& e) {
  TextUnit& out = e.io->out6;
  EpLayerRecord& ep = e.EPLAYER;
  const Units u = units_of(e.UNITTXT);
  box_heading(out, "SURCHARGE INFORMATION");
  out.empty_lines(1);
  value_line(out, "UNIFORM SURFACE PRESSURE", kSurchargeLabel, ep.QU, u.pressure);
  if (ep.QL > 0) {
    out.empty_lines(1);
    value_line(out, "UNIFORM LATERAL PRESSURE", kSurchargeLabel, ep.QL, u.pressure);
  }
  ep.QSLOPE = 0;
  if (e.SOILWALL.SLOPEB > 0) {
    ep.QSLOPE = slope_pressure(e);
    require_finite_in_layer(e, 1, {{"EQUIVALENT SURFACE PRESSURE", ep.QSLOPE}});
    out.empty_lines(1);
    value_line(out, "EQUIVALENT SURFACE PRESSURE", kSurchargeLabel, ep.QSLOPE, u.pressure);
    out.line("      DUE TO SLOPE OF BACKFILL");
    out.line("      STARTS AT EXCAVATION LINE");
  }
  for (int i = 1; i <= e.SURDAT.NSUR; ++i) listed_surcharge(e, i, u);
}

// ---- Soil information --------------------------------------------------------------------------

// The unit words of the layer table by unit system: thickness, strength, friction angle, unit
// weight, drained flag, top depth; each ends under the end of its column's heading word (the
// widths of the fields they are written in).
struct LayerUnits {
  UnitSystem system;
  std::string_view words[6];
};
constexpr LayerUnits kLayerUnits[] = {
    {UnitSystem::English, {"FT", "PSI", "DEG", "PCI", "T OR F", "FT"}},
    {UnitSystem::Si, {" M", "kPa", "DEG", "kN/M^3", "T OR F", " M"}},
};

[[noreturn]] void stop_with_message(Engine& e, int code, std::string_view message) {
  error_end_message(e.io->out6, message);
  stop_run(code);
}

void soil_information(Engine& e) {
  TextUnit& out = e.io->out6;
  const EpLayerRecord& ep = e.EPLAYER;
  box_heading(out, "SOIL INFORMATION");
  const UnitSystem system = unit_system(e.RUNCTL.IUNIT);
  for (const LayerUnits& t : kLayerUnits) {
    if (t.system != system) continue;
    out.empty_lines(1);
    out.line("                TOTAL   COHESION/       TOTAL UNIT");
    out.line("       LAYER  THICKNESS STRENGTH    PHI   WEIGHT   DRAINED  ZTOP");
    write_fmt(out, "(7X,'NO.',A13,A9,A7,A9,A10,A6)",
              {t.words[0], t.words[1], t.words[2], t.words[3], t.words[4], t.words[5]});
    for (int L = 1; L <= ep.NEL; ++L) {
      require_finite_in_layer(e, L, {{"THICKNESS", report_depth(e, ep.THICK(L))},
                                     {"STRENGTH", ep.COH(L)}, {"PHI", ep.PHI(L)},
                                     {"WEIGHT", ep.GAM(L)}, {"ZTOP", report_depth(e, ep.ZTOP(L))}});
      write_fmt(out, "(7X,I3,F9.1,2F10.1,F9.3,5X,A,F10.2)",
                {L, report_depth(e, ep.THICK(L)), ep.COH(L), ep.PHI(L), ep.GAM(L),
                 std::string_view(ep.DRAINED(L) ? "T" : "F"), report_depth(e, ep.ZTOP(L))});
    }
  }
}

}  // namespace

void OUTPT(Engine& e) {
  const EpLayerRecord& ep = e.EPLAYER;
  wall_information(e, {ep.FREEH, ep.DWB, ep.GAMW});
  surcharge_information(e);
  soil_information(e);
  if (ep.IFH <= 0) stop_with_message(e, kFreeHeightOutsideStop, kFreeHeightOutside);
  if (ep.LOVFL) stop_with_message(e, kTooManyLayersStop, kTooManyLayers);
}

void OUTPTW(Engine& e) {
  const SoilWallRecord& w = e.SOILWALL;
  const double gamma_water = water_unit_weight(e.RUNCTL.IUNIT);
  wall_information(e, {w.FREEHT, w.DWBACK, gamma_water});
}

}  // namespace tobrin
