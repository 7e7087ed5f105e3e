// The read-back of the p-y curve file that the curve generation writes: a count record, the user
// curves (or the pressure-movement curves of the soil-movement option) first, each with its
// station and its points, then one generated curve per curve node, each with the node's depth below
// the top of the wall and 34 points. The points of the first kind are already in the curve table;
// the file gives their stations. A generated curve holds 17 points per side, each side from the
// origin outwards with positive deflections and resisting forces; the table turns the two sides
// into one curve through the origin in 33 rows: the backfill side, its deflections negated, from
// its largest deflection to the origin, then the excavation side, its forces negated. The first
// excavation-side point is that side's origin and is dropped for the common origin of the backfill
// side. Every curve of a generated problem is interpolated with the next one. Beyond the last
// point of either side a generated curve keeps that point's force, the resistance its soil model
// keeps at larger deflections; the user curves go on along their end segments.
#include <filesystem>
#include <string>

#include "io/format.hpp"
#include "io/reader.hpp"
#include "io/units.hpp"
#include "run/phases.hpp"
#include "run/points/point_stations.hpp"
#include "run/curves/py_handoff.hpp"

namespace tobrin {

namespace {

constexpr int kFilePoints = 2 * kSidePoints;
constexpr int kTableRows = kFilePoints - 1;  // the two origins become one row

static_assert(kFilePoints <= kMaxPyPoints, "a generated curve fits a row of the curve table");

// The file is closed however the read-back ends: after its last curve or at a refusal.
struct CloseAtExit {
  InputUnit& in;
  ~CloseAtExit() { in.close(); }
};

InputUnit& open_curve_file(Engine& e) {
  InputUnit& in = e.io->in8;
  std::filesystem::path path = e.io->resolve(e.SCRNAME.PYFILE.trimmed());
  if (!in.open_read(path, "p-y curve file " + quoted(path))) {
    fatal_input("p-y curve file " + quoted(path) + ": file not found");
  }
  return in;
}

// A user or pressure-movement curve: its points stand in the table as the hand-off stored them.
void read_stored_curve(Engine& e, Reader& rd, int c) {
  CurveTableRecord& t = e.CRV;
  I32 station = 0;
  I32 points = 0;
  rd.read(station, points);
  check_curve_points(e.io->out6, points);
  station = curve_station(e.io->out6, station);
  for (int j = 1; j <= points; ++j) {
    I32 number = 0;
    double p = 0;
    double y = 0;
    rd.read(number, p, y);
  }
  t.CRVSTA(c) = station;
  t.CRVNPT(c) = points;
  t.CRVINT(c) = 1;
  t.flat_ends(c) = 0;
  if (pressure_option(e.EPLAYER.EPOPT) != PressureOption::SoilMovement) {
    write_plot_record(e.io->out3, {station * e.RUNCTL.HINC, points});
    for (int k = 1; k <= points; ++k) write_plot_record(e.io->out3, {t.CRVY(c, k), t.CRVP(c, k)});
  }
}

// A generated curve: the 34 file points of both sides mapped into the 33 rows of the table.
void read_generated_curve(Engine& e, Reader& rd, int c) {
  CurveTableRecord& t = e.CRV;
  double depth = 0;
  I32 announced = 0;
  rd.read(depth, announced);
  FArray<double, 1, kFilePoints> fp{"p-y file p"};
  FArray<double, 1, kFilePoints> fy{"p-y file y"};
  for (int j = 1; j <= kFilePoints; ++j) {
    I32 number = 0;
    rd.read(number, fp(j), fy(j));
  }
  t.CRVSTA(c) = curve_station(e.io->out6, depth / e.RUNCTL.HINC);
  t.CRVNPT(c) = kTableRows;
  t.CRVINT(c) = 1;
  t.flat_ends(c) = 1;
  for (int r = 1; r <= kSidePoints; ++r) {  // backfill side: file points 34 down to 18
    t.CRVY(c, r) = -fy(kFilePoints + 1 - r);
    t.CRVP(c, r) = fp(kFilePoints + 1 - r);
  }
  for (int r = kSidePoints + 1; r <= kTableRows; ++r) {  // excavation side: file points 2 to 17
    t.CRVY(c, r) = fy(r - kSidePoints + 1);
    t.CRVP(c, r) = -fp(r - kSidePoints + 1);
  }
  // Without user curves the curve header is a formatted record, with them a free-format one.
  if (e.CTLPAR.NUPY == 0) {
    write_fmt(e.io->out3, "(1X,F10.2,1X,I5)", {depth, kTableRows});
  } else {
    write_plot_record(e.io->out3, {depth, kTableRows});
  }
  for (int r = 1; r <= kTableRows; ++r) write_plot_record(e.io->out3, {t.CRVY(c, r), t.CRVP(c, r)});
}

}  // namespace

void read_back_curve_file(Engine& e) {
  Channels& io = *e.io;
  InputUnit& in = open_curve_file(e);
  CloseAtExit closer{in};
  Reader rd(in);
  I32 count = 0;
  rd.read(count);
  io.console.line(plot_int(count));
  const I32 stored = e.CTLPAR.NUPY;
  const bool soil_movement = pressure_option(e.EPLAYER.EPOPT) == PressureOption::SoilMovement;
  write_plot_record(io.out3, {e.RUNCTL.IUNIT, soil_movement ? count - stored : count});
  if (count > kMaxPyCurves) refuse_too_much_data(io.out6);
  if (count < 0) early_end();
  CurveTableRecord& t = e.CRV;
  t.NCRV = 0;
  for (int c = 1; c <= count; ++c) {
    if (c <= stored) {
      read_stored_curve(e, rd, c);
    } else {
      read_generated_curve(e, rd, c);
    }
    for (int k = 1; k <= t.CRVNPT(c); ++k) t.CRVP(c, k) *= e.RUNCTL.HINC;
    t.NCRV = c;
  }
  if (count == 0) {
    io.out6.empty_lines(1);
    io.out6.line(std::string(20, ' '));
  }
}

}  // namespace tobrin
