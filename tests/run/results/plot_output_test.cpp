// The results block of the plot output file: its full form after a closed solution, with tie
// backs, struts and wales, and its short form after a failed one.
#include <gtest/gtest.h>

#include "run/phases.hpp"
#include "support/phase_bench.hpp"

namespace tobrin {
namespace {

// A problem of two stations (n = 1) in SI units, stage option 0, with wall sections of its own.
class PlotResults : public ::testing::Test {
 protected:
  PlotResults() {
    e.CTRL.NWSEC = 1;
    e.CTRL.KSTAGE = 0;
    e.CTRL.KERR = 0;
    e.RUNCTL.IUNIT = 2;
    e.EPLAYER.NSTAPL = 2;
    for (int i = 1; i <= 2; ++i) {
      e.PLOTSTA.PDEPTH(i) = 0.5 * (i - 1);
      e.PLOTSTA.PDEFL(i) = 0.01 * i;
      e.PLOTSTA.PMOM(i) = -2.0 * i;
      e.PLOTSTA.PSHEAR(i) = 3.0;
      e.PLOTSTA.PNETF(i) = 0.0;
      e.PLOTSTA.PEI(i) = 1.0E5;
      e.PLOTSTA.PSOILR(i) = -4.5;
    }
  }

  // The lines of the results block in the plot output file.
  std::vector<std::string> plot_block() {
    const testing::PhaseRun r = bench.run(PLOTRES);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    return r.plot;
  }

  testing::PhaseBench bench;
  Engine& e = bench.e();
};

TEST_F(PlotResults, FullFormWithoutAnchors) {
  e.CTRL.NTIE = 0;
  e.CTRL.NSTRUT = 0;
  const std::vector<std::string> want = {
      "           0           0           2           2",
      "    0.0000E+00    1.0000E-02   -2.0000E+00    3.0000E+00    0.0000E+00    1.0000E+05   -4.5000E+00",
      "    5.0000E-01    2.0000E-02   -4.0000E+00    3.0000E+00    0.0000E+00    1.0000E+05   -4.5000E+00",
      "           0",  // no tie backs: the strut count follows at once
      "           0",
  };
  EXPECT_EQ(plot_block(), want);
}

// One tie back and one strut with their wales.
void tie_back_and_strut(Engine& e) {
  e.CTRL.NTIE = 1;
  e.CTRL.NSTRUT = 1;
  e.CTRL.KWALE = 1;
  e.CTRL.KWSUP = 2;
  AnchorRecord& a = e.ANCH;
  for (int k = 1; k <= 2; ++k) {
    a.ANCSTA(k) = k;
    a.ANCDEPTH(k) = 0.5 * k;
    a.ANCSPA(k) = 2.0;
    a.ANCAREA(k) = 1.0E-3;
    a.ANCANG(k) = 15.0;
    a.ANCHFS(k) = -10.0 * k;
    a.ANCFS(k) = -11.0 * k;
    a.ANCFA(k) = -22.0 * k;
    a.ANCPRE(k) = k == 1 ? 50.0 : 0.0;
    a.WALREAC(k) = 20.0 * k;
    a.WALEQDL(k) = 10.0 * k;
    a.WALMMAX(k) = 4.0 * k;
  }
}

TEST_F(PlotResults, TieBacksStrutsAndWales) {
  tie_back_and_strut(e);
  std::vector<std::string> got = plot_block();
  ASSERT_EQ(got.size(), 11u);
  const std::vector<std::string> tail = {
      "           1",
      "     1      1     5.000E-01       2.0000E+00       1.0000E-03       1.5000E+01      "
      "-1.0000E+01      -1.1000E+01      -2.2000E+01       5.0000E+01",
      "           1",
      "     1      2     2.000E+01       1.0000E+01       4.0000E+00  ",  // the 2X before the next field stands
      "           1",
      "     1      2     1.000E+00       2.0000E+00       1.0000E-03       1.5000E+01      "
      "-2.0000E+01      -2.2000E+01      -4.4000E+01       0.0000E+00",
      "           1",
      "     1      2     4.000E+01       2.0000E+01       8.0000E+00  ",
  };
  EXPECT_EQ(std::vector<std::string>(got.begin() + 3, got.end()), tail);
}

// A problem without wall sections solves its wall without the anchors an earlier problem read:
// the block has the form of no tie backs and no struts.
TEST_F(PlotResults, NoAnchorsWithoutWallSections) {
  tie_back_and_strut(e);
  e.CTRL.NWSEC = 0;
  const std::vector<std::string> got = plot_block();
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[3], "           0");
  EXPECT_EQ(got[4], "           0");
}

TEST_F(PlotResults, FailedSolutionWritesTheShortForm) {
  e.CTRL.KERR = 1;
  e.CTRL.KSTAGE = 3;
  e.CTRL.NTIE = 1;
  const std::vector<std::string> want = {"           3           1           1           2"};
  EXPECT_EQ(plot_block(), want);
  EXPECT_EQ(e.EPLAYER.NSTAPL, 1);
}

}  // namespace
}  // namespace tobrin
