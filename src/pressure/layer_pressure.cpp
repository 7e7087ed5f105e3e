// Resultant active earth and water forces, per unit width of wall, of every earth-pressure layer
// above the free height (the retained height). The active pressure of a layer is K times the
// effective overburden, less the cohesion term 2 c sqrt(K), times the modification factor: its
// uniform part (the overburden at the layer top, plus the surcharges of the backfill summed over
// ten slices of the layer by the elastic-theory charts) acts at the middle of the layer, the
// part from the layer's own weight (buoyant below the water table in a drained layer) two thirds
// down. Where cohesion outweighs the pressure the top of the layer stands in tension: only the
// positive part below the tension crack, a triangle, is kept. Drained layers below the backfill
// water table add their water pressure. The report lists both; a net active force above the free
// height that is not positive earns a notice, and the run goes on.
//
// The surcharges of these forces are the listed ones, each in the units and with the factor with
// which it loads the wall, so that the report and the net-force check weigh what the wall
// carries. Only when none is listed does the single surcharge of the surcharge-pressure record
// take their place; it is taken as written and loads nothing but this report.
#include <cmath>
#include <string>

#include "io/channel.hpp"
#include "io/format.hpp"
#include "io/units.hpp"
#include "pressure/pressure.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/decimal.hpp"
#include "shared/records.hpp"

