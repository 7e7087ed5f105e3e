// The user curves kept for the curve generation and the read-back of the p-y curve file into the
// curve table. The p-y curve files are written here in the layout the generation writes: a count,
// the user (or pressure-movement) curves as station, points and (number, p, y) records, then the
// generated curves as node depth, 34 and 34 formatted point records, side 1 then side 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "io/format.hpp"
#include "run/curves/curves_fixture.hpp"
#include "run/curves/py_handoff.hpp"

namespace tobrin::testing {
namespace {

// The point records of one generated curve, by the soil model that writes it.
enum class Layout { Scientific, LeadingZero, Joined };

// p and y of file point j (1 to 34): side 1 starts below zero, side 2 at the origin.
double file_p(int j) { return j <= 17 ? 100.0 * j - 150.0 : 50.0 * (j - 18); }
double file_y(int j) { return j <= 17 ? 0.01 * (j - 1) : 0.02 * (j - 18); }

// A value as 0.ddddE+xx in 10 columns.
std::string leading_zero(double v) {
  int e = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6.3f", v / std::pow(10.0, e));
  std::string s = std::string(buf) + (e < 0 ? "E-" : "E+");
  std::snprintf(buf, sizeof buf, "%02d", std::abs(e));
  s += buf;
  return std::string(10 - s.size(), ' ') + s;
}

std::string generated_curve(double depth, Layout layout) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.15g 34\n", depth);
  std::string s(buf);
  for (int j = 1; j <= 34; ++j) {
    int number = j <= 17 ? j : j - 17;
    switch (layout) {
      case Layout::Scientific:
        std::snprintf(buf, sizeof buf, "%5d %10.3E %10.3E\n", number, file_p(j), file_y(j));
        break;
      case Layout::LeadingZero:
        std::snprintf(buf, sizeof buf, "%5d  %s  %s\n", number, leading_zero(file_p(j)).c_str(),
                      leading_zero(file_y(j)).c_str());
        break;
      case Layout::Joined:
        std::snprintf(buf, sizeof buf, "%5d %10.3E%10.3E\n", number, file_p(j), file_y(j));
        break;
    }
    s += buf;
  }
  return s;
}

// Row r of the table from the file points: the backfill side mirrored, then the excavation side.
double row_y(int r) { return r <= 17 ? -file_y(35 - r) : file_y(r - 16); }
double row_p(int r) { return r <= 17 ? file_p(35 - r) : -file_p(r - 16); }

std::vector<std::string> generated_plot_rows() {
  std::vector<std::string> rows;
  for (int r = 1; r <= 33; ++r) rows.push_back(plot_real(row_y(r)) + plot_real(row_p(r)));
  return rows;
}

void expect_generated_rows(const CurveTableRecord& t, int c, double hinc) {
  EXPECT_EQ(t.CRVNPT(c), 33);
  EXPECT_EQ(t.CRVINT(c), 1);
  for (int r = 1; r <= 33; ++r) {
    SCOPED_TRACE("curve " + std::to_string(c) + " row " + std::to_string(r));
    EXPECT_DOUBLE_EQ(t.CRVY(c, r), row_y(r));
    EXPECT_DOUBLE_EQ(t.CRVP(c, r), row_p(r) * hinc);
  }
}

// Runs the read-back on `file` as the p-y curve file; an empty text leaves the file missing.
PhaseRun read_back(CurvesPhase& run, const std::string& file) {
  if (!file.empty()) run.write("deck.pyc", file);
  return run.run(read_back_curve_file);
}

// Generated curves only: every layout reads back to the same curve, the origin of the backfill
// side (point 18, here (0, 0)) becomes the common origin in row 17, and the curve headers of the
// plot output file are formatted records.
TEST(CurvesReadback, GeneratedCurvesAreMappedOntoBothSides) {
  CurvesPhase run;
  const std::string file = "3\n" + generated_curve(3.0, Layout::Scientific) +
                           generated_curve(3.2, Layout::LeadingZero) +
                           generated_curve(4.26, Layout::Joined);
  PhaseRun r = read_back(run, file);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  EXPECT_EQ(r.console, std::vector<std::string>{plot_int(3)});

  const CurveTableRecord& t = run.e().CRV;
  EXPECT_EQ(t.NCRV, 3);
  EXPECT_EQ(t.CRVSTA(1), 6);
  EXPECT_EQ(t.CRVSTA(2), 6);  // 6.4 increments
  EXPECT_EQ(t.CRVSTA(3), 9);  // 8.52 increments
  for (int c = 1; c <= 3; ++c) expect_generated_rows(t, c, 0.5);
  EXPECT_DOUBLE_EQ(t.CRVY(1, 17), 0.0);
  EXPECT_DOUBLE_EQ(t.CRVP(1, 17), 0.0);

  std::vector<std::string> want{plot_int(2) + plot_int(3)};
  for (const char* header : {"       3.00    33", "       3.20    33", "       4.26    33"}) {
    want.push_back(header);
    for (const std::string& row : generated_plot_rows()) want.push_back(row);
  }
  EXPECT_EQ(r.plot, want);
  EXPECT_TRUE(r.report.empty());
}

// A node half-way between two stations acts at the deeper one, as its decimal depth says: 9.35 m
// over 0.1 m is 93.49999999999999 in binary, 6.75 m over an increment one part in 10^12 longer
// than 0.1 m is 67.4999999993; both are halves. A node a millionth of an increment above the half
// is at the station above it.
TEST(CurvesReadback, NodeHalfWayBetweenStationsActsAtTheDeeperOne) {
  struct Case {
    double hinc, depth;
    int station;
  };
  const Case cases[] = {{0.1, 9.35, 94}, {0.1000000000001, 6.75, 68}, {0.1, 9.3499999, 93}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    CurvesPhase run;
    run.e().RUNCTL.HINC = c.hinc;
    const std::string file = "1\n" + generated_curve(c.depth, Layout::Scientific);
    PhaseRun r = read_back(run, file);
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
    EXPECT_EQ(run.e().CRV.CRVSTA(1), c.station);
  }
}

// A generated problem with user curves: the curves are echoed and kept for the generation with
// their multipliers, and go into the table ahead of the generated curves, at the stations the
// file gives, all interpolated; the plot output file shows every curve as a free-format record.
TEST(CurvesReadback, UserCurvesOfAGeneratedProblem) {
  CurvesPhase run;
  Engine& e = run.e();
  e.CTRL.KPYGEN = 2;
  run.set_user_count(2);
  const std::string records =
      "1.0 2 2.0 1.0\n"
      "-0.1 10.0\n"
      "0.1 -10.0\n"
      "2.25 3 1.0 0.5\n"
      "-0.2 5.0\n"
      "0.0 0.0\n"
      "0.2 -5.0\n";
  PhaseRun kept = run.run(records, keep_user_curves);
  ASSERT_EQ(kept.outcome.kind, OutcomeKind::Normal) << kept.outcome.message;
  EXPECT_TRUE(contains_lines(kept.report, {
      "      *     INPUTTED  SOIL RESISTANCE (P-Y) CURVES     *",
      "      **************************************************",
      "",
      "",
      "",
      "       DEPTH, M          P-MULTIPLIER  Y-MULTIPLIER      POINTS     ",
      "       1.000E+00          2.000E+00     1.000E+00           2",
      "",
      "                      Y                   P    ",
      "                     M                 KN/ M",
      "                  ---------            --------",
      "                 -1.000E-01           2.000E+01",
      "                  1.000E-01          -2.000E+01",
  }));
  EXPECT_TRUE(kept.plot.empty());
  const CtlParRecord& u = e.CTLPAR;
  EXPECT_EQ(u.NUPY, 2);
  EXPECT_EQ(u.UPYSTA(1), 2);
  EXPECT_EQ(u.UPYNP(1), 2);
  EXPECT_EQ(u.UPYSTA(2), 5);  // 4.5 increments
  EXPECT_EQ(u.UPYNP(2), 3);
  const double want_y[2][3] = {{-0.1, 0.1, 0.0}, {-0.1, 0.0, 0.1}};
  const double want_p[2][3] = {{20.0, -20.0, 0.0}, {5.0, 0.0, -5.0}};
  for (int c = 1; c <= 2; ++c) {
    for (int k = 1; k <= u.UPYNP(c); ++k) {
      SCOPED_TRACE("curve " + std::to_string(c) + " point " + std::to_string(k));
      EXPECT_DOUBLE_EQ(u.UPYY(c, k), want_y[c - 1][k - 1]);
      EXPECT_DOUBLE_EQ(u.UPYP(c, k), want_p[c - 1][k - 1]);
      EXPECT_DOUBLE_EQ(e.CRV.CRVY(c, k), want_y[c - 1][k - 1]);
      EXPECT_DOUBLE_EQ(e.CRV.CRVP(c, k), want_p[c - 1][k - 1]);
    }
  }

  const std::string file = "3\n"
                           "2 2\n    1  2.000000000000000E+01 -1.000000000000000E-01\n"
                           "    2 -2.000000000000000E+01  1.000000000000000E-01\n"
                           "5 3\n1 5.0 -0.1\n2 0.0 0.0\n3 -5.0 0.1\n" +
                           generated_curve(3.0, Layout::Scientific);
  PhaseRun back = read_back(run, file);
  ASSERT_EQ(back.outcome.kind, OutcomeKind::Normal) << back.outcome.message;
  const CurveTableRecord& t = e.CRV;
  EXPECT_EQ(t.NCRV, 3);
  EXPECT_EQ(t.CRVSTA(1), 2);
  EXPECT_EQ(t.CRVSTA(2), 5);
  EXPECT_EQ(t.CRVSTA(3), 6);
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(t.CRVINT(c), 1);
    EXPECT_EQ(t.CRVNPT(c), u.UPYNP(c));
    for (int k = 1; k <= t.CRVNPT(c); ++k) {
      EXPECT_DOUBLE_EQ(t.CRVY(c, k), want_y[c - 1][k - 1]);
      EXPECT_DOUBLE_EQ(t.CRVP(c, k), want_p[c - 1][k - 1] * 0.5);
    }
  }
  expect_generated_rows(t, 3, 0.5);

