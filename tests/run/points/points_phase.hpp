// Test support for the point phases: one phase run on its own over a fresh engine, its input
// records in a scratch input data file and its report in a scratch output file, with the control
// values a test sets beforehand. A phase seen alone shows its own lines exactly, whatever the
// phases around it print. Its name stays apart from the other phase benches: one test program
// links them all.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "support/run_fixture.hpp"

namespace tobrin::testing {

class PointsPhase {
 public:
  // English units, 20 increments of 6 inches, anchor width 12 inches.
  PointsPhase() : engine_(new_engine()) {
    Engine& e = *engine_;
    e.RUNCTL.IUNIT = 1;
    e.RUNCTL.HINC = 6.0;
    e.CTRL.NINC = 20;
    e.CTRL.ANCHW = 12.0;
    SETUNITS(e.UNITTXT, 1);
  }

  Engine& e() { return *engine_; }

  // Runs `phase` over `input`; the outcome is empty when the phase returned.
  template <class Phase>
  std::optional<Outcome> run(Phase phase, const std::string& input) {
    dir_.write("phase.dat", input);
    Channels& io = *engine_->io;
    io.dir = dir_.path();
    io.in5.close();
    io.out6.close();
    io.in5.open_read(dir_.path() / "phase.dat", "input data file");
    io.out6.open_write(dir_.path() / "phase.out");
    std::optional<Outcome> outcome;
    try {
      phase(*engine_);
    } catch (const RunEnd& end) {
      outcome = end.outcome();
    }
    io.out6.close();
    report_ = lines_of(dir_.read("phase.out"));
    return outcome;
  }

  const std::vector<std::string>& report() const { return report_; }

 private:
  std::unique_ptr<Engine> engine_;
  TempDir dir_;
  std::vector<std::string> report_;
};

}  // namespace tobrin::testing