namespace tobrin {

namespace {

constexpr double kLeastLoad = sp(1e-4f);  // a surcharge of this or less is ignored
// The far line-load and strip-load coefficients of the layer forces (the loads on the wall take
// 4 / pi and 2 / pi instead; see shared/constants.hpp).
constexpr double kLineFar = sp(1.273f);
constexpr double kStrip = sp(0.6366f);
constexpr int kSlices = 10;

double sq(double x) { return x * x; }
double cube(double x) { return x * x * x; }

// One surcharge as the charts of the layer forces take it: its distance from the wall and its
// point, line and strip loads (with the strip's width), each in the units of the work area.
struct ChartLoad {
  double x = 0, point = 0, line = 0, strip = 0, width = 0;
};

// The single surcharge of the surcharge-pressure record, as the report copied it.
ChartLoad single_surcharge(const EpLayerRecord& ep) {
  return {ep.SURX, ep.SURPT, ep.SURLN, ep.SURST, ep.SURWD};
}

// Listed surcharge k as it loads the wall: converted, with its factor.
ChartLoad listed_chart_load(const Engine& e, int k) {
  const ListedSurcharge l = listed_surcharge(e, k);
  ChartLoad c;
  c.x = l.x;
  if (l.type == 2) {
    c.line = l.q;
  } else if (l.type == 3) {
    c.strip = l.q;
    c.width = l.b;
  } else {
    c.point = l.q;
  }
  return c;
}

// Lateral pressure of one surcharge at depth ratio n = z / H, the load at m = x / H.
double surcharge_pressure(const ChartLoad& l, double H, double n) {
  const double m = l.x / H;
  const double m2 = m * m, n2 = n * n;
  double p = 0;
  if (l.point > kLeastLoad) {
    const double Q = l.point;
    p += m > kNearLimit ? kPointFar * Q * m2 * n2 / (H * H * cube(m2 + n2))
                        : kPointNear * Q * n2 / (H * H * cube(kNearTerm + n2));
  }
  if (l.line > kLeastLoad) {
    const double Q = l.line;
    p += m > kNearLimit ? kLineFar * Q * m2 * n / (H * sq(m2 + n2))
                        : kLineNear * Q * n / (H * sq(kNearTerm + n2));
  }
  if (l.strip > kLeastLoad) {
    const double half = l.width / (2 * H);
    const double a1 = std::atan((m + half) / n);
    const double a2 = std::atan((m - half) / n);
    const double beta = a1 - a2;
    p += kStrip * l.strip * (beta - std::sin(beta) * std::cos(a1 + a2));
  }
  return p;
}

// The surcharge force of one surcharge on layer i, summed over ten slices at the slice bottoms.
double chart_force(const EpLayerRecord& ep, const ChartLoad& l, int i) {
  const double H = ep.FREEH;
  const double dz = ep.THICK(i) / kSlices;
  double sum = 0;
  for (int c = 1; c <= kSlices; ++c) sum += dz * surcharge_pressure(l, H, (ep.ZTOP(i) + c * dz) / H);
  return sum;
}

// The surcharge force on layer i: every listed surcharge as it loads the wall or, with none
// listed, the single surcharge of the surcharge-pressure record, which loads nothing but this
// report. Without a free height the charts have no height to scale by, and the surcharges add
// nothing.
double surcharge_force(const Engine& e, int i) {
  const EpLayerRecord& ep = e.EPLAYER;
  if (!(ep.FREEH > 0)) return 0;
  if (e.SURDAT.NSUR <= 0) return chart_force(ep, single_surcharge(ep), i);
  double sum = 0;
  for (int k = 1; k <= e.SURDAT.NSUR; ++k) sum += chart_force(ep, listed_chart_load(e, k), i);
  return sum;
}

// The unit words of the two boxes: the resultants per unit length of wall, and their depths in
// fields of three columns.
struct Words {
  std::string per_length, depth;
};

Words words_of(const UnitWords& u) {
  return {unit_word(u, Quantity::ForcePerLength, WordForm::AfterValue),
          unit_word(u, Quantity::Depth) + " "};
}

void earth_heading(Engine& e) {
  TextUnit& out = e.io->out6;
  const Words w = words_of(e.UNITTXT);
  box_heading(out, "ACTIVE EARTH PRESSURE OF EACH LAYER");
  out.line(std::string(6, ' ') + " LAYER     PA1     Z1        PA2     Z2        PA3     Z3        PA4");
  std::string units = "        NO    ";
  for (int k = 0; k < 3; ++k) units += w.per_length + "    " + w.depth + "    ";
  out.line(units + w.per_length);
}

void water_heading(Engine& e) {
  TextUnit& out = e.io->out6;
  const Words w = words_of(e.UNITTXT);
  box_heading(out, "ACTIVE WATER PRESSURE OF EACH LAYER");
  out.line(std::string(6, ' ') + " LAYER    PW1     Z1       PW2      Z2                ");
  out.line("        NO    " + w.per_length + "  " + w.depth + "     " + w.per_length + "   " + w.depth);
  out.empty_lines(1);
}

void earth_pressure(Engine& e, int i) {
  EpLayerRecord& ep = e.EPLAYER;
  const double t = ep.THICK(i), K = ep.KA(i), M = ep.MODF(i);
  const double top = K * ep.SIGVP(i);
  const double F1 = t * top * M + surcharge_force(e, i);
  const double g = ep.WET(i) && ep.DRAINED(i) ? ep.GAM(i) - ep.GAMW : ep.GAM(i);
  ep.Z1(i) = ep.ZTOP(i) + 0.5 * t;
  ep.Z2(i) = ep.ZTOP(i) + 2 * t / 3;
  const double F2 = 0.5 * K * M * t * t * g;
  const double C2 = 2 * ep.COH(i) * ep.SQKA(i);
  const double F3 = -(t * C2 * M);
  if (F1 + F3 >= 0) {
    ep.PA1(i) = F1;
    ep.PA2(i) = F2;
    ep.PA3(i) = F3;
  } else {
    // Tension at the top: the positive part is the triangle from the crack down to the bottom.
    // With the same net pressure at top and bottom the whole layer is in tension (no part is
    // positive) unless that pressure is positive, when the whole layer counts.
    const double pb = K * ep.SIGVP(i + 1) - C2;
    const double pt = top - C2;
    double h = pb > 0 ? t : 0;
    if (pb != pt) h = t * pb / (pb - pt);
    ep.PA1(i) = ep.PA2(i) = ep.PA3(i) = 0;
    ep.HPOS(i) = h;
    ep.PA4(i) = pb > 0 ? 0.5 * M * h * pb : 0;
    ep.Z3(i) = ep.ZTOP(i + 1) - h / 3;
  }
  require_finite_in_layer(e, i, {{"PA1", ep.PA1(i)}, {"Z1", report_depth(e, ep.Z1(i))},
                                 {"PA2", ep.PA2(i)}, {"Z2", report_depth(e, ep.Z2(i))},
                                 {"PA3", ep.PA3(i)}, {"Z3", report_depth(e, ep.Z3(i))},
                                 {"PA4", ep.PA4(i)}});
  write_fmt(e.io->out6, "(6X,I4,3(1X,F10.2,1X,F6.2),1X,F10.2)",
            {i, ep.PA1(i), report_depth(e, ep.Z1(i)), ep.PA2(i), report_depth(e, ep.Z2(i)),
             ep.PA3(i), report_depth(e, ep.Z3(i)), ep.PA4(i)});
}

// Water pressure of the layers from the water table down to the free height. The running depth
// counts from the top of the first layer; a sum of thicknesses at the water table but for binary
// noise is at it.
void water_pressure(Engine& e) {
  EpLayerRecord& ep = e.EPLAYER;
  double zc = 0;
  for (int i = 1; i <= ep.IWT - 1; ++i) {
    ep.PW1(i) = ep.PW2(i) = 0;
    zc += ep.THICK(i);
  }
  if (ep.IFH > ep.IWT) {
    water_heading(e);
    for (int i = ep.IWT > 0 ? ep.IWT : 1; i <= ep.IFH - 1; ++i) {
      const double t = ep.THICK(i), M = ep.MODF(i);
      ep.KWATER = 1;
      ep.PW1(i) = ep.PW2(i) = 0;
      if (ep.DRAINED(i) && decimal_less_equal(ep.DWB, zc)) {
        ep.PW1(i) = -(zc - ep.DWB) * ep.GAMW * t * M;
        ep.PW2(i) = -M * 0.5 * ep.GAMW * t * t;
        require_finite_in_layer(e, i, {{"PW1", ep.PW1(i)}, {"Z1", report_depth(e, ep.Z1(i))},
                                       {"PW2", ep.PW2(i)}, {"Z2", report_depth(e, ep.Z2(i))}});
        write_fmt(e.io->out6, "(6X,I2,2(1X,F10.2,1X,F6.2))",
                  {i, -ep.PW1(i), report_depth(e, ep.Z1(i)), -ep.PW2(i),
                   report_depth(e, ep.Z2(i))});
      }
      zc += t;
    }
  }
  for (int i = ep.IFH; i <= ep.NEL; ++i) ep.PW1(i) = ep.PW2(i) = 0;
}

void negative_notice(TextUnit& unit) {
  unit.empty_lines(2);
  unit.line("     Net active pressure is negative.");
  unit.empty_lines(1);
}

}  // namespace

void FORCES(Engine& e) {
  EpLayerRecord& ep = e.EPLAYER;
  earth_heading(e);
  for (int i = 1; i <= ep.IFH - 1; ++i) earth_pressure(e, i);
  water_pressure(e);
  double F = 0;
  for (int i = 1; i <= ep.IFH - 1; ++i) {
    F += ep.PA1(i) + ep.PA2(i) + ep.PA3(i) + ep.PA4(i) - ep.PW1(i) - ep.PW2(i);
  }
  if (F < ep.EPTOL) {
    negative_notice(e.io->console);
    negative_notice(e.io->out6);
  }
}

}  // namespace tobrin
