// Timing of the beam-column solution on the largest wall the station tables hold: 409 increments
// on 400 interpolated p-y curves of 34 points, loaded at its head. "OneIteration" is one solution
// of the rows (loads and springs, soil springs from the curve table, elimination, back
// substitution); "WholeSolution" is the iterated solution to closure with its log lines and
// stiffness updates. Both report the time per station per iteration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "run/phases.hpp"
#include "run/solution/solve.hpp"
#include "shared/records.hpp"

namespace tobrin {
namespace {

constexpr int kIncrements = kMaxIncrements;
constexpr int kCurves = kMaxPyCurves;
constexpr int kPoints = kMaxPyPoints;

// A wall of 409 increments of 0.25 m, EI 2e5 kN m2, on soft p-y curves p = -pu tanh(y / y50)
// sampled at 34 points from -0.2 m to 0.2 m, stations spread from top to foot.
std::unique_ptr<Engine> large_wall() {
  auto e = std::make_unique<Engine>();
  const double h = 0.25, ei = 2e5;
  e->CTRL.NINC = kIncrements;
  e->RUNCTL.HINC = h;
  e->RUNCTL.IUNIT = 2;
  e->CTRL.MAXIT = 100;
  e->CTRL.TOLER = 1e-6;
  e->CTRL.DEFMAX = 10;
  e->CTRL.NWSEC = 1;
  e->WALL.NWROWS = 1;
  e->WALL.WTOP(1) = 0;
  e->WALL.WBOT(1) = kIncrements * h;
  e->WALL.WSEC(1) = 1;
  e->SECTAB.XSNL(1) = 0;
  e->SECTAB.XSIT(1) = e->SECTAB.XSIB(1) = ei;
  e->SECTAB.XSET(1) = e->SECTAB.XSEB(1) = 1;
  e->SPEC.KSPEC.fill(1);
  for (int s = 0; s <= kIncrements; ++s) e->STA.STAEI(s) = ei;
  e->STA.STAQ(0) = 150;
  CurveTableRecord& t = e->CRV;
  t.NCRV = kCurves;
  for (int c = 1; c <= kCurves; ++c) {
    t.CRVSTA(c) = (c - 1) * kIncrements / (kCurves - 1);
    t.CRVINT(c) = 1;
    t.CRVNPT(c) = kPoints;
    const double pu = 20.0 + 0.5 * t.CRVSTA(c);  // kN per m, growing with depth
    for (int k = 1; k <= kPoints; ++k) {
      const double y = -0.2 + 0.4 * (k - 1) / (kPoints - 1);
      t.CRVY(c, k) = y;
      t.CRVP(c, k) = -pu * std::tanh(y / 0.01) * h;
    }
  }
  return e;
}

constexpr double kStationCount = kIncrements + 1;

void OneIteration(benchmark::State& state) {
  std::unique_ptr<Engine> e = large_wall();
  for (auto _ : state) {
    solve_rows(*e);
    benchmark::DoNotOptimize(e->SOL.YSTA(0));
  }
  state.counters["per_station"] = benchmark::Counter(
      kStationCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(OneIteration);

void WholeSolution(benchmark::State& state) {
  std::unique_ptr<Engine> e = large_wall();
  int iterations = 0;
  for (auto _ : state) {
    SOLVE(*e);
    iterations = e->SOL.ITER;
    benchmark::DoNotOptimize(e->SOL.YSTA(0));
  }
  state.counters["iterations"] = iterations;
  state.counters["per_station_iteration"] =
      benchmark::Counter(kStationCount * iterations,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(WholeSolution)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tobrin

BENCHMARK_MAIN();
