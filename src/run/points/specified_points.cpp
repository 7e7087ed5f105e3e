// Specified deflections and slopes at chosen depths of the wall. Each point marks the condition
// codes of the station slots that the solution reads row by row: a deflection marks its own
// station, a slope the stations above and below it (the slope is imposed as the central
// difference over them), both all three. A later point overwrites the codes an earlier point set
// on the same slots. The codes are set anew for every problem; the flags and moment reactions are
// cleared whenever the count is not negative, so no slope carries over from an earlier problem.
#include <string>

#include "io/format.hpp"
#include "io/reader.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/points/point_stations.hpp"

namespace tobrin {

void refuse_station(TextUnit& out) {
  end_with_error(out, kStationOutOfRange);
}

bool slope_held(const Engine& e, I32 s) {
  const SpecPointRecord& sp = e.SPEC;
  if (s < kStationLo || s > kStationHi) return false;
  if (sp.SLOPFLG(s) == 1) return true;
  for (int j = 1; j <= e.CTRL.NDEFL; ++j) {
    if (sp.DEFLSTA(j) != -1 && sp.SLOPSTA(j) == s) return true;
  }
  return false;
}

namespace {

struct SpecPoint {
  I32 kase = 0;  // CASE: 1 or less deflection only, 2 slope only, 3 or more both
  double depth = 0;
  double defl = 0;
  double slope = 0;
};

void write_heading(Engine& e) {
  TextUnit& out = e.io->out6;
  box_heading(out, "SPECIFIED DEFLECTIONS AND SLOPES");
  write_fmt(out, "(5X,'    DEPTH     CASE       DEFLECTION        SLOPE')");
  write_fmt(out, "(5X,5X,A2,22X,A2,'             RAD')",
            {unit_word(e.UNITTXT, Quantity::Depth), unit_word(e.UNITTXT, Quantity::Length)});
}

void clear_flags(SpecPointRecord& sp) {
  sp.SLOPFLG.fill(0);
  sp.DEFLFLG.fill(0);
  sp.SPMREAC.fill(0.0);
}

// Marks the slots of point i at station s and echoes its line.
void mark_point(Engine& e, int i, I32 s, const SpecPoint& p) {
  SpecPointRecord& sp = e.SPEC;
  TextUnit& out = e.io->out6;
  if (p.kase == 2) {
    if (!stations_in_slots(e, s - 1, s + 1)) refuse_station(out);
    sp.KSPEC(s - 1) = code_number(StationCondition::SlopeAbove);
    sp.KSPEC(s + 1) = code_number(StationCondition::SlopeBelow);
    sp.SLOPFLG(s) = 1;
    sp.DEFLSTA(i) = -1;
    sp.SLOPSTA(i) = s;
    write_fmt(out, "(5X,1PE10.3,5X,I2,11X,'NONE',8X,1PE10.3)", {p.depth, p.kase, p.slope});
  } else if (p.kase >= 3) {
    if (!stations_in_slots(e, s - 1, s + 1)) refuse_station(out);
    sp.KSPEC(s - 1) = code_number(StationCondition::SlopeAbove);
    sp.KSPEC(s) = code_number(StationCondition::Both);
    sp.KSPEC(s + 1) = code_number(StationCondition::SlopeBelow);
    sp.SLOPSTA(i) = s;
    write_fmt(out, "(5X,1PE10.3,5X,I2,3X,5X,1PE10.3,5X,1PE10.3)",
              {p.depth, p.kase, p.defl, p.slope});
  } else {
    if (!stations_in_slots(e, s, s)) refuse_station(out);
    sp.KSPEC(s) = code_number(StationCondition::Deflection);
    sp.DEFLFLG(s) = 1;
    sp.SLOPSTA(i) = -1;
    write_fmt(out, "(5X,1PE10.3,5X,I2,8X,1PE10.3,9X,'NONE')", {p.depth, p.kase, p.defl});
  }
}

}  // namespace

void RDDEFL(Engine& e) {
  SpecPointRecord& sp = e.SPEC;
  TextUnit& out = e.io->out6;
  const I32 count = e.CTRL.NDEFL;
  if (count > 0) write_heading(e);
  sp.KSPEC.fill(code_number(StationCondition::Free));
  if (count < 0) early_end();
  if (count == 0) {
    out.empty_lines(1);
    out.line(std::string(20, ' '));
    clear_flags(sp);
    return;
  }
  if (count > kMaxSpecPoints) refuse_too_much_data(out);
  clear_flags(sp);
  I32 previous = -1;
  for (int i = 1; i <= count; ++i) {
    SpecPoint p;
    input(e).read(p.kase, p.depth, p.defl, p.slope);
    sp.SPDEF(i) = p.defl;
    sp.SPSLP(i) = p.slope;
    const I32 s = record_station(e, p.depth);
    sp.DEFLSTA(i) = s;
    // Equal stations are accepted; the first point may lie at station -1 or lower down the wall.
    if (s < previous) {
      end_with_error(out, "ERROR STOP -- STATIONS NOT IN ORDER");
    }
    previous = s;
    mark_point(e, i, s, p);
  }
}

}  // namespace tobrin
