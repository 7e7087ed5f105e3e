// The hand-off of a generated table, run on pressure table files written here: the widths of the
// read-back, the report heading of each option, the rows echoed and plotted, and the
// pressure-movement curves of the soil-movement option.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <string>
#include <vector>

#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/pressure_loads/pressure_handoff.hpp"
#include "support/phase_bench.hpp"

namespace tobrin {
namespace {

using Lines = std::vector<std::string>;

// One row of a pressure table file in its column order.
struct FileRow {
  double depth, total, active, surx, passive, rest, soil, water, uniform, surc, apparent, wall, coh;
};

std::string table_file(const std::vector<FileRow>& rows) {
  std::string s = std::to_string(rows.size()) + "\n";
  char buf[400];
  for (const FileRow& r : rows) {
    std::snprintf(buf, sizeof buf, "%.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n",
                  r.depth, r.total, r.active, r.surx, r.passive, r.rest, r.soil, r.water, r.uniform,
                  r.surc, r.apparent, r.wall, r.coh);
    s += buf;
  }
  return s;
}

// The problem of a generated table, on a wall of 20 increments.
struct Generated {
  int epopt, iunit;  // earth-pressure option, unit system
  double hinc;       // increment length
  double xexc;       // excavation depth
  double wpres;      // the width for earth pressure the last table applied
};

// A generated problem as the generator leaves it: the table allocated, the file written.
void prepare(testing::PhaseBench& bench, const Generated& p, const std::vector<FileRow>& rows) {
  Engine& e = bench.e();
  int status = 0;
  ALLOCW(e, generated_table_length(static_cast<int>(rows.size())), status);
  e.EPLAYER.EPOPT = p.epopt;
  testing::set_unit_system(e, p.iunit);
  e.RUNCTL.HINC = p.hinc;
  e.CTRL.NINC = 20;
  e.PYSOIL.XEXC = p.xexc;
  e.RUNCTL.WPRES = p.wpres;
  e.SCRNAME.EPFILE.assign("table.ept");
  bench.write("table.ept", table_file(rows));
}

testing::PhaseRun hand_off(testing::PhaseBench& bench) {
  return bench.run("", [](Engine& e) { generated_table_handoff(e); });
}

std::vector<FileRow> uniform_rows(int n, double step) {
  std::vector<FileRow> rows;
  for (int i = 0; i < n; ++i) rows.push_back({i * step, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});
  return rows;
}

TEST(GeneratedHandoff, RowsDownToTheExcavationTakeTheEarthPressureWidth) {
  testing::PhaseBench bench;
  Engine& e = bench.e();
  prepare(bench, {.epopt = 2, .iunit = 2, .hinc = 0.5, .xexc = 5, .wpres = 3},
          {{0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
           {5, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
           {5.5, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
  e.SOILWALL.WA = 3;
  e.SOILWALL.WP = 2;
  testing::PhaseRun r = hand_off(bench);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const EpColsRecord& t = e.EPCOLS;
  EXPECT_EQ(e.CTLPAR.NEPROW, 3);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const double w = i < 3 ? 3 : 2;
    EXPECT_EQ(t.EPDEP(i), (std::vector<double>{0, 5, 5.5}[i - 1]));
    EXPECT_EQ(t.EPPLEN(i), 10 * w * 0.5);  // file column 2 is replaced
    EXPECT_EQ(t.PACTW(i), 1 * w);
    EXPECT_EQ(t.PSURX(i), 2 * w);
    EXPECT_EQ(t.PPASS(i), 3 * w);
    EXPECT_EQ(t.PREST(i), 4 * w);
    EXPECT_EQ(t.PACTE(i), 5 * w);
    EXPECT_EQ(t.PWNET(i), 6 * w);
    EXPECT_EQ(t.PUNIFC(i), 7 * w);
    EXPECT_EQ(t.PSURC(i), 8 * w);
    EXPECT_EQ(t.PAPPAR(i), 9 * w);
    EXPECT_EQ(t.PWALL(i), 10 * w);
    EXPECT_EQ(t.PCOHR(i), 11 * w);
    EXPECT_EQ(t.EPAPLEN(i), 0.0);
  }
  EXPECT_EQ(e.RUNCTL.WPRES, 2);
  EXPECT_FALSE(e.io->in8.is_open());
  // Stations at 0.5, 1.0, ...: the load per station follows the rows, 15 down to 5, then 10.
  EXPECT_EQ(e.STA.STAQ(0), 0);
  EXPECT_EQ(e.STA.STAQ(1), 15);
  EXPECT_EQ(e.STA.STAQ(10), 15);
  EXPECT_EQ(e.STA.STAQ(11), 10);
  EXPECT_EQ(e.STA.STAQ(12), 0);
}

// A row at the excavation surface but for binary noise takes the earth-pressure width: the
// surface at 18 x 0.15 m lies at 2.6999999999999997 m, the row at 2.7 m. A row a ten-millionth
// deeper takes the width for soil resistance.
TEST(GeneratedHandoff, RowAtTheSurfaceAsItsDecimalDepth) {
  struct Case {
    double depth;  // of row 2
    double width;  // its width
  };
  for (const Case& c : {Case{2.7, 3}, Case{2.7000001, 2}}) {
    SCOPED_TRACE(c.depth);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    prepare(bench, {.epopt = 2, .iunit = 2, .hinc = 0.15, .xexc = 18 * 0.15, .wpres = 3},
            {{0, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
             {c.depth, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}});
    e.SOILWALL.WA = 3;
    e.SOILWALL.WP = 2;
    ASSERT_EQ(hand_off(bench).outcome.kind, OutcomeKind::Normal);
    EXPECT_EQ(e.EPCOLS.PACTW(2), c.width);
  }
}

TEST(GeneratedHandoff, LongTablesAreEchoedAndPlottedInSteps) {
  struct Case {
    int rows, iunit;
    std::vector<int> echoed;
  };
  std::vector<int> every_fourth, every_sixth, all_120, all_50;
  for (int i = 1; i <= 117; i += 4) every_fourth.push_back(i);
  every_fourth.push_back(120);
  for (int i = 1; i <= 115; i += 6) every_sixth.push_back(i);
  every_sixth.push_back(120);
  for (int i = 1; i <= 120; ++i) all_120.push_back(i);
  for (int i = 1; i <= 50; ++i) all_50.push_back(i);
  const Case cases[] = {{120, 2, every_fourth}, {120, 1, every_sixth}, {50, 2, all_50},
                        {51, 3, {}}, {120, 3, all_120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, unit system " + std::to_string(c.iunit));
    testing::PhaseBench bench;
    prepare(bench, {.epopt = 2, .iunit = c.iunit, .hinc = 12, .xexc = 1.0e9, .wpres = 1},
            uniform_rows(c.rows, 12));
    testing::PhaseRun r = hand_off(bench);
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    std::vector<int> want = c.echoed;
    if (want.empty()) for (int i = 1; i <= c.rows; ++i) want.push_back(i);
    // Echo lines after the column heading: the depth (in feet with English units) and the
    // pressure times the width of each row.
    Lines echo(r.report.end() - static_cast<long>(want.size()), r.report.end());
    ASSERT_EQ(r.report[r.report.size() - want.size() - 1], "        --------       ------------------------");
    ASSERT_EQ(r.plot.size(), want.size() + 1);
    char a1[32];
    std::snprintf(a1, sizeof a1, "%12zu           1", want.size());
    EXPECT_EQ(r.plot[0], a1);
    for (size_t k = 0; k < want.size(); ++k) {
      double depth = (want[k] - 1) * 12.0 / (c.iunit == 1 ? 12.0 : 1.0);
      char line[64];
      std::snprintf(line, sizeof line, "     %12.5E        %12.5E", depth, 1.0);
      ASSERT_EQ(echo[k], line) << k;
    }
  }
}

TEST(GeneratedHandoff, ZeroActivePressureBecomesTinyOnlyInPlottedRows) {
  testing::PhaseBench bench;
  Engine& e = bench.e();
  std::vector<FileRow> rows = uniform_rows(120, 0.05);
  rows[1].active = 0;  // row 2: not plotted
  rows[4].active = 0;  // row 5: plotted
  prepare(bench, {.epopt = 2, .iunit = 2, .hinc = 0.5, .xexc = 100, .wpres = 1}, rows);
  ASSERT_EQ(hand_off(bench).outcome.kind, OutcomeKind::Normal);
  EXPECT_EQ(e.EPCOLS.PACTW(2), 0.0);
  EXPECT_EQ(e.EPCOLS.PACTW(5), 1.0000000116860974e-07);
}

TEST(GeneratedHandoff, HeadingNamesTheOptionAndItsDiagram) {
  const Lines warning = {"",
                         "       * WARNING *",
                         "     This model uses a reduction of active loads for the cohesive strength ",
                         "     of clay. Please check carefully these results. Please evaluate if other ",
                         "     alternatives are more applicable to your model (e.g., other/reduced ",
                         "     cohesive strength, equivalent fluid pressure, and/or other type of ",
                         "     retained soil to simulate drained and/or long-term conditions)."};
  auto with = [](Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    int epopt, kdiag, ktpsoft;
    Lines want;
  };
  const Case cases[] = {
      {2, 0, 1, with({"", "", "     * GENERATED TRIANGULAR-DISTRIBUTION EARTH PRESSURE"}, warning)},
      {2, 0, 0, {"", "", "     * GENERATED TRIANGULAR-DISTRIBUTION EARTH PRESSURE"}},
      {3, 1, 1,
       {"", "", "     * GENERATED TRAPEZOIDAL-DISTRIBUTION EARTH PRESSURE (ANCHORED WALLS, FHWA)",
        "       USING PRESSURE DIAGRAM FOR SOFT TO MEDIUM CLAYS",
        "       MAXIMUM PRESSURE COEFFICIENT  =     0.400",
        "       DEPTH TO FAILURE SURFACE (FT) =    10.000"}},
      {3, -1, 1,
       with({"", "", "     * GENERATED TRAPEZOIDAL-DISTRIBUTION EARTH PRESSURE (ANCHORED WALLS, FHWA)",
             "       USING PRESSURE DIAGRAM FOR SAND"}, warning)},
      {6, 2, 1,
       {"", "", "     * GENERATED TRAPEZOIDAL-DISTRIBUTION EARTH PRESSURE (ANCHORED WALLS, TERZAGHI AND PECK)",
        "       USING PRESSURE DIAGRAM FOR STIFF TO HARD CLAYS",
        "       MAXIMUM PRESSURE COEFFICIENT  =     0.400"}},
      {6, 0, 1,
       {"", "", "     * GENERATED TRAPEZOIDAL-DISTRIBUTION EARTH PRESSURE (ANCHORED WALLS, TERZAGHI AND PECK)",
        "       USING PRESSURE DIAGRAM FOR SAND"}},
      {4, 1, 1, {"", "", "     * EARTH PRESSURE GENERATED BASED ON SOIL MOVEMENT"}},
      {5, 1, 1, {"", "", "     * GENERATED TRAPEZOIDAL-DISTRIBUTION EARTH PRESSURE (ANCHORED WALLS IN UNIFORM CLAY LAYER)"}},
      {7, 1, 1, {}},
  };
  const Lines box = {"", "", "      **************************************************",
                     "      *        GENERATED ACTIVE EARTH PRESSURE         *",
                     "      **************************************************", ""};
  const Lines columns = {"", "         DEPTH         ACTIVE EARTH PRESSURE",
                         "         FT                   LBS/IN",
                         "        --------       ------------------------",
                         "      0.00000E+00         1.20000E+02"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.epopt);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    prepare(bench, {.epopt = c.epopt, .iunit = 1, .hinc = 12, .xexc = 60, .wpres = 12},
            {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0}});
    e.CTLPAR.KDIAG = c.kdiag;
    e.CTLPAR.KTPSOFT = c.ktpsoft;
    e.CTLPAR.KMAX = 0.4;
    e.CTLPAR.DFAIL = 120;  // inches, printed in feet
    e.CTRL.ANCHW = 12;     // the soil-movement curves scale by it
    testing::PhaseRun r = hand_off(bench);
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    EXPECT_EQ(r.report, with(with(box, c.want), columns));
  }
}

// A problem of the soil-movement option in SI units, as the generator leaves it: increments of
// 1 m, the excavation at 5 m, and a table of 13 rows a metre apart (active 0.5, surcharge 0.25,
// passive 10, at rest 2, wall 1). The widths and the reference width of a continuous wall are the
// test's.
void soil_movement_problem(testing::PhaseBench& bench) {
  std::vector<FileRow> rows;
  for (int i = 0; i <= 12; ++i) rows.push_back({double(i), 0, 0.5, 0.25, 10, 2, 0, 0, 0, 0, 0, 1, 0});
  prepare(bench, {.epopt = 4, .iunit = 2, .hinc = 1, .xexc = 5, .wpres = 1}, rows);
  bench.e().CTLPAR.KWWALL = 1;
}

TEST(GeneratedHandoff, SoilMovementGivesCurvesAboveTheExcavationAndLoadsBelow) {
  testing::PhaseBench bench;
  Engine& e = bench.e();
  soil_movement_problem(bench);
  e.CTRL.ANCHW = 10667;
  SoilWallRecord& w = e.SOILWALL;
  w.WA = w.WP = 1;
  e.CTLPAR.WWALL = 80;
  e.RUNCTL.NLCOPY = 4;
  const double kpy[] = {3, 4.5, 3, 0};  // E = K * z: 3, 8, 9 and 0 at stations 1 to 4
  for (int k = 1; k <= 4; ++k) {
    w.XTOPL(k) = k - 1;
    w.THKL(k) = 1;
    w.TOPV(k, kLayerKpy) = kpy[k - 1];
  }
  ASSERT_EQ(hand_off(bench).outcome.kind, OutcomeKind::Normal);
  EXPECT_EQ(e.CTLPAR.NUPY, 5);
  EXPECT_EQ(e.CTLPAR.WAWP, 1.0);
  // Stations 1 to 5 carry curves, station 6 neither curve nor load, stations 7 to 12 the loads.
  for (int s = 0; s <= 13; ++s) EXPECT_EQ(e.STA.STAQ(s), s >= 7 && s <= 12 ? 1.0 : 0.0) << s;
  // Third point: R + E within the passive value, else 1.5 R.
  const double px[] = {5, 10, 3, 3, 3};
  for (int s = 1; s <= 5; ++s) {
    SCOPED_TRACE(s);
    const double y[] = {-1, -3.0, -80 / 10667.0, 0, 80 / 357.0, 1};
    const double p[] = {10, 10, px[s - 1], 2, 0.75, 0.75};
    for (int k = 1; k <= 6; ++k) {
      EXPECT_DOUBLE_EQ(e.CRV.CRVY(s, k), y[k - 1]) << k;
      EXPECT_EQ(e.CRV.CRVP(s, k), p[k - 1]) << k;
      EXPECT_EQ(e.CTLPAR.UPYY(s, k), e.CRV.CRVY(s, k));
      EXPECT_EQ(e.CTLPAR.UPYP(s, k), e.CRV.CRVP(s, k));
    }
    EXPECT_EQ(e.CRV.CRVNPT(s), 6);
    EXPECT_EQ(e.CRV.CRVINT(s), 1);
    EXPECT_EQ(e.CTLPAR.UPYSTA(s), s);
    EXPECT_EQ(e.CTLPAR.UPYNP(s), 6);
  }
  EXPECT_EQ(e.CRV.CRVNPT(6), 0);
}

// The movements of the pressure-movement curves scale by the reference width of a continuous
// wall, or by the anchor width of spaced piles: without it the curve's points would fall together.
TEST(GeneratedHandoff, SoilMovementWithoutItsWidthIsRefused) {
  struct Case {
    double wawp_width;  // WA (WP = 1): below 1.1 a continuous wall
    double wwall, anchw;
    const char* want;
  };
  const Case cases[] = {
      {1, 0, 10667, "     ERROR STOP -- REFERENCE WIDTH OF CONTINUOUS WALL NOT POSITIVE"},
      {3, 80, 0, "     ERROR STOP -- ANCHOR WIDTH NOT POSITIVE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    soil_movement_problem(bench);
    e.CTRL.ANCHW = c.anchw;
    e.SOILWALL.WA = c.wawp_width;
    e.SOILWALL.WP = 1;
    e.CTLPAR.WWALL = c.wwall;
    testing::PhaseRun r = hand_off(bench);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
    EXPECT_NE(std::find(r.report.begin(), r.report.end(), c.want), r.report.end());
  }
}

TEST(GeneratedHandoff, AMissingTableFileIsAFatalInputError) {
  testing::PhaseBench bench;
  Engine& e = bench.e();
  int status = 0;
  ALLOCW(e, 2000, status);
  e.EPLAYER.EPOPT = 2;
  e.SCRNAME.EPFILE.assign("missing.ept");
  testing::PhaseRun r = hand_off(bench);
  EXPECT_EQ(r.outcome.kind, OutcomeKind::FatalInput);
  EXPECT_NE(r.outcome.message.find("missing.ept': file not found"), std::string::npos) << r.outcome.message;
}

}  // namespace
}  // namespace tobrin
