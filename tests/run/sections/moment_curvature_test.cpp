// Moment-curvature tables: the secant look-up, the user EI sets and the per-section tables with
// their printed blocks, the replacement of a user-defined section's table by its set, and the
// curves and counts that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/reader.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/sections/sections.hpp"
#include "support/phase_bench.hpp"

namespace tobrin {
namespace {

using testing::contains_lines;
using testing::PhaseBench;
using testing::PhaseRun;

void set_curve(McTabRecord& mc, int k, const std::vector<std::pair<double, double>>& points) {
  mc.NLEV(k) = 1;
  mc.NMPT(k, 1) = static_cast<int>(points.size());
  for (size_t p = 0; p < points.size(); ++p) {
    mc.APHI(k, 1, static_cast<int>(p) + 1) = points[p].first;
    mc.AMOM(k, 1, static_cast<int>(p) + 1) = points[p].second;
  }
}

struct SecantCase {
  double phi;
  double want;
};

TEST(MomentCurvature, SecantStiffness) {
  auto e = testing::new_engine();
  set_curve(e->MCTAB, 1, {{0, 0}, {1.0E-4, 500}, {5.0E-4, 1000}});
  const std::vector<SecantCase> cases{
      {0.0, 5.0E6},     // the slope from the origin to the second point
      {5.0E-9, 5.0E6},  // at most 1E-8 counts as zero curvature
      {1.0E-4, 5.0E6},  // on the second point
      {3.0E-4, 2.5E6},  // moment 750 on the second segment
      {5.0E-4, 2.0E6},  // on the last point
      {1.0E-3, 1.0E6},  // beyond the last point the moment stays 1000
  };
  for (const SecantCase& c : cases) {
    SCOPED_TRACE(c.phi);
    EXPECT_DOUBLE_EQ(secant_stiffness(e->MCTAB, 1, c.phi), c.want);
  }
}

// Section 1 (type 2) has three thrust levels; section 2 is user defined and names set 1.
void two_nonlinear_sections(Engine& e, int set_index) {
  e.RUNCTL.IUNIT = 1;
  SETUNITS(e.UNITTXT, 1);
  SecTabRecord& t = e.SECTAB;
  t.NXSEC = 2;
  t.XSNL(1) = t.XSNL(2) = 1;
  t.XSTYPE(1) = 2;
  t.XSTYPE(2) = 10;
  t.XSINT12(2, 4) = set_index;
  e.MCTAB.NUSET = 1;
  e.WALL.NWROWS = 2;
  e.WALL.WSEC(1) = 1;
  e.WALL.WSEC(2) = 2;
}

const std::string kUserSet = "0\n100\n0 3\n0 0\n500 1.0E-4\n1000 5.0E-4\n";
const std::string kSectionTables =
    "0 3\n50 0\n0 2\n0 0\n800 2.0E-4\n60 0\n0 2\n0 0\n1 1.0E-4\n70 0\n0 2\n0 0\n2 1.0E-4\n"
    "0 1\n0 0\n0 2\n0 0\n9 9\n";

TEST(MomentCurvature, UserSetsAndSectionTables) {
  PhaseBench bench;
  two_nonlinear_sections(bench.e(), 1);
  PhaseRun r = bench.run(kUserSet + kSectionTables, RDMPHI);
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
  const std::vector<std::string> want{
      "",
      "     * USER DEFINED NONLINEAR EI *",
      "",
      "        SET          =      1",
      "",
      "        AXIAL THRUST =    100.0000   LBS",
      "",
      "        N            CURVATURE         MOMENT           EI   ",
      "                      RAD/IN          LBS-IN          LBS-IN**2",
      "         1           0.00000           0.00000",
      "         2       1.00000E-04           500.000       5.00000E+06",
      "         3       5.00000E-04           1000.00       2.00000E+06",
      " ",
      "",
      "     * INTERNALLY GENERATED NONLINEAR EI *",
      "",
      "        SET          =      1",
      "",
      "        AXIAL THRUST =     50.0000   LBS",
      "",
      "        N            CURVATURE         MOMENT           EI   ",
      "                      RAD/IN          LBS-IN          LBS-IN**2",
      "         1           0.00000           0.00000",
      "         2       2.00000E-04           800.000       4.00000E+06",
      " ",
  };
  EXPECT_EQ(r.report, want);
  const McTabRecord& mc = bench.e().MCTAB;
  // Only the first level of a section counts.
  EXPECT_DOUBLE_EQ(secant_stiffness(mc, 1, 0.0), 4.0E6);
  EXPECT_DOUBLE_EQ(secant_stiffness(mc, 1, 1.0E-4), 4.0E6);
  // The user-defined section takes its set, whatever table followed it.
  EXPECT_EQ(mc.NLEV(2), 1);
  EXPECT_EQ(mc.THRUST(2, 1), 100.0);
  EXPECT_EQ(mc.NMPT(2, 1), 3);
  EXPECT_DOUBLE_EQ(secant_stiffness(mc, 2, 3.0E-4), 2.5E6);
}

struct BlockCase {
  std::string_view name;
  int nuset;
  int type1, type2;  // types of the two nonlinear sections
  std::string input;
  std::vector<std::string> want;
};

// Which blocks are printed: the user block needs a user-defined section, the generated block
// another nonlinear type; a positive set count ends its part with a blank line in any case.
TEST(MomentCurvature, BlocksPrinted) {
  const std::string plain_tables = "0 1\n5 0\n0 2\n0 0\n1 1\n0 1\n5 0\n0 2\n0 0\n1 1\n";
  const std::vector<BlockCase> cases{
      {"no sets, no user section", 0, 2, 2, plain_tables,
       {"", "     * INTERNALLY GENERATED NONLINEAR EI *"}},
      {"sets but no user section", 1, 2, 2, kUserSet + plain_tables,
       {" ", "", "     * INTERNALLY GENERATED NONLINEAR EI *"}},
      {"only user sections", 1, 10, 10, kUserSet + plain_tables,
       {"", "     * USER DEFINED NONLINEAR EI *"}},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseBench bench;
    Engine& e = bench.e();
    two_nonlinear_sections(e, 1);
    e.MCTAB.NUSET = c.nuset;
    e.SECTAB.XSTYPE(1) = c.type1;
    e.SECTAB.XSTYPE(2) = c.type2;
    e.SECTAB.XSINT12(1, 4) = 1;
    PhaseRun r = bench.run(c.input, RDMPHI);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
    ASSERT_GE(r.report.size(), c.want.size());
    EXPECT_EQ(std::vector<std::string>(r.report.begin(), r.report.begin() + static_cast<long>(c.want.size())),
              c.want);
    const bool user = contains_lines(r.report, {"     * USER DEFINED NONLINEAR EI *"});
    const bool generated = contains_lines(r.report, {"     * INTERNALLY GENERATED NONLINEAR EI *"});
    EXPECT_EQ(user, c.type1 == 10 && c.nuset > 0);
    EXPECT_EQ(generated, c.type1 != 10);
  }
}

// An elastic section with no thrust level reads one record; with only elastic sections and no
// sets nothing is printed.
TEST(MomentCurvature, ElasticSectionWithoutLevels) {
  PhaseBench bench;
  Engine& e = bench.e();
  e.SECTAB.NXSEC = 1;
  I32 next = 0;
  PhaseRun r = bench.run("0 0\n44\n", [&next](Engine& en) {
    RDMPHI(en);
    input(en).read(next);
  });
  EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal);
  EXPECT_EQ(next, 44);
  EXPECT_TRUE(r.report.empty());
}

struct RefusalCase {
  std::string_view name;
  int set_index;
  std::string input;
  std::vector<std::string> tail;
};

TEST(MomentCurvature, Refusals) {
  const std::vector<std::string> too_much{"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""};
  const std::string one_point = "0 1\n50 0\n0 1\n0 0\n0 1\n0 0\n0 2\n0 0\n9 9\n";
  const std::string no_level = "0 0\n0 1\n0 0\n0 2\n0 0\n9 9\n";
  const std::string flat_start = "0 1\n50 0\n0 2\n0 0\n5 0\n0 1\n0 0\n0 2\n0 0\n9 9\n";
  const std::vector<RefusalCase> cases{
      {"set index 0", 0, kUserSet + kSectionTables,
       {"", "", "     ERROR STOP -- NO USER EI SET FOR CROSS SECTION    2"}},
      {"set index beyond the sets", 2, kUserSet + kSectionTables,
       {"", "", "     ERROR STOP -- NO USER EI SET FOR CROSS SECTION    2"}},
      {"a curve of one point", 1, kUserSet + one_point,
       {"", "", "     ERROR STOP -- INCOMPLETE NONLINEAR EI CURVE OF CROSS SECTION    1"}},
      {"a section without levels", 1, kUserSet + no_level,
       {"", "", "     ERROR STOP -- INCOMPLETE NONLINEAR EI CURVE OF CROSS SECTION    1"}},
      {"no curvature at the second point", 1, kUserSet + flat_start,
       {"", "", "     ERROR STOP -- INCOMPLETE NONLINEAR EI CURVE OF CROSS SECTION    1"}},
      {"101 points in a set", 1, "0\n100\n0 101\n", too_much},
      {"101 thrust levels", 1, kUserSet + "0 101\n", too_much},
      {"201 points on a level", 1, kUserSet + "0 1\n50 0\n0 201\n", too_much},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseBench bench;
    two_nonlinear_sections(bench.e(), c.set_index);
    PhaseRun r = bench.run(c.input, RDMPHI);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
    ASSERT_GE(r.report.size(), c.tail.size());
    EXPECT_EQ(std::vector<std::string>(r.report.end() - static_cast<long>(c.tail.size()), r.report.end()),
              c.tail);
  }
  PhaseBench bench;
  two_nonlinear_sections(bench.e(), 1);
  bench.e().MCTAB.NUSET = 21;
  PhaseRun r = bench.run("", RDMPHI);
  EXPECT_EQ(r.outcome.kind, OutcomeKind::EarlyEnd);
  EXPECT_EQ(r.report, too_much);
}

}  // namespace
}  // namespace tobrin
