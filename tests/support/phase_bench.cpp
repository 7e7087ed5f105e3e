// Test support: see phase_bench.hpp.
#include "support/phase_bench.hpp"

#include <gtest/gtest.h>

#include "io/units.hpp"
#include "report/report.hpp"

namespace tobrin::testing {

namespace {

// The output units a bench opens; unit 9 once it is opened.
std::vector<TextUnit*> output_units(Channels& io) {
  return {&io.out6, &io.out3, &io.out4, &io.out9, &io.console};
}

// A file the bench cannot open would leave a run with nothing to show: the test fails on it.
void open_or_fail(TextUnit& unit, const std::filesystem::path& path) {
  // ADD_FAILURE records the failure and goes on; the fatal ASSERT macros cannot be used in a
  // constructor, which calls this.
  if (!unit.open_write(path)) ADD_FAILURE() << "the bench cannot write " << path;
}

}  // namespace

PhaseBench::PhaseBench() : engine_(new_engine()) {
  Channels& io = *engine_->io;
  io.dir = dir_.path();
  open_or_fail(io.out6, dir_.path() / "deck.out");
  open_or_fail(io.out3, dir_.path() / "deck.plt");
  open_or_fail(io.out4, dir_.path() / "deck.log");
  open_or_fail(io.console, dir_.path() / "console.txt");
}

void PhaseBench::open_curve_file() { open_or_fail(engine_->io->out9, dir_.path() / "deck.pyc"); }

void PhaseBench::flush() const {
  for (TextUnit* unit : output_units(*engine_->io)) unit->flush();
}

std::vector<std::string> PhaseBench::file(const std::string& name) const {
  // The file is read anew by its path, so text still held by a channel would be missing without
  // this.
  flush();
  return lines_of(dir_.read(name));
}

std::vector<std::string> PhaseBench::lines_from(const std::string& name, size_t from) const {
  const std::string text = dir_.read(name);
  // substr throws when the start lies beyond the end, so a file no longer than `from` gives no
  // lines instead.
  return lines_of(from < text.size() ? text.substr(from) : std::string());
}

PhaseRun PhaseBench::run(const std::string& input, const std::function<void(Engine&)>& phase) {
  Channels& io = *engine_->io;
  dir_.write("deck.dat", input);
  if (!io.in5.open_read(dir_.path() / "deck.dat", "input data file")) {
    ADD_FAILURE() << "the bench cannot read its input data file";
  }
  // Text held over from earlier calls must reach the files before they are measured, or it would
  // count as this run's. If deck.out has 120 characters now and 200 afterwards, the report is the
  // last 80.
  flush();
  const size_t report = dir_.read("deck.out").size();
  const size_t plot = dir_.read("deck.plt").size();
  const size_t console = dir_.read("console.txt").size();
  PhaseRun r;
  try {
    // Only a RunEnd becomes an outcome; any other exception passes on to the test.
    phase(*engine_);
  } catch (const RunEnd& end) {
    r.outcome = end.outcome();
  }
  io.in5.close();
  for (TextUnit* unit : output_units(io)) {
    // Ending the line here also makes the next run's start offset fall at the beginning of a line.
    if (unit->line_pending()) unit->end_line();
  }
  flush();
  r.report = lines_from("deck.out", report);
  r.plot = lines_from("deck.plt", plot);
  r.console = lines_from("console.txt", console);
  return r;
}

void set_unit_system(Engine& e, int iunit) {
  e.RUNCTL.IUNIT = iunit;
  SETUNITS(e.UNITTXT, units_selector(iunit));
}

}  // namespace tobrin::testing
