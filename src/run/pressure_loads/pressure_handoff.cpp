// The earth-pressure hand-off: the earth pressure of a problem becomes transverse loads at the
// stations. A specified table (option 1) gets the lateral pressure of the listed surcharges at
// each of its rows, the earth-pressure section of the plot output file, and then the loads; a
// generated table (option 2 and above) is produced by the earth-pressure generator. When only the
// p-y curves are generated, the wall information is printed instead.
//
// Each station s from 1 down to the last row of the table (or to the wall tip) takes the load per
// station interpolated linearly at its depth s*h; station 0, the top of the wall, takes none. A
// station above the first row of the table has no pressure given above it and takes no load; a
// station below the last row (at most half an increment below it) keeps the load of the station
// above, or takes the last row's load when it is the first station.
//
// A generated table is read back from the pressure table file that the generator wrote. Its
// pressures act on the width for earth pressure down to the excavation surface and on the width
// for soil resistance below it. With the soil-movement option the stations above the excavation
// take, instead of a load, a six-point curve of the backfill pressure against the wall's movement:
// a movement toward the backfill raises the pressure toward the passive value, a movement toward
// the excavation lowers it to the active value.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "io/format.hpp"
#include "io/reader.hpp"
#include "io/units.hpp"
#include "pressure/pressure.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/pressure_loads/pressure_handoff.hpp"
#include "shared/constants.hpp"
#include "shared/decimal.hpp"
#include "soil/models.hpp"

