// Test support for the p-y hand-off: one phase (or one piece of it) run on an engine whose
// channels are open on files of a fresh directory: the user-curve records as the input data file,
// a p-y curve file written by the test, and the report, plot output file and console captured.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "support/run_fixture.hpp"

namespace tobrin::testing {

struct PhaseResult {
  Outcome outcome;
  std::vector<std::string> report;
  std::vector<std::string> plot;
  std::vector<std::string> console;
};

class CurvesPhase {
 public:
  // A problem with wall sections, SI units, h = 0.5 m, excavation at 2 m, user curves only.
  CurvesPhase() : engine_(new_engine()) {
    Engine& e = *engine_;
    e.CTRL.NWSEC = 1;
    e.CTRL.KPYGEN = 0;
    e.EPLAYER.EPOPT = 0;
    set_units(2);
    e.RUNCTL.HINC = 0.5;
    e.PYSOIL.XEXC = 2.0;
    e.SCRNAME.PYFILE.assign("deck.pyc");
  }

  Engine& engine() { return *engine_; }

  void set_units(int iunit) {
    engine_->RUNCTL.IUNIT = iunit;
    SETUNITS(engine_->UNITTXT, iunit == 2 ? -1 : iunit == 1 ? 1 : 0);
  }

  // The user-curve count as the program-control record leaves it.
  void set_user_count(int n) {
    engine_->CTRL.NUPYIN = n;
    engine_->CTLPAR.NUPY = n;
  }

  // Runs `phase` with `records` as the input data file and `curve_file` as the p-y curve file
  // (none when empty).
  PhaseResult run(const std::function<void(Engine&)>& phase, const std::string& records,
                  const std::string& curve_file = "") {
    Engine& e = *engine_;
    Channels& io = *e.io;
    dir_.write("deck.dat", records);
    if (!curve_file.empty()) dir_.write("deck.pyc", curve_file);
    io.dir = dir_.path();
    io.in5.open_read(dir_.path() / "deck.dat", "input data file");
    io.out6.open_write(dir_.path() / "deck.out");
    io.out3.open_write(dir_.path() / "deck.plt");
    io.console.open_write(dir_.path() / "console.txt");
    PhaseResult r;
    try {
      phase(e);
    } catch (const RunEnd& end) {
      r.outcome = end.outcome();
    }
    io.in5.close();
    io.in8.close();
    io.out6.close();
    io.out3.close();
    io.console.close();
    r.report = lines_of(dir_.read("deck.out"));
    r.plot = lines_of(dir_.read("deck.plt"));
    r.console = lines_of(dir_.read("console.txt"));
    return r;
  }

 private:
  std::unique_ptr<Engine> engine_;
  TempDir dir_;
};

}  // namespace tobrin::testing
