// Test support: a run of the engine in a fresh temporary directory, with a "NAMES.dat", an input
// deck written by the test, and a fixed date and time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "run/entry.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"

namespace tobrin::testing {

// A fresh directory, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& text) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// The text of tests/fixtures/NAME.
std::string fixture(const std::string& name);

// The thirteen lines of a "NAMES.dat" with the standard names of the tests.
std::string standard_names();

// The fixed clock of the tests: 7 March 2026, 09:05:41.
DateTime fixed_time();

std::vector<std::string> lines_of(const std::string& text);

struct RunResult {
  Outcome outcome;
  std::string report;  // output file "deck.out"
  std::string log;     // iteration log file "deck.log"
  std::string plot;    // plot output file "deck.plt"
  std::vector<std::string> report_lines() const { return lines_of(report); }
  std::vector<std::string> log_lines() const { return lines_of(log); }
  std::vector<std::string> plot_lines() const { return lines_of(plot); }
};

// Runs `deck` (the input data file "deck.dat") in `dir` with `engine`, the standard "NAMES.dat"
// unless the directory already has one.
RunResult run_deck(Engine& engine, const TempDir& dir, const std::string& deck);

// Runs `deck` with a fresh engine in a fresh directory.
RunResult run_deck(const std::string& deck);

std::unique_ptr<Engine> new_engine();

// Fields of the station rows 0..n of every station table of a report, in order: x, deflection,
// slope, moment, shear, soil reaction, net force, EI.
std::vector<std::vector<double>> station_rows(const std::vector<std::string>& lines);

// Whether `lines` holds `want` as consecutive lines.
bool contains_lines(const std::vector<std::string>& lines, const std::vector<std::string>& want);

}  // namespace tobrin::testing
