// Test support for the p-y hand-off: the problem around the curves, set on the phase bench. A test
// writes the user-curve records as the input data file, and a p-y curve file of its own, as the
// curve generation would have written it, to be read back.
#pragma once

#include "shared/records.hpp"
#include "support/phase_bench.hpp"

namespace tobrin::testing {

class CurvesPhase : public PhaseBench {
 public:
  // A problem with wall sections, SI units, h = 0.5 m, excavation at 2 m, user curves only.
  CurvesPhase() {
    Engine& en = e();
    en.CTRL.NWSEC = 1;
    en.CTRL.KPYGEN = 0;
    en.EPLAYER.EPOPT = 0;
    set_unit_system(en, 2);
    en.RUNCTL.HINC = 0.5;
    en.PYSOIL.XEXC = 2.0;
    en.SCRNAME.PYFILE.assign("deck.pyc");
  }

  // The user-curve count as the program-control record leaves it.
  void set_user_count(int n) {
    e().CTRL.NUPYIN = n;
    e().CTLPAR.NUPY = n;
  }
};

}  // namespace tobrin::testing
