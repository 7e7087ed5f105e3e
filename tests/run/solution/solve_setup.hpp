// Test support for the beam-column solution and its result tables: walls built straight into the
// records of the phase bench's engine (stations, stiffness, loads, specified points and curves),
// without an input deck.
#pragma once

#include <utility>
#include <vector>

#include "shared/records.hpp"
#include "support/phase_bench.hpp"

namespace tobrin::testing {

// A straight wall of n increments over `length` with the bending stiffness `ei` at the stations
// 0..n, generic units (no feet), free ends, no loads. Its one wall section of one elastic cross
// section gives the same stiffness again at every stiffness update of the iteration.
struct Wall : PhaseBench {
  Wall(int n, double length, double ei) {
    Engine& en = e();
    en.CTRL.NINC = n;
    en.RUNCTL.HINC = length / n;
    set_unit_system(en, 3);
    en.CTRL.MAXIT = 20;
    en.CTRL.TOLER = 1e-10;
    en.CTRL.DEFMAX = 1e10;
    en.CTRL.ANCHW = 1;
    en.CTRL.NWSEC = 1;
    en.WALL.NWROWS = 1;
    en.WALL.WTOP(1) = 0;
    en.WALL.WBOT(1) = length;
    en.WALL.WSEC(1) = 1;
    en.SECTAB.XSNL(1) = 0;
    en.SECTAB.XSIT(1) = ei;
    en.SECTAB.XSET(1) = 1;
    en.SECTAB.XSIB(1) = ei;
    en.SECTAB.XSEB(1) = 1;
    en.SPEC.KSPEC.fill(1);
    for (int s = 0; s <= n; ++s) en.STA.STAEI(s) = ei;
  }

  double h() const { return e().RUNCTL.HINC; }
  int n() const { return e().CTRL.NINC; }

  // A point with both deflection and slope (codes 3, 4, 5 about station s).
  void fix(int s, double deflection, double slope) {
    Engine& en = e();
    const int j = ++en.CTRL.NDEFL;
    en.SPEC.SPDEF(j) = deflection;
    en.SPEC.SPSLP(j) = slope;
    en.SPEC.DEFLSTA(j) = s;
    en.SPEC.SLOPSTA(j) = s;
    en.SPEC.KSPEC(s - 1) = 3;
    en.SPEC.KSPEC(s) = 4;
    en.SPEC.KSPEC(s + 1) = 5;
  }
  void specify_deflection(int s, double deflection) {
    Engine& en = e();
    const int j = ++en.CTRL.NDEFL;
    en.SPEC.SPDEF(j) = deflection;
    en.SPEC.DEFLSTA(j) = s;
    en.SPEC.SLOPSTA(j) = -1;
    en.SPEC.KSPEC(s) = 2;
  }
  void specify_slope(int s, double slope) {
    Engine& en = e();
    const int j = ++en.CTRL.NDEFL;
    en.SPEC.SPSLP(j) = slope;
    en.SPEC.DEFLSTA(j) = -1;
    en.SPEC.SLOPSTA(j) = s;
    en.SPEC.KSPEC(s - 1) = 3;
    en.SPEC.KSPEC(s + 1) = 5;
    en.SPEC.SLOPFLG(s) = 1;
  }

  // A curve of the table at station s through the given points (y, p per unit length); the table
  // holds p times the increment length.
  int curve(int s, bool interpolated, const std::vector<std::pair<double, double>>& points) {
    Engine& en = e();
    const int c = ++en.CRV.NCRV;
    en.CRV.CRVSTA(c) = s;
    en.CRV.CRVINT(c) = interpolated ? 1 : 0;
    en.CRV.CRVNPT(c) = static_cast<int>(points.size());
    int k = 0;
    for (const auto& [y, p] : points) {
      ++k;
      en.CRV.CRVY(c, k) = y;
      en.CRV.CRVP(c, k) = p * h();
    }
    return c;
  }
  // A linear soil of modulus k (soil resistance per unit length per unit deflection) as a chain of
  // interpolated two-point curves every `every` stations from the top to the foot.
  void linear_soil(double k, int every) {
    for (int s = 0; s <= n(); s += every) curve(s, true, {{-1.0, k}, {1.0, -k}});
    if (n() % every != 0) curve(n(), true, {{-1.0, k}, {1.0, -k}});
  }
};

}  // namespace tobrin::testing
