// The soil profile look-ups by hand: effective vertical stress and average unit weight of both
// sides, the strength point table at and between its points and across a layer boundary, the
// average strength of a layer, the active pressure of the pressure table, and the stops beyond
// the tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "soil/models.hpp"
#include "soil/setup_bench.hpp"

namespace tobrin {
namespace {

// Fills the engine's soil tables with hand-made values, runs one look-up at a time through the
// bench and compares the result with a hand-worked one. Tables must be in place before a look-up
// reads them, and changes made through the bench's engine last for later runs on the same bench.
// Look-ups that should return quietly go through expect_cases; those that warn or stop are run
// directly, because their outcome and printed lines are checked too.
constexpr double kDegree = 3.1415998935699463 / 180;

// One profile row, its members in the order of table columns 1 to 6. Depths count from the wall
// top. The g values are total unit weights and the w values are subtracted from them, so 0.06 and
// 0.036 leave 0.024 effective.
struct Segment {
  double top, bottom, g_top, g_bottom, w_top, w_bottom;
};

// Overwrites the table from row 1 and leaves the number of rows in the caller's counter. The list
// must not exceed kMaxProfileRows; older rows past the new count are not cleared.
void set_profile(FArray2<double, 1, kMaxProfileRows, 1, 6>& prf, I32& rows, const std::vector<Segment>& s) {
  rows = 0;
  for (const Segment& g : s) {
    ++rows;
    const double v[6] = {g.top, g.bottom, g.g_top, g.g_bottom, g.w_top, g.w_bottom};
    for (int c = 1; c <= 6; ++c) prf(rows, c) = v[c - 1];
  }
}

// The excavation level at 120 below the wall top; water on the excavation side from 130, on the
// backfill side from 240; a uniform surface pressure of 0.5 on the backfill.
void set_profiles(Engine& e) {
  e.PYSOIL.XEXC = 120;
  e.SOILPRF.XOFFB = 0;
  e.SOILWALL.SURREC(1) = 0.5;
  set_profile(e.SOILPRF.PRFE, e.SOILPRF.NPRFE,
              {{120, 130, 0.06, 0.06, 0, 0}, {130, 240, 0.06, 0.06, 0.036, 0.036}, {240, 720, 0.07, 0.07, 0.036, 0.036}});
  // The first unit weight rises from 0.06 to 0.066 over 240, so it is 0.063 at 120 and averages
  // 0.0615 down to there: 120 x 0.0615 = 7.38, plus the surface pressure of 0.5.
  set_profile(e.SOILPRF.PRFB, e.SOILPRF.NPRFB, {{0, 240, 0.06, 0.066, 0, 0}, {240, 720, 0.07, 0.07, 0.036, 0.036}});
}

// Two p-y layers: clay from 0 to 120, sand from 120 to 384 below the excavation level.
void set_point_tables(Engine& e) {
  PySoilRecord& s = e.PYSOIL;
  e.PYCTRL.DTOL = 1e-6;
  s.NLP = 2;
  s.XLT(1) = 0;
  s.XLT(2) = 120;
  s.NSTR = 4;
  // Depth 120 appears twice on purpose: the first entry closes the clay, the second opens the
  // sand. The zeros of k and phi in the clay set up the boundary cases where only the lower layer
  // has a value.
  const double x[] = {0, 120, 120, 384}, c[] = {5, 7, 3, 9}, e50[] = {0.01, 0.02, 0.03, 0.04};
  const double k[] = {0, 0, 100, 155}, phi[] = {0, 0, 30 * kDegree, 35.5 * kDegree};
  for (int j = 1; j <= 4; ++j) {
    s.XSTR(j) = x[j - 1];
    s.CSTR(j) = c[j - 1];
    s.E50STR(j) = e50[j - 1];
    s.KSTR(j) = k[j - 1];
    s.PHSTR(j) = phi[j - 1];
  }
  s.NGAM = 6;
  // Paired depths make steps in the unit weight. Down to 150 the average is (120 x 0.06 + 30 x
  // 0.07) / 150 = 0.062.
  const double xg[] = {0, 120, 120, 180, 180, 384}, g[] = {0.06, 0.06, 0.07, 0.07, 0.034, 0.034};
  for (int j = 1; j <= 6; ++j) {
    s.XGAM(j) = xg[j - 1];
    s.GAMV(j) = g[j - 1];
  }
}

using Lookup = std::function<double(Engine&)>;

struct Case {
  const char* what;
  Lookup f;
  double want;
};

// A failed ASSERT leaves only this helper, so the remaining cases of the list are skipped while
// the calling test carries on.
void expect_cases(testing::SetupBench& bench, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double got = 0;
    testing::PhaseRun r = bench.run([&](Engine& e) { got = c.f(e); });
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    // A look-up inside its table must print nothing; a right value with a warning still fails.
    EXPECT_TRUE(r.report.empty());
    // The 1 keeps a usable tolerance when the wanted value is 0; for large values the tolerance is
    // relative.
    EXPECT_NEAR(got, c.want, 1e-12 * (1 + std::abs(c.want)));
  }
}

// Excavation-side look-ups take depths below the excavation level, backfill ones below the wall
// top. At 60 the excavation side reaches 180 in the profile: 10 x 0.06 dry plus 50 x 0.024 in
// water = 1.8. The surface pressure is absent at backfill depth 0 but present just below it, and
// the backfill average leaves it out.
TEST(SetupLookups, VerticalStressAndAverageUnitWeight) {
  testing::SetupBench bench;
  set_profiles(bench.e());
  expect_cases(bench, {
      {"excavation side at the excavation level", [](Engine& e) { return SIGVEXC(e, 0); }, 0},
      {"excavation side above the water", [](Engine& e) { return SIGVEXC(e, 5); }, 0.3},
      {"excavation side in the water", [](Engine& e) { return SIGVEXC(e, 60); }, 0.6 + 1.2},
      {"excavation side at the profile bottom", [](Engine& e) { return SIGVEXC(e, 600); }, 0.6 + 2.64 + 16.32},
      {"excavation-side average", [](Engine& e) { return GAMAVGE(e, 60); }, 1.8 / 60},
      {"backfill side at its top", [](Engine& e) { return SIGVBACK(e, 0); }, 0},
      {"backfill side just below its top", [](Engine& e) { return SIGVBACK(e, 1e-9); }, 0.5 + 0.06e-9},
      {"backfill side, sloped unit weight", [](Engine& e) { return SIGVBACK(e, 120); }, 0.5 + 7.38},
      {"backfill side in the water", [](Engine& e) { return SIGVBACK(e, 480); }, 0.5 + 15.12 + 8.16},
      {"backfill-side average, no surface pressure", [](Engine& e) { return GAMAVGB(e, 120); }, 0.0615},
  });
}

// The row begins 20 above the excavation level, and those 20 are counted: at depth 5 the stress is
// 0.06 x (20 + 5), not 0.06 x 5.
TEST(SetupLookups, SegmentStraddlingTheExcavationLevelCountsFromItsTop) {
  testing::SetupBench bench;
  Engine& e = bench.e();
  e.PYSOIL.XEXC = 120;
  set_profile(e.SOILPRF.PRFE, e.SOILPRF.NPRFE, {{100, 130, 0.06, 0.06, 0, 0}});
  expect_cases(bench, {{"straddling segment", [](Engine& en) { return SIGVEXC(en, 5); }, 0.06 * 25}});
}

// At the doubled depth 120 the tables differ: C takes the lower value, E50 the mean of 0.02 and
// 0.03. A layer average is the mean of the values at the layer top and at the depth asked, (5 + 6)
// / 2 at 60. At 1e-6 the value at that depth comes back unhalved, and at the bottom of layer 1 the
// result is 0.
TEST(SetupLookups, PointTables) {
  testing::SetupBench bench;
  set_point_tables(bench.e());
  expect_cases(bench, {
      {"C between points", [](Engine& e) { return STRCURVE(e, 60); }, 6},
      {"C above the table, extrapolated", [](Engine& e) { return STRCURVE(e, -12); }, 4.8},
      {"C at a boundary: the lower layer", [](Engine& e) { return STRCURVE(e, 120); }, 3},
      {"C at the last point", [](Engine& e) { return STRCURVE(e, 384); }, 9},
      {"E50 at a boundary: the mean", [](Engine& e) { return E50CURVE(e, 120); }, 0.025},
      {"E50 beyond the table: the last point", [](Engine& e) { return E50CURVE(e, 400); }, 0.04},
      {"KPY at a boundary, upper zero: the lower", [](Engine& e) { return KCURVE(e, 120); }, 100},
      {"KPY between points", [](Engine& e) { return KCURVE(e, 252); }, 127.5},
      {"friction angle at a boundary", [](Engine& e) { return PHICURVE(e, 120); }, 30 * kDegree},
      {"unit-weight table at the top", [](Engine& e) { return GAMAVG(e, 0); }, 0.06},
      {"unit-weight table above the top", [](Engine& e) { return GAMAVG(e, -1); }, 0},
      {"unit-weight table across a step", [](Engine& e) { return GAMAVG(e, 150); }, 0.062},
      {"unit-weight table to its end", [](Engine& e) { return GAMAVG(e, 384); }, 18.336 / 384},
      {"layer average", [](Engine& e) { return CAVGLAY(e, 60, 1); }, 5.5},
      {"layer average at the top", [](Engine& e) { return CAVGLAY(e, 1e-6, 1); }, 5 + 2e-6 / 120},
      {"layer average at the bottom", [](Engine& e) { return CAVGLAY(e, 120, 1); }, 0},
  });
  // With the sand's first C at 0, the boundary falls back on the clay's last value, 7.
  bench.e().PYSOIL.CSTR(3) = 0;
  expect_cases(bench, {{"C at a boundary, lower zero: the upper", [](Engine& e) { return STRCURVE(e, 120); }, 7}});
}

TEST(SetupLookups, LayerAverageBeyondTheTableWarnsAndGoesOn) {
  testing::SetupBench bench;
  set_point_tables(bench.e());
  double got = 0;
  testing::PhaseRun r = bench.run([&](Engine& e) { got = CAVGLAY(e, 390, 2); });
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal);
  // The last segment is extended past 384: 3 + 6 / 264 x 270 = 9.136 at depth 390, averaged with 3
  // at the layer top to give 6.068.
  EXPECT_DOUBLE_EQ(got, (3 + 3 + 6.0 / 264 * 270) / 2);
  EXPECT_EQ(r.report, (std::vector<std::string>{"", std::string(29, ' ') + "**** WARNING ****",
                                                "     THE VALUE OF X = 0.39E+03IS BEYOND THE EXTENT OF THE",
                                                "     INPUT CURVE FOR STRENGTH"}));
}

