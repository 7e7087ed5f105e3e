// The soil springs of the solution against the walk as it was first written, kept here as the
// reference: every curve evaluated by a search of its segments from the second point and a
// division, both curves of a range at every station. On random walls and curve tables (lone
// curves and chains of ranges, curves of 0 to 34 points with ascending, equal, descending and
// unordered deflections, flat and steep segments, values beyond 2^500, user curves extended along
// their end segments and generated ones flat beyond their end points) the springs, loads and soil
// reactions of every station and the deflections of whole iterations must agree bit for bit,
// also at deflections of zero of either sign, at the points themselves, beyond the bound, infinite
// or NaN.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "io/units.hpp"
#include "report/report.hpp"
#include "run/solution/solve.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"

namespace tobrin::testing {
namespace {

// The walk as first written, each curve evaluated straight from the table (curve_at).
namespace reference {

void add_to_station(Engine& e, int s, double stiffness, double intercept, double weight) {
  e.SOL.SEFF(s) += weight * stiffness;
  e.SOL.QEFF(s) += weight * intercept;
}

void add_reaction(Engine& e, int s, double force) {
  if (e.SOL.SOILFLG(s) != 0) return;
  e.SOL.SOILFLG(s) = 1;
  e.SOL.SOILR(s) += force / e.RUNCTL.HINC;
}

void apply_lone_curve(Engine& e, int c) {
  const int s = e.CRV.CRVSTA(c);
  if (s > e.CTRL.NINC || s < -1) return;
  const CurvePiece piece = curve_at(e.CRV, c, e.SOL.YSTA(s));
  add_to_station(e, s, piece.stiffness, piece.intercept, 1.0);
  if (s != 0) add_reaction(e, s, piece.force);
}

void apply_range(Engine& e, int c1, int c2) {
  const int n = e.CTRL.NINC;
  const int s1 = e.CRV.CRVSTA(c1);
  const int s2 = e.CRV.CRVSTA(c2);
  if (s1 >= n) return;
  const double span = static_cast<double>(s2 - s1);
  const int lo = std::max(s1, -1);
  const int hi = std::min(s2, n + 1);
  for (int s = lo; s <= hi; ++s) {
    const double t = static_cast<double>(s - s1) / span;
    const double y = e.SOL.YSTA(s);
    const CurvePiece a = curve_at(e.CRV, c1, y);
    const CurvePiece b = curve_at(e.CRV, c2, y);
    const double stiffness = (1.0 - t) * a.stiffness + t * b.stiffness;
    const double intercept = (1.0 - t) * a.intercept + t * b.intercept;
    add_to_station(e, s, stiffness, intercept, 1.0);
    add_reaction(e, s, (1.0 - t) * a.force + t * b.force);
    if (s == s1 || (s == s2 && s2 < n)) add_to_station(e, s, stiffness, intercept, -0.5);
  }
}

int range_end(Engine& e, int c) {
  const CurveTableRecord& t = e.CRV;
  for (int j = c + 1; j <= t.NCRV; ++j) {
    if (t.CRVSTA(j) < t.CRVSTA(c)) {
      error_end_message(e.io->out6, "ERROR STOP -- STATIONS NOT IN ORDER");
      early_end();
    }
    if (t.CRVSTA(j) > t.CRVSTA(c)) return j;
  }
  return 0;
}

void written_springs(Engine& e) {
  const CurveTableRecord& t = e.CRV;
  int c = 1;
  while (c <= t.NCRV) {
    if (t.CRVINT(c) == 0) {
      apply_lone_curve(e, c);
      ++c;
      continue;
    }
    const int end = range_end(e, c);
    if (end == 0) return;
    apply_range(e, c, end);
    c = t.CRVINT(end) != 0 ? end : end + 1;
  }
}

void written_rows(Engine& e) {
  start_rows(e);
  if (e.CRV.NCRV > 0) written_springs(e);
  eliminate(e);
  back_substitute(e);
}

}  // namespace reference

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A random wall and curve table, written into an engine in full (every field the pass reads), so
// that one engine serves case after case.
class RandomWall {
 public:
  explicit RandomWall(std::uint64_t seed) : rng_(seed) {
    n_ = pick(0, 3) == 0 ? pick(2, 12) : pick(13, kMaxIncrements);
    h_ = uniform(0.05, 2.0);
    const int curves = pick(0, 5) == 0 ? pick(0, 3) : pick(4, kMaxPyCurves);
    int station = pick(-6, 3);
    for (int c = 0; c < curves; ++c) {
      Curve k;
      k.station = station;
      k.interpolated = pick(0, 5) != 0;
      k.generated = pick(0, 2) == 0;
      make_points(k);
      curves_.push_back(k);
      // Stations never descend; some repeat, some leap past the foot.
      const int step = pick(0, 9);
      station += step == 0 ? 0 : step < 7 ? pick(1, 3) : pick(4, std::max(5, n_ / 4));
    }
  }

