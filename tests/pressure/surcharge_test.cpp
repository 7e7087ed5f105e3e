// Lateral pressure of the listed surcharges against the elastic-theory forms worked out by hand
// for each case (free height 10, wall length 20: slices of 0.1).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pressure/driver_bench.hpp"
#include "pressure/pressure.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::ListedLoad;
using testing::set_surcharges;

TEST(Surcharge, PressureAtADepthByTypeAndDistance) {
  struct Case {
    std::string what;
    ListedLoad load;
    double z, want;
  };
  const Case cases[] = {
      {"point, m = 0.4: close to the wall", {1, 4.0, 0, 100, 0}, 5.05, 1.0156556365951708},
      {"point, m = 0.41: far form", {1, 4.1, 0, 100, 0}, 5.05, 1.0177485238363204},
      {"unknown type acts as a point load", {7, 4.0, 0, 100, 0}, 5.05, 1.0156556365951708},
      {"line, close", {2, 2.0, 0, 100, 0}, 5.05, 6.0380725074400035},
      {"line, far", {2, 6.0, 0, 100, 0}, 5.05, 6.159166618863968},
      {"strip centred on the wall", {3, 0.0, 0, 50, 2}, 5.05, 0.3239029612015218},
      {"strip off the wall", {3, 3.0, 0, 50, 2}, 5.05, 4.8146574482284965},
      {"loaded surface above the wall top", {1, 4.0, 1, 100, 0}, 5.05, 0.7168866814754288},
      {"just above the free height", {1, 6.0, 0, 100, 0}, 9.95, 0.25949830775796584},
      {"at the free height", {1, 6.0, 0, 100, 0}, 10.0, 0.25949830775796584},
      {"below the free height", {1, 6.0, 0, 100, 0}, 15.0, 0.25949830775796584},
      {"above the first slice", {1, 6.0, 0, 100, 0}, 0.05, 0.0},
  };
  auto engine = testing::new_engine();
  Engine& e = *engine;
  e.RUNCTL.IUNIT = 2;
  e.EPLAYER.FREEH = 10.0;
  e.EPLAYER.WLEN = 20.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_surcharges(e, {c.load});
    double p = SURCHG(e, c.z);
    EXPECT_NEAR(p, c.want, 1e-12 * std::fabs(c.want));
    EXPECT_EQ(e.EPLAYER.PSUR, p);
  }
}

TEST(Surcharge, LoadsAddUpAndTheFactorScales) {
  auto engine = testing::new_engine();
  Engine& e = *engine;
  e.RUNCTL.IUNIT = 2;
  e.EPLAYER.FREEH = 10.0;
  e.EPLAYER.WLEN = 20.0;
  set_surcharges(e, {{2, 6.0, 0, 100, 0}, {2, 6.0, 0, 100, 0}});
  EXPECT_NEAR(SURCHG(e, 5.05), 2 * 6.159166618863968, 1e-11);
  set_surcharges(e, {{2, 6.0, 0, 100, 0}});
  e.SURDAT.SURF(1) = 0.5;
  EXPECT_NEAR(SURCHG(e, 5.05), 0.5 * 6.159166618863968, 1e-11);
}

// With unit system 1 the list is in feet and per foot: 1200 pounds per foot at 2 feet acts as
// 100 pounds per inch at 24 inches.
TEST(Surcharge, EnglishListIsConvertedToInches) {
  auto engine = testing::new_engine();
  Engine& e = *engine;
  e.RUNCTL.IUNIT = 1;
  e.EPLAYER.FREEH = 120.0;
  e.EPLAYER.WLEN = 240.0;
  set_surcharges(e, {{2, 2.0, 0, 1200, 0}});
  EXPECT_NEAR(SURCHG(e, 60.5), 0.5031727089533337, 1e-12);
  // A strip of 144 pounds per square foot is 1 pound per square inch over 12 inches of width.
  set_surcharges(e, {{3, 0.0, 0, 144, 1}});
  const double a1 = std::atan(6.0 / 60.0);
  const double beta = 2 * a1;
  EXPECT_NEAR(SURCHG(e, 60.5), 2 * (beta - std::sin(beta)) / 3.1415998935699463, 1e-12);
}

TEST(Surcharge, NothingWithoutSurchargesOrWithoutAFreeHeight) {
  auto engine = testing::new_engine();
  Engine& e = *engine;
  e.RUNCTL.IUNIT = 2;
  e.EPLAYER.WLEN = 20.0;
  e.EPLAYER.PSUR = 9.0;
  set_surcharges(e, {{1, 4.0, 0, 100, 0}});
  e.EPLAYER.FREEH = 0.0;  // no driver has set a free height
  EXPECT_EQ(SURCHG(e, 5.05), 0.0);
  e.EPLAYER.FREEH = 9.0e-7;
  EXPECT_EQ(SURCHG(e, 5.05), 0.0);
  e.EPLAYER.FREEH = 10.0;
  e.SURDAT.NSUR = 0;
  e.EPLAYER.PSUR = 9.0;
  EXPECT_EQ(SURCHG(e, 5.05), 0.0);
  EXPECT_EQ(e.EPLAYER.PSUR, 0.0);
  e.SURDAT.NSUR = 1;
  e.EPLAYER.WLEN = 0.0;  // no grid: no slice above any depth
  EXPECT_EQ(SURCHG(e, 5.05), 0.0);
}

}  // namespace
}  // namespace tobrin
