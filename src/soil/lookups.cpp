// Soil profile look-ups of the soil models: every soil quantity a model needs at a node depth.
// The effective vertical stress and the average effective unit weight come from the unit-weight
// profiles of the two sides (segments of linearly varying unit weight, split at the water tables);
// strength, strain factor, subgrade modulus and friction angle from the strength point table of
// the p-y layers, whose layer boundaries are pairs of points at one depth. At such a boundary the
// strength of the lower layer governs (a node on the boundary belongs to the soil below it),
// while the other values take the mean of the two layers. A depth beyond the tables is a soil
// profile that does not reach the curve nodes: the unit-weight look-ups stop the run with code 4
// after their warning in the report, the strength look-up with code 1, the friction-angle and
// modulus look-ups without a code, each after its warning on the console.
#include <string>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"

namespace tobrin {

namespace {

constexpr double kZeroPoint = 1e-20;               // a point value below it counts as zero
constexpr int kUnitWeightStop = 4;
constexpr int kStrengthStop = 1;

// Columns of a unit-weight profile segment.
constexpr int kSegTop = 1, kSegBottom = 2, kSegGammaTop = 3, kSegGammaBottom = 4;
constexpr int kSegWaterTop = 5, kSegWaterBottom = 6;

using Profile = FArray2<double, 1, kMaxProfileRows, 1, 6>;
using PointColumn = FArray<double, 1, kMaxPyPointRows>;

[[noreturn]] void unit_weight_beyond(Engine& e, double X) {
  TextUnit& out = e.io->out6;
  warning_standard(out, {});  // its text lines, with the value in its field, follow
  write_fmt(out, "(5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF',/,5X,'THE INPUT CURVE FOR UNIT WEIGHT')",
            {X});
  stop_run(kUnitWeightStop);
}

// The console warning of a point-table look-up, written twice.
void point_table_beyond(Engine& e, double x, std::string_view beyond, std::string_view curve) {
  for (int k = 0; k < 2; ++k) {
    warning_standard(e.io->console, {});  // its text lines, with the value in its field, follow
    write_fmt(e.io->console, "(5X,'THE VALUE OF X =',D9.1,A,/,5X,A)", {x, beyond, curve});
  }
}

struct ProfileWalk {
  double integral = 0;  // effective unit weight over depth
  double length = 0;    // depth covered
};

// The walk of a side's profile from the datum `from` down to profile depth X; a segment ending at
// or above the datum is skipped, one reaching below it counts from its own top.
ProfileWalk walk_profile(Engine& e, const Profile& prf, I32 rows, double from, double X) {
  ProfileWalk w;
  for (I32 r = 1; r <= rows; ++r) {
    const double t = prf(r, kSegTop);
    const double b = prf(r, kSegBottom);
    if (b <= from) continue;
    const double gt = prf(r, kSegGammaTop), gb = prf(r, kSegGammaBottom);
    const double wt = prf(r, kSegWaterTop), wb = prf(r, kSegWaterBottom);
    if (b <= X) {
      w.integral += (gt + gb - wt - wb) / 2 * (b - t);
      w.length += b - t;
      continue;
    }
    const double part = X - t;
    const double sg = (gb - gt) / (b - t), sw = (wb - wt) / (b - t);
    w.integral += ((2 * gt + sg * part) - (2 * wt + sw * part)) / 2 * part;
    w.length += part;
    return w;
  }
  if (rows < 1 || X > prf(rows, kSegBottom)) unit_weight_beyond(e, X);
  return w;
}

// Profile depth and walk of the excavation side; false above the profile.
bool excavation_walk(Engine& e, double x, ProfileWalk& w) {
  const SoilPrfRecord& s = e.SOILPRF;
  const double xexc = e.PYSOIL.XEXC;
  const double X = x + xexc;
  if (X <= xexc || (s.NPRFE >= 1 && X <= s.PRFE(1, kSegTop))) return false;
  w = walk_profile(e, s.PRFE, s.NPRFE, xexc, X);
  return true;
}

bool backfill_walk(Engine& e, double x, ProfileWalk& w) {
  const SoilPrfRecord& s = e.SOILPRF;
  const double X = x + s.XOFFB;
  const double top = s.NPRFB >= 1 ? s.PRFB(1, kSegTop) : s.XOFFB;
  if (X <= top) return false;
  w = walk_profile(e, s.PRFB, s.NPRFB, s.XOFFB, X);
  return true;
}

double average(const ProfileWalk& w) { return w.length == 0 ? 0.0 : w.integral / w.length; }

// First strength point from 2 on at the depth of x or deeper; 0 when there is none.
I32 point_at_or_below(const PySoilRecord& s, double x) {
  for (I32 j = 2; j <= s.NSTR; ++j) {
    if (s.XSTR(j) >= x) return j;
  }
  return 0;
}

double interpolate(const PySoilRecord& s, const PointColumn& v, I32 j, double x) {
  return v(j - 1) + (v(j) - v(j - 1)) * (x - s.XSTR(j - 1)) / (s.XSTR(j) - s.XSTR(j - 1));
}

// E50, KPY and the friction angle at point j found for x: a layer boundary takes the mean of the
// two layers, or the one that is not zero.
double boundary_mean(const PySoilRecord& s, const PointColumn& v, I32 j, double x) {
  if (x == s.XSTR(s.NSTR)) return v(j);
  if (x == s.XSTR(j)) {
    if (s.XSTR(j + 1) != s.XSTR(j)) return v(j);
    const double upper = v(j), lower = v(j + 1);
    if (lower < kZeroPoint) return upper;
    if (upper < kZeroPoint) return lower;
    return (upper + lower) / 2;
  }
  return interpolate(s, v, j, x);
}

// Friction angle and modulus: beyond the table the run stops without a code.
double mean_curve_or_stop(Engine& e, const PointColumn& v, double x, std::string_view beyond,
                          std::string_view curve) {
  const PySoilRecord& s = e.PYSOIL;
  const I32 j = point_at_or_below(s, x);
  if (j == 0) {
    point_table_beyond(e, x, beyond, curve);
    stop_run(0);
  }
  return boundary_mean(s, v, j, x);
}

}  // namespace

double SIGVEXC(Engine& e, double x) {
  ProfileWalk w;
  return excavation_walk(e, x, w) ? w.integral : 0.0;
}

double SIGVBACK(Engine& e, double x) {
  ProfileWalk w;
  if (!backfill_walk(e, x, w)) return 0.0;
  return e.SOILWALL.SURREC(1) + w.integral;  // the uniform surface pressure on the backfill
}

double GAMAVGE(Engine& e, double x) {
  ProfileWalk w;
  return excavation_walk(e, x, w) ? average(w) : 0.0;
}

double GAMAVGB(Engine& e, double x) {
  ProfileWalk w;
  return backfill_walk(e, x, w) ? average(w) : 0.0;
}

double GAMAVG(Engine& e, double x) {
  const PySoilRecord& s = e.PYSOIL;
  if (x < s.XLT(1)) return 0.0;
  const double D = x - s.XLT(1);
  if (s.NGAM >= 2 && D < e.PYCTRL.DTOL) {
    for (I32 j = 1; j <= s.NGAM; ++j) {
      if (s.GAMV(j) > 0) return s.GAMV(j);
    }
    return s.GAMV(s.NGAM);
  }
  double sum = 0;
  for (I32 j = 2; j <= s.NGAM; ++j) {
    const double top = s.XGAM(j - 1), bottom = s.XGAM(j);
    if (bottom <= x) {
      sum += (s.GAMV(j - 1) + s.GAMV(j)) / 2 * (bottom - top) / D;
      continue;
    }
    if (bottom - top >= e.PYCTRL.DTOL) {
      const double at_x = s.GAMV(j - 1) + (s.GAMV(j) - s.GAMV(j - 1)) * (x - top) / (bottom - top);
      sum += (s.GAMV(j - 1) + at_x) / 2 * (x - top) / D;
    }
    return sum;
  }
  // The depth in the warning is the node's depth below the top of the wall, as the profile
  // look-ups print it.
  if (s.NGAM < 1 || x > s.XGAM(s.NGAM)) unit_weight_beyond(e, x + s.XEXC);
  return sum;
}

double STRCURVE(Engine& e, double x) {
  const PySoilRecord& s = e.PYSOIL;
  const I32 j = point_at_or_below(s, x);
  if (j == 0) {
    point_table_beyond(e, x, "IS BEYOND THE EXTENT OF", "THE INPUT STRENGTH CURVE");
    stop_run(kStrengthStop);
  }
  if (x == s.XSTR(s.NSTR)) return s.CSTR(j);
  if (x == s.XSTR(j)) {
    const bool boundary = s.XSTR(j + 1) == s.XSTR(j);
    return boundary && s.CSTR(j + 1) >= kZeroPoint ? s.CSTR(j + 1) : s.CSTR(j);
  }
  return interpolate(s, s.CSTR, j, x);
}

double CAVGLAY(Engine& e, double x, I32 L) {
  const PySoilRecord& s = e.PYSOIL;
  if (x < s.XLT(1)) return 0.0;
  const double t = s.XSTR(2 * L - 1);
  const double c0 = s.CSTR(2 * L - 1);
  if (x - t < kDepthTolerance) return STRCURVE(e, x);
  const bool beyond_table = x > s.XSTR(s.NSTR);
  if (x >= s.XSTR(2 * L) && !beyond_table) return 0.0;
  if (beyond_table) {
    warning_standard(e.io->out6, {});  // its text lines, with the value in its field, follow
    write_fmt(e.io->out6,
              "(5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF THE',/,5X,'INPUT CURVE FOR STRENGTH')",
              {x});
  }
  const double D = s.XSTR(2 * L) - t;
  if (D < e.PYCTRL.DTOL) return 0.0;
  return (c0 + c0 + (s.CSTR(2 * L) - c0) / D * (x - t)) / 2;
}

double E50CURVE(Engine& e, double x) {
  const PySoilRecord& s = e.PYSOIL;
  if (s.NSTR < 1) return 0.0;
  const I32 j = point_at_or_below(s, x);
  if (j == 0) return s.E50STR(s.NSTR);
  return boundary_mean(s, s.E50STR, j, x);
}

double KCURVE(Engine& e, double x) {
  return mean_curve_or_stop(e, e.PYSOIL.KSTR, x, " IS BEYOND THE EXTENT OF", "THE INPUT KPY CURVE");
}

double PHICURVE(Engine& e, double x) {
  return mean_curve_or_stop(e, e.PYSOIL.PHSTR, x, " IS BEYOND THE EXTENT OF", "THE INPUT PHI CURVE");
}

double PACTIVE(const Engine& e, double z) {
  const EpColsRecord& t = e.EPCOLS;
  const I32 n = e.CTLPAR.NEPROW;
  if (!t.EPAPLEN.allocated() || n < 1) return 0.0;
  double v = 0;
  if (z <= t.EPDEP(1)) {
    v = t.EPAPLEN(1);
  } else if (z >= t.EPDEP(n)) {
    v = t.EPAPLEN(n);
  } else {
    I32 j = 2;
    while (t.EPDEP(j) < z) ++j;
    v = z == t.EPDEP(j) ? t.EPAPLEN(j)
                        : t.EPAPLEN(j - 1) + (t.EPAPLEN(j) - t.EPAPLEN(j - 1)) *
                                                 (z - t.EPDEP(j - 1)) / (t.EPDEP(j) - t.EPDEP(j - 1));
  }
  return v / e.CTLPAR.HINCC;
}

}  // namespace tobrin
