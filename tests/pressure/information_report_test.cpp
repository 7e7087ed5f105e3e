// The wall, surcharge and soil information of the generated earth pressure, line by line: the
// values and their unit words in both unit systems, the wall-width model line, the surcharge
// blocks and the single surcharge they leave behind, the layer table, and the stops when the
// layer split has failed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pressure/driver_bench.hpp"

namespace tobrin {
namespace {

// The report is compared as whole lines, so the six leading blanks and the number of stars count
// as much as the text.
const std::string kRule = "      **************************************************";

// Builds the lines of a boxed heading: the empty lines before it, the frame, the title, the frame
// and one empty line, so a box with 3 empty lines before it is 7 lines long. The title has to be
// passed as the complete report line, with its indent and its own border stars, because nothing is
// padded or centred here.
std::vector<std::string> box(const std::string& title_line, int empty_before) {
  std::vector<std::string> lines(static_cast<size_t>(empty_before), "");
  lines.insert(lines.end(), {kRule, title_line, kRule, ""});
  return lines;
}

// The report as one text, for the failure message.
std::string text_of(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += l + "\n";
  return t;
}

// Appends one block of lines to another, so an expected report can be written as a sum of blocks
// in printing order. The left operand is taken by value: a named block such as wall is copied and
// stays as it was. The operands are standard library types, so the operator is found only because
// it is declared in a namespace around the tests that use it.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(InformationReport, SandOverClayInSiUnits) {
  testing::PhaseBench bench;
  // The empty braces take the defaults of Problem: SI units, option 2 and a wall of 10 m, as deep
  // as the four layers expected below (2 + 2 + 2 + 4).
  testing::PhaseRun r = read_and_run(bench, testing::fixture("ep_sand_over_clay.dat"), {});
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal);
  // The wall heading follows three empty lines, the later headings two. Both widths are 1 m, so
  // WA/WP is 1 and the block closes with the continuous wall line.
  const auto wall = box("      *                WALL INFORMATION                *", 3) +
                    std::vector<std::string>{
                        "      FREE HEIGHT OF WALL                    =  6.000E+00  M",
                        "      WIDTH FOR EARTH PRESSURE, WA           =  1.000E+00  M",
                        "      WIDTH FOR SOIL RESISTANCE, WP          =  1.000E+00  M",
                        "      DEPTH TO THE WATER TABLE AT BACKFILL   =  2.000E+00  M",
                        "      DEPTH TO THE WATER TABLE AT EXCAVATION =  6.000E+00  M",
                        "      UNIT WEIGHT OF WATER                   =  9.810E+00  KN/ M**3",
                        "      SLOPE OF THE BACKFILL (deg.)           =  0.000E+00",
                        "      SLOPE OF THE EXCAVATION GROUND (deg.)  =  0.000E+00",
                        "      MODIFICATION FOR ACTIVE EARTH PRESSURE =  1.000E+00",
                        "",
                        "           CONTINUOUS WALL MODEL, WA/WP =   1.00",
                    };
  const auto surcharge = box("      *              SURCHARGE INFORMATION             *", 2) +
                         std::vector<std::string>{
                             "",
                             "      UNIFORM SURFACE PRESSURE       =  1.000E+01  KN/ M**2",
                         };
  // The rows are the layers after the split, not the input layers: a layer starts at the water
  // table (2.00) and one at the free height (6.00), and the parts on either side of such a depth
  // show the same soil. The sand is drained; the clay, whose friction angle is 0, is not.
  const auto soil = box("      *                SOIL INFORMATION                *", 2) +
                    std::vector<std::string>{
                        "",
                        "                TOTAL   COHESION/       TOTAL UNIT",
                        "       LAYER  THICKNESS STRENGTH    PHI   WEIGHT   DRAINED  ZTOP",
                        "       NO.            M      kPa    DEG   kN/M^3    T OR F     M",
                        "         1      2.0       0.0      30.0   18.000     T      0.00",
                        "         2      2.0       0.0      30.0   18.000     T      2.00",
                        "         3      2.0      40.0       0.0   19.000     F      4.00",
                        "         4      4.0      40.0       0.0   19.000     F      6.00",
                    };
  // The heading of the next box is part of the expected lines, so the soil table has to end after
  // its fourth row, with only the two empty lines of that box behind it.
  EXPECT_TRUE(testing::contains_lines(r.report, wall + surcharge + soil + box(
      "      *            EFFECTIVE OVERBURDEN STRESS         *", 2)))
      << text_of(r.report);
}

