// Wall sections: which cross section the wall is made of from one depth to the next. Every
// problem starts its wall records with cleared station columns, so loads and springs never carry
// over from an earlier problem, while the wall-section rows themselves stay in force for a problem
// that has none of its own. Depths are kept as read (feet English, metres SI); the stiffness table
// and the station rule turn them into stations.
#include <cstdint>
#include <string>

#include "io/format.hpp"
#include "io/reader.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/points/point_stations.hpp"
#include "run/sections/sections.hpp"

namespace tobrin {

void refuse_section_input(TextUnit& out, std::string_view message, int number) {
  if (number < 0) {
    error_end_message(out, message);
  } else {
    out.empty_lines(2);
    write_fmt(out, "(5X,A,I5)", {message, number});
  }
  early_end();
}

namespace {

// Station columns, the deflections beyond the foot and the first recursion slots: the solution
// reads them before it writes them, so they start every problem at zero.
void clear_station_columns(Engine& e) {
  StationRecord& sta = e.STA;
  sta.STAEI.fill(0.0);
  sta.STAQ.fill(0.0);
  sta.STAS.fill(0.0);
  sta.STAT.fill(0.0);
  sta.STAR.fill(0.0);
  sta.STAP.fill(0.0);
  const int n = e.CTRL.NINC;
  for (int s = n + 2; s <= n + 3; ++s) {
    // A grid beyond the slots is refused by the solution-control record; nothing is written for it.
    if (s >= kStationLo && s <= kStationHi) e.SOL.YSTA(s) = 0.0;
  }
  for (int s = kStationLo; s <= kStationLo + 1; ++s) {
    e.SOL.ECOF(s) = 0.0;
    e.SOL.BCOF(s) = 0.0;
    e.SOL.CCOF(s) = 0.0;
  }
}

void echo_wall_sections(Engine& e) {
  TextUnit& out = e.io->out6;
  const WallSectionRecord& w = e.WALL;
  const std::string depth = unit_word(e.UNITTXT, Quantity::Depth);
  box_heading(out, "SECTION PROPERTIES");
  sub_heading(out, "WALL SECTIONS");
  out.empty_lines(1);
  out.line("       SECT          TOP        BOTTOM     SECTION");
  write_fmt(out, "(5X,6X,9X,1X,A2,12X,A2)", {depth, depth});
  for (int i = 1; i <= e.CTRL.NWSEC; ++i) {
    WBLANK(out, 5);
    WINT(out, 5, i);
    WBLANK(out, 1);
    WREAL(out, 14, 5, w.WTOP(i));
    WREAL(out, 14, 5, w.WBOT(i));
    WBLANK(out, 3);
    WINT(out, 5, w.WSEC(i));
    out.end_line();
  }
  WEOL(out);
}

}  // namespace

void RDWALL(Engine& e) {
  TextUnit& out = e.io->out6;
  WallSectionRecord& w = e.WALL;
  clear_station_columns(e);
  const I32 count = e.CTRL.NWSEC;
  if (count < 0) early_end();
  if (count == 0) {
    out.empty_lines(1);
    out.line(std::string(20, ' '));
    // The problem reuses the wall of the problem before it; with none, it has no wall to solve.
    if (w.NWROWS <= 0) refuse_section_input(out, kNoWallSections);
    // Its tie backs and struts are those of that problem too: the results have no others.
    if (std::int64_t{e.CTRL.NTIE} + e.CTRL.NSTRUT > e.ANCH.NANCREAD) {
      refuse_section_input(out, kAnchorsNotRead);
    }
    return;
  }
  if (count > kMaxWallSections) refuse_too_much_data(out);
  // The rows are rewritten: until they are read and checked no wall is in force, so a later
  // problem can never reuse a table that was refused half-way.
  w.NWROWS = 0;
  for (int i = 1; i <= count; ++i) input(e).read(w.WTOP(i), w.WBOT(i), w.WSEC(i));
  echo_wall_sections(e);
  // Rows may name a cross section beyond this problem's count (it keeps an earlier problem's
  // values), but never one beyond the table.
  for (int i = 1; i <= count; ++i) {
    if (w.WSEC(i) < 1 || w.WSEC(i) > kMaxCrossSections) {
      refuse_section_input(out, kSectionOutsideTable);
    }
  }
  w.NWROWS = count;
}

}  // namespace tobrin