TEST(SetupLookups, StopsBeyondTheTables) {
  struct Stop {
    const char* what;
    Lookup f;
    int code;
    std::vector<std::string> report;
    std::vector<std::string> console;  // one of the two warnings
  };
  const std::string warning = std::string(29, ' ') + "**** WARNING ****";
  // The unit-weight warnings print the depth from the wall top: 600.5 and 384.5 below the
  // excavation level appear as 0.72E+03 and 0.50E+03. The strength, friction angle and modulus
  // warnings print the depth as passed in, 0.4D+03.
  const std::vector<Stop> stops{
      {"excavation side below its profile", [](Engine& e) { return SIGVEXC(e, 600.5); }, 4,
       {"", warning, "     THE VALUE OF X = 0.72E+03IS BEYOND THE EXTENT OF", "     THE INPUT CURVE FOR UNIT WEIGHT"}, {}},
      {"backfill average below its profile", [](Engine& e) { return GAMAVGB(e, 721); }, 4,
       {"", warning, "     THE VALUE OF X = 0.72E+03IS BEYOND THE EXTENT OF", "     THE INPUT CURVE FOR UNIT WEIGHT"}, {}},
      {"unit-weight table", [](Engine& e) { return GAMAVG(e, 384.5); }, 4,
       {"", warning, "     THE VALUE OF X = 0.50E+03IS BEYOND THE EXTENT OF", "     THE INPUT CURVE FOR UNIT WEIGHT"}, {}},
      {"strength", [](Engine& e) { return STRCURVE(e, 384.5); }, 1, {},
       {"", warning, "     THE VALUE OF X =  0.4D+03IS BEYOND THE EXTENT OF", "     THE INPUT STRENGTH CURVE"}},
      {"friction angle", [](Engine& e) { return PHICURVE(e, 384.5); }, 0, {},
       {"", warning, "     THE VALUE OF X =  0.4D+03 IS BEYOND THE EXTENT OF", "     THE INPUT PHI CURVE"}},
      {"subgrade modulus", [](Engine& e) { return KCURVE(e, 384.5); }, 0, {},
       {"", warning, "     THE VALUE OF X =  0.4D+03 IS BEYOND THE EXTENT OF", "     THE INPUT KPY CURVE"}},
  };
  for (const Stop& c : stops) {
    SCOPED_TRACE(c.what);
    // A new bench for each stop keeps the state and output of a stopped run out of the next case.
    testing::SetupBench bench;
    set_profiles(bench.e());
    set_point_tables(bench.e());
    testing::PhaseRun r = bench.run([&](Engine& e) { c.f(e); });
    EXPECT_EQ(r.outcome.kind, OutcomeKind::Stop);
    EXPECT_EQ(r.outcome.code, c.code);
    EXPECT_EQ(r.report, c.report);
    // The console must hold the warning twice in a row. For the stops that write to the report the
    // list is empty, so doubling it still demands a silent console.
    std::vector<std::string> twice = c.console;
    twice.insert(twice.end(), c.console.begin(), c.console.end());
    EXPECT_EQ(r.console, twice);
  }
}

