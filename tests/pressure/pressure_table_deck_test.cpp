// A whole run with generated triangular earth pressure: dry sand (unit weight 0.065 pci, phi 35
// degrees, so Ka = tan^2(27.5 degrees)) retained 120 inches high by a wall 480 inches long. The
// pressure table runs a row per inch from the surface to the tip; the wall run echoes every sixth
// row as a load per unit length of wall (24 inches wide above the excavation, 12 below).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pressure/table_bench.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

TEST(TableDeck, TriangularPressureOfDrySandReachesTheWall) {
  auto engine = testing::new_engine();
  testing::TempDir dir;
  testing::RunResult r =
      testing::run_deck(*engine, dir, testing::fixture("ept_triangular_dry_sand.dat"));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message << r.report;
  // Ka 0.27099: at 6 in the pressure is 0.27099 * 0.065 * 6 = 0.105686, written to the file as
  // 0.10569 and read back times 24: 2.53656. At the excavation 2.11372, written 2.1137: 50.7288;
  // below it the vertical stress stays that of the excavation, on the narrower width: 25.3644.
  EXPECT_TRUE(testing::contains_lines(
      r.report_lines(), {"     * GENERATED TRIANGULAR-DISTRIBUTION EARTH PRESSURE", "",
                         "         DEPTH         ACTIVE EARTH PRESSURE",
                         "         FT                   LBS/IN",
                         "        --------       ------------------------",
                         "      0.00000E+00         0.00000E+00",
                         "      5.00000E-01         2.53656E+00"}));
  EXPECT_TRUE(testing::contains_lines(r.report_lines(), {"      1.00000E+01         5.07288E+01",
                                                          "      1.05000E+01         2.53644E+01"}));
  const std::vector<std::string> file = testing::lines_of(dir.read("deck.ept"));
  ASSERT_EQ(file.size(), 482u);
  EXPECT_EQ(file[0], "         481");
  const std::vector<double> excavation = testing::record_values(file[121]);
  EXPECT_EQ(excavation[0], 120);
  EXPECT_EQ(excavation[11], 2.1137);
}

}  // namespace
}  // namespace tobrin
