// Test support: one phase (or a few) of a problem run on its own over an input fragment, with the
// output file and the plot output file captured, so that a phase can be tested before and apart
// from the phases that come before it in a whole deck.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "io/units.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "support/run_fixture.hpp"

namespace tobrin::testing {

struct PhaseRun {
  Outcome outcome;                  // Normal when the phase returned
  std::vector<std::string> report;  // lines of the output file
  std::vector<std::string> plot;    // lines of the plot output file
};

class PhaseBench {
 public:
  PhaseBench() : engine_(new_engine()) {}
  Engine& e() { return *engine_; }
  // A further file of the run's directory, such as a scratch file to be read back.
  void write(const std::string& name, const std::string& text) const { dir_.write(name, text); }

  // Runs `phase` with `input` as the input data file; the engine keeps its records between runs.
  PhaseRun run(const std::string& input, const std::function<void(Engine&)>& phase) {
    dir_.write("phase.dat", input);
    Channels& io = *engine_->io;
    io.dir = dir_.path();
    io.in5.open_read(dir_.path() / "phase.dat", "input data file");
    io.out6.open_write(dir_.path() / "phase.out");
    io.out3.open_write(dir_.path() / "phase.plt");
    PhaseRun r;
    try {
      phase(*engine_);
    } catch (const RunEnd& end) {
      r.outcome = end.outcome();
    }
    io.in5.close();
    io.out6.close();
    io.out3.close();
    r.report = lines_of(dir_.read("phase.out"));
    r.plot = lines_of(dir_.read("phase.plt"));
    return r;
  }

 private:
  std::unique_ptr<Engine> engine_;
  TempDir dir_;
};

}  // namespace tobrin::testing
