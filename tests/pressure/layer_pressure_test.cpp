// Effective overburden and the resultant active earth and water forces of each layer, worked out
// by hand: sand over clay with the water table inside the sand and a tension crack in the clay,
// the surcharge forms close to and far from the wall, the listed surcharges as they load the
// wall, a layer in tension throughout, and the notice of a net active force that is not positive.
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

TEST(LayerPressure, SandOverClayWithWaterInTheSand) {
  testing::PhaseBench bench;
  testing::PhaseRun r = read_and_run(bench, testing::fixture("ep_sand_over_clay.dat"), {});
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal);
  const EpLayerRecord& ep = bench.e().EPLAYER;
  // Overburden: 10, 10 + 18 x 2, then less the pore pressure below 2 m.
  const double gw = 9.8100004196167;
  const double sigvp[] = {10, 46, 82 - 2 * gw, 120 - 4 * gw};
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(ep.SIGVP(i), sigvp[i - 1], 1e-12) << i;
  EXPECT_EQ(ep.ZTOP(5), 10.0);
  EXPECT_FALSE(ep.WET(1));
  EXPECT_TRUE(ep.WET(2));
  EXPECT_EQ(ep.QS(4), 10.0);
  // Sand: uniform 2 x Ka x 10 and own weight 0.5 Ka 2^2 x 18 above the water, buoyant below it.
  const double ka = 0.3333330555659103;
  EXPECT_NEAR(ep.PA1(1), 20 * ka, 1e-12);
  EXPECT_NEAR(ep.PA2(1), 36 * ka, 1e-12);
  EXPECT_NEAR(ep.PA1(2), 92 * ka, 1e-12);
  EXPECT_NEAR(ep.PA2(2), 2 * ka * (18 - gw), 1e-12);
  // Clay: Ka x 62.38 - 80 at the top is in tension; the positive triangle is 0.0827 m high.
  const double kc = 0.999998917508847;
  const double pb = kc * ep.SIGVP(4) - 80 * std::sqrt(kc);
  const double pt = kc * ep.SIGVP(3) - 80 * std::sqrt(kc);
  const double h = 2 * pb / (pb - pt);
  EXPECT_NEAR(h, 0.0826936949457656, 1e-9);
  EXPECT_NEAR(ep.HPOS(3), h, 1e-12);
  EXPECT_NEAR(ep.PA4(3), 0.5 * h * pb, 1e-12);
  EXPECT_NEAR(ep.Z3(3), 6 - h / 3, 1e-12);
  EXPECT_EQ(ep.PA1(3), 0.0);
  // Water on the sand below the table: none from the pore pressure at its top, 0.5 gw 2^2.
  EXPECT_EQ(ep.PW1(2), 0.0);
  EXPECT_NEAR(ep.PW2(2), -2 * gw, 1e-12);
  EXPECT_EQ(ep.PW2(3), 0.0);  // the clay is undrained
  EXPECT_EQ(ep.KWATER, 1);

  const std::vector<std::string> want = {
      kRule,
      "      *            EFFECTIVE OVERBURDEN STRESS         *",
      kRule,
      "",
      "                DEPTH                     STRESS       ",
      "                 M                         KN/ M**2",
      "             0.000E+00                  1.000E+01",
      "             2.000E+00                  4.600E+01",
      "             4.000E+00                  6.238E+01",
      "             6.000E+00                  8.076E+01",
      "",
      "",
      kRule,
      "      * ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT  *",
      kRule,
      "",
      "        LAYER         ACTIVE EARTH     PASSIVE EARTH(*)  OPTIONAL EARTH(**)",
      "         NO.          COEFFICIENT       COEFFICIENT       COEFFICIENT  ",
      "           1          3.333E-01         3.000E+00         0.000E+00",
      "           2          3.333E-01         3.000E+00         0.000E+00",
      "           3          1.000E+00         1.000E+00         0.000E+00",
      "           4          1.000E+00         1.000E+00         0.000E+00",
      "",
      "      NOTES:",
      "      (*)  PASSIVE EARTH COEFFICIENT IS PRINTED ONLY FOR REFERENCE, ",
      "           IT IS NOT USED FOR ANALYSIS",
      "      (**) OPTIONAL EARTH COEFFICIENT IS USED TO ESTIMATE ACTIVE PRESSURE ",
      "           IF IT IS DIFFERENT THAN ZERO",
      "",
      "",
      kRule,
      "      *      ACTIVE EARTH PRESSURE OF EACH LAYER       *",
      kRule,
      "",
      "       LAYER     PA1     Z1        PA2     Z2        PA3     Z3        PA4",
      "        NO      KN/ M     M       KN/ M     M       KN/ M     M       KN/ M",
      "         1       6.67   1.00      12.00   1.33      -0.00  -0.00       0.00",
      "         2      30.67   3.00       5.46   3.33      -0.00  -0.00       0.00",
      "         3       0.00   5.00       0.00   5.33       0.00   5.97       0.03",
      "",
      "",
      kRule,
      "      *      ACTIVE WATER PRESSURE OF EACH LAYER       *",
      kRule,
      "",
      "       LAYER    PW1     Z1       PW2      Z2                ",
      "        NO      KN/ M   M        KN/ M    M ",
      "",
      "       2       0.00   3.00      19.62   3.33",
  };
  EXPECT_TRUE(testing::contains_lines(r.report, want)) << text_of(r.report);
  EXPECT_EQ(r.report.back(), want.back());  // the net force is positive: no notice
}

