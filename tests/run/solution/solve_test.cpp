// The iteration of the solution: its four outcomes with the iteration count, status lines and
// error flag they leave, the iteration log file, the oscillation control with its relaxation
// weights, and the hinge model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/phases.hpp"
#include "run/solution/solve.hpp"
#include "run/solution/solve_setup.hpp"

namespace tobrin::testing {
namespace {

const std::vector<std::string> kMonitoring = {
    "",
    "",
    "     ITERATION MONITORING",
    "     --------------------",
    "",
    "    ITER     NODES      MAX. CHANGE     DEF.        DEF.        DEF.        DEF. ",
    "            EXC. TOL.    DEFLECTION    NODE 0      NODE 1      NODE 2      NODE 3",
    "    ----    ---------   -----------    ------      ------      ------      ------",
};

const std::vector<std::string> kCompleted = {"", "     ***** ANALYSIS COMPLETED *****"};
const std::vector<std::string> kNotClosed = {
    "", "     ***** MAXIMUM NUMBER OF ITERATIONS  REACHED *****",
    "     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED TOLERANCE *****"};

int iteration_lines(const std::vector<std::string>& log) {
  int count = 0;
  for (const std::string& l : log) count += l.size() == 83 ? 1 : 0;
  return count;
}

// A linear wall (10 increments on a linear soil, head load): its first solution is already the
// answer, so every later iteration changes nothing.
TEST(SolveIteration, Outcomes) {
  struct Case {
    std::string name;
    int maxit;
    double tol, defmax;
    SolveOutcome outcome;
    int printed, lines, kerr;
    std::vector<std::string> status;
    bool tables;
  };
  const std::string exceeded =
      "     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***   5  *** STATIONS *****";
  const std::vector<Case> cases = {
      {"closes at the third iteration", 10, 1e-9, 1e9, SolveOutcome::Closed, 3, 3, 0, kCompleted,
       true},
      {"no iteration, even beyond the allowable deflection", 0, 1e-9, 1e-9,
       SolveOutcome::NoIteration, 0, 0, 0, kCompleted, true},
      {"one iteration counts every moving station", 1, 1e-9, 1e9, SolveOutcome::LimitReached, 1,
       1, 1, kNotClosed, false},
      {"one iteration with a tolerance above every deflection", 1, 1.0, 1e9,
       SolveOutcome::LimitReached, 1, 1, 0, kCompleted, true},
      {"two iterations: the second changes nothing", 2, 1e-9, 1e9, SolveOutcome::LimitReached, 2,
       2, 0, kCompleted, true},
      {"beyond the allowable deflection in the first iteration", 10, 1e-9, 0.003,
       SolveOutcome::DeflectionExceeded, 1, 1, 1, {"", exceeded}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wall w(10, 100.0, 1e6);
    Engine& e = w.e();
    e.CTRL.MAXIT = c.maxit;
    e.CTRL.TOLER = c.tol;
    e.CTRL.DEFMAX = c.defmax;
    e.CTRL.KERR = 7;
    e.STA.STAQ(0) = 1000;
    w.linear_soil(400, 1);
    SOLVE(e);
    PRTRES(e);
    EXPECT_EQ(e.SOL.OUTCOME, c.outcome);
    EXPECT_EQ(e.SOL.NITPRT, c.printed);
    EXPECT_EQ(e.CTRL.KERR, c.kerr);
    const std::vector<std::string> log = w.log();
    const std::vector<std::string> report = w.report();
    EXPECT_TRUE(contains_lines(log, kMonitoring));
    EXPECT_EQ(iteration_lines(log), c.lines);
    EXPECT_TRUE(contains_lines(log, c.status));
    char count[64];
    std::snprintf(count, sizeof count, "     NUMBER OF ITERATIONS : %3d", c.printed);
    std::vector<std::string> results = {"", "", "     RESULTS", "     -------", count};
    results.insert(results.end(), c.status.begin(), c.status.end());
    EXPECT_TRUE(contains_lines(report, results));
    EXPECT_EQ(contains_lines(report, {"", "   STA I      X         DEFL.       SLOPE      MOMENT      "
                                          "SHEAR    SOIL_REACT NET_FORCE/STA    EI"}),
              c.tables);
    if (c.maxit == 0) {
      std::vector<std::string> blank = kMonitoring;
      blank.insert(blank.end(), {"", std::string(20, ' ')});
      EXPECT_TRUE(contains_lines(log, blank));
    }
  }
}

// Log lines of a wall of 2 increments whose every station is a specified deflection: the fields
// of the stations beyond the foot stay blank.
TEST(SolveIteration, LogLinesOfAShortWall) {
  Wall w(2, 2.0, 1e6);
  for (int s = 0; s <= 2; ++s) w.specify_deflection(s, 0.00125);
  w.e().CTRL.TOLER = 1e-6;
  SOLVE(w.e());
  const std::string none(24, ' ');
  EXPECT_TRUE(contains_lines(
      w.log(), {"    ----    ---------   -----------    ------      ------      ------      ------",
                "      1         3         1.250E-03   1.250E-03   1.250E-03" + none,
                "      2         0         0.000E+00   1.250E-03   1.250E-03" + none,
                "      3         0         0.000E+00   1.250E-03   1.250E-03" + none}));
}

TEST(SolveIteration, RelaxationWeights) {
  struct Case {
    int m;
    double want;
  };
  const Case cases[] = {{-3, 0.5},    {0, 0.5},       {1, 0.25},           {2, 0.75},
                        {3, 0.125},   {6, 0.875},     {7, 0.0625},         {14, 0.9375},
                        {126, 63.5 / 64}, {127, 0.5 / 128}, {254, 127.5 / 128}, {255, 0.5 / 256}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(SUBDIVT(c.m), c.want) << c.m;
  for (int m = 0; m <= 100000; ++m) {
    ASSERT_GT(SUBDIVT(m), 0.0) << m;
    ASSERT_LT(SUBDIVT(m), 1.0) << m;
  }
}

// The oscillation control on hand-set histories of a wall of 4 increments.
TEST(SolveIteration, OscillationControl) {
  struct Case {
    std::string name;
    int iter, koscil;
    std::vector<double> now, old1, old2, old3;  // stations 0..4
    std::vector<double> want;
    int nrelax;
  };
  const std::vector<double> a = {0, 1, 2, 3, 4}, b = {0, 3, 4, 5, 6}, mid = {0, 2, 3, 4, 5};
  const std::vector<double> relaxed = {0, 2, 3, 4, 5};  // w = 0.5 between a and b
  const std::vector<Case> cases = {
      {"swing of station 1 averaged", 5, 1, b, a, mid, a, {0, 1.5, 2.5, 3.5, 4.5}, 0},
      {"swing without the flag", 5, 0, b, a, mid, a, b, 0},
      {"station 1 not between: others ignored", 5, 1, b, a, {9, 0.5, 3, 4, 5}, a, b, 0},
      {"alternation relaxed after forty", 41, 0, b, a, b, a, relaxed, 1},
      {"alternation at forty left alone", 40, 0, b, a, b, a, b, 0},
      {"alternation broken at one station", 41, 0, b, a, {0, 3, 4, 5, 7}, a, b, 0},
      {"averaging replaces the relaxation", 41, 1, b, a, mid, a, {0, 1.5, 2.5, 3.5, 4.5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wall w(4, 4.0, 1.0);
    Engine& e = w.e();
    e.CTRL.TOLER = 1e-6;
    e.SOL.ITER = c.iter;
    e.CRVWORK.KOSCIL = c.koscil;
    for (int s = 0; s <= 4; ++s) {
      const size_t i = static_cast<size_t>(s);
      e.SOL.YSTA(s) = c.now[i];
      e.SOL.YOLD1(s) = c.old1[i];
      e.SOL.YOLD2(s) = c.old2[i];
      e.SOL.YOLD3(s) = c.old3[i];
    }
    oscillation_control(e);
    for (int s = 0; s <= 4; ++s) EXPECT_DOUBLE_EQ(e.SOL.YSTA(s), c.want[static_cast<size_t>(s)]) << s;
    EXPECT_EQ(e.SOL.NRELAX, c.nrelax);
  }
}

// The second relaxation of a solution takes the weight 1/4.
TEST(SolveIteration, RelaxationWeightAdvances) {
  Wall w(2, 2.0, 1.0);
  Engine& e = w.e();
  e.SOL.ITER = 50;
  e.SOL.NRELAX = 1;
  for (int s = 0; s <= 2; ++s) {
    e.SOL.YSTA(s) = e.SOL.YOLD2(s) = 4;
    e.SOL.YOLD1(s) = e.SOL.YOLD3(s) = 0;
  }
  oscillation_control(e);
  EXPECT_DOUBLE_EQ(e.SOL.YSTA(1), 1.0);
  EXPECT_EQ(e.SOL.NRELAX, 2);
}

// The hinge model takes the stiffness away at every tie back but the first and every strut but
// the first; it needs the flag and at least one anchor that acts: a problem without wall sections
// has none of its own, and the stations of an earlier problem's anchors get no hinge.
TEST(SolveIteration, HingeModel) {
  struct Case {
    std::string name;
    int khinge, ntie, nstrut;
    std::vector<int> hinged;  // of the anchor stations 2, 4, 6, 8 in table order
    int sections = 1;
  };
  const std::vector<Case> cases = {
      {"two tie backs and two struts", 1, 2, 2, {4, 8}},
      {"tie backs only", 1, 3, 0, {4, 6}},
      {"struts only", 1, 0, 2, {4}},
      {"flag off", 0, 2, 2, {}},
      {"without wall sections", 1, 2, 2, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wall w(10, 10.0, 1e6);
    Engine& e = w.e();
    e.CTRL.KHINGE = c.khinge;
    e.CTRL.NWSEC = c.sections;
    e.CTRL.NTIE = c.ntie;
    e.CTRL.NSTRUT = c.nstrut;
    for (int k = 1; k <= 4; ++k) {
      e.ANCH.ANCSTA(k) = 2 * k;
      e.STA.STAS(2 * k) = 100;
    }
    e.CTRL.MAXIT = 4;
    e.STA.STAQ(0) = 10;
    SOLVE(e);
    for (int s : {2, 4, 6, 8}) {
      const bool hinged = std::find(c.hinged.begin(), c.hinged.end(), s) != c.hinged.end();
      EXPECT_EQ(e.STA.STAEI(s), hinged ? 0.0 : 1e6) << s;
    }
  }
}

}  // namespace
}  // namespace tobrin::testing
