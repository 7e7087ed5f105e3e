// Concentrated loads, springs, tie backs, struts and wales: their listing rows, what they add to
// the station columns, the anchor stiffness and prestress, the kept values, the echo boxes and the
// refusals of records that do not fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "run/phases.hpp"
#include "run/points/points_phase.hpp"

namespace tobrin {
namespace {

using testing::contains_lines;
using testing::PhaseRun;
using testing::PointsPhase;

// Two loads at one station (the first without a moment), a spring, a tie back at 0 degrees and a
// strut at 90 degrees, then two wale records.
const char kDeck[] =
    "2\n"
    "5.0, 100.0, 0.0, 50.0\n"
    "5.0, 200.0, 3000.0, -20.0\n"
    "1\n"
    "2.5, 500.0, 1.0E6\n"
    "5.0, 1.0, 30.0E6, 20.0, 0.0, 6.0, 10000.0\n"
    "7.5, 2.0, 30.0E6, 20.0, 90.0, 6.0\n"
    "2\n"
    "1, 1.0, 2.0, 3.0\n"
    "2, 4.0, 5.0, 6.0\n";

void prepare(PointsPhase& run) {  // English, 20 increments of 6 in, anchor width 12 in
  Engine& e = run.e();
  e.CTRL.NTIE = 1;
  e.CTRL.NSTRUT = 1;
  e.CTRL.KWALE = 1;
  e.CTRL.KWSUP = 1;
  e.STA.STAEI.fill(2.5e9);
}

TEST(PointActions, ListingColumnsAndEcho) {
  PointsPhase run;
  prepare(run);
  const PhaseRun r = run.run(kDeck, RDANCH);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const std::vector<std::string> want = {
      "       10  10  0  2.500E+09 1.000E+02 0.000E+00 0.000E+00 0.000E+00 5.000E+01",
      "       10  10  0  2.500E+09 2.000E+02 0.000E+00 3.000E+03 0.000E+00-2.000E+01",
      "        5   5  0  2.500E+09 0.000E+00 5.000E+02 0.000E+00 1.000E+06 0.000E+00",
      "       10  10  0  2.500E+09-1.667E+03 2.083E+04 0.000E+00 0.000E+00 0.000E+00",
      "       15  15  0  2.500E+09 0.000E+00 5.460E-07 0.000E+00 0.000E+00 0.000E+00",
      "",
      "",
      "",
      "      **************************************************",
      "      *             CONCENTRATED LOAD DATA             *",
      "      **************************************************",
      "",
      "         DEPTH    LATERAL    MOMENT     AXIAL",
      "                    LOAD                 LOAD",
      "            FT        LBS    LBS-IN       LBS",
      "       5.000E+00 1.000E+02 0.000E+00 5.000E+01",
      "       5.000E+00 2.000E+02 3.000E+03-2.000E+01",
      "",
      "",
      "",
      "      **************************************************",
      "      *           CONCENTRATED SPRINGS DATA            *",
      "      **************************************************",
      "",
      "         DEPTH    LATERAL   ROTATIONAL",
      "                   SPRING     SPRING",
      "            FT     LBS/IN       IN-LBS",
      "       2.500E+00 5.000E+02 1.000E+06",
      "",
      "",
      "",
      "      **************************************************",
      "      *                  TIE BACK DATA                 *",
      "      **************************************************",
      "",
      "         DEPTH      AREA    ELASTIC   UNBONDED   HORIZ.    ANCHOR  PRESTRESS.",
      "                            MODULUS    LENGTH    ANGLE    SPACING    FORCE",
      "            FT     IN**2  LBS/IN**2        FT      DEG         FT      LBS",
      "       5.000E+00 1.000E+00 3.000E+07 2.000E+01 0.000E+00 6.000E+00 1.000E+04",
      "",
      "      * CONSIDER WALES AS SIMPLY SUPPORTED",
      "",
      "",
      "",
      "      **************************************************",
      "      *               STRUT/RAKER DATA                 *",
      "      **************************************************",
      "",
      "         DEPTH      AREA    ELASTIC   UNBONDED   HORIZ.    ANCHOR  ",
      "                            MODULUS    LENGTH    ANGLE    SPACING  ",
      "            FT     IN**2  LBS/IN**2        FT      DEG         FT",
      "       7.500E+00 2.000E+00 3.000E+07 2.000E+01 9.000E+01 6.000E+00",
      "",
      "      * CONSIDER WALES AS SIMPLY SUPPORTED",
  };
  EXPECT_EQ(r.report, want);

  const Engine& e = run.e();
  const double cos90 = -3.6199900765173936e-06;  // cos(90 degrees) with pi as 3.1416
  EXPECT_DOUBLE_EQ(e.STA.STAQ(10), 300.0 - 10000.0 / 6.0);
  EXPECT_DOUBLE_EQ(e.STA.STAT(10), 3000.0);
  EXPECT_DOUBLE_EQ(e.STA.STAP(10), -30.0);  // tension column: the axial loads as read, negated
  EXPECT_DOUBLE_EQ(e.STA.STAS(10), 30.0e6 / 1440.0);
  EXPECT_DOUBLE_EQ(e.STA.STAS(5), 500.0);
  EXPECT_DOUBLE_EQ(e.STA.STAR(5), 1.0e6);
  EXPECT_NEAR(e.STA.STAS(15), 2.0 * 30.0e6 / 1440.0 * cos90 * cos90, 1e-18);
  EXPECT_EQ(e.STA.STAQ(15), 0.0);

  const AnchorRecord& an = e.ANCH;
  EXPECT_EQ(an.NLOAD, 2);
  EXPECT_EQ(an.NCMOM, 1);  // only the load with a moment keeps its station and couple
  EXPECT_EQ(an.CMSTA(1), 10);
  EXPECT_DOUBLE_EQ(an.CMCOUPLE(1), 3000.0 / 12.0);
  EXPECT_EQ(an.NSPRING, 1);
  EXPECT_EQ(an.SPRSTA(1), 5);
  EXPECT_EQ(an.ANCSTA(1), 10);
  EXPECT_EQ(an.ANCSTA(2), 15);
  EXPECT_EQ(an.ANCPRE(2), 0.0);
  EXPECT_DOUBLE_EQ(an.ANCQA(1), -10000.0 / 6.0);
  EXPECT_EQ(an.NWALE, 2);
  EXPECT_EQ(an.IWALE(2), 2);
  EXPECT_EQ(an.WALEV(2, 3), 6.0);

  EXPECT_EQ(e.EPLAYER.NCLOAD, 2);
  EXPECT_EQ(e.EPLAYER.NANCH, 5);
  EXPECT_EQ(e.EPLAYER.ZANCH1, 30.0);  // the spring, first of the supports
  EXPECT_EQ(e.EPLAYER.ZANCHN, 90.0);  // the strut, last of the supports
}

TEST(PointActions, SiUnitLines) {
  PointsPhase run;
  prepare(run);
  testing::set_unit_system(run.e(), 2);
  run.e().RUNCTL.HINC = 0.5;
  const PhaseRun r = run.run(kDeck, RDANCH);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const char* const lines[] = {
      "             M         KN     KN- M        KN",
      "             M      KN/ M        M- KN",
      "             M      M**2   KN/ M**2         M      DEG          M       KN",
      "             M      M**2   KN/ M**2         M      DEG          M",
  };
  for (const char* line : lines) EXPECT_TRUE(contains_lines(r.report, {line})) << line;
}

TEST(PointActions, LoadsAloneSetTheSupportDepths) {
  PointsPhase run;
  run.e().EPLAYER.ZANCH1 = -7.0;
  const PhaseRun r = run.run("0\n0\n", RDANCH);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  EXPECT_EQ(run.e().EPLAYER.ZANCH1, -7.0);  // neither loads nor supports: unchanged
  EXPECT_TRUE(r.report.empty());

  ASSERT_EQ(run.run("2\n1.0, 1.0, 0.0, 0.0\n4.0, 1.0, 0.0, 0.0\n0\n", RDANCH).outcome.kind,
            OutcomeKind::Normal);
  EXPECT_EQ(run.e().EPLAYER.ZANCH1, 12.0);
  EXPECT_EQ(run.e().EPLAYER.ZANCHN, 48.0);
  EXPECT_EQ(run.e().ANCH.NCMOM, 0);
}

// Ka and Qa of one anchor by unit system, angle and prestress. An inclined anchor is stretched by
// the cosine of the wall's movement and holds the wall with the cosine of its force: its
// horizontal stiffness takes the cosine squared, its prestress the cosine once.
TEST(PointActions, AnchorStiffnessAndPrestress) {
  struct Case {
    const char* what;
    I32 iunit;
    double hinc, anchw;
    bool tie;
    const char* record;
    I32 station;
    double ka, qa;
  };
  const double cos90 = -3.6199900765173936e-06;
  const double cos30 = 0.8660248004521287;  // cos(30 degrees) with pi as 3.1416
  const double cos45 = 0.7071055013256238;
  const double ka_english = 30.0e6 / 1440.0;  // A E / (12 L (12 a / ANCHW)), L 20 ft, a 6 ft
  const Case cases[] = {
      {"English tie back", 1, 6.0, 12.0, true, "10.0, 1.0, 30.0E6, 20.0, 0.0, 6.0, 10000.0", 20,
       ka_english, -10000.0 / 6.0},
      {"tie back without prestress", 1, 6.0, 12.0, true, "10.0, 1.0, 30.0E6, 20.0, 0.0, 6.0, 0.0", 20,
       ka_english, 0.0},
      {"strut", 1, 6.0, 12.0, false, "10.0, 1.0, 30.0E6, 20.0, 0.0, 6.0", 20, ka_english, 0.0},
      {"tie back at 30 degrees", 1, 6.0, 12.0, true, "10.0, 1.0, 30.0E6, 20.0, 30.0, 6.0, 10000.0",
       20, ka_english * cos30 * cos30, -10000.0 / 6.0 * cos30},
      {"raker at 30 degrees", 1, 6.0, 12.0, false, "10.0, 1.0, 30.0E6, 20.0, 30.0, 6.0", 20,
       ka_english * cos30 * cos30, 0.0},
      {"tie back at 90 degrees", 1, 6.0, 12.0, true, "10.0, 1.0, 30.0E6, 20.0, 90.0, 6.0, 10000.0",
       20, ka_english * cos90 * cos90, -10000.0 / 6.0 * cos90},
      {"SI tie back", 2, 0.5, 1.0, true, "2.5, 0.001, 2.0E8, 6.0, 0.0, 2.0, 100.0", 5,
       0.001 * 2.0e8 / 12.0, -50.0},
      {"generic units as SI", 3, 0.5, 1.0, true, "2.5, 0.001, 2.0E8, 6.0, 0.0, 2.0, 100.0", 5,
       0.001 * 2.0e8 / 12.0, -50.0},
      {"SI tie back at 45 degrees", 2, 0.5, 1.0, true, "2.5, 0.001, 2.0E8, 6.0, 45.0, 2.0, 100.0",
       5, 0.001 * 2.0e8 / 12.0 * cos45 * cos45, -50.0 * cos45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointsPhase run;
    Engine& e = run.e();
    e.RUNCTL.IUNIT = c.iunit;
    e.RUNCTL.HINC = c.hinc;
    e.CTRL.ANCHW = c.anchw;
    e.CTRL.NTIE = c.tie ? 1 : 0;
    e.CTRL.NSTRUT = c.tie ? 0 : 1;
    ASSERT_EQ(run.run(std::string("0\n0\n") + c.record + "\n", RDANCH).outcome.kind,
              OutcomeKind::Normal);
    EXPECT_EQ(e.ANCH.ANCSTA(1), c.station);
    EXPECT_NEAR(e.ANCH.ANCKA(1), c.ka, std::abs(c.ka) * 1e-14);
    EXPECT_NEAR(e.ANCH.ANCQA(1), c.qa, std::abs(c.qa) * 1e-14);
    EXPECT_FALSE(std::signbit(e.ANCH.ANCQA(1)) && c.qa == 0.0);  // no negative zero load
    EXPECT_EQ(e.STA.STAS(c.station), e.ANCH.ANCKA(1));
    EXPECT_EQ(e.STA.STAQ(c.station), e.ANCH.ANCQA(1));
    EXPECT_EQ(e.EPLAYER.ZANCH1, c.station * c.hinc);
  }
}

// A count beyond its table or a record outside the station slots ends the run as at its normal
// end, with its message last in the output file.
TEST(PointActions, RefusalsEndTheRun) {
  const std::vector<std::string> too_much = {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "",
                                             ""};
  const std::vector<std::string> out_of_range = {"", "", "     ERROR STOP -- STATION OUT OF RANGE"};
  struct Case {
    const char* what;
    I32 ntie, nstrut, kwale;
    std::string input;
    std::vector<std::string> tail;
  };
  const Case cases[] = {
      {"21 loads", 0, 0, 0, "21\n", too_much},
      {"21 springs", 0, 0, 0, "0\n21\n", too_much},
      {"21 tie backs and struts", 15, 6, 0, "0\n0\n", too_much},
      {"21 wales", 0, 0, 1, "0\n0\n21\n", too_much},
      {"load below slot n+3", 0, 0, 0, "1\n12.0, 1.0, 0.0, 0.0\n", out_of_range},
      {"spring above slot -3", 0, 0, 0, "0\n1\n-2.0, 1.0, 0.0\n", out_of_range},
      {"strut below slot n+3", 0, 1, 0, "0\n0\n100.0, 1.0, 1.0, 1.0, 0.0, 1.0\n", out_of_range},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointsPhase run;
    run.e().CTRL.NTIE = c.ntie;
    run.e().CTRL.NSTRUT = c.nstrut;
    run.e().CTRL.KWALE = c.kwale;
    const PhaseRun r = run.run(c.input, RDANCH);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
    EXPECT_EQ(r.report, c.tail);
  }
}

}  // namespace
}  // namespace tobrin
