// A table of p-y modification factors of 1 against no table, through whole runs of a sheet-pile
// wall in one soil layer: the generated curves (the p-y curve file, every point and multiplier)
// must be the same, whatever the soil model, with and without the transition option. Under the
// transition option the row factor of closely spaced piles belongs to the pile share of the
// blended resistance, and a table combined with the row factor must leave it there. A table that
// overwrites the row factor takes its place: its factors of 1 change nothing where the row factor
// is 1 (a continuous wall, piles far enough apart).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

// The soil values of a layer by soil code: unit weight, C, PHI, E50, KPY, sixth value (SI).
std::string soil_values(int code) {
  switch (code) {
    case 5: return "19 0 32 0 20000 0\n";
    case 6: return "19 20 28 0 20000 0\n";
    default: return "19 100 0 0.005 0 0\n";
  }
}

struct Wall {
  int code;         // soil code of the layer
  int transition;   // program-control item 17
  double wa;        // WA, with WP = 1 m
  int mode;         // P-Y FACTOR MODE of the table (when there is one)
  bool ones;        // a table of two rows of factors 1; else no table
};

// An 11.5 m wall of one plate section, 3 m of free height, triangular earth pressure, generated
// curves of one layer; no iteration beyond the first solution (only the curves matter here). The
// transition runs from WA/WP 1.5 to 3 and the continuous wall has a reference width of 1 m.
std::string deck(const Wall& w) {
  const std::string rows = w.ones ? "2" : "0";
  std::string t = "FACTOR TABLE AGAINST NONE\n";
  t += "2 0 1 1 " + rows + " 2 2 0 0 0 0 0 0 0 0 1 " + std::to_string(w.transition) +
       " 1.5 3 0.0 0.0 0\n";
  t += "115 0.1 0.5 1.0E-5 3 1.0 11.5 0 0 0 0\n"
       "0.0 11.5 1\n"
       "1 1 6 0\n"
       "'PLATE'\n"
       "1000.0 0.0 1260.0 380.0 0.0 0.0 9.5 9.5\n"
       "0.0 0.0 0.0 3.42E8 0.0 0.0 0.0 0.0 2.1E8 0.0 0.0 0\n"
       "0 0 0.0 0 0 0 2 1 0\n"
       "'AZ'\n"
       "0 0\n"
       "0\n"
       "0\n";
  if (w.ones) t += std::to_string(w.mode) + "\n0 1 1\n30 1 1\n";
  t += "3 " + std::to_string(w.wa) + " 1 50 50 1.0 0 0.0 0\n"
       "0.0 0.0 0.0 0.0 0.0 0.0 0.0\n"
       "0\n"
       "1 1 0\n" +
       std::to_string(w.code) + " 0 11\n" + soil_values(w.code) + soil_values(w.code) + "0\n";
  return t;
}

// The p-y curve file of the run of `w`.
std::string curve_file(const Wall& w) {
  auto engine = testing::new_engine();
  testing::TempDir dir;
  const testing::RunResult r = testing::run_deck(*engine, dir, deck(w));
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message << r.report;
  return dir.read("deck.pyc");
}

TEST(FactorTableDeck, TableOfOnesChangesNoCurve) {
  struct Case {
    const char* what;
    int transition;
    double wa;
    int mode;
  };
  const Case cases[] = {
      {"transition option, continuous-wall model, combined table", 1, 1.3, 0},
      {"transition option, transition model, combined table", 1, 2.0, 0},
      {"transition option, group-pile model without row factor, overwriting table", 1, 4.0, 1},
      {"single piles in a row, combined table", 0, 2.0, 0},
      {"continuous wall, overwriting table", 0, 1.05, 1},
  };
  for (int code : {1, 2, 3, 4, 5, 6}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "soil code " << code << ", " << c.what);
      const std::string none = curve_file({code, c.transition, c.wa, c.mode, false});
      const std::string ones = curve_file({code, c.transition, c.wa, c.mode, true});
      const std::vector<std::string> a = testing::lines_of(none), b = testing::lines_of(ones);
      ASSERT_EQ(a.size(), 1u + 5 * 35);
      ASSERT_EQ(b.size(), a.size());
      for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(b[i], a[i]) << "line " << i + 1;
    }
  }
}

}  // namespace
}  // namespace tobrin
