// Lengths and quotients decided as their decimals decide: binary noise is no difference, a
// difference an engineer could give is one.
#include "shared/decimal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tobrin {
namespace {

TEST(Decimal, NearestWholeCountsNoiseAroundAHalfAsTheHalf) {
  struct Case {
    double q;
    double want;
  };
  const Case cases[] = {
      {52.5, 53},                   // a half, away from zero
      {9.35 / 0.1, 94},             // 93.49999999999999: a node at 9.35 m with h = 0.1 m
      {6.75 / 0.1000000000001, 68}, // 67.4999999993: the increment one part in 10^12 longer
      {0.35 / 0.1, 4},              // 3.4999999999999996
      {-2.5, -3},
      {-0.35 / 0.1, -4},
      {0.5, 1},
      {0.49999999999999994, 1},     // the double just below a half
      {52.4999999, 52},             // a ten-millionth of an increment is a real difference
      {52.5000001, 53},
      {411.4999, 411},
      {40.00000000005, 40},         // noise around a whole number changes nothing
      {39.99999999995, 40},
      {0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q);
    EXPECT_EQ(nearest_whole(c.q), c.want);
  }
  EXPECT_TRUE(std::isnan(nearest_whole(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(nearest_whole(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
}

TEST(Decimal, LengthsEqualButForNoise) {
  struct Case {
    double a, b;
    bool equal, less;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {18 * 0.15, 2.7, true, false},                    // 2.6999999999999997
      {0.7 + (3.1 - 0.7), 3.1, true, false},            // 3.1000000000000005
      {40 * 3.93700787402, 157.480314961, true, false}, // 12 typed digits of 4 m in inches
      {2.7, 2.7000001, false, true},                    // a ten-millionth is a difference
      {157.48, 157.480314961, false, true},
      {0, 1e-300, false, true},                         // nothing is noise next to zero
      {-1.0, -1.0 - 1e-12, true, false},
      {inf, 1.0, false, false},
      {inf, inf, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " and " << c.b);
    EXPECT_EQ(decimal_equal(c.a, c.b), c.equal);
    EXPECT_EQ(decimal_equal(c.b, c.a), c.equal);
    EXPECT_EQ(decimal_less(c.a, c.b), c.less);
    EXPECT_EQ(decimal_less_equal(c.a, c.b), c.less || c.equal);
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(decimal_equal(nan, nan));
  EXPECT_FALSE(decimal_less(nan, 1.0));
  EXPECT_FALSE(decimal_less_equal(1.0, nan));
}

}  // namespace
}  // namespace tobrin