TEST(InformationReport, EnglishSurchargesAndSlopingBackfill) {
  testing::PhaseBench bench;
  // With unit system 1 the lengths are held in inches: the wall of 360 is 30 ft, the depth reached
  // by the three layers of 10 ft in the table below.
  testing::PhaseRun r =
      read_and_run(bench, testing::fixture("ep_sloping_backfill_surcharges.dat"), {1, 2, 360.0});
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal);
  // tan 10 x 0.07 x 240 x sin 30 / sin 50, with the degrees of the single-precision radian.
  const double qslope = 1.9334988214516378;
  // Worked through: 0.17633 x 16.8 x 0.5 / 0.76604 = 1.9335. The surcharge block below prints the
  // same value to three decimals, as 1.933E+00.
  EXPECT_NEAR(bench.e().EPLAYER.QSLOPE, qslope, 1e-12);
  // Depths are converted to feet, while the two widths stay in inches. WA/WP is 24 / 12 = 2 and no
  // model line is expected after the closing empty line, the same outcome as the single piles case
  // of WallWidthModelLine.
  const std::vector<std::string> wall = {
      "      FREE HEIGHT OF WALL                    =  2.000E+01 FT",
      "      WIDTH FOR EARTH PRESSURE, WA           =  2.400E+01 IN",
      "      WIDTH FOR SOIL RESISTANCE, WP          =  1.200E+01 IN",
      "      DEPTH TO THE WATER TABLE AT BACKFILL   =  5.000E+01 FT",
      "      DEPTH TO THE WATER TABLE AT EXCAVATION =  5.000E+01 FT",
      "      UNIT WEIGHT OF WATER                   =  3.600E-02 LBS/IN**3",
      "      SLOPE OF THE BACKFILL (deg.)           =  1.000E+01",
      "      SLOPE OF THE EXCAVATION GROUND (deg.)  =  5.000E+00",
      "      MODIFICATION FOR ACTIVE EARTH PRESSURE =  1.000E+00",
      "",
  };
  // Each kind of load has its own wording and unit: the strip load is per square foot, has a width
  // line and measures its distance to the middle of the strip, while the point load is a plain
  // force without a width. The uniform pressures above them stay per square inch.
  const auto surcharge = box("      *              SURCHARGE INFORMATION             *", 2) +
                         std::vector<std::string>{
                             "",
                             "      UNIFORM SURFACE PRESSURE       =  5.000E-02 LBS/IN**2",
                             "",
                             "      UNIFORM LATERAL PRESSURE       =  5.000E-01 LBS/IN**2",
                             "",
                             "      EQUIVALENT SURFACE PRESSURE    =  1.933E+00 LBS/IN**2",
                             "      DUE TO SLOPE OF BACKFILL",
                             "      STARTS AT EXCAVATION LINE",
                             "",
                             "      SURCHARGE LOADING NO.          =          1",
                             "      STRIP LOAD                     =  2.000E+02 LBS/FT**2",
                             "      WIDTH OF THE STRIP LOAD        =  2.000E+00 FT",
                             "      HORIZONTAL DISTANCE BETWEEN    =  4.000E+00 FT",
                             "      WALL AND MIDDLE OF STRIP WIDTH",
                             "      VERTICAL DISTANCE BETWEEN      =  0.000E+00 FT",
                             "      THE WALL AND SURCHARGE",
                             "      FACTOR FOR SURCHARGE LOAD      =  1.000E+00",
                             "",
                             "      SURCHARGE LOADING NO.          =          2",
                             "      POINT LOAD                     =  1.000E+03 LBS",
                             "      HORIZONTAL DISTANCE BETWEEN    =  1.000E+01 FT",
                             "      THE WALL AND SURCHARGE",
                             "      VERTICAL DISTANCE BETWEEN      =  1.000E+00 FT",
                             "      THE WALL AND SURCHARGE",
                             "      FACTOR FOR SURCHARGE LOAD      =  5.000E-01",
                             "",
                         };
  // The water table at 50 ft is below the last layer bottom at 30 ft, so it splits nothing. The
  // free height of 20 ft is the top of the third layer, which has the same soil as the second.
  const auto soil = box("      *                SOIL INFORMATION                *", 2) +
                    std::vector<std::string>{
                        "",
                        "                TOTAL   COHESION/       TOTAL UNIT",
                        "       LAYER  THICKNESS STRENGTH    PHI   WEIGHT   DRAINED  ZTOP",
                        "       NO.           FT      PSI    DEG      PCI    T OR F    FT",
                        "         1     10.0       0.0      30.0    0.070     T      0.00",
                        "         2     10.0       0.0      10.0    0.065     T     10.00",
                        "         3     10.0       0.0      10.0    0.065     T     20.00",
                    };
  EXPECT_TRUE(testing::contains_lines(r.report, wall + surcharge + soil)) << text_of(r.report);
  // The last listed surcharge stays as the single surcharge, as listed; the strip width stays.
  const EpLayerRecord& ep = bench.e().EPLAYER;
  // The factor is not applied to the stored load: 1000 stays 1000, although this load is listed
  // with a factor of 0.5.
  EXPECT_EQ(ep.SURPT, 1000.0);
  EXPECT_EQ(ep.SURX, 10.0);
  // The last load is a point load, so the 200 of the strip load listed before it must not remain
  // here.
  EXPECT_EQ(ep.SURST, 0.0);
  EXPECT_EQ(ep.SURLN, 0.0);
  EXPECT_EQ(ep.SURWD, 2.0);
}

