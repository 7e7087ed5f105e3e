// Test support for the point phases: the control values of a problem, set on the phase bench
// before a phase reads its records. A phase seen alone shows its own lines exactly, whatever the
// phases around it print.
#pragma once

#include "shared/records.hpp"
#include "support/phase_bench.hpp"

namespace tobrin::testing {

class PointsPhase : public PhaseBench {
 public:
  // English units, 20 increments of 6 inches, anchor width 12 inches.
  PointsPhase() {
    set_unit_system(e(), 1);
    e().RUNCTL.HINC = 6.0;
    e().CTRL.NINC = 20;
    e().CTRL.ANCHW = 12.0;
  }
};

}  // namespace tobrin::testing
