// The stiffness and load table: the six station columns of the beam-column (EI, Q, S, T, R, P),
// listed row by row as "STIFFNESS AND LOAD DATA". The wall sections give the first rows: each is
// a range from its top station to its bottom station, whose stiffness is spread over the stations
// of the range, linearly between the two ends, with half at each end station, so a station shared
// by two consecutive sections carries half of each. The point actions add their own rows after
// these. Once every contribution is in, the end check refuses data beyond the last station.
#include <cmath>
#include <string>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/points/point_stations.hpp"
#include "run/sections/sections.hpp"

namespace tobrin {

namespace {

void heading(Engine& e) {
  TextUnit& out = e.io->out6;
  const UnitWords& u = e.UNITTXT;
  box_heading(out, "STIFFNESS AND LOAD DATA");
  out.line("      EI - FLEXURAL RIGIDITY,  Q - TRANSVERSE LOAD,");
  out.line("      S - STIFFNESS OF TRANSVERSE RESISTANCE,");
  out.line("      T - TORQUE,              P - AXIAL LOAD,");
  out.line("      R - STIFFNESS OF TORSIONAL RESISTANCE.");
  out.empty_lines(2);
  out.line("     FROM TO CONTD     EI         Q        S        T         R         P");
  auto w = [&u](Quantity q) { return unit_word(u, q, WordForm::AfterValue); };
  const std::string torque = w(Quantity::Torque);
  out.line(std::string(18, ' ') + w(Quantity::BendingStiffness) + std::string(4, ' ') +
           w(Quantity::Force) + std::string(4, ' ') + w(Quantity::ForcePerLength) +
           std::string(3, ' ') + torque + std::string(2, ' ') + torque + std::string(4, ' ') +
           w(Quantity::Force));
}

// Spreads the range from..to with stiffness v1 at its top and v2 at its bottom.
void spread(StationArray& ei, I32 from, I32 to, double v1, double v2) {
  const I32 length = to - from;
  if (length == 0) {
    ei(from) += v1;
    return;
  }
  auto value = [&](I32 j) {
    return v1 + static_cast<double>(j - from) / static_cast<double>(length) * (v2 - v1);
  };
  for (I32 j = from; j <= to; ++j) ei(j) += value(j);
  ei(from) -= 0.5 * value(from);
  ei(to) -= 0.5 * value(to);
}

void section_rows(Engine& e, int i) {
  TextUnit& out = e.io->out6;
  const WallSectionRecord& w = e.WALL;
  const I32 from = record_station(e, w.WTOP(i));
  const I32 to = record_station(e, w.WBOT(i));
  const double v1 = section_top_stiffness(e, w.WSEC(i));
  const double v2 = section_bottom_stiffness(e, w.WSEC(i));
  // A product of moment of inertia and modulus beyond the range of reals (or a secant of a
  // vanishing curvature) is no stiffness, and neither is a taper whose spread would overflow.
  if (!std::isfinite(v2 - v1)) refuse_section_input(out, kStiffnessNotFinite, w.WSEC(i));
  write_fmt(out, "(5X,I4,4X,I3,1X,1P,6E10.3)", {from, 1, v1, 0.0, 0.0, 0.0, 0.0, 0.0});
  write_fmt(out, "(9X,I4,I3,1X,1P,6E10.3)", {to, 0, v2, 0.0, 0.0, 0.0, 0.0, 0.0});
  if (to < from) refuse_section_input(out, "ERROR STOP -- STATIONS NOT IN ORDER");
  // The station columns end three stations beyond each end of the wall.
  if (!stations_in_slots(e, from, to)) refuse_station(out);
  spread(e.STA.STAEI, from, to, v1, v2);
}

}  // namespace

void RDSTIFF(Engine& e) {
  heading(e);
  for (int i = 1; i <= e.CTRL.NWSEC; ++i) section_rows(e, i);
}

void ENDCHK(Engine& e) {
  const StationRecord& sta = e.STA;
  const int n1 = e.CTRL.NINC + 1;
  const int n2 = e.CTRL.NINC + 2;
  // One sum of the ten values: the columns the equations of the last rows read beyond the foot.
  const double sum = sta.STAEI(n1) + sta.STAQ(n1) + sta.STAS(n1) + sta.STAT(n1) + sta.STAR(n1) +
                     sta.STAP(n1) + sta.STAEI(n2) + sta.STAT(n2) + sta.STAR(n2) + sta.STAP(n2);
  if (sum != 0.0) refuse_section_input(e.io->out6, "ERROR -- NON-ZERO TABLE 4 DATA BEYOND END");
}

}  // namespace tobrin
