// The layered rows of the generated pressure table, against values worked out by hand: the
// triangular diagram of a sand over a clay with the backfill water table inside the sand, the
// water of the two sides by wall-and-water item 7, the passive and at-rest rows of the
// soil-movement option with a surcharge, and the depth grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "pressure/table_bench.hpp"

namespace tobrin {
namespace {

using testing::EpLayer;
using testing::EpProfile;

constexpr double kGamw = 9.8100004196167;

double column(const Engine& e, std::string_view name, int row) {
  for (int k = 1; k <= kPressureColumns; ++k) {
    const PressureColumn& c = e.EPCOLS.column(k);
    if (name == c.name()) return c(row);
  }
  ADD_FAILURE() << "no column " << name;
  return 0;
}

struct Want {
  int row;
  std::string_view column;
  double value;
};

void expect_columns(const Engine& e, const std::vector<Want>& wants) {
  for (const Want& w : wants) {
    SCOPED_TRACE("row " + std::to_string(w.row) + " " + std::string(w.column));
    EXPECT_NEAR(column(e, w.column, w.row), w.value, 1e-12 * (1 + std::abs(w.value)));
  }
}

// SI units. Input sand (unit weight 18, phi 30: Ka 1/3, Kp 3, K0 0.5) from 0 to 1 m over clay
// (unit weight 20, c = 10: Ka = Kp = K0 = 1) from 1 to 1.5 m; backfill water at 0.5 m, the
// excavation and its water at 1 m; a surface surcharge of 5. Split at the water table and at
// the excavation: dry sand, wet drained sand, wet undrained clay below the excavation. The
// effective stress at the layer tops is 5, 5 + 18 * 0.5 = 14 and 14 + 9 - 0.5 gamma_w.
EpProfile sand_over_clay(int epopt) {
  const double third = 1.0 / 3.0;
  const double sig3 = 14 + 18 * 0.5 - 0.5 * kGamw;
  EpProfile p;
  p.iunit = 2;
  p.epopt = epopt;
  p.freeh = 1.0;
  p.dwb = 0.5;
  p.dwe = 1.0;
  p.qs = 5;
  p.layers = {
      {0.0, 0.5, 18, 0, 30, third, std::sqrt(third), 3, std::sqrt(3.0), 0.5, 5, true, false},
      {0.5, 0.5, 18, 0, 30, third, std::sqrt(third), 3, std::sqrt(3.0), 0.5, 14, true, true},
      {1.0, 0.5, 20, 10, 0, 1, 1, 1, 1, 1, sig3, false, true},
  };
  return p;
}

TEST(TableLayeredRows, TriangularSandOverClayWithWaterTable) {
  testing::PhaseBench bench;
  Engine& e = bench.e();
  testing::set_profile(e, sand_over_clay(2));
  const std::vector<std::string> file = testing::build_table(bench);
  ASSERT_EQ(file.size(), 32u);
  EXPECT_EQ(file[0], "          31");

  const double ka = 1.0 / 3.0;
  const double U = ka * 5;                  // uniform part Ka * qs in the sand
  const double ge = 18 - kGamw;             // buoyant unit weight of the wet sand
  const double sig3 = 14 + 9 - 0.5 * kGamw;
  // Row 6, dry sand at 0.25 m: Ka (5 + 18 z), all of it soil pressure.
  const double v6 = 5 * ka + 6 * 0.25;
  // Row 21, the excavation level at the bottom of the wet sand: buoyant soil pressure plus the
  // full water pressure of the drained layer.
  const double a21 = 14 * ka + ka * ge * 0.5;
  const double v21 = a21 + kGamw * 0.5;
  // Row 31, clay at 1.5 m: Ka sigma - 2c is -1.905, in tension; the water pressure of the
  // undrained clay less the excavation-side water, 0.5 gamma_w, is used up by it down to 3.
  const double tiny31 = static_cast<double>(31.0f * 1.0e-12f);
  expect_columns(e, {
      {1, "EPZ", 0.0},       {1, "PTOTAL", 5 * ka}, {1, "PPASS", 15},      {1, "PUNIF", U},
      {1, "PUNIFC", U},      {1, "PWALL", U},       {1, "PACTE", 0},       {1, "PWNET", 0},
      {6, "EPZ", 0.25},      {6, "PTOTAL", v6},     {6, "PACTW", v6 - U},  {6, "PSURX", U},
      {6, "PPASS", 28.5},    {6, "PREST", 4.75},    {6, "PACT0", v6 - U},  {6, "PWNET0", 0},
      {6, "PUNIF", U},       {6, "PUNIFC", U},      {6, "PACTE", v6 - U},  {6, "PWALL", v6},
      {6, "PCOHR", 0},
      {21, "EPZ", 1.0},      {21, "PTOTAL", v21},   {21, "PACTW", v21 - U},
      {21, "PPASS", 42 + (3 * ge + kGamw) * 0.5},   {21, "PREST", 7 + (0.5 * ge + kGamw) * 0.5},
      {21, "PACT0", a21 - U}, {21, "PWNET0", 0.5 * kGamw}, {21, "PWNET", 0.5 * kGamw},
      {21, "PACTE", a21 - U}, {21, "PUNIFC", U},    {21, "PWALL", v21},
      {31, "EPZ", 1.5},      {31, "PTOTAL", tiny31}, {31, "PACTW", tiny31}, {31, "PSURX", 0},
      {31, "PPASS", sig3 + 20}, {31, "PREST", sig3 + 20}, {31, "PACT0", sig3 - 5},
      {31, "PWNET0", 0.5 * kGamw}, {31, "PWNET", 3.0}, {31, "PUNIF", 5},
      {31, "PUNIFC", tiny31}, {31, "PACTE", 0},   {31, "PCOHR", -20},    {31, "PWALL", 3.0 + tiny31},
  });
}

TEST(TableLayeredRows, CohesionReductionNeverTakesMoreThanTheActivePressure) {
  // A clay with c = 10 near the surface, dry: Ka sigma - 2c is negative down to 1 m (20 z < 20).
  testing::PhaseBench bench;
  Engine& e = bench.e();
  EpProfile p;
  p.freeh = 2.0;
  p.dwb = p.dwe = 10.0;
  p.layers = {{0.0, 2.0, 20, 10, 0, 1, 1, 1, 1, 1, 0, false, false},
              {2.0, 1.0, 20, 10, 0, 1, 1, 1, 1, 1, 40, false, false}};
  testing::set_profile(e, p);
  testing::build_table(bench);
  // Row 11 at 0.5 m: the soil pressure 10 - 20 is in tension; the reduction is cut back to -10.
  const double tiny11 = static_cast<double>(11.0f * 1.0e-12f);
  expect_columns(e, {{11, "EPZ", 0.5}, {11, "PACTE", tiny11}, {11, "PUNIFC", 0},
                     {11, "PCOHR", -10}, {11, "PACT0", 10}, {11, "PTOTAL", tiny11},
                     {11, "PWALL", tiny11},
                     // Row 31 at 1.5 m: 30 - 20 = 10 is carried in full with the whole reduction.
                     {31, "PCOHR", -20}, {31, "PACTE", 10}, {31, "PWALL", 10}, {31, "PACT0", 30}});
}

TEST(TableLayeredRows, UndrainedLayerBelowTheWaterTableCarriesItsWaterApart) {
  // Clay without cohesion (Ka 1), unit weight 20, water table at the surface, the excavation at
  // 1 m: at the excavation row the soil carries 20 - gamma_w, the water gamma_w, together the
  // total pressure 20.
  testing::PhaseBench bench;
  Engine& e = bench.e();
  EpProfile p;
  p.freeh = 1.0;
  p.dwb = 0;
  p.dwe = 10.0;
  p.layers = {{0.0, 1.0, 20, 0, 0, 1, 1, 1, 1, 1, 0, false, true},
              {1.0, 0.5, 20, 0, 0, 1, 1, 1, 1, 1, 20 - kGamw, false, true}};
  testing::set_profile(e, p);
  testing::build_table(bench);
  expect_columns(e, {{21, "EPZ", 1.0}, {21, "PACTE", 20 - kGamw}, {21, "PACT0", 20 - kGamw},
                     {21, "PWNET", kGamw}, {21, "PWNET0", kGamw}, {21, "PTOTAL", 20},
                     {21, "PWALL", 20}});
}

TEST(TableLayeredRows, WaterOfTheTwoSidesCountedTogetherOrNotAtAll) {
  // Dry sand (Ka 1/3, unit weight 18) above the excavation at 1 m, a wet sand below it to 2 m,
  // the backfill water table at the excavation: at the foot (row 41, 2 m) the soil carries
  // Ka * 18 = 6. With item 7 = 1 the drained sand carries the water of both sides; with any
  // other item it carries neither, so that equal water tables give what item 7 = 1 gives. An
  // undrained layer always carries the water of both sides.
  struct Case {
    std::string what;
    int kwater;
    double dwe;
    bool drained;
    double net_water, wall, total;  // PWNET0, PWALL, PTOTAL at 2 m
  };
  const Case cases[] = {
      {"item 7 = 1, equal water tables: the two sides cancel", 1, 1.0, true, 0, 6, 6},
      {"item 7 = 0, equal water tables: as item 7 = 1", 0, 1.0, true, 0, 6, 6},
      {"item 7 = 1, excavation water 0.5 m lower", 1, 1.5, true, 0.5 * kGamw, 6 + 0.5 * kGamw, 6},
      {"item 7 = 0, excavation water 0.5 m lower: no water", 0, 1.5, true, 0, 6, 6},
      {"item 7 = 0, water standing in the excavation: no water", 0, 0.5, true, 0, 6, 6},
      {"item 7 = 0, undrained layer: both sides", 0, 1.5, false, 0.5 * kGamw, 6 + 0.5 * kGamw, 6},
  };
  const double third = 1.0 / 3.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    EpProfile p;
    p.freeh = 1.0;
    p.dwb = 1.0;
    p.dwe = c.dwe;
    p.kwater = c.kwater;
    p.layers = {
        {0.0, 1.0, 18, 0, 30, third, std::sqrt(third), 3, std::sqrt(3.0), 0.5, 0, true, false},
        {1.0, 1.0, 18, 0, 30, third, std::sqrt(third), 3, std::sqrt(3.0), 0.5, 18, c.drained,
         true}};
    testing::set_profile(e, p);
    testing::build_table(bench);
    expect_columns(e, {{41, "EPZ", 2.0},
                       {41, "PWNET0", c.net_water},
                       {41, "PWALL", c.wall},
                       {41, "PTOTAL", c.total}});
  }
}

TEST(TableLayeredRows, SoilMovementRowsCarryPassiveAndAtRestWithTheSurcharge) {
  // Dry sand with cohesion 2 (Ka 1/3, Kp 3, K0 0.5), a line load on the backfill; the rows are
  // the layered ones, passive and at-rest growing with the unit weight above the excavation.
  testing::PhaseBench bench;
  Engine& e = bench.e();
  const double third = 1.0 / 3.0;
  EpProfile p = sand_over_clay(4);
  p.dwb = p.dwe = 10.0;
  p.qs = 0;
  p.ql = 1.5;
  p.layers = {{0.0, 1.0, 18, 2, 30, third, std::sqrt(third), 3, std::sqrt(3.0), 0.5, 0, true, false},
              {1.0, 0.5, 18, 2, 30, third, std::sqrt(third), 3, std::sqrt(3.0), 0.5, 18, true, false}};
  testing::set_profile(e, p);
  e.EPLAYER.WLEN = 1.5;
  e.SURDAT.NSUR = 1;
  e.SURDAT.ISUR(1) = 2;
  e.SURDAT.SURXD(1) = 0.3;
  e.SURDAT.SURQ(1) = 40;
  e.SURDAT.SURF(1) = 1;
  const std::vector<std::string> file = testing::build_table(bench);
  ASSERT_EQ(file.size(), 32u);

  const double s = SURCHG(e, 0.5);  // row 11 at 0.5 m
  ASSERT_GT(s, 0);
  const double passive = 3 * 18 * 0.5 + 2 * 2 * std::sqrt(3.0) + 1.5;
  const double rest = (2 * 2) * 0.5 + 0.5 * 18 * 0.5 + 1.5;
  const double active = third * 18 * 0.5 - 2 * 2 * std::sqrt(third) + 1.5;
  expect_columns(e, {{11, "PSURC", s}, {11, "PPASS", passive + s}, {11, "PREST", rest + s},
                     {11, "PSURX", s}, {11, "PACTW", active}, {11, "PTOTAL", active + s},
                     {11, "PUNIF", 1.5}, {11, "PACTE", active - 1.5}, {11, "PUNIFC", 1.5},
                     {11, "PWALL", active + s}});
  // The file carries them in columns 5 and 6 of the row record.
  const std::vector<double> row11 = testing::record_values(file[11]);
  ASSERT_EQ(row11.size(), 13u);
  EXPECT_NEAR(row11[0], 0.5, 1e-6);
  EXPECT_NEAR(row11[4], passive + s, 1e-4 * (passive + s));
  EXPECT_NEAR(row11[5], rest + s, 1e-4 * (rest + s));
}

TEST(TableLayeredRows, DepthGridAndCountRecord) {
  struct Case {
    std::string what;
    int iunit, epopt;
    double dwb;
    std::vector<double> thick;  // layers from depth 1, the first above the excavation
    int records;                // count record
    std::vector<std::pair<int, double>> depths;  // record number (1 = first row), depth
  };
  const Case cases[] = {
      {"English, one 120-inch layer: a row per inch", 1, 2, 500, {120}, 121,
       {{1, 1.0}, {2, 2.0}, {121, 121.0}}},
      {"SI, 2.0 m and 3.03 m: 40 and 61 rows", 2, 2, 500, {2.0, 3.03}, 102,
       {{1, 1.0}, {41, 3.0}, {42, 3.0 + 3.03 / 61}, {102, 6.03}}},
      {"water 0.5 m above the soil: ten rows down to it", 2, 2, 0.5, {0.1}, 13,
       {{1, 1.0 - 10 * 0.05000000074505806}, {2, 1.0 - 9 * 0.05000000074505806}, {11, 1.0},
        {13, 1.1}}},
      {"water 0.02 m above the soil: one row above it", 2, 2, 0.98, {0.1}, 4,
       {{1, 1.0 - 0.05000000074505806}, {2, 1.0}, {3, 1.05}}},
      {"a layer thinner than half a step gives no rows", 2, 2, 500, {0.1, 0.02, 0.1}, 5,
       {{3, 1.1}, {4, 1.17}, {5, 1.22}}},
      {"option 3: the excavation row twice", 2, 3, 500, {2.0, 3.03}, 103,
       {{41, 3.0}, {42, 3.0}, {43, 3.0 + 3.03 / 61}}},
      {"option 5: from row 2, the excavation row twice", 2, 5, 500, {2.0, 3.03}, 102,
       {{1, 1.05}, {40, 3.0}, {41, 3.0}}},
      {"an option past 6: the layered table", 2, 7, 500, {2.0, 3.03}, 102,
       {{1, 1.0}, {41, 3.0}, {42, 3.0 + 3.03 / 61}}},
      // 5.725 - 5.0 is 0.7249999999999996 m: 14.5 steps of 0.05 m as a decimal, so 15 rows.
      {"a layer of 14.5 steps but for binary noise: 15 rows", 2, 2, 500, {5.725 - 5.0}, 16,
       {{2, 1.0 + 0.725 / 15}, {16, 1.725}}},
      {"a layer a millionth of a step short of 14.5: 14 rows", 2, 2, 500, {0.72499995}, 15,
       {{2, 1.0 + 0.72499995 / 14}, {15, 1.72499995}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    EpProfile p;
    p.iunit = c.iunit;
    p.epopt = c.epopt;
    // The excavation at the top of the soil, or below the first layer for the apparent diagrams.
    p.freeh = c.epopt == 3 || c.epopt == 5 ? 1.0 + c.thick[0] : 1.0;
    p.dwb = c.dwb;
    p.dwe = 500;
    double top = 1.0;
    for (double t : c.thick) {
      p.layers.push_back({top, t, 18, 0, 30, 0.3, 0.5, 3, 1.7, 0.5, 1, true, c.dwb <= top});
      top += t;
    }
    testing::set_profile(e, p);
    e.EPLAYER.NANCH = 1;
    e.CTLPAR.HEXC = c.thick[0];
    const std::vector<std::string> file = testing::build_table(bench);
    ASSERT_EQ(file.size(), static_cast<size_t>(c.records + 1));
    EXPECT_EQ(std::stoi(file[0]), c.records);
    for (auto [record, depth] : c.depths) {
      SCOPED_TRACE("record " + std::to_string(record));
      EXPECT_NEAR(testing::record_values(file[record])[0], depth, 5e-5 * std::abs(depth));
    }
  }
}

}  // namespace
}  // namespace tobrin
