// Test support for the beam-column solution and its result tables: walls built straight into the
// records of an Engine (stations, stiffness, loads, specified points and curves), without an input
// deck, with the output file and the iteration log file written into a temporary directory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/records.hpp"
#include "support/run_fixture.hpp"

namespace tobrin::testing {

// A straight wall of n increments over `length` with the bending stiffness `ei` at the stations
// 0..n, generic units (no feet), free ends, no loads. Its one wall section of one elastic cross
// section gives the same stiffness again at every stiffness update of the iteration.
struct Wall {
  TempDir dir;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();

  Wall(int n, double length, double ei) {
    Engine& e = *engine;
    e.CTRL.NINC = n;
    e.RUNCTL.HINC = length / n;
    e.RUNCTL.IUNIT = 3;
    e.CTRL.MAXIT = 20;
    e.CTRL.TOLER = 1e-10;
    e.CTRL.DEFMAX = 1e10;
    e.CTRL.ANCHW = 1;
    e.CTRL.NWSEC = 1;
    e.WALL.NWROWS = 1;
    e.WALL.WTOP(1) = 0;
    e.WALL.WBOT(1) = length;
    e.WALL.WSEC(1) = 1;
    e.SECTAB.XSNL(1) = 0;
    e.SECTAB.XSIT(1) = ei;
    e.SECTAB.XSET(1) = 1;
    e.SECTAB.XSIB(1) = ei;
    e.SECTAB.XSEB(1) = 1;
    e.SPEC.KSPEC.fill(1);
    for (int s = 0; s <= n; ++s) e.STA.STAEI(s) = ei;
    SETUNITS(e.UNITTXT, 0);
    e.io->out6.open_write(dir.path() / "deck.out");
    e.io->out4.open_write(dir.path() / "deck.log");
  }

  Engine& e() { return *engine; }
  double h() const { return engine->RUNCTL.HINC; }
  int n() const { return engine->CTRL.NINC; }

  // A point with both deflection and slope (codes 3, 4, 5 about station s).
  void fix(int s, double deflection, double slope) {
    Engine& e = *engine;
    const int j = ++e.CTRL.NDEFL;
    e.SPEC.SPDEF(j) = deflection;
    e.SPEC.SPSLP(j) = slope;
    e.SPEC.DEFLSTA(j) = s;
    e.SPEC.SLOPSTA(j) = s;
    e.SPEC.KSPEC(s - 1) = 3;
    e.SPEC.KSPEC(s) = 4;
    e.SPEC.KSPEC(s + 1) = 5;
  }
  void specify_deflection(int s, double deflection) {
    Engine& e = *engine;
    const int j = ++e.CTRL.NDEFL;
    e.SPEC.SPDEF(j) = deflection;
    e.SPEC.DEFLSTA(j) = s;
    e.SPEC.SLOPSTA(j) = -1;
    e.SPEC.KSPEC(s) = 2;
  }
  void specify_slope(int s, double slope) {
    Engine& e = *engine;
    const int j = ++e.CTRL.NDEFL;
    e.SPEC.SPSLP(j) = slope;
    e.SPEC.DEFLSTA(j) = -1;
    e.SPEC.SLOPSTA(j) = s;
    e.SPEC.KSPEC(s - 1) = 3;
    e.SPEC.KSPEC(s + 1) = 5;
    e.SPEC.SLOPFLG(s) = 1;
  }

  // A curve of the table at station s through the given points (y, p per unit length); the table
  // holds p times the increment length.
  int curve(int s, bool interpolated, const std::vector<std::pair<double, double>>& points) {
    Engine& e = *engine;
    const int c = ++e.CRV.NCRV;
    e.CRV.CRVSTA(c) = s;
    e.CRV.CRVINT(c) = interpolated ? 1 : 0;
    e.CRV.CRVNPT(c) = static_cast<int>(points.size());
    int k = 0;
    for (const auto& [y, p] : points) {
      ++k;
      e.CRV.CRVY(c, k) = y;
      e.CRV.CRVP(c, k) = p * h();
    }
    return c;
  }
  // A linear soil of modulus k (soil resistance per unit length per unit deflection) as a chain of
  // interpolated two-point curves every `every` stations from the top to the foot.
  void linear_soil(double k, int every) {
    for (int s = 0; s <= n(); s += every) curve(s, true, {{-1.0, k}, {1.0, -k}});
    if (n() % every != 0) curve(n(), true, {{-1.0, k}, {1.0, -k}});
  }

  std::vector<std::string> report() {
    engine->io->out6.flush();
    return lines_of(dir.read("deck.out"));
  }
  std::vector<std::string> log() {
    engine->io->out4.flush();
    return lines_of(dir.read("deck.log"));
  }
};

}  // namespace tobrin::testing
