// The earth-pressure hand-off: the earth pressure of a problem becomes transverse loads at the
// stations. A specified table (option 1) gets the lateral pressure of the listed surcharges at
// each of its rows, the earth-pressure section of the plot output file, and then the loads; a
// generated table (option 2 and above) is produced by the earth-pressure generator. When only the
// p-y curves are generated, the wall information is printed instead.
//
// Each station s from 1 down to the last row of the table (or to the wall tip) takes the load per
// station interpolated linearly at its depth s*h. Station 0 never takes a pressure load: at the
// top of the wall the pressure acts over half an increment at most, and the difference equations
// carry that end as free. A station above the first row of the table has no pressure above it to
// interpolate from and takes no load; a station below the last row (at most half an increment
// below it) keeps the load of the station above, or takes the last row's load when it is the
// first station.
#include <cmath>

#include "io/format.hpp"
#include "io/units.hpp"
#include "pressure/pressure.hpp"
#include "run/phases.hpp"

namespace tobrin {

namespace {

// The single-precision value of 1.0E-7 that stands for a zero active pressure in the plot file.
constexpr double kTinyPressure = 1.0000000116860974e-07;

// nint(x), halves away from zero, limited to at most `cap`; no station for a depth that is not a
// number.
int stations_down_to(double x, int cap) {
  if (std::isnan(x)) return 0;
  double r = x >= 0 ? std::floor(x + 0.5) : -std::floor(-x + 0.5);
  if (r >= cap) return cap;
  if (r < 0) return 0;
  return static_cast<int>(r);
}

// Surcharges of a specified table: the specified value as read plus the surcharge pressure on the
// width set by the soil records.
void add_surcharges(Engine& e) {
  EpColsRecord& t = e.EPCOLS;
  const double h = e.RUNCTL.HINC;
  for (int i = 1; i <= e.CTLPAR.NEPROW; ++i) {
    SURCHG(e, t.EPDEP(i));
    t.PSURX(i) = e.EPLAYER.PSUR * e.RUNCTL.WPRES;
    t.EPPLEN(i) = (t.PACTW(i) + t.PSURX(i)) * h;
  }
}

// Earth-pressure section of the plot output file over every row of a specified table.
void plot_specified_table(Engine& e) {
  EpColsRecord& t = e.EPCOLS;
  const int rows = e.CTLPAR.NEPROW > 0 ? e.CTLPAR.NEPROW : 0;
  const double h = e.RUNCTL.HINC;
  TextUnit& plt = e.io->out3;
  write_plot_record(plt, {std::int32_t{rows}, std::int32_t{1}});
  for (int i = 1; i <= rows; ++i) {
    if (t.PACTW(i) == 0) t.PACTW(i) = kTinyPressure;
    t.PWALL(i) = t.EPPLEN(i) / h;
    write_fmt(plt, "(9(2X,E12.5))",
              {t.EPDEP(i), t.EPPLEN(i) / h, t.PWALL(i), t.PACTE(i), t.PUNIFC(i), t.PAPPAR(i),
               t.PSURC(i), t.PWNET(i), t.PCOHR(i)});
  }
}

// The load per station at depth z: `above` is the load of the station above, `first` whether
// this is the first loaded station.
double load_at(const EpColsRecord& t, int rows, double z, double above, bool first) {
  if (z < t.EPDEP(1)) return 0;
  for (int j = 2; j <= rows; ++j) {
    if (t.EPDEP(j) >= z) {
      const double dz = t.EPDEP(j) - t.EPDEP(j - 1);
      if (dz == 0) return t.EPPLEN(j - 1);
      return t.EPPLEN(j - 1) + (t.EPPLEN(j) - t.EPPLEN(j - 1)) * (z - t.EPDEP(j - 1)) / dz;
    }
  }
  if (z == t.EPDEP(1)) return t.EPPLEN(1);
  return first ? t.EPPLEN(rows) : above;
}

void station_loads(Engine& e) {
  const int rows = e.CTLPAR.NEPROW;
  if (rows <= 0) return;
  const EpColsRecord& t = e.EPCOLS;
  const double h = e.RUNCTL.HINC;
  const int m = stations_down_to(t.EPDEP(rows) / h, e.CTRL.NINC);
  double v = 0;
  for (int s = 1; s <= m; ++s) {
    v = load_at(t, rows, s * h, v, s == 1);
    e.STA.STAQ(s) += v;
  }
}

void clear_soil_lookup(Engine& e) {
  for (int i = 1; i <= e.CTLPAR.NEPROW; ++i) e.EPCOLS.EPAPLEN(i) = 0;
}

void specified_table(Engine& e) {
  if (e.CTRL.KPYGEN == 2) OUTPTW(e);
  if (e.SURDAT.NSUR > 0) add_surcharges(e);
  plot_specified_table(e);
  clear_soil_lookup(e);
  station_loads(e);
}

}  // namespace

void EPHAND(Engine& e) {
  const int option = e.EPLAYER.EPOPT;
  if (option >= 2) {
    EPDRIVER(e);
  } else if (option == 1) {
    specified_table(e);
  } else if (e.CTRL.KPYGEN == 2) {
    OUTPTW(e);
  }
}

}  // namespace tobrin
