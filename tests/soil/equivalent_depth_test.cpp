// The equivalent depth of a lower p-y layer: the integrals of the clays' laws inverted against
// hand values (static and cyclic), no resistance above giving depth 0 in every soil, the deep
// resistance of sand beyond the depth where the wedge meets the flow around, and a finite result
// for a layer without width or resistance. That a uniform soil split into layers keeps its depths
// is shown by layered_soil_test.cpp.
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

// Soft clay: Matlock's 3 b C + (b gamma + C / 2) z = A1 + 2 B1 z up to 9 b C = 540 at
// zr = 6 b C / (b gamma + C / 2); its integral A1 z + B1 z^2 up to Fr.
constexpr double kZr = 360 / 3.22;
constexpr double kA1 = 180, kB1 = 1.61;
constexpr double kFr = (kB1 * kZr + kA1) * kZr;
constexpr double kCyclic = 0.7200000286102295;

TEST(SetupEquivalentDepth, NoResistanceAboveGivesDepthZero) {
  for (I32 code : {0, 1, 2, 3, 4, 5, 6}) {
    for (I32 kstat : {0, 1}) EXPECT_NEAR(eqdep(code, 0, kstat), 0, 1e-12) << code << " " << kstat;
  }
}

TEST(SetupEquivalentDepth, InvertedIntegralsOfTheClays) {
  const double root1000 = (std::sqrt(kA1 * kA1 + 4 * 1000 * kB1) - kA1) / 2 / kB1;
  // Cyclic soft clay settles at 0.72 of Matlock's resistance times z / zr above zr: its integral
  // to 50 is 0.72 (1.5 b C z^2 + (b gamma + C / 2) z^3 / 3) / zr, beyond zr it grows by 0.72 x 540.
  const double cyclic50 = kCyclic * (1.5 * 60 * 2500 + 3.22 * 125000 / 3) / kZr;
  const double cyclic_fr =
      kCyclic * (12 * kZr * kZr * 0.06 / 3 + 1.5 * kZr * 60 + kZr * kZr * 5 / 6);
  // Stiff clay without free water: 3 ca b + (gamma b + ca / 2) z up to 9 C b, with the average
  // strength ca = 4 and C = 5, static and cyclic alike.
  const double stiff_zr = (540 - 144) / 2.72;
  const double stiff_fr = (144 + 1.36 * stiff_zr) * stiff_zr;
  const double stiff1000 = (std::sqrt(144.0 * 144 + 4 * 1000 * 1.36) - 144) / 2 / 1.36;
  struct Case {
    const char* what;
    I32 code, kstat;
    double F, want;
  };
  const Case cases[] = {
      {"soft clay, static, at Fr: zr", 1, 1, kFr, kZr},
      {"soft clay, static, beyond Fr", 1, 1, kFr + 540 * 10, kZr + 10},
      {"soft clay, cyclic, below its Fr", 1, 0, cyclic50, 50},
      {"soft clay, cyclic, beyond its Fr", 1, 0, cyclic_fr + kCyclic * 540, kZr + 1},
      {"unknown code as soft clay", 9, 1, 1000, root1000},
      {"stiff clay without free water, beyond Fr", 3, 1, stiff_fr + 540 * 2, stiff_zr + 2},
      {"stiff clay without free water, cyclic", 3, 0, stiff_fr + 540 * 2, stiff_zr + 2},
      {"modified stiff clay, below Fr", 4, 1, 1000, stiff1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(eqdep(c.code, c.F, c.kstat), c.want, 1e-9 * c.want);
  }
}

TEST(SetupEquivalentDepth, SteppedSoilsGrowWithTheResistanceAboveAndExtendDeep) {
  for (I32 code : {2, 5, 6}) {
    for (I32 kstat : {1, 0}) {
      SCOPED_TRACE(::testing::Message() << code << " " << kstat);
      double last = 0;
      for (double F : {1e2, 1e3, 1e4, 1e5, 1e6}) {
        const double d = eqdep(code, F, kstat);
        EXPECT_GT(d, last) << F;
        last = d;
      }
    }
  }
  // Far below, where the flow around governs and A is 0.88, the resistance of sand is 0.88 gamma b
  // z (Ka (Kp^4 - 1) + K0 tan phi Kp^2): one unit of depth below Z adds it at Z + 1/2.
  std::unique_ptr<Engine> e = layer_below(5, 0);
  const CrvWorkRecord& w = e->CRVWORK;
  const double D1 =
      w.CKA * (std::pow(w.CKP, 4) - 1) + 0.4000000059604645 * std::tan(w.PHIR) * w.CKP * w.CKP;
  const double Z = eqdep(5, 2e9);
  const double slope = 0.8799999952316284 * 0.06 * 12 * D1 * (Z + 0.5);
  EXPECT_NEAR(eqdep(5, 2e9 + slope) - Z, 1, 1e-6);
}

// A layer whose law offers no resistance (no width, strength or unit weight) cannot offer the
// resistance above at any depth: its own depth below its top counts.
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
