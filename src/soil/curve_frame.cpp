// The frame of the curve generation: every p-y layer with curve nodes of its own goes to the
// model of its soil, and the pieces that every model shares are kept here so that the models lay
// out their wall-width line, their multiplier line and their p-y curve file records alike. Soft
// clay and both stiff clays without free water make the solution damp its iterations: their
// curves soften or stiffen steeply enough to make the deflections oscillate.
#include <cmath>
#include <string>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"
#include "soil/setup.hpp"

namespace tobrin {

namespace {

constexpr I32 kGeneratedPoints = 34;  // 17 per side in every generated curve

// Calls the model of a soil code; true when the solution has to damp after it.
bool generate_layer(Engine& e, I32 ISIDE, I32 L, I32 code) {
  switch (code) {
    case 2: STCLAYW(e, ISIDE, L); return false;
    case 3: STCLAY(e, ISIDE, L); return true;
    case 4: STCLAYK(e, ISIDE, L); return true;
    case 5: SANDCRV(e, ISIDE, L); return false;
    case 6: SILTCRV(e, ISIDE, L); return false;
    case 7: STRGROCK(e, ISIDE, L); return false;
    case 8: WEAKROCK(e, ISIDE, L); return false;
    default: SOFTCLAY(e, ISIDE, L); return true;  // code 1 and any unknown code
  }
}

}  // namespace

void CURVGEN(Engine& e, I32 ISIDE) {
  PySoilRecord& s = e.PYSOIL;
  e.CRVWORK.ISIDE = ISIDE;
  if (e.PYCTRL.KPYOP == 1) s.XREFD = s.XLT(1);
  for (I32 L = 1; L <= s.NLP; ++L) {
    s.NODE1 = s.NFIRST(L);
    s.NODE2 = s.NLAST(L);
    const I32 last_above = L == 1 ? 0 : s.NLAST(L - 1);
    if (s.NFIRST(L) == 0 || s.NLAST(L) == last_above) continue;  // no nodes of its own
    e.CRVWORK.ICODE = s.ISOILP(L);
    if (generate_layer(e, ISIDE, L, s.ISOILP(L))) e.CRVWORK.KOSCIL = 1;
  }
}

double CRVWIDTH(const Engine& e, I32 /*ISIDE*/, double /*y*/) { return e.PYWORK.PYWIDTH; }

WallWidthModel wall_width_model(const Engine& e) {
  const CtlParRecord& c = e.CTLPAR;
  const double r = c.WAWP;
  if (c.KTRANS == 1) {
    if (r >= c.RTUP) return {WallWidth::GroupPile, 1.0};
    if (r >= c.RTLOW) return {WallWidth::Transition, (r - c.RTLOW) / (c.RTUP - c.RTLOW)};
    return {WallWidth::ContinuousWall, 0.0};
  }
  if (r < kRowRatioLimit) return {WallWidth::ContinuousWall, 0.0};
  return {WallWidth::SinglePiles, 1.0};
}

void write_wall_width_line(Engine& e, WallWidth model) {
  TextUnit& out = e.io->out6;
  const double r = e.CTLPAR.WAWP;
  switch (model) {
    case WallWidth::ContinuousWall:
      write_fmt(out, "(/,11X,'CONTINUOUS WALL MODEL, WA/WP =',F7.2)", {r});
      return;
    case WallWidth::Transition:
      write_fmt(out, "(/,11X,'TRANSITION CONT. WALL - PILE, WA/WP =',F7.2)", {r});
      return;
    case WallWidth::GroupPile:
      write_fmt(out, "(/,11X,'GROUP-PILE MODEL, WA/WP =',F7.2)", {r});
      return;
    case WallWidth::SinglePiles:
      out.empty_lines(2);
      return;
  }
}

void write_multiplier_line(Engine& e, double pmult, double ymult) {
  write_fmt(e.io->out6, "(/,21X,' P-Multiplier = ',1PE10.3,' Y-Multiplier = ',1PE10.3)",
            {pmult, ymult});
}

void write_curve_header(Engine& e, double depth) {
  e.io->out9.line(free_real(depth) + " " + std::to_string(kGeneratedPoints));
}

void write_curve_point(Engine& e, PointLayout layout, I32 i, double p, double y) {
  TextUnit& file = e.io->out9;
  switch (layout) {
    case PointLayout::Standard:
      write_fmt(file, "(I5,1X,1PE10.3,1X,1PE10.3)", {i, p, y});
      return;
    case PointLayout::ZeroPoint:
      write_fmt(file, "(I5,2X,E10.3,2X,E10.3)", {i, p, y});
      return;
    case PointLayout::Rock: {
      // The two values stand in adjacent fields: a value that fills its field (a negative one)
      // gets a blank of its own, so that the run can read the record back.
      const std::string y_field = fmt_e(10, 3, y, 1);
      file.line(fmt_i(5, i) + " " + fmt_e(10, 3, p, 1) + (y_field.front() == ' ' ? "" : " ") +
                y_field);
      return;
    }
  }
}

}  // namespace tobrin
