// Timings of the engine (Google Benchmark). The beam-column solution on the largest wall the
// station tables hold: 409 increments on 400 interpolated p-y curves of 34 points, loaded at its
// head. "OneIteration" is one solution of the rows (loads and springs, soil springs from the curve
// table, elimination, back substitution); "BareLoop" is the same iteration as a bare C loop over
// plain arrays (bare_solution_loop.c), the yardstick of the engine's pass, whose deflections are
// checked bit for bit against the pass before it is timed; "WholeSolution" is the iterated
// solution to closure with its log lines and stiffness updates. They report the time per station
// per iteration.
//
// "Startup" builds an aggregate of records on the heap, as a test does (the library's own is laid
// out by the compiler and costs nothing at load); "WholeRun" runs a deck of the regression table in
// process, from a fresh aggregate to the last file closed, in a temporary directory from which the
// files of the run before are removed (untimed).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bare_solution_loop.h"
#include "run/entry.hpp"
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
  prepare_curves(*e);  // as the solution does before its first iteration
  return e;
}

constexpr double kStationCount = kIncrements + 1;

void per_station(benchmark::State& state) {
  state.counters["per_station"] = benchmark::Counter(
      kStationCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void OneIteration(benchmark::State& state) {
  std::unique_ptr<Engine> e = large_wall();
  for (auto _ : state) {
    solve_rows(*e);
    benchmark::DoNotOptimize(e->SOL.YSTA(0));
  }
  per_station(state);
}
BENCHMARK(OneIteration);

// The station arrays and the curve table of an engine's wall as the plain arrays of the bare loop.
// The wall and its solution live in `bare`; the engine is only read.
struct BareCopy {
  static constexpr int kSlots = kStationHi - kStationLo + 1;
  double ei[kSlots], q[kSlots], s[kSlots], t[kSlots], r[kSlots], p[kSlots];
  int kspec[kSlots];
  double y[kSlots], qeff[kSlots], seff[kSlots], soilr[kSlots], ecof[kSlots], bcof[kSlots],
      ccof[kSlots];
  int soilflg[kSlots];
  double spdef[kMaxSpecPoints], spslp[kMaxSpecPoints];
  int crvsta[kMaxPyCurves], crvint[kMaxPyCurves], crvnpt[kMaxPyCurves];
  double crvy[kMaxPyCurves * BARE_CURVE_POINTS], crvp[kMaxPyCurves * BARE_CURVE_POINTS];
  double slope[kMaxPyCurves * BARE_CURVE_POINTS], intercept[kMaxPyCurves * BARE_CURVE_POINTS];
  int ascending[kMaxPyCurves], bounded[kMaxPyCurves], last[kMaxPyCurves];
  BareWall wall{};

  explicit BareCopy(const Engine& e) {
    static_assert(BARE_CURVE_POINTS == kMaxPyPoints, "one curve row per curve");
    const int zero = -kStationLo;  // slot of station 0
    for (int i = kStationLo; i <= kStationHi; ++i) {
      const int k = i + zero;
      ei[k] = e.STA.STAEI(i), q[k] = e.STA.STAQ(i), s[k] = e.STA.STAS(i);
      t[k] = e.STA.STAT(i), r[k] = e.STA.STAR(i), p[k] = e.STA.STAP(i);
      kspec[k] = e.SPEC.KSPEC(i);
      y[k] = e.SOL.YSTA(i);
      qeff[k] = seff[k] = soilr[k] = ecof[k] = bcof[k] = ccof[k] = 0;
      soilflg[k] = 0;
    }
    for (int j = 1; j <= kMaxSpecPoints; ++j) spdef[j - 1] = e.SPEC.SPDEF(j), spslp[j - 1] = e.SPEC.SPSLP(j);
    for (int c = 1; c <= kMaxPyCurves; ++c) {
      crvsta[c - 1] = e.CRV.CRVSTA(c), crvint[c - 1] = e.CRV.CRVINT(c), crvnpt[c - 1] = e.CRV.CRVNPT(c);
      for (int k = 1; k <= kMaxPyPoints; ++k) {
        crvy[(c - 1) * kMaxPyPoints + k - 1] = e.CRV.CRVY(c, k);
        crvp[(c - 1) * kMaxPyPoints + k - 1] = e.CRV.CRVP(c, k);
      }
    }
    wall = BareWall{e.CTRL.NINC, e.RUNCTL.HINC, e.CTRL.TOLER, e.CTRL.DEFMAX,
                    ei + zero, q + zero, s + zero, t + zero, r + zero, p + zero, kspec + zero,
                    spdef, spslp, e.CRV.NCRV, crvsta, crvint, crvnpt, crvy, crvp,
                    slope, intercept, ascending, bounded, last, y + zero, qeff + zero, seff + zero, soilr + zero, soilflg + zero,
                    ecof + zero, bcof + zero, ccof + zero, 0, 0, 0.0, 0};
    bare_prepare_curves(&wall);
  }
};

// Runs `iterations` passes of the engine and of the bare loop from the same wall and compares the
// deflections of every station bit for bit after each.
bool bare_loop_agrees(int iterations) {
  std::unique_ptr<Engine> e = large_wall();
  auto bare = std::make_unique<BareCopy>(*e);
  for (int i = 0; i < iterations; ++i) {
    solve_rows(*e);
    bare_solution_iteration(&bare->wall);
    for (int s = -1; s <= kIncrements + 1; ++s) {
      const double a = e->SOL.YSTA(s), b = bare->wall.y[s];
      if (std::memcmp(&a, &b, sizeof a) != 0) return false;
    }
  }
  return true;
}

void BareLoop(benchmark::State& state) {
  if (!bare_loop_agrees(12)) {
    state.SkipWithError("the bare loop's deflections differ from the engine's");
    return;
  }
  std::unique_ptr<Engine> e = large_wall();
  auto bare = std::make_unique<BareCopy>(*e);
  for (auto _ : state) {
    bare_solution_iteration(&bare->wall);
    benchmark::DoNotOptimize(bare->wall.y[0]);
  }
  per_station(state);
}
BENCHMARK(BareLoop);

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

void Startup(benchmark::State& state) {
  for (auto _ : state) {
    auto e = std::make_unique<Engine>();
    benchmark::DoNotOptimize(e.get());
  }
}
BENCHMARK(Startup)->Unit(benchmark::kMicrosecond);

// A case folder of the regression table copied into a fresh temporary directory, removed after.
class CaseDir {
 public:
  explicit CaseDir(const std::string& name) {
    const std::filesystem::path from =
        std::filesystem::path(TOBRIN_SOURCE_DIR) / "tests" / "regression" / name;
    if (!std::filesystem::exists(from / "NAMES.dat")) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "tobrin_bench.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    for (const auto& f : std::filesystem::directory_iterator(from)) {
      if (!f.is_regular_file()) continue;
      std::filesystem::copy_file(f.path(), path_ / f.path().filename());
      inputs_.push_back(f.path().filename());
    }
  }
  // Removes the files a run wrote, so that the next run creates its files anew.
  void clean() const {
    for (const auto& f : std::filesystem::directory_iterator(path_)) {
      bool input = false;
      for (const auto& name : inputs_) input = input || f.path().filename() == name;
      if (!input) std::filesystem::remove(f.path());
    }
  }
  ~CaseDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  CaseDir(const CaseDir&) = delete;
  CaseDir& operator=(const CaseDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::vector<std::filesystem::path> inputs_;
};

void WholeRun(benchmark::State& state, const char* name) {
  CaseDir dir(name);
  if (dir.path().empty()) {
    state.SkipWithError("no such case in tests/regression");
    return;
  }
  const RunOptions options{dir.path(), [] { return DateTime{}; }};
  for (auto _ : state) {
    state.PauseTiming();
    dir.clean();
    state.ResumeTiming();
    auto e = std::make_unique<Engine>();
    const Outcome o = run_analysis(*e, options);
    if (o.kind != OutcomeKind::Normal) {
      state.SkipWithError("the run did not end normally");
      return;
    }
  }
}
// The decks of the goals of whole runs: the README's example (the cantilever in sand, with earth
// pressure and p-y curves generated) and the anchored wall, 409 increments with p-y curves
// generated from nine soft-clay layers, and twenty such stages in one input data file.
BENCHMARK_CAPTURE(WholeRun, example, "example_01_cantilever_sand")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeRun, anchored, "example_02_anchored_tieback")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeRun, increments409, "perf_409_increments_soft_clay_si")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeRun, stages20, "perf_20_stages_soft_clay_si")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tobrin

BENCHMARK_MAIN();
