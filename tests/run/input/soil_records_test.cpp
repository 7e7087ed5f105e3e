// The ground description: what the records store, the presets of the apparent diagrams, the values
// each soil type clears, the unit-weight profiles of the two sides, and the refusal of more
// surcharges or layers than their tables hold.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "run/phases.hpp"
#include "support/phase_bench.hpp"

namespace tobrin {
namespace {

// Checks RDSOIL on its own by writing small ground descriptions as deck text, running them through
// a PhaseBench and comparing the engine records it fills. Tests with many layers list them as
// LayerIn values, which soil_deck turns into text and read_soil runs. What the deck does not
// carry, such as the excavation depth, wall length and unit system, is set in the engine before
// the run. The table-driven tests reuse one bench, so each pass sets anew the inputs that vary
// between its rows.
struct LayerIn {
  int code;
  double top, bottom, gamma_top, gamma_bottom, c;
};

// Seventeen significant digits bring a double back unchanged when it is read, so the tests can
// compare stored values exactly. The longest such text has 24 characters and fits the buffer with
// its end mark.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The records of one ground description; every layer has friction angle 30, E50 0.01, KPY 100
// and sixth value 0.4 at both ends.
std::string soil_deck(const std::vector<LayerIn>& layers, const std::string& wall = "10 1 1 0 0 1 0 0 0",
                      const std::string& pressures = "0 0 0 0 0 0 0", const std::string& surcharges = "0") {
  // The order is fixed by the reader: wall, surface pressures, surcharges, then the layer count
  // with KSTAT 1 and NCYCLE 0, then three lines per layer.
  std::string s = wall + "\n" + pressures + "\n" + surcharges + "\n";
  s += std::to_string(layers.size()) + " 1 0\n";
  for (const LayerIn& l : layers) {
    // The last figure is the depth of the layer's bottom, not a thickness: a layer written 4 to 8
    // gives profile rows from 4 to 8.
    s += std::to_string(l.code) + " " + num(l.top) + " " + num(l.bottom) + "\n";
    // Only the unit weight can differ between the two ends; the strength c is written alike at top
    // and bottom.
    s += num(l.gamma_top) + " " + num(l.c) + " 30 0.01 100 0.4\n";
    s += num(l.gamma_bottom) + " " + num(l.c) + " 30 0.01 100 0.4\n";
  }
  return s;
}

// Runs RDSOIL alone, so engine fields it takes from elsewhere must be set on the bench first.
testing::PhaseRun read_soil(testing::PhaseBench& bench, const std::string& deck) {
  return bench.run(deck, [](Engine& e) { RDSOIL(e); });
}

TEST(SoilRecords, StoresEveryItemAsRead) {
  testing::PhaseBench bench;
  Engine& e = bench.e();
  // Set by hand, since no item of the deck is 36; WWALL is expected to end at the same value.
  e.CTLPAR.WWALLIN = 36;
  const std::string deck =
      "120 24 12 60 130 0.8 1 5 -3\n"
      "0.5 0.25 30 1000 200 2 6\n"
      "2\n"
      "3 250 4 8 0 0.5\n"
      "2 1200 10 0 -2 1\n"
      "1 0 2.5\n"
      "5 0 240\n"
      "0.07 3 32 0.02 90 0.35\n"
      "0.08 4 34 0.03 95 0.45\n";
  testing::PhaseRun r = read_soil(bench, deck);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  EXPECT_TRUE(r.report.empty());
  const SoilWallRecord& w = e.SOILWALL;
  EXPECT_EQ(w.FREEHT, 120);
  EXPECT_EQ(w.WA, 24);
  EXPECT_EQ(w.WP, 12);
  EXPECT_EQ(w.DWBACK, 60);
  EXPECT_EQ(w.DWEXC, 130);
  EXPECT_EQ(w.MODACTP, 0.8);
  EXPECT_EQ(w.IWWITEM7, 1);
  EXPECT_EQ(w.SLOPEB, 5);
  // The ninth item of the wall record goes to CTLPAR, while the first eight go to SOILWALL.
  EXPECT_EQ(e.CTLPAR.SLOPEE, -3);
  // Some wall items are expected in a second record as well: WA 24 as WPRES, item 7 as KWWALL and
  // the factor 0.8 as MODACT.
  EXPECT_EQ(e.RUNCTL.WPRES, 24);
  EXPECT_EQ(e.CTLPAR.KWWALL, 1);
  EXPECT_EQ(e.CTLPAR.WWALL, 36);
  EXPECT_EQ(e.CTLPAR.MODACT, 0.8);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(w.SURREC(k), (std::array<double, 7>{0.5, 0.25, 30, 1000, 200, 2, 6}[k - 1]));
  const SurDatRecord& s = e.SURDAT;
  // Each surcharge row gives ISUR, SURQ, SURXD, SURB, SURZD and SURF in that order. The second row
  // has -2 as its fifth item, so a negative SURZD must survive reading.
  ASSERT_EQ(s.NSUR, 2);
  EXPECT_EQ(s.ISUR(1), 3);
  EXPECT_EQ(s.SURQ(1), 250);
  EXPECT_EQ(s.SURXD(1), 4);
  EXPECT_EQ(s.SURB(1), 8);
  EXPECT_EQ(s.SURZD(1), 0);
  EXPECT_EQ(s.SURF(1), 0.5);
  EXPECT_EQ(s.ISUR(2), 2);
  EXPECT_EQ(s.SURZD(2), -2);
  // KSTAT and NCYCLE share the record of the layer count, "1 0 2.5"; NCYCLE keeps its fraction.
  EXPECT_EQ(e.PYCTRL.KSTAT, 0);
  EXPECT_EQ(e.PYCTRL.NCYCLE, 2.5);
  ASSERT_EQ(w.NL, 1);
  EXPECT_EQ(w.ISOIL(1), 5);
  EXPECT_EQ(w.XTOPL(1), 0);
  EXPECT_EQ(w.THKL(1), 240);
  EXPECT_EQ(w.TOPV(1, kLayerGamma), 0.07);
  EXPECT_EQ(w.TOPV(1, kLayerPhi), 32);
  // TOPV comes from the first line of the layer and BOTV from the second, hence 95 here and not
  // 90.
  EXPECT_EQ(w.BOTV(1, kLayerKpy), 95);
  EXPECT_EQ(w.BOTV(1, kLayerSixth), 0.45);
  EXPECT_EQ(e.SOILPRF.XOFFB, 0);
}

TEST(SoilRecords, ClearsTheValuesASoilTypeDoesNotUse) {
  // A true flag means that the value must be 0 at both ends of the layer. Unit weight and the
  // sixth value have no flag because they are kept for every code tried.
  struct Case {
    int code;
    bool c, phi, e50, kpy;  // cleared
  };
  // Codes 1 and 3 lose friction angle and KPY, codes 2, 4 and 8 the friction angle alone, and code
  // 5 loses c and E50. Code 7 keeps only c of the four, and codes 6, 0 and 9 keep them all.
  const Case cases[] = {
      {1, false, true, false, true},   {2, false, true, false, false},
      {3, false, true, false, true},   {4, false, true, false, false},
      {5, true, false, true, false},   {6, false, false, false, false},
      {7, false, true, true, true},    {8, false, true, false, false},
      {0, false, false, false, false}, {9, false, false, false, false},
  };
  testing::PhaseBench bench;
  Engine& e = bench.e();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The twelve layer values all differ, so a value stored in the wrong column or at the wrong
    // end shows up.
    std::string deck = "10 1 1 0 0 1 0 0 0\n0 0 0 0 0 0 0\n0\n1 1 0\n" + std::to_string(c.code) +
                       " 0 20\n0.1 2 3 4 5 6\n0.2 2.5 3.5 4.5 5.5 6.5\n";
    ASSERT_EQ(read_soil(bench, deck).outcome.kind, OutcomeKind::Normal);
    const SoilWallRecord& w = e.SOILWALL;
    EXPECT_EQ(w.TOPV(1, kLayerGamma), 0.1);
    EXPECT_EQ(w.BOTV(1, kLayerGamma), 0.2);
    EXPECT_EQ(w.TOPV(1, kLayerC), c.c ? 0 : 2);
    EXPECT_EQ(w.BOTV(1, kLayerC), c.c ? 0 : 2.5);
    EXPECT_EQ(w.TOPV(1, kLayerPhi), c.phi ? 0 : 3);
    EXPECT_EQ(w.BOTV(1, kLayerPhi), c.phi ? 0 : 3.5);
    EXPECT_EQ(w.TOPV(1, kLayerE50), c.e50 ? 0 : 4);
    EXPECT_EQ(w.BOTV(1, kLayerE50), c.e50 ? 0 : 4.5);
    EXPECT_EQ(w.TOPV(1, kLayerKpy), c.kpy ? 0 : 5);
    EXPECT_EQ(w.BOTV(1, kLayerKpy), c.kpy ? 0 : 5.5);
    EXPECT_EQ(w.TOPV(1, kLayerSixth), 6);
    EXPECT_EQ(w.BOTV(1, kLayerSixth), 6.5);
  }
}

TEST(SoilRecords, PresetsTheApparentDiagramsFromTheLayersAboveTheExcavation) {
  struct Case {
    std::string what;
    std::vector<LayerIn> layers;
    double xexc, wall_length, qu;
    int iqapp;
    double hexc, suavg, ghclay, subase;
    int kdiag, ktpsoft;
  };
  // SUAVG is the mean strength of the clay above the excavation weighted by thickness: (2 x 100 +
  // 3 x 200) / 5 = 160 in the first row. GHCLAY sums unit weight times thickness over the same
  // clay, 0.1 x 2 + 0.2 x 3 = 0.8, plus the surface pressure when IQAPP is 1. The sand row counts
  // only 4 + 2 of clay, so SUAVG is 500 / 6 and GHCLAY 0.6. HEXC runs from the top of the first
  // layer, 10 - 2 = 8 where that lies at depth 2.
  const Case cases[] = {
      {"two clays of 2 and 3 with strengths 100 and 200",
       {{1, 0, 2, 0.1, 0.1, 100}, {3, 2, 5, 0.2, 0.2, 200}, {5, 10, 30, 0.1, 0.1, 0}},
       5, 30, 0, 0, 5, 160, 0.8, 0, 2, 1},
      {"stiff clay before soft clay stays stiff",
       {{2, 0, 4, 0.1, 0.1, 300}, {1, 4, 8, 0.1, 0.1, 100}}, 8, 30, 0, 0, 8, 200, 0.8, 0, 2, 1},
      {"soft clay alone reaching the wall bottom",
       {{1, 0, 30, 0.1, 0.1, 100}}, 10, 30, 0, 0, 10, 100, 1.0, 100, 1, 1},
      {"sand anywhere above the excavation", 
       {{1, 0, 4, 0.1, 0.1, 100}, {5, 4, 8, 0.1, 0.1, 0}, {1, 8, 30, 0.1, 0.1, 50}},
       10, 30, 0, 0, 10, 83.333333333333329, 0.6, 50, -1, 1},
      {"first layer at depth 2", {{5, 2, 30, 0.1, 0.1, 0}}, 10, 30, 0, 0, 8, 0, 0, 0, -1, 0},
      {"soft clay starting at the excavation", 
       {{5, 0, 10, 0.1, 0.1, 0}, {0, 10, 40, 0.1, 0.1, 70}}, 10, 30, 0, 0, 10, 0, 0, 70, -1, 1},
      {"clay below the wall bottom only", 
       {{6, 0, 30, 0.1, 0.1, 0}, {2, 30, 40, 0.1, 0.1, 70}}, 10, 30, 0, 0, 10, 0, 0, 0, -1, 0},
      {"uniform surface pressure in the redistributed load", 
       {{4, 0, 30, 0.1, 0.1, 100}}, 10, 30, 2.5, 1, 10, 100, 3.5, 0, 2, 1},
      {"uniform surface pressure left out", 
       {{4, 0, 30, 0.1, 0.1, 100}}, 10, 30, 2.5, 0, 10, 100, 1.0, 0, 2, 1},
      {"no layers", {}, 10, 30, 2.5, 1, 10, 0, 2.5, 0, 0, 0},
  };
  testing::PhaseBench bench;
  Engine& e = bench.e();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The excavation depth comes from XEXC, not from the free height in the deck, which stays 10
    // even in the row that expects HEXC 5.
    e.PYSOIL.XEXC = c.xexc;
    e.CTRL.WALLEN = c.wall_length;
    e.CTLPAR.IQAPP = c.iqapp;
    std::string deck = soil_deck(c.layers, "10 1 1 0 0 1 0 0 0", num(c.qu) + " 0 0 0 0 0 0");
    ASSERT_EQ(read_soil(bench, deck).outcome.kind, OutcomeKind::Normal);
    const CtlParRecord& p = e.CTLPAR;
    // The first three figures are sums and quotients and may round in the last bits; the rest must
    // match exactly.
    EXPECT_DOUBLE_EQ(p.HEXC, c.hexc);
    EXPECT_DOUBLE_EQ(p.SUAVG, c.suavg);
    EXPECT_DOUBLE_EQ(p.GHCLAY, c.ghclay);
    EXPECT_EQ(p.SUBASE, c.subase);
    EXPECT_EQ(p.KDIAG, c.kdiag);
    EXPECT_EQ(p.KTPSOFT, c.ktpsoft);
  }
}

