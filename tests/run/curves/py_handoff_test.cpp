// The p-y hand-off on the paths without curve generation: which paths read curves, what a problem
// that reads none keeps, the user curves straight into the table with their echo and plot records,
// and the refusals of curves the table cannot hold.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "io/format.hpp"
#include "run/curves/curves_fixture.hpp"
#include "run/phases.hpp"

namespace tobrin::testing {
namespace {

// Two curves in English units (h = 12 in, excavation at 72 in): the first above the excavation,
// the second at 6.5 ft, half way between stations 6 and 7.
constexpr const char* kTwoCurves =
    "5.0 2 1.0 2.0\n"
    "-1.0 100.0\n"
    "1.0 -100.0\n"
    "6.5 3 0.5 1.0\n"
    "-0.5 40.0\n"
    "0.0 0.0\n"
    "0.5 -40.0\n";

void english_two_curves(CurvesPhase& run) {
  set_unit_system(run.e(), 1);
  run.e().RUNCTL.HINC = 12.0;
  run.e().PYSOIL.XEXC = 72.0;
  run.set_user_count(2);
}

TEST(CurvesHandoff, UserCurvesGoStraightIntoTheTable) {
  CurvesPhase run;
  english_two_curves(run);
  run.e().CRVWORK.KOSCIL = 1;
  PhaseRun r = run.run(kTwoCurves, PYHAND);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;

  EXPECT_TRUE(contains_lines(r.report, {
      "",
      "",
      "      **************************************************",
      "      *     INPUTTED  SOIL RESISTANCE (P-Y) CURVES     *",
      "      **************************************************",
      "",
      "",
      "",
      "       DEPTH,FT          P-MULTIPLIER  Y-MULTIPLIER      POINTS     ",
      "       5.000E+00          1.000E+00     2.000E+00           2",
      "",
      "                      Y                   P    ",
      "                    IN                LBS/IN",
      "                  ---------            --------",
      "                 -2.000E+00           1.000E+02",
      "                  2.000E+00          -1.000E+02",
      "",
      "",
      "       DEPTH,FT          P-MULTIPLIER  Y-MULTIPLIER      POINTS     ",
      "       6.500E+00          5.000E-01     1.000E+00           3",
      "",
      "                      Y                   P    ",
      "                    IN                LBS/IN",
      "                  ---------            --------",
      "                 -5.000E-01           2.000E+01",
      "                  0.000E+00           0.000E+00",
      "                  5.000E-01          -2.000E+01",
  }));
  // The plot depth is the depth as read in inches, not the depth of the station.
  EXPECT_EQ(r.plot, (std::vector<std::string>{
      plot_int(1) + plot_int(2),
      plot_real(60.0) + plot_int(2),
      plot_real(-2.0) + plot_real(100.0),
      plot_real(2.0) + plot_real(-100.0),
      plot_real(78.0) + plot_int(3),
      plot_real(-0.5) + plot_real(20.0),
      plot_real(0.0) + plot_real(0.0),
      plot_real(0.5) + plot_real(-20.0),
  }));

  const CurveTableRecord& t = run.e().CRV;
  EXPECT_EQ(t.NCRV, 2);
  EXPECT_EQ(t.CRVSTA(1), 5);
  EXPECT_EQ(t.CRVINT(1), 0);
  EXPECT_EQ(t.CRVNPT(1), 2);
  EXPECT_EQ(t.CRVSTA(2), 7);
  EXPECT_EQ(t.CRVINT(2), 1);
  EXPECT_EQ(t.CRVNPT(2), 3);
  const double want_y[2][3] = {{-2.0, 2.0, 0.0}, {-0.5, 0.0, 0.5}};
  const double want_p[2][3] = {{1200.0, -1200.0, 0.0}, {240.0, 0.0, -240.0}};
  for (int c = 1; c <= 2; ++c) {
    for (int k = 1; k <= t.CRVNPT(c); ++k) {
      SCOPED_TRACE("curve " + std::to_string(c) + " point " + std::to_string(k));
      EXPECT_DOUBLE_EQ(t.CRVY(c, k), want_y[c - 1][k - 1]);
      EXPECT_DOUBLE_EQ(t.CRVP(c, k), want_p[c - 1][k - 1]);
    }
  }
  EXPECT_EQ(run.e().CRVWORK.KOSCIL, 0);
}

// A curve above the excavation surface acts at its own station only; from the surface down it is
// interpolated with the next curve. The test is on the station's depth, not the depth as read, and
// that depth meets the excavation as a decimal: 18 x 0.15 is 2.7, not 2.6999999999999997, and
// 40 increments of 3.93700787402 in reach an excavation typed as 157.480314961.
TEST(CurvesHandoff, StationAndInterpolationFlagOfAUserCurve) {
  struct Case {
    int iunit;
    double hinc, xexc, depth;
    int station, interpolated;
  };
  const Case cases[] = {
      {1, 12.0, 72.0, 5.0, 5, 0},    // feet to inches
      {1, 12.0, 72.0, 5.95, 6, 1},   // rounds onto the station at the surface
      {1, 12.0, 72.0, 5.45, 5, 0},
      {1, 12.0, 72.0, 6.5, 7, 1},    // halves away from zero
      {2, 0.5, 2.0, 1.75, 4, 1},     // metres, 3.5 increments
      {2, 0.5, 2.0, 1.7, 3, 0},
      {2, 0.5, 2.0, -0.25, -1, 0},   // above the top of the wall
      {3, 6.0, 30.0, 30.0, 5, 1},    // generic units: no conversion
      {2, 0.15, 2.7, 2.7, 18, 1},    // at the surface but for binary noise
      {2, 0.15, 2.7000001, 2.7, 18, 0},  // a ten-millionth above it
      {1, 3.93700787402, 157.480314961, 13.1233595801, 40, 1},
      {2, 0.1, 0.4, 0.35, 4, 1},     // 3.4999999999999996 increments: the decimal half
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("unit system " + std::to_string(c.iunit) + ", depth " + std::to_string(c.depth));
    CurvesPhase run;
    set_unit_system(run.e(), c.iunit);
    run.e().RUNCTL.HINC = c.hinc;
    run.e().PYSOIL.XEXC = c.xexc;
    run.set_user_count(1);
    std::ostringstream depth;
    depth.precision(12);
    depth << c.depth;
    PhaseRun r = run.run(depth.str() + " 2 1.0 1.0\n-1.0 1.0\n1.0 -1.0\n", PYHAND);
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    EXPECT_EQ(run.e().CRV.CRVSTA(1), c.station);
    EXPECT_EQ(run.e().CRV.CRVINT(1), c.interpolated);
  }
}

// The paths that read no curve keep the table and its count; only p-y option 0 with no user curve
// writes the plot header, and it tests the shared count, which the soil-movement option may have
// replaced, before the count as read is restored.
TEST(CurvesHandoff, PathsThatReadNoCurveKeepTheTable) {
  struct Case {
    const char* what;
    int kpygen, shared_count, count_read;
    bool plot_header;
    int count_after;
  };
  const Case cases[] = {
      {"p-y option 0, no curve", 0, 0, 0, true, 0},
      {"p-y option 1, no curve", 1, 0, 0, false, 0},
      {"p-y option 3 with curves", 3, 2, 2, false, 2},
      {"p-y option 0, negative count", 0, -1, -1, false, -1},
      {"generated, negative count", 2, -1, -1, false, -1},
      {"pressure-movement count, none read", 0, 5, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurvesPhase run;
    Engine& e = run.e();
    e.CTRL.KPYGEN = c.kpygen;
    e.CTRL.NUPYIN = c.count_read;
    e.CTLPAR.NUPY = c.shared_count;
    e.CRV.NCRV = 3;
    e.CRV.CRVSTA(3) = 9;
    e.CRV.CRVP(3, 2) = 4.5;
    e.CRVWORK.KOSCIL = 1;
    PhaseRun r = run.run(kTwoCurves, PYHAND);
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    EXPECT_EQ(r.plot, c.plot_header ? std::vector<std::string>{plot_int(2) + plot_int(0)}
                                    : std::vector<std::string>{});
    EXPECT_TRUE(r.report.empty());
    EXPECT_EQ(e.CTLPAR.NUPY, c.count_after);
    EXPECT_EQ(e.CRV.NCRV, 3);
    EXPECT_EQ(e.CRV.CRVSTA(3), 9);
    EXPECT_EQ(e.CRV.CRVP(3, 2), 4.5);
    EXPECT_EQ(e.CRVWORK.KOSCIL, 0);
  }
}

// The next problem with p-y option 0 and no curves solves on the curves of this one.
TEST(CurvesHandoff, NextProblemWithoutCurvesKeepsThisTable) {
  CurvesPhase run;
  english_two_curves(run);
  ASSERT_EQ(run.run(kTwoCurves, PYHAND).outcome.kind, OutcomeKind::Normal);
  run.set_user_count(0);
  run.e().CTRL.NWSEC = 0;
  PhaseRun r = run.run("", PYHAND);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  EXPECT_EQ(r.report, (std::vector<std::string>{"", std::string(20, ' ')}));
  EXPECT_EQ(r.plot, std::vector<std::string>{plot_int(1) + plot_int(0)});
  const CurveTableRecord& t = run.e().CRV;
  EXPECT_EQ(t.NCRV, 2);
  EXPECT_EQ(t.CRVSTA(2), 7);
  EXPECT_DOUBLE_EQ(t.CRVP(2, 1), 240.0);
}

std::string curves_of(int count, int points) {
  std::string s;
  for (int c = 1; c <= count; ++c) {
    s += std::to_string(0.25 * c) + " " + std::to_string(points) + " 1.0 1.0\n";
    for (int k = 1; k <= points; ++k) s += std::to_string(k) + ".0 " + std::to_string(-k) + ".0\n";
  }
  return s;
}

// Curves and points beyond the table, too few points and stations outside the station slots are
// refused before anything is written past a table; the run ends as at its normal end.
TEST(CurvesHandoff, CurvesTheTableCannotHoldAreRefused) {
  const std::string too_much = "     TOO MUCH DATA FOR AVAILABLE STORAGE";
  const std::string too_few = "     ERROR STOP -- P-Y CURVE WITH LESS THAN 2 POINTS";
  const std::string off_grid = "     ERROR STOP -- STATION OUT OF RANGE";
  struct Case {
    const char* what;
    int count;
    std::string records;
    std::string message;  // empty: accepted
    int complete;         // curves counted in the table afterwards
  };
  const Case cases[] = {
      {"400 curves", 400, curves_of(400, 2), "", 400},
      {"401 curves", 401, curves_of(401, 2), too_much, 0},
      {"34 points", 1, curves_of(1, 34), "", 1},
      {"35 points", 2, curves_of(1, 2) + curves_of(1, 35), too_much, 1},
      {"1 point", 1, curves_of(1, 1), too_few, 0},
      {"2 points", 1, curves_of(1, 2), "", 1},
      {"below the slots", 1, "206.5 2 1.0 1.0\n0.0 0.0\n1.0 1.0\n", off_grid, 0},
      {"at the last slot", 1, "206.0 2 1.0 1.0\n0.0 0.0\n1.0 1.0\n", "", 1},
      {"above the slots", 1, "-1.75 2 1.0 1.0\n0.0 0.0\n1.0 1.0\n", off_grid, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurvesPhase run;
    run.set_user_count(c.count);
    run.e().CRV.NCRV = 7;
    PhaseRun r = run.run(c.records, PYHAND);
    if (c.message.empty()) {
      EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    } else {
      EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
      ASSERT_GE(r.report.size(), 3u);
      EXPECT_EQ(r.report[r.report.size() - (c.message == too_much ? 3 : 1)], c.message);
    }
    EXPECT_EQ(run.e().CRV.NCRV, c.count > 400 ? 7 : c.complete);
  }
}

}  // namespace
}  // namespace tobrin::testing
