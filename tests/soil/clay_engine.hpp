// Test support of the clay p-y models: one p-y layer of uniform clay below the excavation level
// of a wall with English units, set on the phase bench with the p-y curve file open, and the
// points each model writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "report/report.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"
#include "support/phase_bench.hpp"

namespace tobrin::testing {

// One layer of clay from the excavation level (10 ft below the wall top) to 20 ft below it; the
// soil starts at the wall top with the same effective unit weight on both sides (no water).
struct ClayLayer {
  double C = 5;         // strength, lb/in^2, at top and bottom
  double gamma = 0.04;  // effective unit weight, lb/in^3
  double e50 = 0.01;    // strain factor (0: none given)
  double kpy = 0;       // subgrade modulus, lb/in^3 (0: none given)
  double width = 12;    // WP, in
  double wawp = 4;      // WA/WP: single piles in a row whose row factor is 1
};

inline constexpr double kExcavation = 120;   // in below the wall top
inline constexpr double kLayerBottom = 240;  // in below the excavation level

class ClayEngine {
 public:
  explicit ClayEngine(const ClayLayer& layer, std::vector<double> nodes = {24.0}) {
    Engine& e = bench_.e();
    set_unit_system(e, 1);
    PySoilRecord& s = e.PYSOIL;
    s.XEXC = kExcavation;
    s.XREF = 0;
    s.XREFD = 0;
    s.NLP = 1;
    s.XLT(1) = 0;
    s.XLB(1) = kLayerBottom;
    s.ISOILP(1) = 1;
    s.NSTR = 2;
    s.XSTR(1) = 0;
    s.XSTR(2) = kLayerBottom;
    for (int j = 1; j <= 2; ++j) {
      s.CSTR(j) = layer.C;
      s.E50STR(j) = layer.e50;
      s.KSTR(j) = layer.kpy;
    }
    s.NGAM = 2;
    s.XGAM(1) = 0;
    s.XGAM(2) = kLayerBottom;
    s.GAMV(1) = s.GAMV(2) = layer.gamma;
    SoilPrfRecord& prf = e.SOILPRF;
    prf.XOFFB = 0;
    prf.NPRFB = 1;
    set_segment(prf.PRFB, 0, kExcavation + kLayerBottom, layer.gamma);
    prf.NPRFE = 1;
    set_segment(prf.PRFE, kExcavation, kExcavation + kLayerBottom, layer.gamma);
    PyCtrlRecord& c = e.PYCTRL;
    c.KSTAT = 1;
    c.NCYCLE = 0;
    c.EPS14 = 1e-14;
    c.DTOL = 1e-6;
    c.KPYOP = 1;
    c.KPRINT = 1;
    c.NNODE = static_cast<I32>(nodes.size());
    for (I32 k = 1; k <= c.NNODE; ++k) c.NODEX(1, k) = nodes[static_cast<size_t>(k - 1)];
    s.NODE1 = 1;
    s.NODE2 = c.NNODE;
    CtlParRecord& ctl = e.CTLPAR;
    ctl.WAWP = layer.wawp;
    ctl.KTRANS = 0;
    ctl.WWALL = layer.width;
    ctl.KWWALL = 1;
    ctl.HINCC = 12;
    e.RUNCTL.HINC = 12;
    e.PYWORK.PYWIDTH = layer.width;
    e.CRVWORK.ISIDE = 1;
    bench_.open_curve_file();
  }

  Engine& engine() { return bench_.e(); }

  // The transition option between WA/WP = 1.5 and 3, with a continuous-wall width of 24 in.
  void use_transition() {
    CtlParRecord& c = engine().CTLPAR;
    c.KTRANS = 1;
    c.RTLOW = 1.5;
    c.RTUP = 3;
    c.WWALL = 24;
  }

  // Splits the layer at `top`: below it a second p-y layer of strength c_top to c_bottom (the
  // same strain factor and modulus) whose nodes follow those of layer 1; the models are then
  // run on layer 2.
  void add_lower_layer(double top, double c_top, double c_bottom, const std::vector<double>& nodes) {
    PySoilRecord& s = engine().PYSOIL;
    s.NLP = 2;
    s.XLB(1) = s.XLT(2) = top;
    s.XLB(2) = kLayerBottom;
    s.ISOILP(2) = s.ISOILP(1);
    s.NSTR = 4;
    s.XSTR(2) = s.XSTR(3) = top;
    s.XSTR(4) = kLayerBottom;
    s.CSTR(2) = s.CSTR(1);
    s.CSTR(3) = c_top;
    s.CSTR(4) = c_bottom;
    s.E50STR(3) = s.E50STR(4) = s.E50STR(1);
    s.KSTR(3) = s.KSTR(4) = s.KSTR(1);
    PyCtrlRecord& c = engine().PYCTRL;
    s.NODE1 = c.NNODE + 1;
    for (double x : nodes) c.NODEX(1, ++c.NNODE) = x;
    s.NODE2 = c.NNODE;
    layer_ = 2;
  }

  // Runs `model` on its layer and returns its outcome (Normal when it returned).
  template <class Model>
  [[nodiscard]] Outcome run(Model model) {
    return bench_.run([&](Engine& e) { model(e, 1, layer_); }).outcome;
  }

  std::vector<std::string> report() const { return bench_.report(); }
  std::vector<std::string> curve_file() const { return bench_.curves(); }

  // The (y, p) pairs of the report, in the order printed: 17 for side 1, then 17 for side 2 of
  // each node; a point line is 21 blanks and two numbers.
  std::vector<std::pair<double, double>> points() const {
    std::vector<std::pair<double, double>> out;
    for (const std::string& line : report()) {
      if (line.size() != 61 || line.compare(0, 21, std::string(21, ' ')) != 0) continue;
      char* end = nullptr;
      const double y = std::strtod(line.c_str() + 21, &end);
      if (end != line.c_str() + 41) continue;
      const double p = std::strtod(line.c_str() + 41, &end);
      if (end != line.c_str() + 61) continue;
      out.emplace_back(y, p);
    }
    return out;
  }

 private:
  static void set_segment(FArray2<double, 1, kMaxProfileRows, 1, 6>& prf, double top, double bottom,
                          double gamma) {
    prf(1, 1) = top;
    prf(1, 2) = bottom;
    prf(1, 3) = prf(1, 4) = gamma;
    prf(1, 5) = prf(1, 6) = 0;
  }

  PhaseBench bench_;
  I32 layer_ = 1;
};

// One point the report should hold: index 1..17 side 1, 18..34 side 2 of a single node.
struct ExpectedPoint {
  int index;
  double y, p;
};

// The report holds the 34 points of one node, and the points `want` within `tol`.
inline void expect_points_near(const ClayEngine& run, double tol,
                               std::initializer_list<ExpectedPoint> want) {
  const auto got = run.points();
  ASSERT_EQ(got.size(), 34u);
  for (const ExpectedPoint& w : want) {
    SCOPED_TRACE(::testing::Message() << "point " << w.index);
    EXPECT_NEAR(got[static_cast<size_t>(w.index - 1)].first, w.y, tol);
    EXPECT_NEAR(got[static_cast<size_t>(w.index - 1)].second, w.p, tol);
  }
}

}  // namespace tobrin::testing
