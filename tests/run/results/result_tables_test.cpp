// The result tables: the station table of a solved cantilever line by line, the rules next to
// specified slopes, concentrated moments, the restraint, tie-back, strut and wale tables by unit
// system, and the station results kept for the plot output file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "run/phases.hpp"
#include "run/solution/solve.hpp"
#include "run/solution/solve_setup.hpp"

namespace tobrin::testing {
namespace {

// A cantilever of 4 increments of 1, EI = 1, load 1 at its head, its foot fixed by a deflection
// point and a slope point: moments 0, 1, 2, 3 down the wall and P L = 4 at the fixed foot, whose
// difference gives half of it, as at a fixed top.
TEST(ResultsTables, CantileverStationTableAndReactions) {
  Wall w(4, 4.0, 1.0);
  Engine& e = w.e();
  e.STA.STAQ(0) = 1;
  w.specify_deflection(4, 0);
  w.specify_slope(4, 0);
  SOLVE(e);
  PRTRES(e);
  EXPECT_EQ(e.CTRL.KERR, 0);
  const std::vector<std::string> report = w.report();
  EXPECT_TRUE(contains_lines(
      report,
      {"",
       "   STA I      X         DEFL.       SLOPE      MOMENT      SHEAR    SOIL_REACT NET_FORCE/STA    EI",
       "              L           L          RAD        F- L          F         F/ L          F        F- L**2",
       "   ------    ----        ----       -----      ------      ------    ---------   ---------   ---------",
       "     0   0.000E+00   1.800E+01  -7.000E+00   0.000E+00   1.000E+00   0.000E+00   1.000E+00   1.000E+00",
       "     1   1.000E+00   1.100E+01  -6.500E+00   1.000E+00   1.000E+00   0.000E+00   0.000E+00   1.000E+00",
       "     2   2.000E+00   5.000E+00  -5.000E+00   2.000E+00   1.000E+00   0.000E+00   0.000E+00   1.000E+00",
       "     3   3.000E+00   1.000E+00  -2.500E+00   3.000E+00   1.000E+00   0.000E+00   0.000E+00   1.000E+00",
       "     4   4.000E+00   0.000E+00   0.000E+00   4.000E+00   1.000E+00   0.000E+00  -1.000E+00   1.000E+00",
       "",
       "",
       "     NODE REACTIONS",
       "     --------------",
       "",
       "     N     STA         X            FORCE           MOMENT",
       "                       L              F              F-  L",
       "   -----  -----    --------    --------------    --------------",
       "     1      4     4.000E+00      -1.0000E+00",
       "     2      4     4.000E+00                      -4.0000E+00"}));
}

// A wall guided at its head (slope 0) and fixed at its foot by one point with both deflection and
// slope: the head takes the couple -P L / 2, which the doubled moment of the top station shows,
// and the foot the opposite couple, the doubled moment of the foot. A point with both is a slope
// station of the tables like a slope-only point, so the shear is the load all along the wall, at
// the foot too.
TEST(ResultsTables, GuidedHeadMomentReaction) {
  Wall w(20, 20.0, 1.0);
  Engine& e = w.e();
  e.STA.STAQ(0) = 1;
  w.specify_slope(0, 0);
  w.fix(20, 0, 0);
  SOLVE(e);
  PRTRES(e);
  EXPECT_NEAR(e.SOL.MOM(0), -10.0, 1e-9);
  EXPECT_NEAR(e.SPEC.SPMREAC(0), -10.0, 1e-9);
  EXPECT_NEAR(e.SPEC.SPMREAC(20), -10.0, 1e-9);  // the foot's whole moment, as the head's
  EXPECT_NEAR(e.SOL.NETF(20), -1.0, 1e-9);
  for (int s = 0; s <= 20; ++s) EXPECT_NEAR(e.SOL.SHEAR(s), 1.0, 1e-9) << s;
}

// The result tables of deflections set by hand on a wall of 4 increments, as a closed solution
// leaves them.
void print_results(Wall& w, const std::vector<double>& y) {
  Engine& e = w.e();
  for (int s = -1; s <= w.n() + 1; ++s) e.SOL.YSTA(s) = y[static_cast<size_t>(s + 1)];
  e.SOL.NITPRT = 3;
  e.SOL.NOVER = 0;
  e.SOL.NEXC = 0;
  PRTRES(e);
}

// Straight deflections 0.5 - 0.125 s of the stations -1..5: no moment, no shear, no net force of their own.
const std::vector<double> kStraight = {0.625, 0.5, 0.375, 0.25, 0.125, 0.0, -0.125};

TEST(ResultsTables, ConcentratedMoments) {
  struct Load {
    int station;
    double couple;
  };
  struct Case {
    std::string name;
    std::vector<Load> loads;
    std::vector<double> shear, net;  // stations 0..4
    int sections = 1;                // 0: a problem without wall sections, whose loads are none
  };
  const std::vector<Case> cases = {
      {"inside the wall", {{2, 10}}, {0, -5, -10, -5, 0}, {0, -10, 0, 10, 0}},
      {"at the top: the shear there is the top load", {{0, 10}}, {42, -5, 0, 0, 0},
       {0, 10, 0, 0, 0}},
      {"in input order", {{0, 10}, {1, 4}}, {40, -9, -2, 0, 0}, {-4, 10, 4, 0, 0}},
      {"an earlier problem's, without wall sections", {{2, 10}}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wall w(4, 4.0, 1.0);
    Engine& e = w.e();
    e.STA.STAQ(0) = 42;
    e.CTRL.NWSEC = c.sections;
    for (const Load& l : c.loads) {
      const int k = ++e.ANCH.NCMOM;
      e.ANCH.CMSTA(k) = l.station;
      e.ANCH.CMCOUPLE(k) = l.couple;
    }
    print_results(w, kStraight);
    for (int s = 0; s <= 4; ++s) {
      EXPECT_NEAR(e.SOL.SHEAR(s), c.shear[static_cast<size_t>(s)], 1e-12) << s;
      EXPECT_NEAR(e.SOL.NETF(s), c.net[static_cast<size_t>(s)], 1e-12) << s;
    }
  }
}

TEST(ResultsTables, RestraintTable) {
  Wall w(4, 4.0, 1.0);
  Engine& e = w.e();
  e.ANCH.NSPRING = 1;
  e.ANCH.SPRSTA(1) = 1;
  e.ANCH.SPRDEPTH(1) = 1.0;
  e.ANCH.SPRLAT(1) = 10;
  e.ANCH.SPRROT(1) = 1000;
  print_results(w, kStraight);
  EXPECT_TRUE(contains_lines(w.report(), {"",
                                          "",
                                          "     LATERAL AND ROTATIONAL RESTRAINT RESULTS",
                                          "     ----------------------------------------",
                                          "",
                                          "     STA         X             FORCE           MOMENT",
                                          "                 L                F             F-  L",
                                          "    -----    ---------       ---------       ---------",
                                          "       1     1.000E+00       3.7500E+00      -1.2500E+02"}));
}

// One tie back (station 2, 60 degrees, prestressed) and one strut (station 3, level) on a wall of
// 4 increments of 12 inches.
void anchors(Engine& e, int iunit, double anchw) {
  set_unit_system(e, iunit);
  e.CTRL.ANCHW = anchw;
  e.CTRL.NTIE = 1;
  e.CTRL.NSTRUT = 1;
  e.CTRL.KWALE = 1;
  e.CTRL.KWSUP = 2;
  AnchorRecord& a = e.ANCH;
  a.ANCSTA(1) = 2;
  a.ANCDEPTH(1) = 2.0;
  a.ANCKA(1) = 1000;
  a.ANCQA(1) = -100;
  a.ANCANG(1) = 60;
  a.ANCSPA(1) = 8;
  a.ANCSTA(2) = 3;
  a.ANCDEPTH(2) = 3.0;
  a.ANCKA(2) = 2000;
  a.ANCQA(2) = 0;
  a.ANCANG(2) = 0;
  a.ANCSPA(2) = 10;
}

TEST(ResultsTables, AnchorForcesByUnitSystem) {
  struct Case {
    int iunit;
    double anchw;
    double per_anchor;  // force per anchor over force per station, and wale reaction over |H|
  };
  const double tie_h = -350, strut_h = -250;
  const double tie_f = tie_h / std::cos(60 * 3.1415998935699463 / 180);
  for (const Case& c : {Case{1, 12, 1.0}, Case{2, 4, 0.25}, Case{3, 4, 1.0}}) {
    SCOPED_TRACE(c.iunit);
    Wall w(4, 48.0, 1.0);
    Engine& e = w.e();
    anchors(e, c.iunit, c.anchw);
    print_results(w, kStraight);
    const AnchorRecord& a = e.ANCH;
    const double tie_k = c.iunit == 3 ? 1.0 : 8 * c.per_anchor;
    const double strut_k = c.iunit == 3 ? 1.0 : 10 * c.per_anchor;
    EXPECT_DOUBLE_EQ(a.ANCHFS(1), tie_h);
    EXPECT_DOUBLE_EQ(a.ANCFS(1), tie_f);
    EXPECT_NEAR(a.ANCFA(1), tie_f * tie_k, 1e-9);
    EXPECT_NEAR(a.WALREAC(1), 350 * tie_k, 1e-9);
    EXPECT_NEAR(a.WALEQDL(1), 350 * tie_k / 8, 1e-9);
    EXPECT_NEAR(a.WALMMAX(1), 350 * tie_k / 8 * 64 / 10, 1e-9);
    EXPECT_DOUBLE_EQ(a.ANCHFS(2), strut_h);
    EXPECT_NEAR(a.ANCFA(2), strut_h * strut_k, 1e-9);
    EXPECT_NEAR(a.WALREAC(2), 250 * strut_k, 1e-9);
    EXPECT_EQ(a.WALTYPE(2), 2);
  }
}

TEST(ResultsTables, AnchorAndWaleTablesEnglish) {
  Wall w(4, 48.0, 1.0);
  Engine& e = w.e();
  anchors(e, 1, 12);
  e.CTRL.KWSUP = 1;
  print_results(w, kStraight);
  const std::vector<std::string> report = w.report();
  const std::string wale_head =
      "     N       TYPE               X           ANCHOR SPA.     HORIZ. REACT.       EQ. DL"
      "         MAX. MOMENT";
  const std::string wale_units =
      "                               FT               FT               LBS            LBS/ FT"
      "          LBS- FT";
  const std::string wale_dashes =
      "   -----  -----------    --------------   --------------   --------------   "
      "--------------   --------------";
  EXPECT_TRUE(contains_lines(
      report,
      {"", "", "     TIE BACK RESULTS", "     ----------------", "",
       "     N     STA         X        HOR.FORCE/STA.     FORCE/STA.     FORCE/TIE BACK",
       "                      FT            LBS               LBS               LBS",
       "   -----  -----    --------     --------------   --------------   --------------",
       "     1      2     2.000E+00      -3.5000E+02      -7.0000E+02      -5.6000E+03", "", "",
       "     WALES RESULTS", "     -------------", "", wale_head, wale_units, wale_dashes,
       "     1    SIMPLY SUP.       2.000E+00       8.0000E+00       2.8000E+03       "
       "3.5000E+02       2.8000E+03",
       "", "", "     STRUT/RAKER RESULTS", "     ------------------", "",
       "     N     STA         X        HOR.FORCE/STA.     FORCE/STA.      FORCE/STRUT",
       "                      FT             LBS              LBS              LBS",
       "   -----  -----    --------     --------------   --------------   --------------",
       "     1      3     3.000E+00      -2.5000E+02      -2.5000E+02      -2.5000E+03", "", "",
       "     WALES RESULTS", "     -------------", "", wale_head, wale_units, wale_dashes,
       "     1    SIMPLY SUP.       3.000E+00       1.0000E+01       2.5000E+03       "
       "2.5000E+02       3.1250E+03"}));
}

// A problem without wall sections solves its wall with cleared station columns: the spring, tie
// back, strut and wales an earlier problem read did not act, and no table reports them. The
// station table and the node reactions stand as with wall sections.
TEST(ResultsTables, NoSupportTablesWithoutWallSections) {
  std::vector<std::string> station_table_with_sections;
  for (int sections : {1, 0}) {
    SCOPED_TRACE(sections);
    Wall w(4, 48.0, 1.0);
    Engine& e = w.e();
    anchors(e, 1, 12);
    e.ANCH.NSPRING = 1;
    e.ANCH.SPRSTA(1) = 1;
    e.CTRL.NWSEC = sections;
    w.specify_deflection(4, 0);
    print_results(w, kStraight);
    const std::vector<std::string> report = w.report();
    auto has = [&report](const char* line) {
      return std::find(report.begin(), report.end(), line) != report.end();
    };
    const bool acted = sections > 0;
    EXPECT_EQ(has("     LATERAL AND ROTATIONAL RESTRAINT RESULTS"), acted);
    EXPECT_EQ(has("     TIE BACK RESULTS"), acted);
    EXPECT_EQ(has("     STRUT/RAKER RESULTS"), acted);
    EXPECT_EQ(has("     WALES RESULTS"), acted);
    EXPECT_TRUE(has("     NODE REACTIONS"));
    auto table = std::find(report.begin(), report.end(), "   ------    ----        ----       -----"
                                                          "      ------      ------    ---------   "
                                                          "---------   ---------");
    ASSERT_GE(std::distance(table, report.end()), 6) << "no station table";
    const std::vector<std::string> rows(table, table + 6);  // the dashes and stations 0 to 4
    if (acted) {
      station_table_with_sections = rows;
    } else {
      EXPECT_EQ(rows, station_table_with_sections);
    }
  }
}

// The station results of the plot output file are those of the last solution whose tables were
// printed.
TEST(ResultsTables, PlotStationsKeptOnlyWithTables) {
  Wall w(4, 4.0, 1.0);
  Engine& e = w.e();
  e.STA.STAQ(0) = 1;
  w.specify_deflection(4, 0);
  w.specify_slope(4, 0);
  SOLVE(e);
  PRTRES(e);
  EXPECT_EQ(e.EPLAYER.NSTAPL, 5);
  const double want_defl[] = {18, 11, 5, 1, 0};
  const double want_moment[] = {0, 1, 2, 3, 4};  // P L at the fixed foot
  for (int i = 1; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(e.PLOTSTA.PDEPTH(i), i - 1.0);
    EXPECT_NEAR(e.PLOTSTA.PDEFL(i), want_defl[i - 1], 1e-9);
    EXPECT_NEAR(e.PLOTSTA.PMOM(i), want_moment[i - 1], 1e-9);
    EXPECT_DOUBLE_EQ(e.PLOTSTA.PEI(i), 1.0);
  }
  EXPECT_NEAR(e.PLOTSTA.PSHEAR(5), 1.0, 1e-9);  // the load, carried into the fixed foot
  EXPECT_NEAR(e.PLOTSTA.PNETF(5), -1.0, 1e-9);

  e.STA.STAQ(0) = 2;
  e.CTRL.MAXIT = 1;
  SOLVE(e);
  PRTRES(e);
  EXPECT_EQ(e.CTRL.KERR, 1);
  EXPECT_EQ(e.EPLAYER.NSTAPL, 5);
  EXPECT_NEAR(e.PLOTSTA.PDEFL(1), 18, 1e-9);
}

}  // namespace
}  // namespace tobrin::testing