using Row = std::array<double, 6>;

// Copies only the first n rows, so the vector comparison checks count and content together and
// ignores whatever lies beyond n.
std::vector<Row> rows_of(const FArray2<double, 1, kMaxProfileRows, 1, 6>& p, int n) {
  std::vector<Row> out;
  for (int r = 1; r <= n; ++r) out.push_back({p(r, 1), p(r, 2), p(r, 3), p(r, 4), p(r, 5), p(r, 6)});
  return out;
}

TEST(SoilRecords, BuildsTheUnitWeightProfilesOfBothSides) {
  // This is 9.81 rounded to single precision and held as a double; plain 9.81 would fail the exact
  // comparison.
  constexpr double w = 9.8100004196167;  // unit weight of water, SI
  const std::vector<LayerIn> three = {{5, 0, 4, 18, 18, 0}, {5, 4, 8, 19, 20, 0}, {3, 8, 12, 21, 22, 50}};
  // A row holds top depth, bottom depth, soil unit weight at top and bottom, then water unit
  // weight at top and bottom.
  struct Case {
    std::string what;
    std::vector<LayerIn> layers;
    double xexc, dwb, dwe;
    std::vector<Row> backfill, excavation;
  };
  // Layers are split at the water table, and on the excavation side also at XEXC. The pieces keep
  // the end weights of the whole layer: cut at 10, the layer from 8 to 12 gives 21 and 22 below
  // the cut, not 21.5 at its top. Rows above the excavation are all zero, water included. A gap
  // above the first layer becomes a zero row, while a gap between layers gets none.
  const Case cases[] = {
      {"first layer at depth 2, water from the top",
       {{5, 2, 6, 18, 19, 0}}, 0, 0, 0,
       {{0, 2, 0, 0, 0, 0}, {2, 6, 18, 19, w, w}},
       {{0, 2, 0, 0, 0, 0}, {2, 6, 18, 19, w, w}}},
      {"excavation inside layer 3, water below everything", three, 10, 20, 12,
       {{0, 4, 18, 18, 0, 0}, {4, 8, 19, 20, 0, 0}, {8, 12, 21, 22, 0, 0}},
       {{0, 4, 0, 0, 0, 0}, {4, 8, 0, 0, 0, 0}, {8, 10, 0, 0, 0, 0}, {10, 12, 21, 22, 0, 0}}},
      {"backfill water inside a layer of varying weight", three, 0, 6, -1,
       {{0, 4, 18, 18, 0, 0}, {4, 6, 19, 20, 0, 0}, {6, 8, 19, 20, w, w}, {8, 12, 21, 22, w, w}},
       {{0, 4, 18, 18, w, w}, {4, 8, 19, 20, w, w}, {8, 12, 21, 22, w, w}}},
      {"excavation at a layer boundary, its water table below it", three, 8, -5, 10,
       {{0, 4, 18, 18, w, w}, {4, 8, 19, 20, w, w}, {8, 12, 21, 22, w, w}},
       {{0, 4, 0, 0, 0, 0}, {4, 8, 0, 0, 0, 0}, {8, 10, 21, 22, 0, 0}, {10, 12, 21, 22, w, w}}},
      {"excavation below the last layer", three, 12, 4, 0,
       {{0, 4, 18, 18, 0, 0}, {4, 8, 19, 20, w, w}, {8, 12, 21, 22, w, w}},
       {{0, 4, 0, 0, 0, 0}, {4, 8, 0, 0, 0, 0}, {8, 12, 0, 0, 0, 0}}},
      {"excavation in a gap between layers", {{5, 0, 4, 18, 18, 0}, {5, 6, 10, 19, 19, 0}}, 5, 0, 0,
       {{0, 4, 18, 18, w, w}, {6, 10, 19, 19, w, w}},
       {{0, 4, 0, 0, 0, 0}, {6, 10, 19, 19, w, w}}},
      {"no layers", {}, 5, 3, 3, {}, {}},
  };
  testing::PhaseBench bench;
  Engine& e = bench.e();
  e.RUNCTL.IUNIT = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    e.PYSOIL.XEXC = c.xexc;
    // The water depths are items 4 and 5 of the wall record; the excavation goes in through XEXC
    // above.
    std::string wall = "10 1 1 " + num(c.dwb) + " " + num(c.dwe) + " 1 0 0 0";
    ASSERT_EQ(read_soil(bench, soil_deck(c.layers, wall)).outcome.kind, OutcomeKind::Normal);
    const SoilPrfRecord& p = e.SOILPRF;
    EXPECT_EQ(rows_of(p.PRFB, p.NPRFB), c.backfill);
    EXPECT_EQ(rows_of(p.PRFE, p.NPRFE), c.excavation);
  }
}

