// The pressure table file: its exact records for a table with water above the soil, and the wall
// run's read-back of the file giving back the table's values (the excavation row twice for an
// apparent diagram).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pressure/table_bench.hpp"
#include "report/report.hpp"
#include "run/pressure_loads/pressure_handoff.hpp"

namespace tobrin {
namespace {

using testing::EpProfile;

// SI units: sand (unit weight 20, Ka 0.5, Kp 2, K0 0.5) from 1.0 m, split at the excavation at
// 1.1 m; a surface surcharge of 2; backfill water at 0.9 m, 0.1 m above the soil, so two rows
// of water stand above it; excavation water at the excavation level.
EpProfile wet_sand(int epopt) {
  EpProfile p;
  p.iunit = 2;
  p.epopt = epopt;
  p.freeh = 1.1;
  p.dwb = 0.9;
  p.dwe = 1.1;
  p.qs = 2;
  const double sig2 = 2 + 20 * 0.1 - 9.8100004196167 * 0.1;
  p.layers = {{1.0, 0.1, 20, 0, 30, 0.5, std::sqrt(0.5), 2, std::sqrt(2.0), 0.5, 2, true, true},
              {1.1, 0.1, 20, 0, 30, 0.5, std::sqrt(0.5), 2, std::sqrt(2.0), 0.5, sig2, true, true}};
  return p;
}

TEST(TableFile, RecordsOfATableWithWaterAboveTheSoil) {
  testing::PhaseBench bench;
  testing::set_profile(bench.e(), wet_sand(2));
  // Water rows: net water pressure only, the uniform part Ka * 2 at the top of the soil. Layered
  // rows: the soil part of columns 7 to 9 less the uniform part, the cohesion reduction of a
  // cohesionless soil a negative zero.
  const std::vector<std::string> want = {
      "           7",
      "  0.90000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00",
      "  0.95000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.49050E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.49050E+00  0.00000E+00",
      "  0.10000E+01  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.98100E+00  0.10000E+01  0.00000E+00  0.00000E+00  0.19810E+01  0.00000E+00",
      "  0.10500E+01  0.27263E+01  0.17263E+01  0.10000E+01  0.64905E+01  0.27263E+01  0.25475E+00  0.14715E+01  0.10000E+01  0.00000E+00  0.00000E+00  0.27263E+01 -0.00000E+00",
      "  0.11000E+01  0.34715E+01  0.24715E+01  0.10000E+01  0.80000E+01  0.34715E+01  0.50950E+00  0.19620E+01  0.10000E+01  0.00000E+00  0.00000E+00  0.34715E+01 -0.00000E+00",
      "  0.11500E+01  0.34715E+01  0.24715E+01  0.10000E+01  0.80000E+01  0.34715E+01  0.50950E+00  0.19620E+01  0.10000E+01  0.00000E+00  0.00000E+00  0.34715E+01 -0.00000E+00",
      "  0.12000E+01  0.34715E+01  0.24715E+01  0.10000E+01  0.80000E+01  0.34715E+01  0.50950E+00  0.19620E+01  0.10000E+01  0.00000E+00  0.00000E+00  0.34715E+01 -0.00000E+00",
  };
  EXPECT_EQ(testing::build_table(bench), want);
}

TEST(TableFile, UnwritableFileIsAFatalError) {
  testing::PhaseBench bench;
  testing::set_profile(bench.e(), wet_sand(2));
  bench.e().SCRNAME.EPFILE.assign("no-such-dir/table.ept");
  testing::PhaseRun r = bench.run("", [](Engine& e) { EPTABLE(e); });
  EXPECT_EQ(r.outcome.kind, OutcomeKind::FatalInput);
}

TEST(TableFile, TableLongerThanItsAllocationIsABug) {
  testing::PhaseBench bench;
  Engine& e = bench.e();
  testing::set_profile(e, wet_sand(2));
  int status = 0;
  ALLOCW(e, 6, status);  // the table has 7 rows
  ASSERT_EQ(status, 0);
  testing::PhaseRun r = bench.run("", [](Engine& en) { EPTABLE(en); });
  EXPECT_EQ(r.outcome.kind, OutcomeKind::InternalError);
}

TEST(TableFile, WallRunReadsTheTableBack) {
  struct Case {
    std::string what;
    int epopt;
    int records;
  };
  const Case cases[] = {{"triangular", 2, 7}, {"FHWA, the excavation row twice", 3, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::PhaseBench bench;
    Engine& e = bench.e();
    testing::set_profile(e, wet_sand(c.epopt));
    e.CTLPAR.HEXC = 0.1;
    e.EPLAYER.NANCH = 1;
    e.EPLAYER.ZANCH1 = 1.05;
    SETUNITS(e.UNITTXT, -1);
    e.RUNCTL.HINC = 0.1;
    e.CTRL.NINC = 12;
    e.PYSOIL.XEXC = 1.1;
    e.SOILWALL.WA = e.SOILWALL.WP = e.RUNCTL.WPRES = 1;
    std::vector<std::vector<double>> written;
    testing::PhaseRun r = bench.run("", [&](Engine& en) {
      EPTABLE(en);
      written.clear();
      for (const std::string& line : bench.file("table.ept")) {
        written.push_back(testing::record_values(line));
      }
      generated_table_handoff(en);
    });
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    ASSERT_EQ(e.CTLPAR.NEPROW, c.records);
    ASSERT_EQ(written.size(), static_cast<size_t>(c.records + 1));
    const EpColsRecord& t = e.EPCOLS;
    for (int i = 1; i <= c.records; ++i) {
      SCOPED_TRACE("record " + std::to_string(i));
      std::vector<double> w = written[i];
      // The plot section of the hand-off shows a zero active pressure as 1.0E-7, in the table too.
      if (w[2] == 0) w[2] = 1.0000000116860974e-07;
      const std::vector<double> got = {t.EPDEP(i),  w[1],        t.PACTW(i), t.PSURX(i), t.PPASS(i),
                                       t.PREST(i),  t.PACTE(i),  t.PWNET(i), t.PUNIFC(i), t.PSURC(i),
                                       t.PAPPAR(i), t.PWALL(i),  t.PCOHR(i)};
      EXPECT_EQ(got, w);
      EXPECT_DOUBLE_EQ(t.EPPLEN(i), w[11] * 0.1);
    }
  }
}

TEST(TableFile, ReadBackMatchesTheTableToFiveDigits) {
  // The layered table's own columns against the read-back: the file loses nothing beyond the
  // five digits of its fields.
  testing::PhaseBench bench;
  Engine& e = bench.e();
  testing::set_profile(e, wet_sand(2));
  SETUNITS(e.UNITTXT, -1);
  e.RUNCTL.HINC = 0.1;
  e.CTRL.NINC = 12;
  e.PYSOIL.XEXC = 1.1;
  e.SOILWALL.WA = e.SOILWALL.WP = e.RUNCTL.WPRES = 1;
  std::vector<std::vector<double>> table;
  testing::PhaseRun r = bench.run("", [&](Engine& en) {
    EPTABLE(en);
    const EpColsRecord& t = en.EPCOLS;
    for (int i = 1; i <= 7; ++i) {
      const bool water_row = i <= 3;
      table.push_back({t.EPZ(i), t.PACTW(i), t.PSURX(i), t.PPASS(i), t.PREST(i),
                       water_row ? t.PACTE(i) : t.PACT0(i), water_row ? t.PWNET(i) : t.PWNET0(i),
                       water_row ? t.PUNIFC(i) : t.PUNIF(i), t.PSURC(i), t.PAPPAR(i), t.PWALL(i),
                       t.PCOHR(i)});
    }
    generated_table_handoff(en);
  });
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const EpColsRecord& t = e.EPCOLS;
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const std::vector<double> got = {t.EPDEP(i), t.PACTW(i), t.PSURX(i), t.PPASS(i),
                                     t.PREST(i), t.PACTE(i), t.PWNET(i), t.PUNIFC(i),
                                     t.PSURC(i), t.PAPPAR(i), t.PWALL(i), t.PCOHR(i)};
    if (table[i - 1][1] == 0) table[i - 1][1] = 1.0000000116860974e-07;  // as the plot shows it
    for (size_t k = 0; k < got.size(); ++k) {
      EXPECT_NEAR(got[k], table[i - 1][k], 5e-5 * std::abs(table[i - 1][k])) << "value " << k;
    }
  }
}

}  // namespace
}  // namespace tobrin