  void write(Engine& e) const {
    e.CTRL.NINC = n_;
    e.RUNCTL.HINC = h_;
    e.CTRL.TOLER = 1e-9;
    e.CTRL.DEFMAX = 1e300;
    for (int s = kStationLo; s <= kStationHi; ++s) {
      const bool real = s >= 0 && s <= n_;
      e.STA.STAEI(s) = real ? 1e4 * (1.0 + 0.5 * std::sin(0.1 * s)) : 0.0;
      // A zero load or spring of either sign: a spring and load that stay zero through the
      // soil springs keep the sign they add.
      e.STA.STAQ(s) = s == 0 ? 50.0 : zero_sign(s) ? -0.0 : 0.0;
      e.STA.STAS(s) = zero_sign(s + 1) ? -0.0 : 0.0;
      e.STA.STAT(s) = e.STA.STAR(s) = e.STA.STAP(s) = 0.0;
      e.SPEC.KSPEC(s) = 1;
      e.SOL.YSTA(s) = 0.0;
    }
    CurveTableRecord& t = e.CRV;
    t.NCRV = static_cast<int>(curves_.size());
    for (int c = 1; c <= t.NCRV; ++c) {
      const Curve& k = curves_[static_cast<size_t>(c - 1)];
      t.CRVSTA(c) = k.station;
      t.CRVINT(c) = k.interpolated ? 1 : 0;
      t.flat_ends(c) = k.generated ? 1 : 0;
      t.CRVNPT(c) = static_cast<int>(k.y.size());
      for (int j = 1; j <= kMaxPyPoints; ++j) {
        const bool used = j <= static_cast<int>(k.y.size());
        t.CRVY(c, j) = used ? k.y[static_cast<size_t>(j - 1)] : 0.0;
        t.CRVP(c, j) = used ? k.p[static_cast<size_t>(j - 1)] * h_ : 0.0;
      }
    }
  }

  // Deflections of every kind the evaluation must meet: zeros of both signs, the curves' own
  // points, ordinary values, values beyond 2^500, infinities and NaN.
  void odd_deflections(Engine& e) {
    for (int s = -3; s <= n_ + 3; ++s) {
      double y = 0;
      switch (pick(0, 9)) {
        case 0: y = 0.0; break;
        case 1: y = -0.0; break;
        case 2: y = curves_.empty() ? 0.0 : any_point(); break;
        case 3: y = uniform(-1e160, 1e160); break;
        case 4: y = pick(0, 1) ? std::numeric_limits<double>::infinity() : std::nan(""); break;
        default: y = uniform(-0.3, 0.3); break;
      }
      e.SOL.YSTA(s) = y;
    }
  }

  int n() const { return n_; }

 private:
  bool zero_sign(int s) const { return (s * 7 + n_) % 3 == 0; }

  struct Curve {
    int station = 0;
    bool interpolated = true;
    bool generated = false;  // flat beyond its end points
    std::vector<double> y, p;
  };

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

  double any_point() {
    const Curve& k = curves_[static_cast<size_t>(pick(0, static_cast<int>(curves_.size()) - 1))];
    return k.y.empty() ? 0.0 : k.y[static_cast<size_t>(pick(0, static_cast<int>(k.y.size()) - 1))];
  }

  // Points of one curve: mostly a soil curve through the origin (ascending deflections, forces
  // opposing them, flat beyond a plateau), else one of the odd shapes.
  void make_points(Curve& k) {
    const int m = pick(0, 6) == 0 ? pick(0, 3) : pick(4, kMaxPyPoints);
    for (int j = 0; j < m; ++j) k.y.push_back(uniform(-0.25, 0.25));
    std::sort(k.y.begin(), k.y.end());
    const double pu = uniform(1.0, 500.0), y50 = uniform(0.002, 0.05);
    for (double y : k.y) k.p.push_back(-pu * std::tanh(y / y50));
    switch (pick(0, 7)) {
      case 0:  // equal deflections: segments of zero length
        for (size_t j = 1; j < k.y.size(); j += 3) k.y[j] = k.y[j - 1];
        break;
      case 1:  // descending deflections
        std::reverse(k.y.begin(), k.y.end());
        break;
      case 2:  // unordered
        std::shuffle(k.y.begin(), k.y.end(), rng_);
        break;
      case 3:  // a plateau: equal forces, zero slopes
        for (size_t j = k.p.size() / 2; j < k.p.size(); ++j) k.p[j] = k.p[k.p.size() / 2];
        break;
      case 4:  // beyond the bound: forces or slopes past 2^500
        if (!k.p.empty()) k.p.back() = pick(0, 1) ? 1e200 : -1e300;
        break;
      case 5:  // zero forces of either sign, and a segment through the origin exactly
        for (double& p : k.p) p = pick(0, 2) == 0 ? 0.0 : pick(0, 1) ? -0.0 : p;
        if (k.y.size() > 2) {
          k.y[1] = 0.0;
          std::sort(k.y.begin(), k.y.end());
        }
        break;
      default:
        break;
    }
  }

