// Test support for the earth-pressure generator: the ground records of a deck fragment are read by
// the soil-record phase, as the wall run reads them, and the generator (or one of its steps) runs
// on what they left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pressure/pressure.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "support/phase_bench.hpp"

namespace tobrin::testing {

// The problem around the ground: unit system, earth-pressure option and a wall of `length`
// divided into 100 increments.
struct Problem {
  int unit_system = 2;
  int option = 2;
  double length = 10.0;
};

inline void set_problem(Engine& e, const Problem& p) {
  set_unit_system(e, p.unit_system);
  e.EPLAYER.EPOPT = p.option;
  e.CTRL.NINC = 100;
  e.CTRL.WALLEN = p.length;
  e.RUNCTL.HINC = p.length / 100;
  e.EPLAYER.WLEN = p.length;
  e.SCRNAME.EPFILE.assign("ep.tmp");
}

// Reads the fragment's ground records and then runs `step` (the whole driver by default).
inline PhaseRun read_and_run(PhaseBench& bench, const std::string& fragment, const Problem& p,
                             const std::function<void(Engine&)>& step = EPDRIVER) {
  set_problem(bench.e(), p);
  return bench.run(fragment, [&](Engine& e) {
    RDSOIL(e);
    step(e);
  });
}

// The generator's steps run on earth-pressure layers that each test sets straight into the
// records: one problem of option 2 in SI units on a wall of 30 m, the depth tolerance of the split,
// and the backfill water table far below every layer.
struct LayerBench {
  PhaseBench bench;
  Engine& e = bench.e();
  EpLayerRecord& ep = e.EPLAYER;
  LayerBench() {
    set_problem(e, {2, 2, 30});
    ep.EPTOL = 9.999999747378752e-06;
    ep.DWB = 100;
  }
  PhaseRun run(const std::function<void(Engine&)>& step) { return bench.run("", step); }
};

// A listed surcharge as the surcharge record gives it: type, horizontal distance, height of the
// loaded surface, load, strip width, factor.
struct ListedLoad {
  int type;
  double x, v, q, b;
  double factor = 1.0;
};

// The list of surcharges, replacing any before it.
inline void set_surcharges(Engine& e, const std::vector<ListedLoad>& list) {
  SurDatRecord& s = e.SURDAT;
  s.NSUR = 0;
  for (const ListedLoad& l : list) {
    ++s.NSUR;
    s.ISUR(s.NSUR) = l.type;
    s.SURXD(s.NSUR) = l.x;
    s.SURZD(s.NSUR) = l.v;
    s.SURQ(s.NSUR) = l.q;
    s.SURB(s.NSUR) = l.b;
    s.SURF(s.NSUR) = l.factor;
  }
}

// The lines of a report as one text, for the message of a failed comparison.
inline std::string text_of(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += l + "\n";
  return t;
}

// The frame line of a boxed heading.
inline const std::string kRule = "      **************************************************";

}  // namespace tobrin::testing