// WA/WP picks the wall-width model of the soil resistance; without WP the ratio stands.
TEST(InformationReport, WallWidthModelLine) {
  // The field before is the WAWP found when OUTPTW starts, and ratio is the WAWP it leaves behind.
  struct Case {
    std::string what;
    double wa, wp;
    int ktrans;
    double before, ratio;
    std::string line;  // empty: no model line
  };
  // With KTRANS 0 only a ratio of 1 prints a line, and a smaller ratio is raised to 1: 6 / 12 =
  // 0.5 is stored and printed as 1.00. With KTRANS 1 the limits 1.5 and 3 choose the model: 1 is a
  // continuous wall, 2 a transition, and 3, the upper limit itself, already a group of piles. In
  // the last case WP is 0, so there is no quotient to form and the earlier 2.5 is classified
  // instead.
  const Case cases[] = {
      {"single piles", 24, 12, 0, 0, 2, ""},
      {"continuous wall", 12, 12, 0, 0, 1, "           CONTINUOUS WALL MODEL, WA/WP =   1.00"},
      {"narrower than the resisting width", 6, 12, 0, 0, 1, "           CONTINUOUS WALL MODEL, WA/WP =   1.00"},
      {"transition", 24, 12, 1, 0, 2, "           TRANSITION CONT. WALL - PILE, WA/WP =   2.00"},
      {"group of piles at the upper limit", 36, 12, 1, 0, 3, "           GROUP-PILE MODEL, WA/WP =   3.00"},
      {"continuous below the lower limit", 12, 12, 1, 0, 1, "           CONTINUOUS WALL MODEL, WA/WP =   1.00"},
      {"no WP: the ratio before stands", 24, 0, 1, 2.5, 2.5, "           TRANSITION CONT. WALL - PILE, WA/WP =   2.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new bench for each case keeps the ratio and the report of one case out of the next.
    testing::PhaseBench bench;
    Engine& e = bench.e();
    testing::set_problem(e, {1, 0, 480.0});
    e.SOILWALL.WA = c.wa;
    e.SOILWALL.WP = c.wp;
    e.CTLPAR.KTRANS = c.ktrans;
    e.CTLPAR.RTLOW = 1.5;
    e.CTLPAR.RTUP = 3;
    e.CTLPAR.WAWP = c.before;
    // OUTPTW runs alone on an empty fragment, so it sees just the records set above and no layers
    // are needed.
    testing::PhaseRun r = bench.run("", OUTPTW);
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal);
    EXPECT_EQ(e.CTLPAR.WAWP, c.ratio);
    // The count is 3 empty lines, 4 lines of heading, 9 values and a closing empty line, 17 in
    // all; a model line is the 18th. The assertion also guards the indexed reads that follow.
    ASSERT_EQ(r.report.size(), c.line.empty() ? 17u : 18u);
    EXPECT_EQ(r.report[16], "");
    if (!c.line.empty()) {
      EXPECT_EQ(r.report[17], c.line);
    }
  }
}

