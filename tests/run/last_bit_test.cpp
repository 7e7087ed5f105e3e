// Whole runs whose results must not hang on the last bit of a depth. A deck run as given and with
// its increment length, its excavation (depth of excavation and free height), its layer depths
// and the depths of its p-y factors moved by one part in 10^12 must give every station result
// within 1E-6 of its column's peak: curve nodes on half stations, a user curve at the excavation,
// a layer boundary at the free height, the point grid of strong rock and the p-y multipliers of a
// curve node at a step of the factors or at the top of the row factor once decided by the last bit
// of a quotient or a sum, and moved results by up to 6 % of a peak under such a change. The same wall written in the
// other unit system must agree within 1 % on deflection, moment, shear and support forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run/entry.hpp"
#include "shared/records.hpp"
#include "support/deck_items.hpp"
#include "support/run_fixture.hpp"

namespace tobrin {
namespace {

using testing::DeckItems;
using testing::Role;
using testing::Unit;

// The station columns of the result table, stations 0 to n, and the horizontal force per station
// of every tie back and strut.
struct ProblemResults {
  std::vector<std::vector<double>> columns;
  std::vector<double> anchors;
};

constexpr const char* kColumnNames[] = {"DEFL.", "SLOPE", "MOMENT", "SHEAR", "SOIL_REACT",
                                        "NET_FORCE/STA", "EI"};
// The English value of one SI unit of each column.
double column_factor(std::size_t c) {
  const double length = testing::english_per_si(Unit::Length);
  const double force = testing::english_per_si(Unit::Force);
  const double f[] = {length, 1,     force * length, force, force / length, force,
                      force * length * length};
  return f[c];
}

ProblemResults results_of(const Engine& e) {
  ProblemResults r;
  const SolutionRecord& s = e.SOL;
  r.columns.resize(std::size(kColumnNames));
  for (int t = 0; t <= e.CTRL.NINC; ++t) {
    const double v[] = {s.YSTA(t), s.SLOPE(t), s.MOM(t), s.SHEAR(t), s.SOILR(t), s.NETF(t),
                        e.STA.STAEI(t)};
    for (std::size_t c = 0; c < std::size(v); ++c) r.columns[c].push_back(v[c]);
  }
  for (int k = 1; k <= e.ANCH.NANCREAD; ++k) r.anchors.push_back(e.ANCH.ANCHFS(k));
  return r;
}

// Runs a deck and keeps the results of every problem. The clock is asked once per problem, for
// its heading, after the problem's program-control record and before anything of it is solved:
// the moment to keep the results of the problem before.
std::vector<ProblemResults> run_problems(const std::string& deck) {
  auto engine = testing::new_engine();
  Engine& e = *engine;
  testing::TempDir dir;
  dir.write("NAMES.dat", testing::standard_names());
  dir.write("deck.dat", deck);
  std::vector<ProblemResults> out;
  Clock clock = [&] {
    if (e.CTRL.NPROB > 1) out.push_back(results_of(e));
    return testing::fixed_time();
  };
  const Outcome o = run_analysis(e, RunOptions{dir.path(), clock});
  EXPECT_EQ(o.kind, OutcomeKind::Normal) << dir.read("deck.out");
  out.push_back(results_of(e));
  return out;
}

double peak(const std::vector<double>& v) {
  double p = 0;
  for (double x : v) p = std::max(p, std::fabs(x));
  return p;
}

// The largest difference between two columns as a share of the larger peak of the two.
double share_of_peak(const std::vector<double>& a, const std::vector<double>& b) {
  const double p = std::max(peak(a), peak(b));
  if (a.size() != b.size()) return 1;
  double d = 0;
  for (std::size_t i = 0; i < a.size(); ++i) d = std::max(d, std::fabs(a[i] - b[i]));
  return p > 0 ? d / p : d;
}

std::string example(const std::string& path) {
  std::ifstream in(std::string(TOBRIN_SOURCE_DIR) + "/examples/" + path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Deck {
  std::string name;
  std::string text;
};

std::vector<Deck> examples() {
  return {
      {"example 01", example("01-cantilever-sand/cantilever.dat")},
      {"example 02", example("02-anchored-tieback/example.dat")},
      {"example 03", example("03-braced-clay-stages/braced.dat")},
      {"example 04", example("04-soldier-piles/soldier.dat")},
      {"example 05", example("05-nonlinear-shafts/shafts.dat")},
      {"example 06", example("06-layered-sand-clay-rock/layered.dat")},
  };
}

// The examples and the decks of the faults: curve nodes on half stations (examples 01 and 05,
// the nodes at 9.35 m and 5.25 m), user curves at the excavation depth, a layer boundary at the
// free height under a sloping backfill, strong rock; a curve node at a step of the p-y factors
// (the middle of a layer from 1.9 m to 6.1 m at 4 m) and one whose depth below the soil top is the
// excavation depth, where the row factor of the piles begins (the middle of a layer from 3.1 m to
// 4.1 m in soil from 0.5 m down).
std::vector<Deck> decks() {
  std::vector<Deck> d = examples();
  for (const char* f : {"user_curve_at_excavation_si.dat", "user_curve_at_excavation_typed_en.dat",
                        "slope_surcharge_at_free_height_si.dat", "strong_rock_si.dat",
                        "strong_rock_en.dat", "py_factor_step_at_a_curve_node_si.dat",
                        "row_factor_node_at_the_excavation_depth_si.dat"}) {
    d.push_back({f, testing::fixture(f)});
  }
  return d;
}

// Every station column of every problem of the two runs agrees within `share` of its peak.
void expect_same_stations(const std::vector<ProblemResults>& a,
                          const std::vector<ProblemResults>& b, double share) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t p = 0; p < a.size(); ++p) {
    for (std::size_t c = 0; c < a[p].columns.size(); ++c) {
      EXPECT_LE(share_of_peak(a[p].columns[c], b[p].columns[c]), share)
          << "problem " << p + 1 << ", " << kColumnNames[c];
    }
  }
}

TEST(LastBit, ResultsHoldWhenTheDepthsMoveByOnePartInATrillion) {
  for (const Deck& d : decks()) {
    SCOPED_TRACE(d.name);
    DeckItems moved(d.text);
    for (Role r : {Role::Increment, Role::Excavation, Role::LayerDepth, Role::FactorDepth}) {
      moved.scale(r, 1 + 1e-12);
    }
    expect_same_stations(run_problems(d.text), run_problems(moved.text()), 1e-6);
  }
}

// The same wall with its excavation written to 12 digits in two ways (157.480314961 and
// 157.4803149608 in, both 4 m): the same results.
TEST(LastBit, AnExcavationWrittenToItsLastDigitsGivesTheSameWall) {
  expect_same_stations(run_problems(testing::fixture("user_curve_at_excavation_typed_en.dat")),
                       run_problems(testing::fixture("user_curve_at_excavation_exact_en.dat")),
                       1e-6);
}

// Deflection, moment, shear and the anchor forces of two runs of one wall in the two unit
// systems (`english` the unit system of the first run), within 1 % of their peaks.
void expect_same_wall(const std::vector<ProblemResults>& a, const std::vector<ProblemResults>& b,
                      bool english) {
  ASSERT_EQ(a.size(), b.size());
  auto in_units_of_a = [english](std::vector<double> v, double f) {
    for (double& x : v) x = english ? x * f : x / f;
    return v;
  };
  for (std::size_t p = 0; p < a.size(); ++p) {
    for (std::size_t c : {0u, 2u, 3u}) {
      const std::vector<double> other = in_units_of_a(b[p].columns[c], column_factor(c));
      EXPECT_LE(share_of_peak(a[p].columns[c], other), 0.01)
          << "problem " << p + 1 << ", " << kColumnNames[c];
    }
    const double force = testing::english_per_si(Unit::Force);
    EXPECT_LE(share_of_peak(a[p].anchors, in_units_of_a(b[p].anchors, force)), 0.01)
        << "problem " << p + 1 << ", anchor forces";
  }
}

// Each example written in the other unit system, item by item, agrees within 1 % on deflection,
// moment, shear and the support forces (0.15 % at most). The soil reaction and the net force per
// station differ most, by up to 0.7 % of their peaks. The curve nodes next to a layer boundary lie
// 0.1 in (2.54 mm) or 0.01 m inside the layer, so those curves are taken at other depths: the
// first one below the excavation level, where the resistance grows from nothing (examples 01 and
// 04, at the excavation station), and the two at the boundary at 6 m of example 05. Below the
// water tables of example 06 water weighs 0.036 lb/in3, that is 9.77 kN/m3, against 9.81 kN/m3,
// and the deflections in the rock socket, small against their peak, differ by a few tenths of a
// per cent of their own size, which the stiff rock turns into its reaction. The pressure rows
// lie 1 in or 0.05 m apart. The stiffness of the nonlinear shafts of example 05 follows their
// curvature (0.3 %).
TEST(LastBit, ExamplesAgreeInTheOtherUnitSystem) {
  for (const Deck& d : examples()) {
    SCOPED_TRACE(d.name);
    DeckItems converted(d.text);
    const bool english = converted.unit_system() == 1;
    converted.convert_units();
    expect_same_wall(run_problems(d.text), run_problems(converted.text()), english);
  }
}

// The same rock in the two unit systems: point 16 of every rock curve takes the residual in both
// (it kept the full resistance in English units, and the deflections were 4 % apart). The soil
// reaction differs by up to 3.6 % of its peak, at the station of the excavation level, whose
// curve lies 0.01 m below it in SI and 0.1 in below it in English units.
TEST(LastBit, StrongRockAgreesInBothUnitSystems) {
  expect_same_wall(run_problems(testing::fixture("strong_rock_si.dat")),
                   run_problems(testing::fixture("strong_rock_en.dat")), false);
}

}  // namespace
}  // namespace tobrin
