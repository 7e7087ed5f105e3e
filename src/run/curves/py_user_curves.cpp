// The user p-y curves of the input data file. Each curve is a record of its depth, its number of
// points and the P- and Y-MULTIPLIER, then one record per point (deflection, resistance per unit
// length), points in ascending order of deflection across both sides of the wall. The depth is in
// feet with unit system 1 and in the length unit otherwise, in every problem: a problem whose
// curves are generated reads the same depth, and hands the generation the station nearest to it.
// The multipliers are applied as the points are read; the echo shows the curve as read with the
// multiplied points.
#include <cmath>

#include "io/format.hpp"
#include "io/reader.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/points/point_stations.hpp"
#include "run/curves/py_handoff.hpp"
#include "shared/decimal.hpp"

namespace tobrin {

namespace {

constexpr std::string_view kEchoTitle = "INPUTTED  SOIL RESISTANCE (P-Y) CURVES";

struct CurveHead {
  double depth = 0;  // DEPTH as read: feet with unit system 1, else the length unit
  I32 points = 0;    // number of point records that follow
  double pmult = 0;  // P-MULTIPLIER
  double ymult = 0;  // Y-MULTIPLIER
  double depth_length = 0;  // the depth in the length unit (inches with unit system 1)
  I32 station = 0;
};

// Reads the first record of a curve; a point count or a station the tables cannot take is
// refused before anything of the curve is written.
CurveHead read_curve_head(Engine& e) {
  CurveHead h;
  input(e).read(h.depth, h.points, h.pmult, h.ymult);
  check_curve_points(e.io->out6, h.points);
  h.depth_length = record_length(e, h.depth);
  h.station = curve_station(e.io->out6, h.depth_length / e.RUNCTL.HINC);
  return h;
}

void echo_curve_head(Engine& e, const CurveHead& h) {
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  const std::string depth = unit_word(u, Quantity::Depth), length = unit_word(u, Quantity::Length);
  const std::string per_length = unit_word(u, Quantity::ForcePerLength);
  out.empty_lines(2);
  write_fmt(out, "(7X,'DEPTH,',A2,'          P-MULTIPLIER  Y-MULTIPLIER      POINTS     ')",
            {depth});
  write_fmt(out, "(5X,1PE11.3,5X,1PE14.3,1PE14.3,8X,I4)", {h.depth, h.pmult, h.ymult, h.points});
  out.empty_lines(1);
  write_fmt(out, "(18X,'    Y    ',12X,'   P    ')");
  write_fmt(out, "(20X,A2,16X,A6)", {length, per_length});
  write_fmt(out, "(18X,'---------',12X,'--------')");
}

struct CurvePoint {
  double y = 0;  // deflection times the Y-MULTIPLIER
  double p = 0;  // resistance per unit length times the P-MULTIPLIER
};

// A point whose multiplied values (or the force per station the table keeps) pass the range of
// reals is refused before it is echoed.
CurvePoint read_curve_point(Engine& e, const CurveHead& h) {
  double y = 0;
  double p = 0;
  input(e).read(y, p);
  const CurvePoint pt{y * h.ymult, p * h.pmult};
  require_shown_point(e.io->out6, pt.y, pt.p * e.RUNCTL.HINC);
  return pt;
}

void echo_curve_point(Engine& e, const CurvePoint& pt) {
  write_fmt(e.io->out6, "(17X,1PE10.3,10X,1PE10.3)", {pt.y, pt.p});
}

// A curve above the excavation surface has soil on the backfill side only, so it acts at its own
// station; at or below it the curve is interpolated with the next one. The station's depth s*h
// and the excavation depth as written are the same depth when they differ by binary noise only
// (18 x 0.15 is 2.6999999999999997, an excavation typed from converted feet ends in 12 digits).
void read_table_curve(Engine& e, int c) {
  CurveTableRecord& t = e.CRV;
  CurveHead h = read_curve_head(e);
  write_plot_record(e.io->out3, {h.depth_length, h.points});
  t.CRVINT(c) = decimal_less(h.station * e.RUNCTL.HINC, e.PYSOIL.XEXC) ? 0 : 1;
  t.CRVSTA(c) = h.station;
  t.CRVNPT(c) = h.points;
  t.flat_ends(c) = 0;
  echo_curve_head(e, h);
  for (int k = 1; k <= h.points; ++k) {
    CurvePoint pt = read_curve_point(e, h);
    write_plot_record(e.io->out3, {pt.y, pt.p});
    echo_curve_point(e, pt);
    t.CRVY(c, k) = pt.y;
    t.CRVP(c, k) = pt.p * e.RUNCTL.HINC;
  }
}

// The points go into the table as well, as forces per unit length: the read-back of the p-y curve
// file multiplies them by the increment length with those of the generated curves.
void keep_curve(Engine& e, int c) {
  CtlParRecord& u = e.CTLPAR;
  CurveHead h = read_curve_head(e);
  echo_curve_head(e, h);
  u.UPYSTA(c) = h.station;
  u.UPYNP(c) = h.points;
  for (int k = 1; k <= h.points; ++k) {
    CurvePoint pt = read_curve_point(e, h);
    echo_curve_point(e, pt);
    u.UPYY(c, k) = pt.y;
    u.UPYP(c, k) = pt.p;
    e.CRV.CRVY(c, k) = pt.y;
    e.CRV.CRVP(c, k) = pt.p;
  }
}

}  // namespace

// The count holds only the curves complete so far, so a run ended inside the curves leaves no
// entry counted that was not written.
void read_user_curves(Engine& e) {
  TextUnit& out = e.io->out6;
  box_heading(out, kEchoTitle);
  const I32 count = e.CTLPAR.NUPY;
  if (count > kMaxPyCurves) refuse_too_much_data(out);
  write_plot_record(e.io->out3, {e.RUNCTL.IUNIT, count});
  e.CRV.NCRV = 0;
  for (int c = 1; c <= count; ++c) {
    read_table_curve(e, c);
    e.CRV.NCRV = c;
  }
}

void keep_user_curves(Engine& e) {
  TextUnit& out = e.io->out6;
  box_heading(out, kEchoTitle);
  e.CTLPAR.NUPY = e.CTRL.NUPYIN;
  const I32 count = e.CTLPAR.NUPY;
  if (count > kMaxPyCurves) refuse_too_much_data(out);
  for (int c = 1; c <= count; ++c) keep_curve(e, c);
}

}  // namespace tobrin