  std::vector<std::string> want{
      plot_int(2) + plot_int(3),
      plot_real(1.0) + plot_int(2),
      plot_real(-0.1) + plot_real(20.0),
      plot_real(0.1) + plot_real(-20.0),
      plot_real(2.5) + plot_int(3),
      plot_real(-0.1) + plot_real(5.0),
      plot_real(0.0) + plot_real(0.0),
      plot_real(0.1) + plot_real(-5.0),
      plot_real(3.0) + plot_int(33),
  };
  for (const std::string& row : generated_plot_rows()) want.push_back(row);
  EXPECT_EQ(back.plot, want);
}

// With the soil-movement option the pressure-movement curves stand in the places of the user
// curves: already in the table as the earth-pressure hand-off built them, they get their stations
// and the increment length, and stay out of the plot output file.
TEST(CurvesReadback, PressureMovementCurvesStayOutOfThePlot) {
  CurvesPhase run;
  Engine& e = run.e();
  e.CTRL.KPYGEN = 2;
  e.EPLAYER.EPOPT = 4;
  e.CTLPAR.NUPY = 2;
  std::string file = "3\n";
  for (int s = 1; s <= 2; ++s) {
    e.CRV.CRVNPT(s) = 6;
    e.CTLPAR.UPYNP(s) = 6;
    file += std::to_string(s) + " 6\n";
    for (int k = 1; k <= 6; ++k) {
      e.CRV.CRVY(s, k) = k - 3.5;
      e.CRV.CRVP(s, k) = 10.0 * s * (7 - k);
      file += std::to_string(k) + " " + std::to_string(10.0 * s * (7 - k)) + " " +
              std::to_string(k - 3.5) + "\n";
    }
  }
  file += generated_curve(2.6, Layout::Scientific);
  PhaseRun r = read_back(run, file);
  ASSERT_EQ(r.outcome.kind, OutcomeKind::Normal) << r.outcome.message;
  const CurveTableRecord& t = e.CRV;
  EXPECT_EQ(t.NCRV, 3);
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(t.CRVSTA(s), s);
    EXPECT_EQ(t.CRVINT(s), 1);
    EXPECT_EQ(t.CRVNPT(s), 6);
    EXPECT_DOUBLE_EQ(t.CRVP(s, 1), 60.0 * s * 0.5);
    EXPECT_DOUBLE_EQ(t.CRVY(s, 1), -2.5);
  }
  EXPECT_EQ(t.CRVSTA(3), 5);
  expect_generated_rows(t, 3, 0.5);
  std::vector<std::string> want{plot_int(2) + plot_int(1), plot_real(2.6) + plot_int(33)};
  for (const std::string& row : generated_plot_rows()) want.push_back(row);
  EXPECT_EQ(r.plot, want);
}

