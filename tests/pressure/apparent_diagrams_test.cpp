// The apparent pressure diagrams against values worked out by hand: the FHWA sand trapezoid
// from the support levels, the FHWA clay coefficient, the Terzaghi-Peck diagrams of sand, stiff
// clay and soft clay, and the uniform-clay diagram with its uniform share; and the refusal of a
// diagram shaped by the supports in a problem without any. English units, so one
// row per inch: row i of a table starting at the surface lies at depth i - 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pressure/table_bench.hpp"

namespace tobrin {
namespace {

using testing::EpLayer;
using testing::EpProfile;

constexpr double kGam = 0.07;  // unit weight, pounds per cubic inch

// A dry soil from the surface to the excavation at `hexc` inches and 60 inches below it.
EpProfile dry_profile(int epopt, double hexc, EpLayer soil) {
  EpProfile p;
  p.iunit = 1;
  p.epopt = epopt;
  p.freeh = hexc;
  p.dwb = p.dwe = 1000;
  EpLayer above = soil;
  above.top = 0;
  above.thick = hexc;
  EpLayer below = soil;
  below.top = hexc;
  below.thick = 60;
  below.sigvp = soil.sigvp + kGam * hexc;
  p.layers = {above, below};
  return p;
}

const EpLayer kSand{0, 0, kGam, 0, 30, 0.3, std::sqrt(0.3), 3, std::sqrt(3.0), 0.5, 0, true, false};
EpLayer clay(double c) { return {0, 0, kGam, c, 0, 1, 1, 1, 1, 1, 0, false, false}; }

void set_diagram(Engine& e, double hexc, int nanch, double z1, double zn) {
  e.CTLPAR.HEXC = hexc;
  e.EPLAYER.NANCH = nanch;
  e.EPLAYER.ZANCH1 = z1;
  e.EPLAYER.ZANCHN = zn;
}

TEST(TableApparent, FhwaSandTrapezoidFromTheSupports) {
  // Dry sand, Ka 0.3: the layered total and effective pressures are both 0.3 * 0.07 * z, so
  // F1 = F2 = 0.3 * 0.07 * 240^2 / 2 = 604.8 over the 240-inch excavation.
  struct Case {
    std::string what;
    int nanch;
    double z1, zn;
    double p;                                     // ordinate of the diagram
    std::vector<std::pair<double, double>> shape; // depth, share of the ordinate
  };
  const Case cases[] = {
      {"one support at 60 in: rise 40, constant 80, fall 120", 1, 60, 60,
       3.8999998569488525 * 604.8 / 480,
       {{0, 0}, {20, 0.5}, {40, 1}, {120, 1}, {180, 0.5}, {240, 0}}},
      {"supports at 60 and 180 in: rise 40, constant 160, fall 40", 2, 60, 180,
       1.2999999523162842 * 604.8 / 200,
       {{20, 0.5}, {100, 1}, {200, 1}, {220, 0.5}, {240, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    testing::set_profile(e, dry_profile(3, 240, kSand));
    set_diagram(e, 240, c.nanch, c.z1, c.zn);
    e.CTLPAR.KDIAG = 0;
    const std::vector<std::string> file = testing::build_table(bench);
    ASSERT_EQ(file.size(), 303u);
    EXPECT_EQ(std::stoi(file[0]), 302);
    for (auto [z, share] : c.shape) {
      SCOPED_TRACE("depth " + std::to_string(z));
      const int i = static_cast<int>(z) + 1;
      EXPECT_NEAR(e.EPCOLS.PAPPAR(i), c.p * share, 1e-9);
      EXPECT_NEAR(e.EPCOLS.PTOTAL(i), c.p * share, 1e-9);
      EXPECT_NEAR(e.EPCOLS.PWALL(i), c.p * share, 1e-9);
    }
    EXPECT_EQ(e.CTLPAR.KDIAG, 0);
  }
}

TEST(TableApparent, FhwaClayCoefficientByStabilityNumber) {
  struct Case {
    std::string what;
    double suavg, dfail, subase;
    int kdiag;
    double kmax;
  };
  const Case cases[] = {
      {"N = 8: soft clay, K = 1 - 4/8", 1.0, 0, 0, 1, 0.5},
      {"N = 5: stiff clay, the given coefficient", 1.6, 0, 0, 2, 0.4},
      {"a soft-clay coefficient below 0.22 is raised to it", 1.0, 120, 4, 1, 0.2199999988079071},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    testing::set_profile(e, dry_profile(3, 120, clay(1)));
    set_diagram(e, 120, 1, 60, 60);  // rise 40, constant 40, fall 40
    CtlParRecord& ctl = e.CTLPAR;
    ctl.KDIAG = 2;
    ctl.KMAX = 0.4;
    ctl.GHCLAY = 8;
    ctl.SUAVG = c.suavg;
    ctl.DFAIL = c.dfail;
    ctl.SUBASE = c.subase;
    ctl.MODACT = 1.5;
    const std::vector<std::string> file = testing::build_table(bench);
    EXPECT_EQ(ctl.KDIAG, c.kdiag);
    EXPECT_DOUBLE_EQ(ctl.KMAX, c.kmax);
    const double p = 1.5 * 8 * c.kmax;
    EXPECT_NEAR(e.EPCOLS.PAPPAR(61), p, 1e-12);
    EXPECT_NEAR(e.EPCOLS.PAPPAR(21), p / 2, 1e-12);
    EXPECT_EQ(e.EPCOLS.PTOTAL(61), 0);
    // The apparent row: no water and no cohesion reduction in the file.
    const std::vector<double> rec = testing::record_values(file[61]);
    EXPECT_EQ(rec[7], 0);
    EXPECT_EQ(rec[12], 0);
    EXPECT_NEAR(rec[10], p, 5e-5 * p);
  }
}

TEST(TableApparent, TerzaghiPeckDiagrams) {
  // 120 inches of soil above the excavation with unit weight 0.07: gamma H = 8.4.
  const double ka = std::pow(std::tan(0.7853978872299194 - 0.5 * 30 / 57.295799255371094), 2);
  const double soft = 1 - 4 / 8.4 + 2.8284270763397217 * (12.0 / 120) * (1 - 5.139999866485596 / 8.4);
  struct Case {
    std::string what;
    EpLayer soil;
    int kdiag, ktpsoft;
    double kmax, p;
    std::vector<std::pair<double, double>> shape;  // depth, share of the ordinate
  };
  const Case cases[] = {
      {"sand: the rectangle 0.65 Ka gamma H", kSand, -1, 7, 0.3, 0.6499999761581421 * ka * 8.4,
       {{0, 1}, {60, 1}, {120, 1}}},
      {"stiff clay, N = 4.2: rise 30, constant 60, fall 30", clay(2), 2, 0, 0.3, 0.3 * 8.4,
       {{15, 0.5}, {30, 1}, {90, 1}, {105, 0.5}, {120, 0}}},
      {"soft clay, N = 8.4: rise 30, then constant", clay(1), 1, 1, soft, soft * 8.4,
       {{15, 0.5}, {30, 1}, {120, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    testing::set_profile(e, dry_profile(6, 120, c.soil));
    set_diagram(e, 120, 1, 60, 60);
    e.CTLPAR.KMAX = 0.3;
    e.CTLPAR.KTPSOFT = 7;
    e.CTLPAR.DFAIL = 12;
    const std::vector<std::string> file = testing::build_table(bench);
    ASSERT_EQ(file.size(), 183u);
    EXPECT_EQ(e.CTLPAR.KDIAG, c.kdiag);
    EXPECT_EQ(e.CTLPAR.KTPSOFT, c.ktpsoft);
    EXPECT_NEAR(e.CTLPAR.KMAX, c.kmax, 1e-15);
    for (auto [z, share] : c.shape) {
      SCOPED_TRACE("depth " + std::to_string(z));
      const int i = static_cast<int>(z) + 1;
      // The second copy of the excavation row clears its apparent pressure in the table.
      if (z < 120) {
        EXPECT_NEAR(e.EPCOLS.PAPPAR(i), c.p * share, 1e-12);
      }
      EXPECT_NEAR(e.EPCOLS.PWALL(i), c.p * share, 1e-12);
    }
    // The excavation row twice: with the apparent pressure, then without; the pressure on the
    // wall stays that of the diagram in both.
    const std::vector<double> first = testing::record_values(file[121]);
    const std::vector<double> second = testing::record_values(file[122]);
    EXPECT_EQ(first[0], 120);
    EXPECT_EQ(second[0], 120);
    const double at_excavation = c.p * c.shape.back().second;
    EXPECT_NEAR(first[10], at_excavation, 5e-5 * at_excavation);
    EXPECT_EQ(second[10], 0);
    EXPECT_EQ(second[11], first[11]);
    EXPECT_EQ(testing::record_values(file[123])[0], 121);
  }
}

TEST(TableApparent, UniformClayDiagramWithItsUniformShare) {
  // Soft clay (input soil code 1) with the optional coefficient 0.5 and a surface surcharge of 2:
  // the active pressure at the excavation is 0.5 * (2 + 8.4) = 5.2, of which 0.5 * 2 = 1 is the
  // uniform share; the diagram rises over the top 30 inches and stays constant below.
  testing::PhaseBench bench;
  Engine& e = bench.e();
  EpLayer soil = clay(1);
  soil.ka = 0.5;
  soil.sigvp = 2;
  testing::set_profile(e, dry_profile(5, 120, soil));
  set_diagram(e, 120, 1, 60, 60);
  e.SOILWALL.ISOIL(1) = 1;
  const std::vector<std::string> file = testing::build_table(bench);
  ASSERT_EQ(file.size(), 182u);
  EXPECT_EQ(std::stoi(file[0]), 181);
  EXPECT_EQ(testing::record_values(file[1])[0], 1);  // row 1 is not written
  const EpColsRecord& t = e.EPCOLS;
  EXPECT_NEAR(t.PAPPAR(16), 2.6, 1e-12);
  EXPECT_NEAR(t.PUNIFC(16), 0.5, 1e-12);
  EXPECT_NEAR(t.PAPPAR(61), 5.2, 1e-12);
  EXPECT_NEAR(t.PUNIFC(61), 1.0, 1e-12);
  EXPECT_NEAR(t.PACTE(61), 4.2, 1e-12);
  EXPECT_NEAR(t.PWALL(61), 5.2, 1e-12);
  // Record 60 is row 61, at 60 inches: soil share, no water, the uniform share, the diagram.
  const std::vector<double> rec = testing::record_values(file[60]);
  EXPECT_EQ(rec[0], 60);
  EXPECT_EQ(rec[6], 4.2);
  EXPECT_EQ(rec[7], 0);
  EXPECT_EQ(rec[8], 1);
  EXPECT_EQ(rec[10], 5.2);
  EXPECT_EQ(rec[11], 5.2);
}

TEST(TableApparent, DiagramsShapedByTheSupportsNeedOne) {
  // Each diagram over the 120-inch excavation of dry_profile, with or without one support at
  // 60 inches: a diagram that takes its shape or ordinate from the supports is refused without
  // one; the soft-clay shapes and Terzaghi and Peck use none; no row above the excavation, no
  // diagram at all.
  struct Case {
    std::string what;
    int epopt, kdiag, first_code, nanch;
    bool rows_above;
    bool refused;
  };
  const Case cases[] = {
      {"FHWA sand without a support", 3, 0, 5, 0, true, true},
      {"FHWA sand with one", 3, 0, 5, 1, true, false},
      {"FHWA stiff clay without a support", 3, 2, 3, 0, true, true},
      {"FHWA soft clay: its shape needs no support", 3, 1, 1, 0, true, false},
      {"uniform clay without a support", 5, 2, 3, 0, true, true},
      {"uniform clay with one", 5, 2, 3, 1, true, false},
      {"uniform soft clay: its shape needs no support", 5, 1, 1, 0, true, false},
      {"Terzaghi and Peck without a support", 6, 2, 3, 0, true, false},
      {"FHWA sand, no row above the excavation", 3, 0, 5, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    EpLayer soil = c.first_code == 5 ? kSand : clay(1);
    EpProfile p = dry_profile(c.epopt, 120, soil);
    if (!c.rows_above) {
      p.freeh = 0;
      p.layers = {p.layers[1]};
      p.layers[0].top = 0;
    }
    testing::set_profile(e, p);
    set_diagram(e, c.rows_above ? 120 : 0, c.nanch, 60, 60);
    e.CTLPAR.KDIAG = c.kdiag;
    e.CTLPAR.KMAX = 0.3;
    e.CTLPAR.GHCLAY = 8.4;
    e.CTLPAR.SUAVG = 1;
    e.SOILWALL.ISOIL(1) = c.first_code;
    const testing::PhaseRun r = bench.run("", [](Engine& en) { EPTABLE(en); });
    if (c.refused) {
      EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
      EXPECT_EQ(r.report.empty() ? "" : r.report.back(),
                "     " + std::string(kNoSupportForDiagram));
    } else {
      EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
      EXPECT_TRUE(r.report.empty());
    }
  }
}

}  // namespace
}  // namespace tobrin
