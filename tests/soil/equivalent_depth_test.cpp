// The equivalent depth of a lower p-y layer: the closed forms of the clays against hand values,
// no resistance above giving depth 0 in every soil, the linear extension below the depth where
// the resistance changes its law, and a finite result for a layer without width.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "shared/records.hpp"
#include "soil/models.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

// Layer 2 below a layer whose resistance integral is F; width 12, C 5, average unit weight 0.06,
// and for sand and silt a friction angle of 30 degrees at a node 150 below the first layer's top.
std::unique_ptr<Engine> layer_below(I32 code, double F, I32 kstat = 1) {
  std::unique_ptr<Engine> e = testing::new_engine();
  e->PYSOIL.ISOILP(2) = code;
  e->PYCTRL.KSTAT = kstat;
  e->PYWORK.PYWIDTH = 12;
  e->CTLPAR.WAWP = 2;
  const double grid[] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
  for (int i = 1; i <= kAbGridPoints; ++i) e->PYCTRL.ABGRID(i) = grid[i - 1];
  CrvWorkRecord& w = e->CRVWORK;
  w.PUINT(1) = F;
  w.DIAM = 12;
  w.CZ = 5;
  w.CAVG = 4;
  w.GAVG = 0.06;
  w.PHIR = 30 * 3.1415998935699463 / 180;
  w.PHIH = w.PHIR / 2;
  w.PIPH = 3.1415998935699463 / 4 + w.PHIH;
  w.CK0 = 0.4;
  w.CKA = std::pow(std::tan(3.1415998935699463 / 4 - w.PHIH), 2);
  w.CKP = std::pow(std::tan(w.PIPH), 2);
  w.X = 150;
  return e;
}

double eqdep(I32 code, double F, I32 kstat = 1) {
  std::unique_ptr<Engine> e = layer_below(code, F, kstat);
  EQVDEPTH(*e, 2);
  return e->CRVWORK.EQDEP(2);
}

// Soft clay: zr = 6 b C / (b gamma + C / 2), A1 = 3 b C, B1 = b gamma / 2 + C / 4.
constexpr double kZr = 360 / 3.22;
constexpr double kA1 = 180, kB1 = 1.61;
constexpr double kFr = (kB1 * kZr + kA1) * kZr;

TEST(SetupEquivalentDepth, NoResistanceAboveGivesDepthZero) {
  for (I32 code : {0, 1, 2, 3, 4, 5, 6}) {
    for (I32 kstat : {0, 1}) EXPECT_NEAR(eqdep(code, 0, kstat), 0, 1e-12) << code << " " << kstat;
  }
}

TEST(SetupEquivalentDepth, ClosedFormsOfTheClays) {
  const double root1000 = (std::sqrt(kA1 * kA1 + 4 * 1000 * kB1) - kA1) / 2 / kB1;
  const double stiff_zr = (9 * 5 - 3 * 4) * 12 / 3.22;
  const double stiff_fr = (kB1 * stiff_zr + kA1) * stiff_zr;
  struct Case {
    const char* what;
    I32 code, kstat;
    double F, want;
  };
  const Case cases[] = {
      {"soft clay, static, at Fr: zr", 1, 1, kFr, kZr},
      {"soft clay, static, beyond Fr", 1, 1, kFr + 540 * 10, kZr + 10},
      {"soft clay, cyclic, below Fr: the static root", 1, 0, 1000, root1000},
      {"unknown code as soft clay", 9, 1, 1000, root1000},
      {"stiff clay without free water, beyond Fr", 3, 1, stiff_fr + 540 * 2, stiff_zr + 2},
      {"modified stiff clay, below Fr", 4, 1, 1000, root1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(eqdep(c.code, c.F, c.kstat), c.want, 1e-9 * c.want);
  }
  // Cyclic soft clay: beyond its reduced Fr the depth grows at the cyclic deep resistance.
  const double cyclic_slope = 0.7200000286102295 * 540;
  const double fr_cyclic = 0.7200000286102295 * (12 * kZr * kZr * 0.06 / 3 + 1.5 * kZr * 60 + kZr * kZr * 5 / 6);
  EXPECT_NEAR(eqdep(1, fr_cyclic + cyclic_slope, 0), kZr + 1, 1e-9);
}

TEST(SetupEquivalentDepth, SteppedSoilsGrowWithTheResistanceAboveAndExtendLinearly) {
  for (I32 code : {2, 5, 6}) {
    SCOPED_TRACE(code);
    double last = 0;
    for (double F : {1e2, 1e3, 1e4, 1e5}) {
      const double d = eqdep(code, F);
      EXPECT_GT(d, last) << F;
      last = d;
    }
  }
  // Far beyond the stepped range, sand extends with 0.88 X D1 G / b per unit of depth.
  std::unique_ptr<Engine> e = layer_below(5, 0);
  const CrvWorkRecord& w = e->CRVWORK;
  const double D1 = w.CKP * w.CKP * (w.CKP + w.CK0 * std::tan(w.PHIR)) - w.CKA;
  const double slope = 0.8799999952316284 * 150 * D1 * 0.06 * 144 / 12;
  EXPECT_NEAR(eqdep(5, 2e9 + slope) - eqdep(5, 2e9), 1, 1e-6);
}

TEST(SetupEquivalentDepth, LayerWithoutWidthGetsDepthZero) {
  for (I32 code : {1, 2, 3, 5, 6}) {
    std::unique_ptr<Engine> e = layer_below(code, 1000);
    e->CRVWORK.DIAM = 0;
    e->CRVWORK.CZ = 0;
    e->CRVWORK.GAVG = 0;
    EQVDEPTH(*e, 2);
    EXPECT_EQ(e->CRVWORK.EQDEP(2), 0) << code;
  }
}

}  // namespace
}  // namespace tobrin
