// The p- and y-multipliers: the row factor of closely spaced piles below the excavation level,
// and the user's factor table in its two modes, with its steps and its ends.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <memory>

#include "shared/records.hpp"
#include "soil/models.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

const double kRowFactorTwo = 0.6399999856948853 * std::pow(2.0, 0.3400000035762787);

struct Row {
  double depth, p, y;
};

std::unique_ptr<Engine> engine_with(double wawp, std::initializer_list<Row> rows, I32 mode) {
  std::unique_ptr<Engine> e = testing::new_engine();
  e->CTLPAR.WAWP = wawp;
  e->PYSOIL.XEXC = 10.0;
  e->CTLPAR.PYFMODE = mode;
  I32 n = 0;
  for (const Row& r : rows) {
    ++n;
    e->CTLPAR.PYFDEP(n) = r.depth;
    e->CTLPAR.PYFP(n) = r.p;
    e->CTLPAR.PYFY(n) = r.y;
  }
  e->CTLPAR.NPYF = n;
  return e;
}

TEST(SetupMultipliers, RowFactorWithoutTable) {
  struct Case {
    double wawp, z, want;
  };
  const Case cases[] = {
      {2.0, 10.0, kRowFactorTwo},  // at the excavation level
      {2.0, 25.0, kRowFactorTwo},
      {2.0, 9.99, 1.0},             // above the excavation level
      {2.0, 9.999999999999998, kRowFactorTwo},  // at it but for binary noise
      {1.1, 20.0, 1.0},             // still below the single-precision 1.1
      {1.100000023841858, 20.0, 0.6399999856948853 * std::pow(1.100000023841858, 0.3400000035762787)},
      {3.7499, 20.0, 0.6399999856948853 * std::pow(3.7499, 0.3400000035762787)},
      {3.75, 20.0, 1.0},            // piles far enough apart act alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "WA/WP " << c.wawp << " z " << c.z);
    std::unique_ptr<Engine> e = engine_with(c.wawp, {}, 0);
    EXPECT_DOUBLE_EQ(PMULT(*e, c.z), c.want);
    EXPECT_DOUBLE_EQ(PMULTROW(*e, c.z), c.want);
    EXPECT_EQ(YMULT(*e, c.z), 1.0);
  }
}

TEST(SetupMultipliers, FactorTableInBothModes) {
  // A step at 30: 0.8 above it, 0.5 below it.
  const std::initializer_list<Row> rows{{20, 1.0, 2.0}, {30, 0.8, 1.5}, {30, 0.5, 1.2}, {40, 0.4, 1.0}};
  struct Case {
    double z, p, y;
  };
  const Case cases[] = {
      {19.9, 1.0, 1.0},   // above the first row
      {20.0, 1.0, 2.0},
      {25.0, 0.9, 1.75},  // between rows
      {30.0, 0.5, 1.2},   // at a step: the row below it
      {35.0, 0.45, 1.1},
      {40.0, 0.4, 1.0},   // the last row
      {40.1, 1.0, 1.0},   // below the last row
  };
  std::unique_ptr<Engine> over = engine_with(2.0, rows, 1);
  std::unique_ptr<Engine> combined = engine_with(2.0, rows, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "z " << c.z);
    EXPECT_NEAR(PMULT(*over, c.z), c.p, 1e-12);
    EXPECT_NEAR(YMULT(*over, c.z), c.y, 1e-12);
    EXPECT_EQ(PMULTROW(*over, c.z), 1.0);
    EXPECT_NEAR(PMULT(*combined, c.z), c.p * kRowFactorTwo, 1e-12);
    EXPECT_NEAR(YMULT(*combined, c.z), c.y, 1e-12);
    // A combined table leaves the row factor with the piles, where the models blend it in.
    EXPECT_DOUBLE_EQ(PMULTROW(*combined, c.z), kRowFactorTwo);
  }
}

// A node depth that misses a row of the table by binary noise lies at the row: the middle node of
// a layer from 1.9 m to 6.1 m, 1.9 m + (6.1 m - 1.9 m) / 2, is 3.9999999999999996 m, and takes the
// factors below the step at 4 m rather than those above it; the first and the last row are not
// left for a factor 1. Two rows whose depths differ by noise make a step.
TEST(SetupMultipliers, NodeDepthsMeetTheRowsAsTheirDecimals) {
  const std::initializer_list<Row> rows{
      {2, 0.9, 1.1}, {4, 0.8, 1.5}, {std::nextafter(4.0, 5.0), 0.5, 1.2}, {6, 0.4, 1.0}};
  struct Case {
    double z, p, y;
  };
  const Case cases[] = {
      {1.9999999999999998, 0.9, 1.1},  // the first row
      {3.9999999999999996, 0.5, 1.2},  // the step
      {4.000000000000001, 0.5, 1.2},
      {6.000000000000001, 0.4, 1.0},   // the last row
      {5.0, 0.45, 1.1},                // between rows as before
  };
  std::unique_ptr<Engine> e = engine_with(2.0, rows, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::setprecision(17) << "z " << c.z);
    EXPECT_NEAR(PMULT(*e, c.z), c.p, 1e-12);
    EXPECT_NEAR(YMULT(*e, c.z), c.y, 1e-12);
  }
}

TEST(SetupMultipliers, TableOfOneRowHasNoEffect) {
  std::unique_ptr<Engine> e = engine_with(2.0, {{20, 0.3, 0.3}}, 0);
  EXPECT_DOUBLE_EQ(PMULT(*e, 20.0), kRowFactorTwo);
  EXPECT_EQ(YMULT(*e, 20.0), 1.0);
  e->CTLPAR.PYFMODE = 1;
  EXPECT_EQ(PMULT(*e, 20.0), 1.0);
}

}  // namespace
}  // namespace tobrin