// OUTPTW takes the free height and the water table from the records as read, in feet with
// unit system 1, and flags the adjusted section properties.
TEST(InformationReport, WallInformationAloneFromTheRecords) {
  testing::PhaseBench bench;
  Engine& e = bench.e();
  testing::set_problem(e, {1, 0, 480.0});
  // Stored in inches: 240 / 12 gives the 20 ft and 60 / 12 the 5 ft expected below. The water
  // table at the excavation is not set here and prints as 0.
  e.SOILWALL.FREEHT = 240;
  e.SOILWALL.DWBACK = 60;
  e.SOILWALL.WA = e.SOILWALL.WP = 12;
  e.MCTAB.KADJ = 1;
  testing::PhaseRun r = bench.run("", OUTPTW);
  EXPECT_TRUE(testing::contains_lines(
      r.report, {"      FREE HEIGHT OF WALL                    =  2.000E+01 FT",
                 "      WIDTH FOR EARTH PRESSURE, WA           =  1.200E+01 IN",
                 "      WIDTH FOR SOIL RESISTANCE, WP          =  1.200E+01 IN",
                 "      DEPTH TO THE WATER TABLE AT BACKFILL   =  5.000E+00 FT",
                 "      DEPTH TO THE WATER TABLE AT EXCAVATION =  0.000E+00 FT",
                 "      UNIT WEIGHT OF WATER                   =  3.600E-02 LBS/IN**3"}));
  // The note on the adjusted section properties comes between the closing empty line and the model
  // line, so with KADJ set the model line is no longer directly after the empty line.
  EXPECT_TRUE(testing::contains_lines(r.report, {"", "      * ADJUST SECTION PROPERTIES BASED ON WA=WP",
                                                 "           CONTINUOUS WALL MODEL, WA/WP =   1.00"}));
}

// A split that leaves no layer at the free height stops with code 1, one that needs a 22nd layer
// with code 2; the report is written first, its last line saying which, and nothing is computed
// after it.
const std::string kOutsideTheLayers =
    "     ERROR STOP -- FREE HEIGHT OF WALL NOT WITHIN THE SOIL LAYERS";
const std::string kMoreThan21Layers =
    "     ERROR STOP -- MORE THAN 21 LAYERS ONCE SPLIT AT THE FREE HEIGHT AND WATER TABLE";

