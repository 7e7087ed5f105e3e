// Bending stiffness of every station of the wall, from the wall sections in force and their cross
// sections. A station takes the first wall section (in input order) whose bottom lies at or below
// it; above the first section's top it takes that section's top value, below the last section's
// bottom its bottom value. An elastic section gives its stiffness interpolated along its taper
// (so a station in a gap above a section is extrapolated along that section's taper); a
// nonlinear section gives the secant stiffness of its curve at the station's curvature. Station
// depths are s*h in the unit of the wall-section depths (feet English), as the wall sections were
// laid out against them, and meet the section ends as the decimals they stand for: a station at
// the bottom of one section and the top of the next belongs to the upper one whatever binary
// noise s*h carries.
#include <cmath>

#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/points/point_stations.hpp"
#include "run/sections/sections.hpp"
#include "shared/decimal.hpp"

namespace tobrin {

namespace {

enum class Mode { Top, Bottom, Interpolate };

struct Choice {
  int row;
  Mode mode;
};

Choice choose_row(const WallSectionRecord& w, double x) {
  const int last = w.NWROWS;
  if (decimal_less_equal(x, w.WTOP(1))) return {1, Mode::Top};
  if (decimal_less_equal(w.WBOT(last), x)) return {last, Mode::Bottom};
  int i = 1;
  while (i < last && decimal_less(w.WBOT(i), x)) ++i;
  return {i, Mode::Interpolate};
}

double elastic_stiffness(const Engine& e, const Choice& c, double x) {
  const WallSectionRecord& w = e.WALL;
  const int k = w.WSEC(c.row);
  const double top = section_top_stiffness(e, k);
  const double bottom = section_bottom_stiffness(e, k);
  if (c.mode == Mode::Top) return top;
  if (c.mode == Mode::Bottom) return bottom;
  const double length = w.WBOT(c.row) - w.WTOP(c.row);
  // A section of zero length has no taper to follow: the station takes its top value.
  if (length == 0.0) return top;
  return top + (x - w.WTOP(c.row)) * (bottom - top) / length;
}

// The curvature of station s from the deflections of it and its neighbours. At an end whose slope
// is held the station beyond the end carries no stiffness, and the difference there is half the
// curvature of the fixed end (as the moment it gives is half the moment the wall carries): the
// end takes twice the difference, so that a fixed end softens as a station inside the wall does.
double curvature(const Engine& e, int s) {
  const StationArray& y = e.SOL.YSTA;
  const double h = e.RUNCTL.HINC;
  const double phi = std::fabs(y(s - 1) - 2.0 * y(s) + y(s + 1)) / (h * h);
  const bool fixed_end = (s == 0 || s == e.CTRL.NINC) && slope_held(e, s);
  return fixed_end ? 2.0 * phi : phi;
}

// The section-property option: the stiffness rescaled from the section's own width to the width
// for earth pressure (WA in metres, the width in millimetres with SI). Without a width on either
// side the ratio has no meaning and the stiffness is left as it is.
double adjusted(const Engine& e, int k, double ei) {
  const double wa = e.SOILWALL.WA;
  const double width = e.SECTAB.XSWIDTH(k);
  if (!(wa > 0.0) || !(width > 0.0)) return ei;
  double v = ei * wa / width;
  if (unit_system(e.RUNCTL.IUNIT) == UnitSystem::Si) v *= 1000.0;
  return v;
}

}  // namespace

void EISTA(Engine& e, StiffnessPass pass) {
  const WallSectionRecord& w = e.WALL;
  // Without wall sections in force the problem has been refused before any solution.
  if (w.NWROWS <= 0) return;
  const bool adjust = pass == StiffnessPass::Update && e.MCTAB.KADJ == 1;
  for (int s = 0; s <= e.CTRL.NINC; ++s) {
    const double x = report_depth(e, s * e.RUNCTL.HINC);
    const Choice c = choose_row(w, x);
    const int k = w.WSEC(c.row);
    double ei = e.SECTAB.XSNL(k) == 0 ? elastic_stiffness(e, c, x)
                                      : secant_stiffness(e.MCTAB, k, curvature(e, s));
    if (adjust) ei = adjusted(e, k, ei);
    e.STA.STAEI(s) = ei;
  }
}

void EISTA(Engine& e) { EISTA(e, StiffnessPass::Initial); }

}  // namespace tobrin
