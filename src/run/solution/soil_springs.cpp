// The soil springs of one solution of the beam-column: the curve table evaluated at the current
// deflections. Each spring is the straight line of one curve segment through the station's
// deflection: its stiffness enters the spring of the station and its intercept the load, so the
// soil force is exactly the segment's line at every deflection on it. Beyond the end points of a
// curve generated from the soil layers the line is flat at the end point's force: the soil models
// end their curves where the resistance has settled (the residual of cyclic soft clay, the
// ultimate of the other models), and an end segment still falling or rising, extended, would let
// the soil push the wall the way it moves or resist beyond its ultimate. A user curve goes on
// along its end segments, as a curve of two points must. A lone curve acts at its own
// station; an interpolated curve opens a range with the next curve of the table, whose stations
// get both curves blended linearly, the end stations once more times -0.5 (the last one only when
// it lies above station n), so that a station shared by two ranges of a chain ends with the full
// value of its curve. Only the rows -1 to n+1 take part in the equations; curve stations outside
// them change nothing and are passed over, so a curve deep below the wall costs nothing and never
// reaches past the station slots.
//
// The iterations of a problem evaluate its curves from segments prepared once (the slope and
// intercept of each), start the segment search of a curve whose deflections ascend from the point
// it used last, and at the end station of a range evaluate only the curve of weight 1, whose value
// a station shared by the next range of a chain takes up again. Each of these gives exactly the
// numbers of the evaluation as written (curve_at) and of the blend of both curves; the comments at
// each say why.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "io/units.hpp"
#include "report/report.hpp"
#include "run/solution/solve.hpp"
#include "shared/outcome.hpp"

namespace tobrin {

namespace {

// Magnitude up to which a curve counts as bounded: 2^500. For a bounded curve and a deflection y
// within 2^500, |y - y0| is at most 2^501, the slope times it at most 2^1001, and every stiffness,
// intercept and force at most 2^1002 in magnitude: finite (rounding never carries a result past a
// power of two that bounds it).
constexpr double kBound = 0x1p500;

bool within_bound(double v) { return std::fabs(v) <= kBound; }  // false for NaN

// A station column of the walk as a view indexed by station. The walk reaches only the rows
// -1..n+1, which lie in the slots -3..412 (checked once per pass, in add_soil_springs), so the
// view's index needs no check of its own.
template <class T>
class StationView {
 public:
  explicit StationView(FArray<T, kStationLo, kStationHi>& column) : slots_(column.all()) {}
  T& operator[](int s) const { return slots_[static_cast<size_t>(s - kStationLo)]; }

 private:
  std::span<T> slots_;
};

// Beyond an end point of a generated curve: no stiffness, the end point's force.
CurvePiece flat_at(double p) { return {0.0, p, p}; }

// One curve of the table with its prepared segments, as the walk evaluates it. Its points 1..m lie
// in its rows of the tables: m was checked against the rows' length when the curve was prepared,
// so the rows' own bounds stand for the check of every point.
class CurveRows {
 public:
  CurveRows(Engine& e, int c)
      : c_(c), table_(&e.CRV), prepared_(&e.SOL.segments.curves(c)), y_(prepared_->y),
        p_(prepared_->p), slope_(prepared_->slope), intercept_(prepared_->intercept) {}

  int curve() const { return c_; }
  bool bounded() const { return prepared_->bounded; }

  // The value at deflection v: the same numbers as curve_at, from the prepared segments.
  CurvePiece at(double v) const {
    if (prepared_->points == 0) return curve_at(*table_, c_, v);
    if (prepared_->flat_ends) {
      if (v > point_y(prepared_->points)) return flat_at(p_[index(prepared_->points)]);
      if (v < point_y(1)) return flat_at(p_[index(1)]);
    }
    const int k = segment_end(v);
    const double y0 = point_y(k - 1);
    if (point_y(k) == y0) return {};
    const double g = slope_[index(k)];
    return {-g, intercept_[index(k)], p_[index(k - 1)] + g * (v - y0)};
  }

 private:
  static size_t index(int k) { return static_cast<size_t>(k - 1); }  // point k of a row
  double point_y(int k) const { return y_[index(k)]; }

  // The segment a deflection falls on, given by the point that ends it: the first point from the
  // second on whose deflection is at or beyond v, or the last point when there is none. Where the
  // deflections never descend, the points at or beyond v are those from the first one on, so the
  // search may start from the point used last and walk up or down from it.
  int segment_end(double v) const {
    const int m = prepared_->points;
    if (m == 2) return 2;
    if (!prepared_->ascending) {
      for (int k = 2; k <= m; ++k) {
        if (point_y(k) >= v) return k;
      }
      return m;
    }
    int k = prepared_->last;
    if (point_y(k) >= v) {
      while (k > 2 && point_y(k - 1) >= v) --k;
    } else {
      while (k < m && !(point_y(k) >= v)) ++k;
    }
    prepared_->last = k;
    return k;
  }