TEST(SoilRecords, EnglishWaterIsThirtySixThousandthsOfAPoundPerCubicInch) {
  testing::PhaseBench bench;
  Engine& e = bench.e();
  e.RUNCTL.IUNIT = 1;
  ASSERT_EQ(read_soil(bench, soil_deck({{5, 0, 100, 0.07, 0.07, 0}})).outcome.kind, OutcomeKind::Normal);
  // Columns 5 and 6 hold the water weight at top and bottom. The figure is 0.036 in single
  // precision, and both tables stand at depth 0.
  EXPECT_EQ(e.SOILPRF.PRFB(1, 5), 0.035999998450279236);
  EXPECT_EQ(e.SOILPRF.PRFE(1, 6), 0.035999998450279236);
}

TEST(SoilRecords, MoreSurchargesOrLayersThanTheTablesHoldAreRefused) {
  // Both decks end at the count of 21, so the refusal has to come from the count, before any row
  // is read. The second deck gives 0 surcharges to get as far as the layer count.
  std::string too_many_surcharges = "10 1 1 0 0 1 0 0 0\n0 0 0 0 0 0 0\n21\n";
  std::string too_many_layers = "10 1 1 0 0 1 0 0 0\n0 0 0 0 0 0 0\n0\n21 1 0\n";
  for (const std::string& deck : {too_many_surcharges, too_many_layers}) {
    testing::PhaseBench bench;
    testing::PhaseRun r = read_soil(bench, deck);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
    EXPECT_EQ(r.report, (std::vector<std::string>{"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE"}));
  }
}

}  // namespace
}  // namespace tobrin
