// A whole run whose p-y curves are generated: the soil data in the report, the p-y curve file as
// the set-up writes it (count record, one header and 34 point records per node), and its read-back
// into the two-sided curve table at the stations of the nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

TEST(SetupDeck, SoftClayInTwoLayersIsGeneratedAndReadBack) {
  auto engine = testing::new_engine();
  testing::TempDir dir;
  testing::RunResult r = testing::run_deck(*engine, dir, testing::fixture("py_soft_clay_two_layers.dat"));
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message << r.report;
  EXPECT_TRUE(testing::contains_lines(r.report_lines(), {
      "         X AT THE SURFACE OF EXCAVATION SIDE     =      10.00 FT", "", "         2 LAYER(S) OF SOIL", "",
      "         LAYER  1", "         THE SOIL IS A SOFT CLAY", "", "         LAYER  2", "         THE SOIL IS A SOFT CLAY"}));
  EXPECT_TRUE(testing::contains_lines(r.report_lines(), {"", "", "        P-Y CURVES DATA", ""}));

  // Ten nodes: 0.1, 30, 60, 90 and 119.9 in the first layer, 120.1, 186, 252, 318 and 383.9 in the
  // second (cut two increments below the wall tip), 120 in below the wall top.
  const std::vector<std::string> file = testing::lines_of(dir.read("deck.pyc"));
  ASSERT_EQ(file.size(), 1u + 10 * 35);
  EXPECT_EQ(file[0], " 10");
  const double nodes[] = {0.10000000149011612, 30, 60, 90, 120 - 0.10000000149011612,
                          120.10000000149011612, 186, 252, 318, 384 - 0.10000000149011612};
  const Engine& e = *engine;
  ASSERT_EQ(e.CRV.NCRV, 10);
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k + 1);
    const std::string& header = file[1 + 35 * k];
    EXPECT_NEAR(std::stod(header.substr(0, header.rfind(' '))), 120 + nodes[k], 1e-11);  // 15 digits
    EXPECT_EQ(header.substr(header.rfind(' ')), " 34");
    for (int j = 1; j <= 34; ++j) {
      EXPECT_EQ(std::stoi(file[1 + 35 * k + j].substr(0, 5)), (j - 1) % 17 + 1) << j;
    }
    EXPECT_EQ(e.CRV.CRVSTA(k + 1), static_cast<int>(std::lround((120 + nodes[k]) / 12)));
    EXPECT_EQ(e.CRV.CRVNPT(k + 1), 33);
    EXPECT_EQ(e.CRV.CRVINT(k + 1), 1);
    // The origin row joins the two sides; resistance grows outwards on both.
    EXPECT_EQ(e.CRV.CRVY(k + 1, 17), 0);
    EXPECT_LT(e.CRV.CRVP(k + 1, 33), 0);
    EXPECT_GT(e.CRV.CRVP(k + 1, 1), 0);
  }
  // The lower clay starts at the depth where its own resistance equals that of the upper layer.
  EXPECT_GT(e.CRVWORK.EQDEP(2), 0);
  EXPECT_LT(e.CRVWORK.EQDEP(2), 120);
  EXPECT_EQ(e.CRVWORK.KOSCIL, 1);  // soft clay makes the solution damp
  EXPECT_EQ(e.PYCTRL.KPYOP, 0);
}

// The deck with one user curve of two points at station 3, and optionally with its soil above the
// excavation level only.
std::string with_user_curve(bool soil_below_excavation) {
  std::string deck = testing::fixture("py_soft_clay_two_layers.dat");
  const std::string control = "1 0 1 1 0 0 2 0 0";
  deck.replace(deck.find(control), control.size(), "1 0 1 1 0 0 2 1 0");
  const std::string end = "0.065 10 0 0.01 0 0\n0.065 10 0 0.01 0 0\n0\n";
  deck.replace(deck.find(end), end.size(),
               "0.065 10 0 0.01 0 0\n0.065 10 0 0.01 0 0\n3 2 2.0 1.0\n0.0 0.0\n1.0 5.0\n0\n");
  if (!soil_below_excavation) {
    const std::string layers = "2 1 0\n1 0 240\n";
    deck.replace(deck.find(layers), layers.size(), "1 1 0\n1 0 120\n");
    const std::string second = "1 240 720\n0.065 10 0 0.01 0 0\n0.065 10 0 0.01 0 0\n";
    deck.erase(deck.find(second), second.size());
  }
  return deck;
}

TEST(SetupDeck, UserCurvesGoFirstInTheCurveFile) {
  struct Case {
    const char* what;
    bool soil_below;
    std::string count;
    int curves;
    const char* layers;
  };
  const Case cases[] = {{"with generated curves", true, " 11", 11, "         2 LAYER(S) OF SOIL"},
                        {"no soil below the excavation", false, " 1", 1, "         0 LAYER(S) OF SOIL"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto engine = testing::new_engine();
    testing::TempDir dir;
    testing::RunResult r = testing::run_deck(*engine, dir, with_user_curve(c.soil_below));
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message << r.report;
    EXPECT_TRUE(testing::contains_lines(r.report_lines(), {c.layers}));
    const std::vector<std::string> file = testing::lines_of(dir.read("deck.pyc"));
    ASSERT_GE(file.size(), 4u);
    EXPECT_EQ(file[0], c.count);
    EXPECT_EQ(file[1], " 3 2");
    EXPECT_EQ(file[2], " 1  0.00000000000000E+00  0.00000000000000E+00");
    EXPECT_EQ(file[3], " 2  1.00000000000000E+01  1.00000000000000E+00");  // p x 2, y x 1
    EXPECT_EQ(file.size(), 4u + 35 * (c.curves - 1));
    EXPECT_EQ(engine->CRV.NCRV, c.curves);
    EXPECT_EQ(engine->CRV.CRVSTA(1), 3);
  }
}

// The soil codes of the two layers replaced, with sand values in the lower layer.
std::string with_codes(int upper, int lower) {
  std::string deck = testing::fixture("py_soft_clay_two_layers.dat");
  const std::string layers = "1 0 240\n";
  deck.replace(deck.find(layers), layers.size(), std::to_string(upper) + " 0 240\n");
  const std::string second = "1 240 720\n0.065 10 0 0.01 0 0\n0.065 10 0 0.01 0 0\n";
  deck.replace(deck.find(second), second.size(),
               std::to_string(lower) + " 240 720\n0.07 0 35 0 100 0\n0.07 0 35 0 100 0\n");
  return deck;
}

TEST(SetupDeck, OscillationFlagFollowsTheSoilsGenerated) {
  struct Case {
    int upper, lower, koscil;
    const char* upper_line;  // the report's soil line of layer 1, empty for none
  };
  const Case cases[] = {{5, 5, 0, "         THE SOIL IS A SAND"},
                        {9, 5, 1, ""},  // an unknown code is generated as soft clay
                        {1, 5, 1, "         THE SOIL IS A SOFT CLAY"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upper);
    auto engine = testing::new_engine();
    testing::TempDir dir;
    testing::RunResult r = testing::run_deck(*engine, dir, with_codes(c.upper, c.lower));
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message << r.report;
    EXPECT_EQ(engine->CRVWORK.KOSCIL, c.koscil);
    const std::string line = std::string(c.upper_line);
    EXPECT_TRUE(testing::contains_lines(r.report_lines(),
                                        line.empty() ? std::vector<std::string>{"         LAYER  1", ""}
                                                     : std::vector<std::string>{"         LAYER  1", line}));
    EXPECT_EQ(engine->CRV.NCRV, 10);
  }
}

}  // namespace
}  // namespace tobrin