TEST(InformationReport, FailedSplitStopsTheRun) {
  // Writes the layer records of n equal layers stacked from depth 0: the count line, then for each
  // layer its code, top and bottom and one line of soil values for either end. With n = 0 only the
  // count line is left.
  auto layers = [](int n, double thickness) {
    std::string s = std::to_string(n) + " 1 0\n";
    for (int i = 0; i < n; ++i) {
      s += "5 " + std::to_string(i * thickness) + " " + std::to_string((i + 1) * thickness) + "\n";
      s += "18 0 30 0 0 0\n18 0 30 0 0 0\n";
    }
    return s;
  };
  struct Case {
    std::string what, fragment;
    int code;
  };
  const std::string no_surcharge = "0 0 0 0 0 0 0\n0\n";
  // Code 1 means that no layer starts at the free height. Two layers of 3 m end at 6 m, so a free
  // height of 6 has a bottom there but no top. In the last two cases the water table splits twenty
  // layers into 21 and the free height needs a 22nd. At 6.5 the layer below the free height is the
  // 9th, within the 21, so the overflow decides and the code is 2. At 19.5 that layer would itself
  // be the 22nd, so none is found and the code is 1.
  const Case cases[] = {
      {"no layer at all", "6 1 1 20 20 1 0 0 0\n" + no_surcharge + layers(0, 1), 1},
      {"a negative layer count", "6 1 1 20 20 1 0 0 0\n" + no_surcharge + "-2 1 0\n", 1},
      {"free height above the first layer", "6 1 1 20 20 1 0 0 0\n" + no_surcharge + "1 1 0\n5 7 10\n18 0 30 0 0 0\n18 0 30 0 0 0\n", 1},
      {"free height at the bottom of the last layer", "6 1 1 20 20 1 0 0 0\n" + no_surcharge + layers(2, 3), 1},
      {"free height below the last layer", "16 1 1 20 20 1 0 0 0\n" + no_surcharge + layers(2, 3), 1},
      {"twenty layers split twice", "6.5 1 1 2.5 20 1 0 0 0\n" + no_surcharge + layers(20, 1), 2},
      {"the free height is tested first", "19.5 1 1 0.5 20 1 0 0 0\n" + no_surcharge + layers(20, 1), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    testing::PhaseRun r = read_and_run(bench, c.fragment, {2, 2, 30.0});
    EXPECT_EQ(r.outcome.kind, OutcomeKind::Stop);
    EXPECT_EQ(r.outcome.code, c.code);
    EXPECT_TRUE(testing::contains_lines(r.report, box("      *                SOIL INFORMATION                *", 2)));
    // Reading the last line of an empty report would be undefined, so the test ends here if
    // nothing was printed.
    ASSERT_FALSE(r.report.empty());
    EXPECT_EQ(r.report.back(), c.code == 1 ? kOutsideTheLayers : kMoreThan21Layers);
    for (const std::string& line : r.report) EXPECT_EQ(line.find("OVERBURDEN"), std::string::npos);
    EXPECT_FALSE(bench.e().EPCOLS.EPDEP.allocated());
  }
}

// Another unit system code prints the values as stored and no layer table; the stops hold.
TEST(InformationReport, GenericUnitsPrintNoLayerTable) {
  // With no layers the split fails as well, so this run shows both the generic units and the stop
  // with code 1.
  testing::PhaseBench bench;
  testing::PhaseRun r = read_and_run(bench, "6 1 1 20 20 1 0 0 0\n0 0 0 0 0 0 0\n0\n0 1 0\n", {3, 2, 30.0});
  EXPECT_EQ(r.outcome.code, 1);
  EXPECT_TRUE(testing::contains_lines(r.report, {"      FREE HEIGHT OF WALL                    =  6.000E+00  L"}));
  // The checks below count back from the end of the report, as far as its sixth line from the
  // last, so a shorter report must fail here first.
  ASSERT_GE(r.report.size(), 7u);
  EXPECT_EQ(r.report[r.report.size() - 6], "      *                SOIL INFORMATION                *");
  // Behind the title come its frame line and three empty lines, the first of them belonging to the
  // heading, and then the stop message. Any column heading of a layer table would shift these
  // positions.
  EXPECT_EQ(std::vector<std::string>(r.report.end() - 4, r.report.end()),
            (std::vector<std::string>{"", "", "", kOutsideTheLayers}));
}

}  // namespace
}  // namespace tobrin
