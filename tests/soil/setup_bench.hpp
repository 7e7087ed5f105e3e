// Test support for the p-y soil set-up: a two-layer profile in English units read by the soil
// records phase, so that the set-up's steps can be run on it one by one.
//
// The wall: 40 increments of 12 in, free height 120 in, WA 24 in, WP 12 in, backfill water table
// 300 in below the wall top. Layer 1, soft clay from the wall top to 240 in (C 5 to 7, E50 0.01
// to 0.02, unit weight 0.06); layer 2, sand from 240 to 720 in (friction angle 30 to 40 degrees,
// KPY 100 to 200, unit weight 0.07). Below the excavation level the clay is 120 in thick and the
// sand is cut at 384 in, two increments below the wall tip; the water table lies in the sand,
// 180 in below the excavation level.
#pragma once

#include <string>

#include "run/phases.hpp"
#include "support/phase_bench.hpp"

namespace tobrin::testing {

inline const std::string kTwoLayerSoil =
    "120 24 12 300 130 1 0 0 0\n"
    "0 0 0 0 0 0 0\n"
    "0\n"
    "2 1 0\n"
    "1 0 240\n"
    "0.06 5 0 0.01 0 0\n"
    "0.065 7 0 0.02 0 0\n"
    "5 240 720\n"
    "0.07 0 30 0 100 0\n"
    "0.07 0 40 0 200 0\n";

class SetupBench : public PhaseBench {
 public:
  // The control values of the problem, then the soil records read with `soil` as input.
  explicit SetupBench(const std::string& soil = kTwoLayerSoil, int iunit = 1) {
    Engine& en = e();
    en.RUNCTL.IUNIT = iunit;
    en.PYCTRL.IUNITL = iunit;
    en.RUNCTL.HINC = 12;
    en.CTLPAR.HINCC = 12;
    en.PYCTRL.NINC = 40;
    en.CTRL.NINC = 40;
    en.PYSOIL.XEXC = 120;
    en.CTRL.WALLEN = 480;
    en.SCRNAME.PYFILE.assign("deck.pyc");
    read = run(soil, RDSOIL);
  }

  PhaseRun read;  // the run of the soil records
};

}  // namespace tobrin::testing