TEST(SetupLookups, ActivePressureOfThePressureTable) {
  testing::SetupBench bench;
  Engine& e = bench.e();
  // Must run before the table is filled below, since it checks that the pressure is 0 without one.
  expect_cases(bench, {{"no pressure table", [](Engine& en) { return PACTIVE(en, 50); }, 0}});
  e.EPCOLS.EPAPLEN.allocate(3);
  e.EPCOLS.EPDEP.allocate(3);
  e.CTLPAR.NEPROW = 3;
  for (int j = 1; j <= 3; ++j) {
    e.EPCOLS.EPDEP(j) = 100.0 * (j - 1);
    // The rows hold 1, 3 and 5 at depths 0, 100 and 200. The look-up returns a twelfth of the
    // interpolated value, (1 + 3) / 2 / 12 at depth 50, and holds the end rows beyond the table
    // instead of extrapolating or stopping.
    e.EPCOLS.EPAPLEN(j) = 2.0 * j - 1;
  }
  expect_cases(bench, {
      {"above the table", [](Engine& en) { return PACTIVE(en, -5); }, 1.0 / 12},
      {"between rows", [](Engine& en) { return PACTIVE(en, 50); }, 2.0 / 12},
      {"at a row", [](Engine& en) { return PACTIVE(en, 100); }, 3.0 / 12},
      {"below the table", [](Engine& en) { return PACTIVE(en, 250); }, 5.0 / 12},
  });
}

}  // namespace
}  // namespace tobrin