  int c_;
  const CurveTableRecord* table_;
  CurveSegments::Curve* prepared_;
  std::span<const double> y_, p_, slope_, intercept_;
};

// The two curves of a range blended linearly with weight t on the second.
CurvePiece blend(double t, const CurvePiece& a, const CurvePiece& b) {
  return {(1.0 - t) * a.stiffness + t * b.stiffness, (1.0 - t) * a.intercept + t * b.intercept,
          (1.0 - t) * a.force + t * b.force};
}

bool negative_zero(double v) { return std::bit_cast<std::uint64_t>(v) == 0x8000000000000000U; }

// At an end station of a range one curve has weight 1 and the other weight 0 (t is exactly 0 or
// exactly 1 there, and 1 - t exactly 1 or +0), so the blend is v + 0 w for each value, v that of the
// weight-1 curve and w that of the other. 0 w is a zero, of either sign, whenever w is finite, and
// v plus a zero is v itself unless v is -0 (-0 + +0 is +0). So v stands for the blend, bit for bit,
// when the other curve is bounded, the deflection within the bound (every w finite) and neither
// the stiffness nor the intercept of v is -0; otherwise both curves are blended as at every other
// station. The force needs no such care: it enters only the soil reaction, which starts every
// iteration at +0 and takes one force, and +0 plus a zero of either sign is +0. (The tests are
// combined without branches: they hold but on the rarest walls.)
bool weight_one_suffices(const CurvePiece& v, const CurveRows& other, double y) {
  const int holds = static_cast<int>(other.bounded()) & static_cast<int>(within_bound(y)) &
                    static_cast<int>(!negative_zero(v.stiffness)) &
                    static_cast<int>(!negative_zero(v.intercept));
  return holds != 0;
}

// The walk over the curve table in one pass.
class SpringWalk {
 public:
  explicit SpringWalk(Engine& e)
      : e_(e), n_(e.CTRL.NINC), h_(e.RUNCTL.HINC), y_(e.SOL.YSTA), seff_(e.SOL.SEFF),
        qeff_(e.SOL.QEFF), soilr_(e.SOL.SOILR), soilflg_(e.SOL.SOILFLG) {}

  void run() {
    const CurveTableRecord& t = e_.CRV;
    int c = 1;
    while (c <= t.NCRV) {
      if (t.CRVINT(c) == 0) {
        lone_curve(c);
        ++c;
        continue;
      }
      const int end = range_end(c);
      if (end == 0) return;
      range(c, end);
      c = t.CRVINT(end) != 0 ? end : end + 1;
    }
  }

 private:
  // The value v of the curves at station s with weight 1, its soil reaction, and when `corrected`
  // once more v times -0.5. The station's spring and load are carried in registers between the two
  // additions, which gives the same numbers as adding to the columns twice.
  void add(int s, const CurvePiece& v, bool corrected) {
    double spring = seff_[s] + 1.0 * v.stiffness;
    double load = qeff_[s] + 1.0 * v.intercept;
    if (corrected) {
      spring += -0.5 * v.stiffness;
      load += -0.5 * v.intercept;
    }
    seff_[s] = spring;
    qeff_[s] = load;
    add_reaction(s, v.force);
  }

  // The soil reaction of a station is taken once per iteration, from the first curve or range
  // that reaches it; the end corrections of the ranges do not touch it.
  void add_reaction(int s, double force) {
    if (soilflg_[s] != 0) return;
    soilflg_[s] = 1;
    soilr_[s] += force / h_;
  }

  // A curve that acts at its own station only. At the top station it adds its spring and load but
  // no soil reaction.
  void lone_curve(int c) {
    const int s = e_.CRV.CRVSTA(c);
    if (s > n_ || s < kFirstRow) return;
    const CurvePiece v = CurveRows(e_, c).at(y_[s]);
    seff_[s] += 1.0 * v.stiffness;
    qeff_[s] += 1.0 * v.intercept;
    if (s != 0) add_reaction(s, v.force);
  }

  [[noreturn]] void stations_not_in_order() {
    end_with_error(e_.io->out6, "ERROR STOP -- STATIONS NOT IN ORDER");
  }

  // The curve that closes the range opened by curve c: the next curve of the table, passing over
  // every curve at the same station as c. 0 when the table ends first.
  int range_end(int c) {
    const CurveTableRecord& t = e_.CRV;
    for (int j = c + 1; j <= t.NCRV; ++j) {
      if (t.CRVSTA(j) < t.CRVSTA(c)) stations_not_in_order();
      if (t.CRVSTA(j) > t.CRVSTA(c)) return j;
    }
    return 0;
  }

