// The soil springs of the curve table: the segment of a curve at a deflection, and the walk over
// the table that applies lone curves and interpolated ranges to the stations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/phases.hpp"
#include "run/solution/solve.hpp"
#include "run/solution/solve_setup.hpp"

namespace tobrin::testing {
namespace {

TEST(SolveSprings, CurveSegmentAtDeflection) {
  struct Case {
    std::string name;
    std::vector<std::pair<double, double>> points;  // y, p per station (h = 1)
    double y;
    CurvePiece want;
    bool generated = false;  // a generated curve: flat beyond its end points
  };
  // Three points (-1, 10), (0, 0), (2, -10): slopes -10 and -5.
  const std::vector<std::pair<double, double>> three = {{-1, 10}, {0, 0}, {2, -10}};
  const std::vector<Case> cases = {
      {"below the first point: first segment extended", three, -3, {10, 0, 30}},
      {"on the first segment", three, -0.5, {10, 0, 5}},
      {"at a point: the segment that ends there", three, 0, {10, 0, 0}},
      {"on the second segment", three, 1, {5, -0, -5}},
      {"beyond the last point: last segment extended", three, 4, {5, 0, -20}},
      {"two points: always their segment", {{-1, 4}, {1, -4}}, 7, {4, 0, -28}},
      {"offset segment: intercept", {{1, -2}, {3, -6}}, 2, {2, 0, -4}},
      {"first segment of zero length gives nothing", {{0, 5}, {0, 0}, {1, -1}}, -1, {0, 0, 0}},
      {"last segment of zero length gives nothing", {{0, 0}, {1, -1}, {1, -2}}, 5, {0, 0, 0}},
      {"one point gives nothing", {{0, 3}}, 1, {0, 0, 0}},
      // A generated curve whose end segments still fall (toward the backfill) and rise: beyond
      // its end points no stiffness and the end point's force, on its points the segments.
      {"generated, below the first point: its force", {{-2, 8}, {-1, 10}, {0, 0}, {2, -10}}, -5,
       {0, 8, 8}, true},
      {"generated, at the first point: the first segment", {{-2, 8}, {-1, 10}, {0, 0}, {2, -10}},
       -2, {-2, 12, 8}, true},
      {"generated, beyond the last point: its force", three, 4, {0, -10, -10}, true},
      {"generated, at the last point: the last segment", three, 2, {5, 0, -10}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wall w(10, 10.0, 1.0);
    const int k = w.curve(0, false, c.points);
    w.e().CRV.flat_ends(k) = c.generated ? 1 : 0;
    const CurvePiece got = curve_at(w.e().CRV, k, c.y);
    EXPECT_DOUBLE_EQ(got.stiffness, c.want.stiffness);
    EXPECT_DOUBLE_EQ(got.intercept + 0.0, c.want.intercept);
    EXPECT_DOUBLE_EQ(got.force, c.want.force);
  }
}

// Springs per station that a table gives at zero deflection on a wall of 10 increments (h = 1).
std::vector<double> springs(Wall& w) {
  prepare_curves(w.e());
  start_rows(w.e());
  add_soil_springs(w.e());
  std::vector<double> out;
  for (int s = -1; s <= 11; ++s) out.push_back(w.e().SOL.SEFF(s));
  return out;
}

const std::vector<std::pair<double, double>> kStiff(double k) { return {{-1, k}, {1, -k}}; }

TEST(SolveSprings, WalkOverTheTable) {
  struct Curve {
    int station;
    bool interpolated;
    double k;
  };
  struct Case {
    std::string name;
    std::vector<Curve> curves;
    std::vector<double> want;  // SEFF of stations -1..11
  };
  const std::vector<Case> cases = {
      {"chain ending above the foot: both ends keep half",
       {{0, true, 4}, {4, true, 8}, {8, true, 4}},
       {0, 2, 5, 6, 7, 8, 7, 6, 5, 2, 0, 0, 0}},
      {"chain ending at the foot keeps its full value there",
       {{0, true, 4}, {5, true, 4}, {10, true, 4}},
       {0, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0}},
      {"chain ending below the foot runs on past it",
       {{6, true, 2}, {12, true, 2}},
       {0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2}},
      {"range starting at the foot is not applied", {{10, true, 4}, {12, true, 4}},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"second curve at the same station is passed over",
       {{0, true, 4}, {0, true, 100}, {4, true, 4}},
       {0, 2, 4, 4, 4, 2, 0, 0, 0, 0, 0, 0, 0}},
      {"lone curves act at their own station; below the foot they are skipped",
       {{0, false, 3}, {5, false, 7}, {11, false, 9}},
       {0, 3, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0}},
      {"a lone curve then a range, and a range ending in a lone-flagged curve",
       {{2, false, 3}, {4, true, 2}, {6, false, 2}, {8, false, 5}},
       {0, 0, 0, 3, 0, 1, 2, 1, 0, 5, 0, 0, 0}},
      {"interpolated curve last in the table opens no range", {{3, true, 4}},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wall w(10, 10.0, 1.0);
    for (const Curve& k : c.curves) w.curve(k.station, k.interpolated, kStiff(k.k));
    const std::vector<double> got = springs(w);
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_DOUBLE_EQ(got[i], c.want[i]) << "station " << static_cast<int>(i) - 1;
    }
  }
}

// The soil reaction is taken once per station, from the first curve or range to reach it, at the
// full interpolated force: the half weights of the chain ends do not touch it. A lone curve at the
// top station adds spring and load but no reaction.
TEST(SolveSprings, SoilReactionOncePerStation) {
  Wall w(10, 20.0, 1.0);  // h = 2
  Engine& e = w.e();
  w.curve(0, false, {{-1, 5}, {1, -5}});
  w.curve(2, true, {{-1, 2}, {1, -2}});
  w.curve(6, true, {{-1, 6}, {1, -6}});
  w.curve(8, false, {{-1, 4}, {1, -4}});
  prepare_curves(e);
  start_rows(e);
  for (int s = -1; s <= 11; ++s) e.SOL.YSTA(s) = 0.5;
  add_soil_springs(e);
  const double want_reaction[] = {0, 0, -1, -1.5, -2, -2.5, -3, -2.5, -2, 0};  // stations 0..9
  for (int s = 0; s <= 9; ++s) EXPECT_DOUBLE_EQ(e.SOL.SOILR(s), want_reaction[s]) << s;
  EXPECT_EQ(e.SOL.SOILFLG(0), 0);
  EXPECT_DOUBLE_EQ(e.SOL.SEFF(0), 10.0);
  EXPECT_DOUBLE_EQ(e.SOL.SEFF(2), 2.0);   // first station of the chain: half
  EXPECT_DOUBLE_EQ(e.SOL.SEFF(6), 12.0);  // shared by two ranges: full
  EXPECT_DOUBLE_EQ(e.SOL.SEFF(8), 4.0);   // last station above the foot: half
}

// A curve table changed after it was prepared (here: one more curve) is refused as a fault of the
// engine rather than evaluated from stale segments.
TEST(SolveSprings, TableNotPreparedIsAnInternalError) {
  Wall w(10, 10.0, 1.0);
  w.curve(0, true, kStiff(1));
  prepare_curves(w.e());
  w.curve(10, true, kStiff(1));
  start_rows(w.e());
  EXPECT_EQ(w.run(add_soil_springs).outcome.kind, OutcomeKind::InternalError)
      << "the stale table was evaluated";
}

// Curves of a range out of station order end the run; the log keeps its monitoring heading and
// receives neither an iteration line nor a status.
TEST(SolveSprings, RangeOutOfOrderEndsTheRun) {
  Wall w(10, 10.0, 1e4);
  w.curve(5, true, kStiff(1));
  w.curve(5, true, kStiff(1));
  w.curve(3, true, kStiff(1));
  const PhaseRun r = w.run(SOLVE);
  EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd) << "the run went on";
  EXPECT_TRUE(contains_lines(r.report, {"", "", "     ERROR STOP -- STATIONS NOT IN ORDER"}));
  const std::vector<std::string> log = w.log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "    ----    ---------   -----------    ------      ------      ------      ------");
}

}  // namespace
}  // namespace tobrin::testing
