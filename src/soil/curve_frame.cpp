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
#include "soil/side_points.hpp"

namespace tobrin {

namespace {

constexpr I32 kGeneratedPoints = 2 * kSidePoints;  // both sides in every generated curve

// Calls the model of a soil code.
void generate_layer(Engine& e, I32 ISIDE, I32 L, SoilCode code) {
  switch (code) {
    case SoilCode::StiffClayFreeWater: STCLAYW(e, ISIDE, L); return;
    case SoilCode::StiffClayNoFreeWater: STCLAY(e, ISIDE, L); return;
    case SoilCode::ModifiedStiffClay: STCLAYK(e, ISIDE, L); return;
    case SoilCode::Sand: SANDCRV(e, ISIDE, L); return;
    case SoilCode::Silt: SILTCRV(e, ISIDE, L); return;
    case SoilCode::Rock: STRGROCK(e, ISIDE, L); return;
    case SoilCode::WeakRock: WEAKROCK(e, ISIDE, L); return;
    case SoilCode::SoftClay:
    case SoilCode::BelowRange:
    case SoilCode::AboveRange: SOFTCLAY(e, ISIDE, L); return;  // and any code outside 1 to 8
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
    // A layer offers the layers below the resistance its model integrates, none without nodes.
    e.CRVWORK.PUINT(L) = 0;
    if (s.NFIRST(L) == 0 || s.NLAST(L) == last_above) continue;  // no nodes of its own
    e.CRVWORK.ICODE = s.ISOILP(L);
    const SoilCode code = soil_code(s.ISOILP(L));
    generate_layer(e, ISIDE, L, code);
    if (damps_solution(code)) e.CRVWORK.KOSCIL = 1;
  }
}

NodeDepths node_depths(const Engine& e, I32 iside, I32 node, int side) {
  const PySoilRecord& s = e.PYSOIL;
  const double x = e.PYCTRL.NODEX(iside, node);
  const double db = s.XEXC - s.XREF + x;
  const double ds = side == 1 ? x : db;
  return {ds, db, ds - s.XLT(1)};
}

void for_each_node_side(const Engine& e, const std::function<void(I32, int)>& side_curve) {
  const PySoilRecord& s = e.PYSOIL;
  for (I32 k = s.NODE1; k <= s.NODE2; ++k) {
    for (int side = 1; side <= 2; ++side) side_curve(k, side);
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
  if (r < kSinglePileRatio) return {WallWidth::ContinuousWall, 0.0};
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

void write_side_heading(Engine& e, int side) {
  TextUnit& out = e.io->out6;
  out.empty_lines(2);
  if (side == 1) {
    write_fmt(out, "(9X,'AT THE EXCAVATION SIDE')");
  } else {
    write_fmt(out, "(9X,'AT THE BACKFILL SIDE')");
  }
}

void write_curve_header(Engine& e, double depth) {
  // The count of points is free-format: I2 writes it as it stands.
  static_assert(kGeneratedPoints >= 10 && kGeneratedPoints <= 99);
  write_fmt(e.io->out9, "(1X,1PE21.14,1X,I2)", {depth, kGeneratedPoints});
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
      file.write_lines([&](std::string& line) {
        append_i(line, 5, i, 1);
        line.push_back(' ');
        append_e(line, 10, 3, 0, p, 1, 'E');
        const std::size_t y_at = line.size();
        append_e(line, 10, 3, 0, y, 1, 'E');
        if (line[y_at] != ' ') line.insert(y_at, 1, ' ');
      });
      return;
    }
  }
}

SidePoints multiplied(const SidePoints& pts, double pmult, double ymult) {
  SidePoints out;
  for (int i = 1; i <= kSidePoints; ++i) {
    out.y(i) = pts.y(i) * ymult;
    out.p(i) = pts.p(i) * pmult;
  }
  return out;
}

void write_side_points(Engine& e, I32 L, const SidePoints& pts, const SideLayout& layout,
                       double pmult, double ymult) {
  TextUnit& out = e.io->out6;
  for (int i = 1; i <= kSidePoints; ++i) {
    const double y = pts.y(i), p = pts.p(i);
    require_finite_point(e, L, p, y);
    switch (layout.print) {
      case PointPrint::Fixed:
        write_fmt(out, "(21X,2F20.3)", {y, p});
        break;
      case PointPrint::Exponent:
        write_fmt(out, "(21X,2E20.3)", {y, p});
        break;
      case PointPrint::ExponentD:
        write_fmt(out, "(21X,2D20.3)", {y, p});
        break;
    }
    if (i == kSidePoints && layout.multiplier_line) write_multiplier_line(e, pmult, ymult);
    write_curve_point(e, layout.file, i, p, y);
  }
}

}  // namespace tobrin