  // The range between the curves c1 and c2 at the stations s1 < s2, over the rows it reaches.
  void range(int c1, int c2) {
    const int s1 = e_.CRV.CRVSTA(c1);
    const int s2 = e_.CRV.CRVSTA(c2);
    if (s1 >= n_) return;
    const CurveRows a(e_, c1);
    const CurveRows b(e_, c2);
    const double span = static_cast<double>(s2 - s1);
    int s = s1;
    if (s >= kFirstRow) {
      const double y = y_[s];
      const CurvePiece va = last_.curve == c1 ? last_.value : a.at(y);
      add(s, weight_one_suffices(va, b, y) ? va : blend(0.0, va, b.at(y)), true);
    }
    for (s = std::max(s1 + 1, kFirstRow); s < s2 && s <= n_ + 1; ++s) {
      const double t = static_cast<double>(s - s1) / span;
      const double y = y_[s];
      add(s, blend(t, a.at(y), b.at(y)), false);
    }
    if (s2 >= kFirstRow && s2 <= n_ + 1) {
      const double y = y_[s2];
      const CurvePiece vb = b.at(y);
      last_ = {c2, vb};
      add(s2, weight_one_suffices(vb, a, y) ? vb : blend(1.0, a.at(y), vb), s2 < n_);
    }
  }

  // The value of the curve that closed the last range, at its own station: when the next range
  // of a chain opens with that curve, its first station is that same station, whose deflection
  // the walk does not change, so it takes the value from here instead of evaluating the curve
  // again.
  struct EndValue {
    int curve = 0;
    CurvePiece value;
  };

  Engine& e_;
  const int n_;
  const double h_;
  StationView<double> y_, seff_, qeff_, soilr_;
  StationView<I32> soilflg_;
  EndValue last_;
};

// Prepares curve c of the table: its points, whether its deflections ascend and whether it is
// bounded, and the slope and intercept of each segment by the expressions of curve_at.
void prepare_curve(const CurveTableRecord& t, CurveSegments& segs, int c) {
  CurveSegments::Curve& curve = segs.curves(c);
  curve = CurveSegments::Curve{};
  const int m = t.CRVNPT(c);
  if (m < 2 || m > kMaxPyPoints) return;
  curve.points = m;
  curve.ascending = true;
  curve.bounded = true;
  curve.flat_ends = t.flat_ends(c) != 0;
  for (int k = 1; k <= m; ++k) {
    if (!within_bound(t.CRVY(c, k)) || !within_bound(t.CRVP(c, k))) curve.bounded = false;
  }
  for (int k = 2; k <= m; ++k) {
    const double y0 = t.CRVY(c, k - 1);
    const double y1 = t.CRVY(c, k);
    if (!(y1 >= y0)) curve.ascending = false;
    double g = 0;
    double b = 0;
    if (y1 != y0) {
      const double p0 = t.CRVP(c, k - 1);
      g = (t.CRVP(c, k) - p0) / (y1 - y0);
      b = p0 - g * y0;
      if (!within_bound(g)) curve.bounded = false;
    }
    segs.slope(c, k) = g;
    segs.intercept(c, k) = b;
  }
}

}  // namespace

CurvePiece curve_at(const CurveTableRecord& crv, int c, double y) {
  const int m = crv.CRVNPT(c);
  if (m < 2) return {};
  if (crv.flat_ends(c) != 0) {
    if (y > crv.CRVY(c, m)) return flat_at(crv.CRVP(c, m));
    if (y < crv.CRVY(c, 1)) return flat_at(crv.CRVP(c, 1));
  }
  int k = m;
  if (m > 2) {
    for (int p = 2; p <= m; ++p) {
      if (crv.CRVY(c, p) >= y) {
        k = p;
        break;
      }
    }
  }
  const double y0 = crv.CRVY(c, k - 1);
  const double y1 = crv.CRVY(c, k);
  if (y1 == y0) return {};
  const double p0 = crv.CRVP(c, k - 1);
  const double g = (crv.CRVP(c, k) - p0) / (y1 - y0);
  return {-g, p0 - g * y0, p0 + g * (y - y0)};
}

void prepare_curves(Engine& e) {
  CurveTableRecord& t = e.CRV;
  CurveSegments& segs = e.SOL.segments;
  segs.ncrv = t.NCRV;
  for (int c = 1; c <= t.NCRV; ++c) {
    prepare_curve(t, segs, c);
    CurveSegments::Curve& curve = segs.curves(c);
    if (curve.points == 0) continue;  // evaluated from the table itself
    curve.y = t.CRVY.row(c);
    curve.p = t.CRVP.row(c);
    curve.slope = segs.slope.row(c);
    curve.intercept = segs.intercept.row(c);
  }
}

void add_soil_springs(Engine& e) {
  if (e.SOL.segments.ncrv != e.CRV.NCRV) {
    internal_error("INTERNAL ERROR -- THE CURVE TABLE WAS NOT PREPARED FOR THE SOLUTION");
  }
  if (e.CTRL.NINC + 1 > kStationHi) internal_error("INTERNAL ERROR -- ROWS OUTSIDE THE STATION SLOTS");
  SpringWalk(e).run();
}

}  // namespace tobrin
