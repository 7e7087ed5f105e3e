// A whole run with generated curves of sand, silt, rock and weak rock, one layer each: the layers
// in the soil data, every model's table in the report, the p-y curve file read back into the
// curve table, and a solution without oscillation damping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

int count_containing(const std::vector<std::string>& lines, const std::string& piece) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(piece) != std::string::npos;
  return n;
}

TEST(SandRockDeck, FourModelsGeneratedAndReadBack) {
  auto engine = testing::new_engine();
  testing::TempDir dir;
  const testing::RunResult r =
      testing::run_deck(*engine, dir, testing::fixture("py_sand_silt_rock_layers.dat"));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message << r.report;
  const std::vector<std::string> report = r.report_lines();
  EXPECT_TRUE(testing::contains_lines(
      report, {"         LAYER  1", "         THE SOIL IS A SAND", "", "         LAYER  2",
               "         THE SOIL IS A SILT", "", "         LAYER  3", "         THE LAYER IS ROCK",
               "", "         LAYER  4", "         THE LAYER IS WEAK ROCK"}));
  // Five nodes a layer, two sides a node: each model's table heading per side.
  EXPECT_EQ(count_containing(report, "DEPTH BELOW GS  DIAM   PHI"), 10);
  EXPECT_EQ(count_containing(report, "DEPTH B GS   DIAM      PHI"), 10);
  EXPECT_EQ(count_containing(report, "DEPTH-EXCAVATION SIDE"), 5);
  EXPECT_EQ(count_containing(report, "DEPTH-BACKFILL SIDE"), 5);
  EXPECT_EQ(count_containing(report, "DEPTH B GS   DIAM       Qu"), 10);
  EXPECT_EQ(count_containing(report, "NaN"), 0);
  EXPECT_EQ(count_containing(report, "Infinity"), 0);

  const std::vector<std::string> file = testing::lines_of(dir.read("deck.pyc"));
  ASSERT_EQ(file.size(), 1u + 20 * 35);
  EXPECT_EQ(file[0], " 20");
  const Engine& e = *engine;
  ASSERT_EQ(e.CRV.NCRV, 20);
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(e.CRV.CRVNPT(k), 33);
    EXPECT_GT(e.CRV.CRVP(k, 1), 0);
    EXPECT_LT(e.CRV.CRVP(k, 33), 0);
  }
  // The silt below the sand starts at an equivalent depth of its own; rock adds nothing to the
  // integral of the layers below.
  EXPECT_GT(e.CRVWORK.PUINT(1), 0);
  EXPECT_GT(e.CRVWORK.EQDEP(2), 0);
  EXPECT_EQ(e.CRVWORK.PUINT(3), 0);
  EXPECT_EQ(e.CRVWORK.PUINT(4), 0);
  EXPECT_EQ(e.CRVWORK.KOSCIL, 0);
}

}  // namespace
}  // namespace tobrin
