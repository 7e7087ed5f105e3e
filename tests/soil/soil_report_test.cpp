// The report of the p-y soil set-up and the records of the p-y curve file, line for line: the
// soil data of the two-layer profile, the echo of the p-y modification factors, the count record
// and the user curves, and the header and point records of a generated curve in their layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soil/models.hpp"
#include "soil/setup.hpp"
#include "soil/setup_bench.hpp"

namespace tobrin {
namespace {

// Runs the phases that build and print the p-y soil data, then compares the report or the curve
// file with lines written out in full. Settings go into the engine of a bench, and the lambda
// given to its run calls the phases in order: the start of generation, then the layer build, then
// the print. Where a test needs just the heading or the record writers, the lambda calls those
// alone. Blanks, column widths and rounding are part of what is compared, so a changed format
// shows up here.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

TEST(SetupReport, SoilDataOfTheTwoLayerProfile) {
  testing::SetupBench bench;
  testing::PhaseRun r = bench.run([](Engine& e) {
    start_generation(e);
    build_py_layers(e);
    print_soil_data(e);
  });
  // A run that stopped early would leave a partial report, so the test ends here with the
  // outcome's message instead of a long mismatch of lines.
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const std::vector<std::string> want{
      "",
      "",
      "      **************************************************",
      "      *        SOIL LAYERS AND STRENGTH DATA           *",
      "      **************************************************",
      "",
      "",
      "         X AT THE SURFACE OF EXCAVATION SIDE     =      10.00 FT",
      "",
      "         2 LAYER(S) OF SOIL",
      "",
      "         LAYER  1",
      "         THE SOIL IS A SOFT CLAY",
      "",
      "         LAYER  2",
      "         THE SOIL IS A SAND",
      "",
      "",
      "         DISTRIBUTION OF EFFECTIVE UNIT WEIGHT WITH DEPTH",
      "                            6 POINTS",
      "",
      "                X,FT   WEIGHT,LBS/IN**3",
      "             10.0000     6.0000E-02",
      "             20.0000     6.0000E-02",
      "             20.0000     7.0000E-02",
      "             25.0000     7.0000E-02",
      "             25.0000     3.4000E-02",
      "             42.0000     3.4000E-02",
      "",
      "",
      "         DISTRIBUTION OF STRENGTH PARAMETERS WITH DEPTH",
      "                            4 POINTS",
      "",
      "                X,FT     C,LBS/IN**2      PHI,DEGREE       E50      KPY,LBS/IN**3",
      "               10.00     5.0000E+00          0.000     1.0000E-02     0.0000E+00",
      "               20.00     7.0000E+00          0.000     2.0000E-02     0.0000E+00",
      "               20.00     0.0000E+00         30.000     0.0000E+00     1.0000E+02",
      "               42.00     0.0000E+00         35.500     0.0000E+00     1.5500E+02",
  };
  EXPECT_EQ(r.report, want);
}

// After the record "3 0 0" the bench text holds three layers: code 2 from 0 to 4 m, code 7 from 4
// to 6 m and code 0 from 6 to 8 m, each followed by one record for its top and one for its bottom.
TEST(SetupReport, CyclicLinesAndSiWords) {
  testing::SetupBench bench(
      "3 1 1 100 100 1 0 0 0\n0 0 0 0 0 0 0\n0\n3 0 0\n2 0 4\n18 50 0 0.005 0 0\n18 50 0 0.005 0 0\n"
      "7 4 6\n20 900 0 0 0 0\n20 900 0 0 0 0\n0 6 8\n19 20 0 0 0 0\n19 20 0 0 0 0\n",
      2);
  Engine& e = bench.e();
  e.RUNCTL.HINC = 0.25;
  e.PYSOIL.XEXC = 3;
  testing::PhaseRun r = bench.run([](Engine& en) {
    start_generation(en);
    build_py_layers(en);
    print_soil_data(en);
  });
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  // Rock has no cyclic model; an unknown code below it prints no soil line
  // but is cyclic.
  EXPECT_TRUE(testing::contains_lines(r.report, {
      "         X AT THE SURFACE OF EXCAVATION SIDE     =       3.00  M", "", "         3 LAYER(S) OF SOIL",
      "", "         LAYER  1", "         THE SOIL IS A STIFF CLAY WITH FREE WATER      ",
      "                       CYCLIC MODEL", "", "         LAYER  2", "         THE LAYER IS ROCK", "",
      "         LAYER  3", "                       CYCLIC MODEL"}));
  // The SI words carry a leading blank (" M", " KN"), which keeps the headings as wide as with FT
  // and LBS.
  EXPECT_TRUE(testing::contains_lines(r.report, {"                X, M   WEIGHT, KN/ M**3"}));
  EXPECT_TRUE(testing::contains_lines(
      r.report, {"                X, M     C, KN/ M**2      PHI,DEGREE       E50      KPY, KN/ M**3"}));
}

// Factor depths are held in inches and echoed in feet: 120 / 12 = 10.00 and 246 / 12 = 20.50.
// PYFMODE changes one line of the echo and nothing else.
TEST(SetupReport, FactorEchoAndCurveHeading) {
  struct Case {
    I32 mode;
    std::string mode_line;
  };
  const Case cases[] = {{1, "      OVERWRITE INTERNALLY ESTIMATED P-Y FACTORS     "},
                        {0, "      COMBINED WITH INTERNALLY ESTIMATED P-Y FACTORS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    testing::SetupBench bench;
    CtlParRecord& p = bench.e().CTLPAR;
    p.NPYF = 2;
    p.PYFMODE = c.mode;
    p.PYFDEP(1) = 120;
    p.PYFP(1) = 0.5;
    p.PYFY(1) = 1;
    p.PYFDEP(2) = 246;
    p.PYFP(2) = 0.75;
    p.PYFY(2) = 1.25;
    testing::PhaseRun r = bench.run([](Engine& en) {
      start_generation(en);
      print_factors_and_curve_heading(en);
    });
    EXPECT_EQ(r.report, (std::vector<std::string>{
                            "", "         USER-DEFINED REDUCTION FACTORS FOR CLOSELY-SPACED WALL ELEMENTS", " ",
                            blanks(7) + c.mode_line, " ", "             DEPTH     P-FACTOR     Y-FACTOR        ",
                            "               FT", "", "              10.00      0.50        1.00",
                            "              20.50      0.75        1.25", "", "", "        P-Y CURVES DATA", ""}));
  }
  // With no factors set, the whole echo drops out and the curve heading stands alone.
  testing::SetupBench none;
  testing::PhaseRun r = none.run([](Engine& en) { print_factors_and_curve_heading(en); });
  EXPECT_EQ(r.report, (std::vector<std::string>{"", "", "        P-Y CURVES DATA", ""}));
}

// The count record adds the generated and the user curves, 10 + 1 = 11. The user curve then gives
// its station and number of points, and each point its number, resistance and deflection with 15
// significant digits.
TEST(SetupReport, CurveFileRecords) {
  testing::SetupBench bench;
  Engine& e = bench.e();
  CtlParRecord& c = e.CTLPAR;
  c.NUPY = 1;
  c.UPYSTA(1) = 3;
  c.UPYNP(1) = 2;
  c.UPYP(1, 1) = 0;
  c.UPYY(1, 1) = 0;
  c.UPYP(1, 2) = 123.456789012345678;
  c.UPYY(1, 2) = -0.25;
  bench.open_curve_file();
  testing::PhaseRun r = bench.run([](Engine& en) {
    en.PYCTRL.NNODE = 10;
    write_user_curves(en);
    // The header keeps 15 digits, so the small remainder in 240.10000000149 is still visible; 34
    // is 17 points for each of the two sides.
    write_curve_header(en, 120.10000000149011612 + 120);
    // Resistance is passed before deflection. 1234.5 is an exact tie and goes to the even digit,
    // 1.234E+03; the ZeroPoint layout starts its mantissa with 0 and so shows one digit less,
    // 0.123E+04.
    write_curve_point(en, PointLayout::Standard, 1, -1234.5, 0);
    write_curve_point(en, PointLayout::ZeroPoint, 2, 1234.5, 0.012345);
    write_curve_point(en, PointLayout::Rock, 17, -1234.5, 0.012345);
    write_curve_point(en, PointLayout::Rock, 17, 1234.5, -0.012345);
  });
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  EXPECT_EQ(bench.curves(), (std::vector<std::string>{
                                 " 11",
                                 " 3 2",
                                 " 1  0.00000000000000E+00  0.00000000000000E+00",
                                 " 2  1.23456789012346E+02 -2.50000000000000E-01",
                                 "  2.40100000001490E+02 34",
                                 "    1 -1.234E+03  0.000E+00",
                                 "    2   0.123E+04   0.123E-01",
                                 "   17 -1.234E+03 1.235E-02",
                                 // A negative deflection fills its field: a blank
                                 // keeps it apart from the resistance.
                                 "   17  1.234E+03 -1.235E-02",
                             }));
}

}  // namespace
}  // namespace tobrin
