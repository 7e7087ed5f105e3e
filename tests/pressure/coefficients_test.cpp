// The earth-pressure coefficients worked out by hand: the active coefficient for level and
// sloping backfill, clay and the optional coefficient, the passive and at-rest coefficients, and
// the equivalent surface pressure of a sloping backfill in the overburden.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "io/format.hpp"
#include "pressure/driver_bench.hpp"

namespace tobrin {
namespace {

using testing::kRule;
using testing::LayerBench;
using testing::text_of;

TEST(Coefficients, ActiveCoefficientByCase) {
  struct Case {
    std::string what;
    double beta, phi, kopt;
    int code, option;
    double free_height;
    double ka, sqka, printed;
    bool warning;
  };
  const double third = 0.3333330555659103, t30 = 0.577350028635931;
  const double k10 = 0.7040875031067358, t10 = 0.8390992212526096;
  const double sloped = 0.3495199748860045;
  const Case cases[] = {
      {"level backfill", 0, 30, 0, 5, 2, 20, third, t30, third, false},
      {"clay", 0, 0, 0, 3, 2, 20, 0.999998917508847, 0.999999458754277, 0.999998917508847, false},
      {"sloping backfill", 10, 30, 0, 5, 2, 20, sloped, std::sqrt(sloped), sloped, false},
      {"negative slope", -10, 30, 0, 5, 2, 20, sloped, std::sqrt(sloped), sloped, false},
      {"slope at the friction angle of a sand", 10, 10, 0, 5, 2, 20, k10, t10, k10, true},
      {"the same below the free height", 10, 10, 0, 5, 2, 0, k10, t10, k10, false},
      {"the same in a silt", 10, 10, 0, 6, 2, 20, k10, t10, k10, false},
      {"optional coefficient above the excavation", 0, 30, 0.3, 5, 2, 20, 0.3, 0, third, false},
      {"optional coefficient reaching below it", 0, 30, 0.3, 5, 2, 5, 0.3, 1, third, false},
      {"uniform clay option without one", 0, 30, 0, 5, 5, 20, 0, t30, third, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayerBench b;
    Engine& e = b.e;
    testing::set_problem(e, {2, c.option, 30});
    EpLayerRecord& ep = b.ep;
    e.SOILWALL.SLOPEB = c.beta;
    ep.NEL = 1;
    ep.ZTOP(1) = 0;
    ep.THICK(1) = 10;
    ep.PHI(1) = c.phi;
    ep.KOPT(1) = c.kopt;
    ep.ISOILEP(1) = c.code;
    ep.FREEH = c.free_height;
    testing::PhaseRun r = b.run(START);
    EXPECT_NEAR(ep.KA(1), c.ka, 1e-14);
    EXPECT_NEAR(ep.SQKA(1), c.sqka, 1e-14);
    const std::string row = "           1" + std::string(9, ' ') + fmt_e(10, 3, c.printed, 1);
    bool printed = false;
    for (const std::string& line : r.report) printed = printed || line.rfind(row, 0) == 0;
    EXPECT_TRUE(printed) << text_of(r.report);
    const std::vector<std::string> warning = {
        "", "", "**** WARNING ******",
        "THE BACKFILL SLOPE ANGLE SHOULD BE LESS THAN THE 'INTERNAL FRICTION ANGLE OF SAND."};
    EXPECT_EQ(testing::contains_lines(r.report, warning), c.warning);
  }
}

TEST(Coefficients, PassiveAndAtRest) {
  LayerBench b;
  EpLayerRecord& ep = b.ep;
  ep.NEL = 2;
  ep.PHI(1) = 30;
  ep.PHI(2) = 0;
  b.run(START);
  EXPECT_NEAR(ep.KP(1), 2.9999950001900317, 1e-14);
  EXPECT_NEAR(ep.K0(1), 0.5000001562442324, 1e-14);
  EXPECT_NEAR(ep.KP(2), 0.999998917508847, 1e-14);
  EXPECT_EQ(ep.K0(2), 1.0);
}

TEST(Coefficients, SlopeSurchargeJoinsAtTheExcavationLine) {
  struct Case {
    std::string what;
    double free_height;
    double sigvp[3], qs[3];
  };
  const Case cases[] = {
      {"excavation at the second layer top", 2, {1, 1 + 2 * 18 + 5, 1 + 4 * 18 + 5}, {1, 6, 6}},
      {"no retained height", 0, {6, 6 + 36, 6 + 72}, {6, 6, 6}},
      {"excavation line between layer tops", 3, {1, 37, 73}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayerBench b;
    EpLayerRecord& ep = b.ep;
    ep.NEL = 3;
    for (int i = 1; i <= 3; ++i) {
      ep.ZTOP(i) = 2.0 * (i - 1);
      ep.THICK(i) = 2;
      ep.GAM(i) = 18;
    }
    ep.FREEH = c.free_height;
    ep.QU = 1;
    ep.QSLOPE = 5;
    b.run(START);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(ep.SIGVP(i), c.sigvp[i - 1]) << i;
      EXPECT_EQ(ep.QS(i), c.qs[i - 1]) << i;
    }
  }
}

// The running sum of the thicknesses finds the layer top at the excavation line as a decimal: 0.7
// plus 3.1 - 0.7 is 3.1000000000000005, yet it is the line of 3.1 m and takes the slope
// surcharge. A line a ten-millionth higher lies inside the layer above: no layer top takes it.
TEST(Coefficients, SlopeSurchargeFindsTheLineAsADecimalDepth) {
  struct Case {
    double free_height;
    double qs3;  // QS of the third layer
  };
  for (const Case& c : {Case{3.1, 6}, Case{3.0999999, 1}}) {
    SCOPED_TRACE(c.free_height);
    LayerBench b;
    EpLayerRecord& ep = b.ep;
    ep.NEL = 3;
    const double tops[] = {0, 0.7, 0.7 + (3.1 - 0.7)};
    for (int i = 1; i <= 3; ++i) {
      ep.ZTOP(i) = tops[i - 1];
      ep.THICK(i) = i < 3 ? tops[i] - tops[i - 1] : 2;
      ep.GAM(i) = 18;
    }
    ep.FREEH = c.free_height;
    ep.QU = 1;
    ep.QSLOPE = 5;
    b.run(START);
    EXPECT_EQ(ep.QS(3), c.qs3);
    EXPECT_DOUBLE_EQ(ep.SIGVP(3), 1 + 18 * 3.1 + (c.qs3 - 1));
  }
}

}  // namespace
}  // namespace tobrin