TEST(LayerPressure, SurchargeForcesByForm) {
  struct Case {
    std::string what;
    double x, point, line, strip, width;
    double force;
  };
  const Case cases[] = {
      {"point load at m = 0.3", 1.8, 100, 0, 0, 0, 13.266536612046616},
      {"point load at m = 0.5", 3.0, 100, 0, 0, 0, 10.115225135417404},
      {"line load at m = 0.3", 1.8, 0, 50, 0, 0, 27.37080568972463},
      {"line load at m = 0.5", 3.0, 0, 50, 0, 0, 25.736636158027306},
      {"strip load", 2.0, 0, 0, 20, 2, 22.493688888621453},
      {"loads at the threshold are ignored", 2.0, 9.999999747378752e-05, 9.999999747378752e-05,
       9.999999747378752e-05, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayerBench b;
    Engine& e = b.e;
    EpLayerRecord& ep = b.ep;
    ep.NEL = 2;
    ep.IFH = 2;
    ep.FREEH = 6;
    ep.ZTOP(1) = 0;
    ep.ZTOP(2) = 6;
    ep.THICK(1) = 6;
    ep.MODF(1) = 1;
    ep.KA(1) = 0.25;
    ep.SURX = c.x;
    ep.SURPT = c.point;
    ep.SURLN = c.line;
    ep.SURST = c.strip;
    ep.SURWD = c.width;
    EPRESET(e);
    b.run(FORCES);
    // No overburden and no weight: the uniform force is the surcharge alone, not scaled by Ka.
    EXPECT_NEAR(ep.PA1(1), c.force, 1e-12);
  }
}

// One weightless layer without overburden (Ka 0.25) from the top of the wall to the free height
// `freeh`, in unit system `iunit`: the uniform force PA1 of the layer is its surcharge force alone.
struct SurchargeLayer {
  LayerBench b;
  EpLayerRecord& ep = b.ep;
  SurchargeLayer(int iunit, double freeh) {
    b.e.RUNCTL.IUNIT = iunit;
    ep.NEL = 2;
    ep.IFH = 2;
    ep.FREEH = freeh;
    ep.ZTOP(1) = 0;
    ep.ZTOP(2) = freeh;
    ep.THICK(1) = freeh;
    ep.MODF(1) = 1;
    ep.KA(1) = 0.25;
  }
  double pa1() {
    EPRESET(b.e);
    b.run(FORCES);
    return ep.PA1(1);
  }
};

TEST(LayerPressure, ListedSurchargesAsTheyLoadTheWall) {
  // The layer forces take every listed surcharge, converted and with its factor, as the loads on
  // the wall do; each gives the force of the single surcharge of the same load written in the
  // units of the work area. The English list is in feet, pounds per foot and pounds per square
  // foot; the work area in inches.
  struct Single {
    double x, point, line, strip, width;
  };
  struct Case {
    std::string what;
    int iunit;
    double freeh;
    std::vector<testing::ListedLoad> list;  // type, distance, height, load, width, factor
    std::vector<Single> singles;  // the forces of these add up to the list's
  };
  const Case cases[] = {
      {"English line load, 2000 lb/ft at 5 ft", 1, 120, {{2, 5, 0, 2000, 0}},
       {{60, 0, 2000.0 / 12, 0, 0}}},
      {"English strip, 500 psf 4 ft wide at 6 ft", 1, 120, {{3, 6, 0, 500, 4}},
       {{72, 0, 0, 500.0 / 144, 48}}},
      {"English point load, 10000 lb at 8 ft", 1, 120, {{1, 8, 0, 10000, 0}},
       {{96, 10000, 0, 0, 0}}},
      {"SI line load with the factor 2", 2, 4, {{2, 2, 0, 30, 0, 2}}, {{2, 0, 60, 0, 0}}},
      {"SI, two listed loads both count", 2, 4, {{2, 2, 0, 30, 0}, {1, 1, 0, 50, 0}},
       {{2, 0, 30, 0, 0}, {1, 50, 0, 0, 0}}},
      {"a listed load of another type acts as a point load", 2, 4, {{7, 1, 0, 50, 0}},
       {{1, 50, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double want = 0;
    for (const Single& s : c.singles) {
      SurchargeLayer single(c.iunit, c.freeh);
      single.ep.SURX = s.x;
      single.ep.SURPT = s.point;
      single.ep.SURLN = s.line;
      single.ep.SURST = s.strip;
      single.ep.SURWD = s.width;
      want += single.pa1();
    }
    ASSERT_GT(want, 0);
    SurchargeLayer listed(c.iunit, c.freeh);
    testing::set_surcharges(listed.b.e, c.list);
    // The single surcharge of the surcharge-pressure record gives way to the list.
    listed.ep.SURX = 1;
    listed.ep.SURPT = 1000;
    EXPECT_NEAR(listed.pa1(), want, 1e-12 * want);
  }
}

TEST(LayerPressure, UniformTensionLeavesNoPositivePart) {
  LayerBench b;
  Engine& e = b.e;
  EpLayerRecord& ep = b.ep;
  ep.NEL = 2;
  ep.IFH = 2;
  ep.FREEH = 4;
  ep.ZTOP(1) = 0;
  ep.ZTOP(2) = 4;
  ep.THICK(1) = 4;
  ep.MODF(1) = 1;
  ep.KA(1) = ep.SQKA(1) = 1;
  ep.COH(1) = 10;
  ep.SIGVP(1) = ep.SIGVP(2) = 5;  // weightless clay: -15 at top and bottom
  EPRESET(e);
  b.run(FORCES);
  EXPECT_EQ(ep.HPOS(1), 0.0);
  EXPECT_EQ(ep.PA4(1), 0.0);
  EXPECT_EQ(ep.Z3(1), 4.0);
}

TEST(LayerPressure, NoticeWhenTheNetForceIsNotPositive) {
  LayerBench b;
  EpLayerRecord& ep = b.ep;
  ep.NEL = 1;
  ep.IFH = 1;  // the free height at the top of the soil: no layer retained
  ep.IWT = 1;
  ep.KWATER = 3;
  testing::PhaseRun r = b.run(FORCES);
  const std::vector<std::string> want = {
      "      *      ACTIVE EARTH PRESSURE OF EACH LAYER       *",
      kRule,
      "",
      "       LAYER     PA1     Z1        PA2     Z2        PA3     Z3        PA4",
      "        NO      KN/ M     M       KN/ M     M       KN/ M     M       KN/ M",
      "",
      "",
      "     Net active pressure is negative.",
      "",
  };
  EXPECT_TRUE(testing::contains_lines(r.report, want)) << text_of(r.report);
  EXPECT_EQ(r.report.back(), "");
  EXPECT_EQ(ep.KWATER, 3);  // no water box: the item stands
}

}  // namespace
}  // namespace tobrin