namespace tobrin {

namespace {

// The single-precision 1.0E-7 that stands for a zero active pressure in the plot file.
constexpr double kTinyPressure = sp(1e-7f);
// Tables of more rows than this are echoed in steps.
constexpr int kRowsEchoedInFull = 50;

[[noreturn]] void refuse_storage(Engine& e) {
  end_with_error(e.io->out6, kTooMuchData);
}

}  // namespace

void pressure_echo_heading(TextUnit& out, const UnitWords& words, WordForm depth_form) {
  std::string depth = unit_word(words, Quantity::Depth, depth_form);
  depth.resize(3, ' ');
  out.empty_lines(1);
  out.line("         DEPTH         ACTIVE EARTH PRESSURE");
  out.line("         " + depth + std::string(17, ' ') +
           unit_word(words, Quantity::ForcePerLength, WordForm::AfterValue));
  out.line("        --------       ------------------------");
}

void refuse_row(Engine& e, int row) {
  end_with_error(e.io->out6, non_finite_message("ACTIVE EARTH PRESSURE", " IN ROW" + fmt_i(5, row)));
}

namespace {

// nint(x), halves away from zero (x within binary noise of a half is the half), limited to
// 0..cap; no station for a depth that is not a number.
int nint_limited(double x, int cap) {
  if (std::isnan(x)) return 0;
  const double r = nearest_whole(x);
  if (r >= cap) return cap;
  if (r < 0) return 0;
  return static_cast<int>(r);
}

// ---- Generated table: report heading, read-back and echo -----------------------------------

void clay_warning(TextUnit& out) {
  warning_notice(out, {"This model uses a reduction of active loads for the cohesive strength ",
                       "of clay. Please check carefully these results. Please evaluate if other ",
                       "alternatives are more applicable to your model (e.g., other/reduced ",
                       "cohesive strength, equivalent fluid pressure, and/or other type of ",
                       "retained soil to simulate drained and/or long-term conditions)."});
}

void option_title(TextUnit& out, const char* title) {
  out.empty_lines(2);
  out.line(std::string("     ") + title);
}

// The diagram lines of the apparent diagrams after FHWA and after Terzaghi and Peck.
void diagram_lines(Engine& e, bool sand_warning) {
  TextUnit& out = e.io->out6;
  const CtlParRecord& c = e.CTLPAR;
  if (c.KDIAG == 1 || c.KDIAG == 2) {
    require_finite(e, {{"MAXIMUM PRESSURE COEFFICIENT", c.KMAX}, {"DEPTH TO FAILURE SURFACE", c.DFAIL}});
  }
  auto coefficient = [&] { write_fmt(out, "(5X,'  MAXIMUM PRESSURE COEFFICIENT  =',F10.3)", {c.KMAX}); };
  if (c.KDIAG == 1) {
    out.line("       USING PRESSURE DIAGRAM FOR SOFT TO MEDIUM CLAYS");
    coefficient();
    double dfail = report_depth(e, c.DFAIL);
    write_fmt(out, "(5X,'  DEPTH TO FAILURE SURFACE (FT) =',F10.3)", {dfail});
  } else if (c.KDIAG == 2) {
    out.line("       USING PRESSURE DIAGRAM FOR STIFF TO HARD CLAYS");
    coefficient();
  } else {
    out.line("       USING PRESSURE DIAGRAM FOR SAND");
    if (sand_warning && c.KTPSOFT >= 1) clay_warning(out);
  }
}

void generated_heading(Engine& e) {
  TextUnit& out = e.io->out6;
  box_heading(out, "GENERATED ACTIVE EARTH PRESSURE");
  switch (pressure_option(e.EPLAYER.EPOPT)) {
    case PressureOption::Triangular:
      option_title(out, "* GENERATED TRIANGULAR-DISTRIBUTION EARTH PRESSURE");
      if (e.CTLPAR.KTPSOFT >= 1) clay_warning(out);
      break;
    case PressureOption::FhwaTrapezoid:
      option_title(out, "* GENERATED TRAPEZOIDAL-DISTRIBUTION EARTH PRESSURE (ANCHORED WALLS, FHWA)");
      diagram_lines(e, true);
      break;
    case PressureOption::SoilMovement:
      option_title(out, "* EARTH PRESSURE GENERATED BASED ON SOIL MOVEMENT");
      break;
    case PressureOption::UniformClay:
      option_title(out, "* GENERATED TRAPEZOIDAL-DISTRIBUTION EARTH PRESSURE (ANCHORED WALLS IN UNIFORM CLAY LAYER)");
      break;
    case PressureOption::TerzaghiPeck:
      option_title(out, "* GENERATED TRAPEZOIDAL-DISTRIBUTION EARTH PRESSURE (ANCHORED WALLS, TERZAGHI AND PECK)");
      diagram_lines(e, false);
      break;
    default:  // an option above 6 has no title of its own
      break;
  }
  pressure_echo_heading(out, e.UNITTXT, WordForm::Bare);
}

// The rows of the file as forces per unit length of wall: the width for earth pressure down to
// the excavation surface (a row exactly at it included), the width for soil resistance below.
void read_back(Engine& e) {
  Channels& io = *e.io;
  std::filesystem::path path = io.resolve(e.SCRNAME.EPFILE.trimmed());
  if (!io.in8.open_read(path, "pressure table file '" + path.string() + "'")) {
    fatal_input("pressure table file '" + path.string() + "': file not found");
  }
  Reader file(io.in8);
  CtlParRecord& c = e.CTLPAR;
  EpColsRecord& t = e.EPCOLS;
  file.read(c.NEPROW);
  for (int i = 1; i <= c.NEPROW; ++i) {
    // The entries of the row, each looked up once, in the order of the record.
    std::array<double*, kTableFileValues> entry;
    ItemList items;
    for (int k = 0; k < kTableFileValues; ++k) {
      entry[k] = &(t.*kTableFileColumns[k].read_into)(i);
      items.add(*entry[k]);
    }
    file.read_list(items);
    const double depth = t.EPDEP(i);
    double w = e.RUNCTL.WPRES;
    if (decimal_less(e.PYSOIL.XEXC, depth)) {
      w = e.SOILWALL.WP;
      e.RUNCTL.WPRES = w;
    }
    // The load is the pressure on the wall; the pressures act on the width.
    double& load = t.EPPLEN(i);
    load = t.PWALL(i) * w;
    std::array<ShownValue, kTableFileValues> shown{};
    shown[1] = {"ACTIVE EARTH PRESSURE", load * e.RUNCTL.HINC};
    for (int k = kFirstFilePressure; k < kTableFileValues; ++k) {
      *entry[k] = *entry[k] * w;
      shown[k] = {kTableFileColumns[k].name, *entry[k]};
    }
    // The pressures on a width so large that their product passes the range of reals.
    require_finite_at_depth(e, depth, std::span<const ShownValue>(shown).subspan(1));
  }
}

// Rows 1, 1 + k, 1 + 2k, ... and then the last row: every row of a short table, every sixth
// (English) or fourth (SI) of a long one.
std::vector<int> echoed_rows(const Engine& e) {
  const int rows = e.CTLPAR.NEPROW;
  int k = 1;
  const UnitSystem units = unit_system(e.RUNCTL.IUNIT);
  if (rows > kRowsEchoedInFull && units == UnitSystem::English) k = 6;
  if (rows > kRowsEchoedInFull && units == UnitSystem::Si) k = 4;
  std::vector<int> out;
  for (int i = 1; i <= rows; i += k) out.push_back(i);
  if (rows >= 1 && out.back() != rows) out.push_back(rows);
  return out;
}

void echo_rows(Engine& e, const std::vector<int>& rows) {
  const EpColsRecord& t = e.EPCOLS;
  for (int i : rows) {
    double depth = report_depth(e, t.EPDEP(i));
    write_fmt(e.io->out6, "(5X,1PE12.5,8X,1PE12.5)", {depth, t.EPPLEN(i)});
  }
}

// ---- Specified table ---------------------------------------------------------------------

// Surcharges of a specified table: the specified value as read plus the surcharge pressure on the
// width for earth pressure. The charts and the width are those of the wall-and-water record that
// the problem uses, its own or the one kept from an earlier problem, as for the rows of a
// generated table above the excavation: neither the free height the earth-pressure driver last
// copied (none before the first generated problem) nor the width a generated table last applied
// (the width for soil resistance below its excavation) belongs to this problem.
void add_surcharges(Engine& e) {
  EpColsRecord& t = e.EPCOLS;
  const SoilWallRecord& w = e.SOILWALL;
  const double h = e.RUNCTL.HINC;
  for (int i = 1; i <= e.CTLPAR.NEPROW; ++i) {
    SURCHG(e, t.EPDEP(i), w.FREEHT);
    t.PSURX(i) = e.EPLAYER.PSUR * w.WA;
    t.EPPLEN(i) = (t.PACTW(i) + t.PSURX(i)) * h;
    if (!shown_as_number(t.EPPLEN(i))) refuse_row(e, i);
  }
}

std::vector<int> every_row(const Engine& e) {
  std::vector<int> out;
  for (int i = 1; i <= e.CTLPAR.NEPROW; ++i) out.push_back(i);
  return out;
}

// ---- Both ---------------------------------------------------------------------------------

// Earth-pressure section of the plot output file over the given rows.
void plot_section(Engine& e, const std::vector<int>& rows) {
  EpColsRecord& t = e.EPCOLS;
  const double h = e.RUNCTL.HINC;
  TextUnit& plt = e.io->out3;
  const bool specified = pressure_option(e.EPLAYER.EPOPT) == PressureOption::Specified;
  write_plot_record(plt, {static_cast<std::int32_t>(rows.size()), std::int32_t{1}});
  for (int i : rows) {
    if (t.PACTW(i) == 0) t.PACTW(i) = kTinyPressure;
    if (specified) t.PWALL(i) = t.EPPLEN(i) / h;
    write_fmt(plt, "(9(2X,E12.5))",
              {t.EPDEP(i), t.EPPLEN(i) / h, t.PWALL(i), t.PACTE(i), t.PUNIFC(i), t.PAPPAR(i),
               t.PSURC(i), t.PWNET(i), t.PCOHR(i)});
  }
}

void clear_soil_lookup(Engine& e) {
  for (int i = 1; i <= e.CTLPAR.NEPROW; ++i) e.EPCOLS.EPAPLEN(i) = 0;
}

// The load per station at depth z: `above` is the load of the station above, `first` whether
// this is the first loaded station. The row sought is the first from row 2 on at or below z; the
// search starts at `from`, the row found for a depth not below z (no row before it lies at or
// below that depth, so none lies at or below z, whatever the order of the rows), and leaves there
// the row it found. A station depth s*h at a row's depth but for binary noise is at the row: at
// a depth that stands twice it takes the first of the two rows.
double load_at(const EpColsRecord& t, int rows, double z, double above, bool first, int& from) {
  if (decimal_less(z, t.EPDEP(1))) return 0;
  for (int& j = from; j <= rows; ++j) {
    if (decimal_less_equal(z, t.EPDEP(j))) {
      const double dz = t.EPDEP(j) - t.EPDEP(j - 1);
      if (dz == 0) return t.EPPLEN(j - 1);
      return t.EPPLEN(j - 1) + (t.EPPLEN(j) - t.EPPLEN(j - 1)) * (z - t.EPDEP(j - 1)) / dz;
    }
  }
  if (decimal_equal(z, t.EPDEP(1))) return t.EPPLEN(1);
  return first ? t.EPPLEN(rows) : above;
}

// ---- Pressure-movement curves of the soil-movement option ----------------------------------

// KPY at the top of the input layer that holds depth z, as a whole number; below the last layer
// the value found for the station above.
double layer_kpy(const Engine& e, double z, double above) {
  const SoilWallRecord& w = e.SOILWALL;
  for (int k = 1; k <= e.RUNCTL.NLCOPY; ++k) {
    if (decimal_less_equal(z, w.XTOPL(k) + w.THKL(k))) return std::trunc(w.TOPV(k, kLayerKpy));
  }
  return above;
}

// The row whose values a curve at depth z takes: the first from row 2 on at or below z, row 1
// when z is not below it, the last row when z lies below the table.
int curve_row(const EpColsRecord& t, int rows, double z) {
  if (decimal_less_equal(z, t.EPDEP(1))) return 1;
  for (int j = 2; j <= rows; ++j) {
    if (decimal_less_equal(z, t.EPDEP(j))) return j;
  }
  return rows;
}

void movement_curve(Engine& e, int s, double& kpy) {
  const EpColsRecord& t = e.EPCOLS;
  CtlParRecord& c = e.CTLPAR;
  const double z = s * e.RUNCTL.HINC;
  const int j = curve_row(t, e.CTLPAR.NEPROW, z);
  const double active = t.PACTW(j) + t.PSURX(j);
  const double rest = t.PREST(j);
  const double passive = t.PPASS(j);
  kpy = layer_kpy(e, z, kpy);
  // The stiffness increment of the first movement toward the backfill, by the subgrade modulus
  // over the anchor width; spaced piles take the same increment as a continuous wall, only the
  // scale of the movements differs.
  const double stiffening = kpy * z * e.CTRL.ANCHW / 10667.0;
  const bool continuous = c.WAWP < kSinglePileRatio && c.KWWALL == 1;
  const double d = continuous ? c.WWALL : e.CTRL.ANCHW;
  // The movements scale by this width: without it the curve's points would fall together.
  if (continuous) require_positive_deflection_width(e, d);
  if (!(d > 0)) {
    end_with_error(e.io->out6, "ERROR STOP -- ANCHOR WIDTH NOT POSITIVE");
  }
  double px = stiffening + rest;
  if (px > passive || px <= rest) px = 1.5 * rest;
  const double Y = unit_system(e.RUNCTL.IUNIT) == UnitSystem::English ? 40.0 : 1.0;
  const double y[6] = {-Y, -3.0 * d / 80.0, -d / 10667.0, 0.0, d / 357.0, Y};
  const double p[6] = {passive, passive, px, rest, active, active};
  CurveTableRecord& crv = e.CRV;
  for (int k = 1; k <= 6; ++k) {
    // The curve table keeps each force per station.
    require_shown_point(e.io->out6, y[k - 1], p[k - 1] * e.RUNCTL.HINC);
    crv.CRVY(s, k) = c.UPYY(s, k) = y[k - 1];
    crv.CRVP(s, k) = c.UPYP(s, k) = p[k - 1];
  }
  crv.CRVNPT(s) = 6;
  crv.CRVINT(s) = 1;
  crv.flat_ends(s) = 0;
  c.UPYSTA(s) = s;
  c.UPYNP(s) = 6;
}

// ---- Station loads --------------------------------------------------------------------------

void station_loads(Engine& e) {
  const int rows = e.CTLPAR.NEPROW;
  if (rows <= 0) return;
  const EpColsRecord& t = e.EPCOLS;
  const double h = e.RUNCTL.HINC;
  const int m = nint_limited(t.EPDEP(rows) / h, e.CTRL.NINC);
  const bool movement = pressure_option(e.EPLAYER.EPOPT) == PressureOption::SoilMovement;
  // With the soil-movement option, the stations down to the one nearest the excavation surface
  // carry curves and no load, and the station below that carries neither.
  const int first_loaded = movement ? nint_limited(e.PYSOIL.XEXC / h, kStationHi) + 2 : 1;
  double v = 0;
  int from = 2;
  double shallower = -std::numeric_limits<double>::infinity();
  for (int s = 1; s <= m; ++s) {
    const double z = s * h;
    if (!(z >= shallower)) from = 2;
    shallower = z;
    v = load_at(t, rows, z, v, s == 1, from);
    if (s < first_loaded) v = 0;
    e.STA.STAQ(s) += v;
  }
  if (!movement) return;
  CtlParRecord& c = e.CTLPAR;
  const SoilWallRecord& w = e.SOILWALL;
  c.WAWP = w.WP > 0 ? std::max(1.0, w.WA / w.WP) : std::max(1.0, c.WAWP);
  // The curves stop at the station below the table's last loaded station, however deep the
  // excavation lies: the count is clipped to them before it is kept for the curve generation.
  const int curves = std::min(first_loaded - 2, m + 1);
  if (curves > kMaxPyCurves) refuse_storage(e);
  c.NUPY = curves;
  double kpy = 0;
  for (int s = 1; s <= curves; ++s) movement_curve(e, s, kpy);
}

void specified_table(Engine& e) {
  if (py_option(e.CTRL.KPYGEN) == PyOption::Generated) OUTPTW(e);
  if (e.SURDAT.NSUR > 0) add_surcharges(e);
  plot_section(e, every_row(e));
  clear_soil_lookup(e);
  station_loads(e);
}

}  // namespace

void generated_table_handoff(Engine& e) {
  generated_heading(e);
  read_back(e);
  std::vector<int> rows = echoed_rows(e);
  echo_rows(e, rows);
  EpColsRecord& t = e.EPCOLS;
  for (int i = 1; i <= e.CTLPAR.NEPROW; ++i) t.EPPLEN(i) = t.EPPLEN(i) * e.RUNCTL.HINC;
  e.io->in8.close();
  plot_section(e, rows);
  clear_soil_lookup(e);
  station_loads(e);
}

void EPHAND(Engine& e) {
  const PressureOption option = pressure_option(e.EPLAYER.EPOPT);
  if (generates_pressure(option)) {
    EPDRIVER(e);
    generated_table_handoff(e);
  } else if (option == PressureOption::Specified) {
    specified_table(e);
  } else if (py_option(e.CTRL.KPYGEN) == PyOption::Generated) {
    OUTPTW(e);
  }
}

}  // namespace tobrin