std::string generated_file(int count) {
  std::string file = std::to_string(count) + "\n";
  for (int c = 1; c <= count; ++c) file += generated_curve(0.5 * c, Layout::Scientific);
  return file;
}

// The count of the file: more curves than the table holds, a negative count and no curve at all.
TEST(CurvesReadback, CountOfTheCurveFile) {
  struct Case {
    const char* what;
    std::string file;
    OutcomeKind outcome;
    std::vector<std::string> report;
    int count_after;
    int stored = 0;  // user curves ahead of the generated ones
  };
  const Case cases[] = {
      {"400 curves", generated_file(400), OutcomeKind::Normal, {}, 400},
      {"401 curves", "401\n", OutcomeKind::EarlyEnd,
       {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}, 7},
      {"negative count", "-1\n", OutcomeKind::EarlyEnd, {}, 7},
      {"no curve", "0\n", OutcomeKind::Normal, {"", std::string(20, ' ')}, 0},
      {"a user curve of 35 points", "1\n1 35\n", OutcomeKind::EarlyEnd,
       {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurvesPhase run;
    run.e().CTRL.KPYGEN = 2;
    run.e().CTLPAR.NUPY = c.stored;
    run.e().CRV.NCRV = 7;
    PhaseRun r = read_back(run, c.file);
    EXPECT_EQ(r.outcome.kind, c.outcome) << r.outcome.message;
    EXPECT_EQ(r.report, c.report);
    const std::string count = c.file.substr(0, c.file.find('\n'));
    EXPECT_EQ(r.console, std::vector<std::string>{plot_int(std::stoi(count))});
    ASSERT_FALSE(r.plot.empty());
    EXPECT_EQ(r.plot[0], plot_int(2) + plot_int(std::stoi(count)));
    EXPECT_EQ(run.e().CRV.NCRV, c.count_after);
  }
}

// A file that is missing or ends inside a curve is a fatal input error that names the file.
TEST(CurvesReadback, CurveFileMissingOrCutShort) {
  struct Case {
    const char* what;
    std::string file;  // empty: no file
  };
  const Case cases[] = {
      {"missing", ""},
      {"cut short", "2\n" + generated_curve(1.0, Layout::Scientific) + "1.5 34\n    1 0.0 0.0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurvesPhase run;
    PhaseRun r = read_back(run, c.file);
    EXPECT_EQ(r.outcome.kind, OutcomeKind::FatalInput);
    EXPECT_NE(r.outcome.message.find("p-y curve file"), std::string::npos) << r.outcome.message;
    EXPECT_NE(r.outcome.message.find("deck.pyc"), std::string::npos) << r.outcome.message;
  }
}

}  // namespace
}  // namespace tobrin::testing