  std::mt19937_64 rng_;
  int n_ = 0;
  double h_ = 0;
  std::vector<Curve> curves_;
};

// Compares every station value the springs and the rows leave; returns the first difference.
std::string first_difference(const Engine& a, const Engine& b, int n) {
  for (int s = -3; s <= n + 3; ++s) {
    const struct {
      const char* name;
      double x, y;
    } values[] = {{"YSTA", a.SOL.YSTA(s), b.SOL.YSTA(s)},
                  {"SEFF", a.SOL.SEFF(s), b.SOL.SEFF(s)},
                  {"QEFF", a.SOL.QEFF(s), b.SOL.QEFF(s)},
                  {"SOILR", a.SOL.SOILR(s), b.SOL.SOILR(s)}};
    for (const auto& v : values) {
      if (!same_bits(v.x, v.y)) {
        return std::string(v.name) + " at station " + std::to_string(s) + ": " +
               std::to_string(v.x) + " against " + std::to_string(v.y);
      }
    }
    if (a.SOL.SOILFLG(s) != b.SOL.SOILFLG(s)) return "SOILFLG at station " + std::to_string(s);
  }
  return {};
}

// The end stations of a range where the curve of weight 1 alone would not give the blend of
// both: its stiffness or intercept is -0 on a station whose spring or load is -0 (the blend makes
// it +0), or the other curve is not bounded (its overflow makes the blend no number). A chain of
// two curves at the stations 0 and n = 4, h = 1, whose foot station takes no end correction.
TEST(SoilSpringsReference, EndStationsWhereBothCurvesCount) {
  using Points = std::vector<std::pair<double, double>>;  // y, p
  struct Case {
    const char* name;
    Points top, foot;  // the curves at station 0 and at station 4
    double spring_at_foot, load_at_foot;
    double y;  // deflection of every station
  };
  const Points steep = {{-1, 1}, {1, -1}};
  const std::vector<Case> cases = {
      {"flat foot curve: stiffness -0 on a spring of -0", steep, {{-1, 0}, {1, 0}}, -0.0, 0.0, 0.5},
      {"foot curve from the origin of negative zeros: intercept -0 on a load of -0", steep,
       {{-0.0, -0.0}, {1, -1}}, 0.0, -0.0, 0.7},
      {"top curve overflows at the foot's deflection", {{0, 1e300}, {1e-10, -1e300}}, steep, 0.0,
       0.0, 0.5},
      {"foot curve overflows at the top's deflection", steep, {{0, 1e300}, {1e-10, -1e300}}, 0.0,
       0.0, 0.5},
  };
  auto engine = std::make_unique<Engine>();
  auto written = std::make_unique<Engine>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Engine* e : {engine.get(), written.get()}) {
      e->CTRL.NINC = 4;
      e->RUNCTL.HINC = 1.0;
      for (int s = kStationLo; s <= kStationHi; ++s) {
        e->STA.STAS(s) = e->STA.STAQ(s) = 0.0;
        e->SOL.YSTA(s) = c.y;
      }
      e->STA.STAS(4) = c.spring_at_foot;
      e->STA.STAQ(4) = c.load_at_foot;
      CurveTableRecord& t = e->CRV;
      t.NCRV = 2;
      for (int k = 1; k <= 2; ++k) {
        const Points& points = k == 1 ? c.top : c.foot;
        t.CRVSTA(k) = k == 1 ? 0 : 4;
        t.CRVINT(k) = 1;
        t.CRVNPT(k) = static_cast<int>(points.size());
        for (size_t j = 0; j < points.size(); ++j) {
          t.CRVY(k, static_cast<int>(j) + 1) = points[j].first;
          t.CRVP(k, static_cast<int>(j) + 1) = points[j].second;
        }
      }
    }
    prepare_curves(*engine);
    start_rows(*engine);
    add_soil_springs(*engine);
    start_rows(*written);
    reference::written_springs(*written);
    const std::string diff = first_difference(*engine, *written, 4);
    EXPECT_TRUE(diff.empty()) << diff;
  }
}

TEST(SoilSpringsReference, RandomWallsAgreeBitForBit) {
  auto engine = std::make_unique<Engine>();
  auto written = std::make_unique<Engine>();
  Engine& e = *engine;
  Engine& r = *written;
  for (std::uint64_t seed = 1; seed <= 160; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomWall wall(seed);
    wall.write(e);
    wall.write(r);
    prepare_curves(e);
    // Whole iterations from zero deflection: the pass against the rows as first written.
    for (int i = 0; i < 6; ++i) {
      solve_rows(e);
      reference::written_rows(r);
      const std::string diff = first_difference(e, r, wall.n());
      ASSERT_TRUE(diff.empty()) << "iteration " << i + 1 << ": " << diff;
    }
    // The springs alone at odd deflections, twice, so that the segment searches start from
    // points left by deflections of another kind.
    for (int i = 0; i < 2; ++i) {
      wall.odd_deflections(e);
      for (int s = -3; s <= wall.n() + 3; ++s) r.SOL.YSTA(s) = e.SOL.YSTA(s);
      start_rows(e);
      add_soil_springs(e);
      start_rows(r);
      reference::written_springs(r);
      const std::string diff = first_difference(e, r, wall.n());
      ASSERT_TRUE(diff.empty()) << "odd deflections " << i + 1 << ": " << diff;
    }
  }
}

}  // namespace
}  // namespace tobrin::testing
