// The generated pressure table and the pressure table file (EPTABLE), the last step of the
// earth-pressure generator. The table gives the lateral pressure on the wall and its components
// on a fixed grid of depths, from the top of the soil (or from the higher water table, when water
// stands above the soil) down to the bottom of the last earth-pressure layer. The layered rows
// carry the triangular diagram; options 3, 5 and 6 reshape them above the excavation by an
// apparent diagram. The wall run reads the file back at once and loads the wall with it.
//
// The file is one count record (an integer in the free format of the engine's scratch files)
// and then one record per row of thirteen values, each a blank and an E12.5 field. The apparent
// diagrams write the row at the excavation level twice (the second time without the apparent
// pressure), so the count is that of the records, not of the table's rows.
//
// The rows above the soil are water only: they carry the net water pressure of the two sides and,
// at the top of the soil, the uniform part and the surcharges. Their total, passive and at-rest
// pressures are 0: the wall run replaces the total and uses the other two only below the top of
// the soil.
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "io/format.hpp"
#include "io/units.hpp"
#include "pressure/pressure.hpp"
#include "pressure/table_rows.hpp"
#include "shared/constants.hpp"
#include "shared/outcome.hpp"

namespace tobrin {

namespace {

constexpr double kStepSI = sp(0.05f);  // 0.05 m

void open_table_file(Engine& e) {
  Channels& io = *e.io;
  const std::filesystem::path p =
      io.named_file(e.SCRNAME.EPFILE.trimmed(), kPressureFileLine, "pressure table file");
  std::error_code ec;
  if (std::filesystem::is_directory(p, ec) || !io.out2.open_rewrite(p, "pressure table file")) {
    fatal_input("pressure table file '" + p.string() + "': cannot be opened for writing");
  }
}

// Records in the file: the FHWA and Terzaghi-Peck diagrams repeat the row at the excavation level;
// the uniform-clay diagram repeats it too but leaves out row 1.
int file_records(PressureOption option, const TableShape& s) {
  if ((option == PressureOption::FhwaTrapezoid || option == PressureOption::TerzaghiPeck) &&
      s.rows_above_excavation) {
    return s.rows + 1;
  }
  return s.rows;
}

// The pressure at the top of the soil that does not come from the soil's own weight: the
// overburden of the surface surcharge and the uniform lateral pressure, where positive.
double uniform_at_top(const EpLayerRecord& ep) {
  const double m = ep.MODF(1);
  return (ep.SIGVP(1) > 0 ? ep.KA(1) * m * ep.SIGVP(1) : 0.0) + (ep.QL > 0 ? m * ep.QL : 0.0);
}

FileParts top_parts(const EpColsRecord& t, int i) {
  return {t.PACTE(i), t.PWNET(i), t.PUNIFC(i), t.PAPPAR(i), t.PCOHR(i)};
}

void clear_row(EpColsRecord& t, int i) {
  for (PressureColumn* col : {&t.PWNET0, &t.PUNIF, &t.PACT0, &t.PCOHR, &t.PWALL, &t.PAPPAR,
                              &t.PWNET, &t.PACTE, &t.PSURC, &t.PUNIFC, &t.PREST, &t.PPASS,
                              &t.PSURX, &t.PACTW, &t.PTOTAL}) {
    (*col)(i) = 0;
  }
}

// Row 1 and the M rows below it down to the top of the soil, water only above the soil.
void water_rows(Engine& e, const TableGrid& g, int M, bool write) {
  const EpLayerRecord& ep = e.EPLAYER;
  EpColsRecord& t = e.EPCOLS;
  const double top = ep.ZTOP(1);
  const double m = ep.MODF(1);
  const double z0 = top - M * g.step;
  clear_row(t, 1);
  t.EPZ(1) = z0;
  if (write) write_table_row(e, 1, top_parts(t, 1));
  for (int k = 1; k <= M; ++k) {
    const int i = k + 1;
    // The last of these rows is the top of the soil itself, where the layered rows begin.
    const double z = k < M ? z0 + k * g.step : top;
    clear_row(t, i);
    t.EPZ(i) = z;
    const double pb = z > ep.DWB ? (z - ep.DWB) * ep.GAMW : 0.0;
    const double pe = z > ep.DWE ? (z - ep.DWE) * ep.GAMW : 0.0;
    t.PWNET0(i) = t.PWNET(i) = (pb - pe) * m;
    if (k < M) {
      t.PWALL(i) = t.PWNET(i);
    } else {
      const bool uniform_clay = pressure_option(ep.EPOPT) == PressureOption::UniformClay;
      t.PUNIFC(i) = uniform_clay ? 0.0 : uniform_at_top(ep);
      t.PSURC(i) = SURCHG(e, top);
      t.PSURX(i) = t.PSURC(i);
      t.PWALL(i) = t.PUNIFC(i) + t.PSURC(i) + t.PACTE(i) + t.PWNET(i);
    }
    if (write) write_table_row(e, i, top_parts(t, i));
  }
}

// Row 1 at the top of the soil when no water stands above it.
void first_row(Engine& e, bool write) {
  const EpLayerRecord& ep = e.EPLAYER;
  EpColsRecord& t = e.EPCOLS;
  const double m = ep.MODF(1);
  clear_row(t, 1);
  t.EPZ(1) = ep.ZTOP(1);
  t.PTOTAL(1) = ep.KA(1) * ep.SIGVP(1) * m + m * ep.QL;
  t.PPASS(1) = ep.KP(1) * ep.SIGVP(1) * m + m * ep.QL;
  t.PUNIF(1) = t.PUNIFC(1) = uniform_at_top(ep);
  t.PSURC(1) = SURCHG(e, ep.ZTOP(1));
  t.PSURX(1) = t.PSURC(1);
  t.PWALL(1) = t.PSURC(1) + t.PUNIFC(1) + t.PACTE(1) + t.PWNET(1);
  const PressureOption option = pressure_option(ep.EPOPT);
  if (option == PressureOption::UniformClay) {
    t.PUNIFC(1) = 0;
    t.PWALL(1) = 0;
  } else if (option == PressureOption::FhwaTrapezoid) {
    t.PWALL(1) = 0;
  }
  if (write) write_table_row(e, 1, top_parts(t, 1));
}

}  // namespace

TableGrid table_grid(const Engine& e) {
  if (unit_system(e.RUNCTL.IUNIT) == UnitSystem::English) return {1.0, 1.0};
  return {20.0, kStepSI};
}

namespace {

// Rows of earth-pressure layer L as a real, none for a layer thinner than half a row, so that the
// count of a layer of any thickness can be checked before it becomes an integer.
double layer_rows(const Engine& e, int L) {
  const double n = nint_value(table_grid(e).f * e.EPLAYER.THICK(L));
  return n > 0 ? n : 0;
}

}  // namespace

bool pressure_table_shape(const Engine& e, TableShape& shape) {
  const EpLayerRecord& ep = e.EPLAYER;
  const double f = table_grid(e).f;
  double water_rows = 0;  // nint of the water's height above the soil, in rows
  const double water = std::min(ep.DWB, ep.DWE);
  if (water < ep.ZTOP(1)) water_rows = nint_value(f * (ep.ZTOP(1) - water));
  double layered = 0;
  bool rows_above_excavation = false;
  for (int L = 1; L <= ep.NEL; ++L) {
    const double n = layer_rows(e, L);
    layered += n;
    if (L < ep.IFH && n > 0) rows_above_excavation = true;
  }
  const double above = water < ep.ZTOP(1) ? std::max(1.0, water_rows) : 0.0;
  const double rows = above + 1 + layered;
  if (!(rows <= kMaxPressureRows)) return false;
  shape = {static_cast<int>(above), static_cast<int>(rows),
           generated_table_length(static_cast<int>(water_rows + layered)), rows_above_excavation};
  return true;
}

// Bounded by the table's shape, which was checked against the capacity before the table was
// allocated.
int layer_row_count(const Engine& e, int L) { return static_cast<int>(layer_rows(e, L)); }

FileParts layered_parts(const EpColsRecord& t, int i) {
  return {t.PACT0(i), t.PWNET0(i), t.PUNIF(i), t.PAPPAR(i), t.PCOHR(i)};
}

void write_table_row(Engine& e, int i, const FileParts& p) {
  const EpColsRecord& t = e.EPCOLS;
  // The record's values in the order of kTableFileColumns; the five parts differ by the kind of
  // row.
  const std::array<double, kTableFileValues> values{
      t.EPZ(i),  t.PTOTAL(i), t.PACTW(i), t.PSURX(i), t.PPASS(i),  t.PREST(i), p.soil,
      p.water,   p.uniform,   t.PSURC(i), p.apparent, t.PWALL(i), p.cohesion};
  std::array<ShownValue, kTableFileValues> shown{};
  std::array<FValue, kTableFileValues> fields{};
  for (int k = 0; k < kTableFileValues; ++k) {
    shown[k] = {kTableFileColumns[k].name, values[k]};
    fields[k] = values[k];
  }
  require_finite_at_depth(e, t.EPZ(i), shown);
  static_assert(kTableFileValues == 13, "the record's format has a field for every value");
  write_fmt(e.io->out2, "(13(1X,E12.5))", fields);
}

void EPTABLE(Engine& e) {
  const PressureOption option = pressure_option(e.EPLAYER.EPOPT);
  // Every option without an apparent diagram (2, 4 and any higher code) is the layered table.
  const bool layered_file = !has_apparent_diagram(option);
  const TableGrid g = table_grid(e);
  TableShape shape;
  if (!pressure_table_shape(e, shape) || shape.rows > e.EPCOLS.EPZ.rows()) {
    internal_error("pressure table: more rows than the " + std::to_string(e.EPCOLS.EPZ.rows()) +
                   " allocated");
  }
  open_table_file(e);
  write_plot_record(e.io->out2, {static_cast<I32>(file_records(option, shape))});
  if (shape.above > 0) {
    water_rows(e, g, shape.above, layered_file);
  } else {
    first_row(e, layered_file);
  }
  int last = 0;
  const LayerSums sums = layered_rows(e, shape.above + 2, layered_file, last);
  if (!layered_file) apparent_diagram(e, sums, last);
  e.io->out2.close_checked();
}

}  // namespace tobrin
