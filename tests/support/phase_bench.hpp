// Test support: the bench on which a phase of a problem, one of its steps or a single routine runs
// on its own, before and apart from the phases that come before it in a whole deck. A fresh engine
// whose channels are open on the files of a fresh directory, named as in the standard "NAMES.dat"
// of the tests: the output file "deck.out", the plot output file "deck.plt", the iteration log
// file "deck.log", and the console in "console.txt". The p-y curve file "deck.pyc" is opened on
// request, as the curve generation opens it before it runs the soil models: a test that writes a
// curve file of its own to be read back, or that looks for a missing one, must find only its own.
//
// The files stay open while the bench lives, so that what several runs write adds up as it does
// in a whole run; each run hands back the lines it added. A phase that ends the run throws the
// run's end, which the bench catches as the inner entry point does: the run's outcome is then that
// end's. No end of a run carries a normal outcome, so Normal means that the phase returned.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "support/run_fixture.hpp"

namespace tobrin::testing {

struct PhaseRun {
  Outcome outcome;                   // Normal when the phase returned
  std::vector<std::string> report;   // the lines the run added to the output file
  std::vector<std::string> plot;     // ... to the plot output file
  std::vector<std::string> console;  // ... to the console
};

class PhaseBench {
 public:
  PhaseBench();  // not copied: it owns its directory

  Engine& e() { return *engine_; }
  const Engine& e() const { return *engine_; }

  // A further file of the run's directory, such as a scratch file to be read back.
  void write(const std::string& name, const std::string& text) const { dir_.write(name, text); }
  // A file of the run's directory by lines, once every channel has written out what it holds.
  std::vector<std::string> file(const std::string& name) const;
  // The files of the channels as written so far, by all the runs and calls on the engine.
  std::vector<std::string> report() const { return file("deck.out"); }
  std::vector<std::string> plot() const { return file("deck.plt"); }
  std::vector<std::string> log() const { return file("deck.log"); }
  std::vector<std::string> console() const { return file("console.txt"); }
  std::vector<std::string> curves() const { return file("deck.pyc"); }

  // Opens the p-y curve file (unit 9) as the curve generation opens it for the soil models.
  void open_curve_file();

  // Runs `phase` with `input` as the input data file; the engine keeps its records between runs.
  // A line the phase leaves unfinished is ended, as closing its file would end it.
  PhaseRun run(const std::string& input, const std::function<void(Engine&)>& phase);
  PhaseRun run(const std::function<void(Engine&)>& phase) { return run("", phase); }

 private:
  // Writes out what every channel holds; what the files will hold stays as it was.
  void flush() const;
  // The lines of a file from its `from`-th character on.
  std::vector<std::string> lines_from(const std::string& name, size_t from) const;

  TempDir dir_;  // outlives the engine, whose channels close their files as it goes
  std::unique_ptr<Engine> engine_;
};

// The unit system `iunit` and its unit words, as the program-control record sets them: SI words
// for 2, English words for 1, generic words for any other code.
void set_unit_system(Engine& e, int iunit);

}  // namespace tobrin::testing
