// The channels of one run, by the unit numbers of the analysis, and the directory against which
// relative file names are resolved (the host's current directory, or a test's own directory).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "io/channel.hpp"
#include "io/file_names.hpp"
#include "shared/outcome.hpp"

namespace tobrin {

// The control file, in the directory of the run.
inline constexpr const char* kNamesFile = "NAMES.dat";

// The lines of "NAMES.dat" that name the files of the run.
enum NamesLine : int {
  kInputLine = 8,
  kOutputLine = 9,
  kPlotLine = 10,
  kLogLine = 11,
  kCurveFileLine = 12,
  kPressureFileLine = 13,
};

struct Channels {
  std::filesystem::path dir;  // absolute directory of the run
  InputUnit in2;              // control file "NAMES.dat"
  InputUnit in5;              // input data file
  InputUnit in8;              // scratch files read back
  TextUnit out6;              // output file (the report)
  TextUnit out3;              // plot output file
  TextUnit out4;              // iteration log file
  TextUnit out9;              // p-y curve file as written
  TextUnit out2;              // pressure table file as written
  TextUnit console;           // unit 0

  // Closes every file of the run but the report (the console stays) and returns the failure of
  // the first of them that failed to take what was written to it (TextUnit::failure), empty when
  // none did. The report is left open to report it.
  std::string close_all_but_report() {
    std::string failure;
    in5.close();
    for (TextUnit* unit : {&out3, &out4, &out9, &out2}) {
      const bool open = unit->is_open();
      unit->close();
      if (open && failure.empty()) failure = unit->failure();
    }
    in2.close();
    in8.close();
    return failure;
  }

  // Closes every file of the run, the report last, whatever failed: the run has ended on an
  // outcome of its own.
  void close_files() {
    close_all_but_report();
    out6.close();
  }

  // A name of "NAMES.dat" as a path: relative names are taken against `dir`.
  std::filesystem::path resolve(std::string_view name) const {
    std::filesystem::path p = path_of_name(name);
    return p.is_absolute() ? p : dir / p;
  }

  std::filesystem::path names_file() const { return dir / kNamesFile; }

  // The start of a report on line `line` of "NAMES.dat": "control file '.../NAMES.dat', line 9".
  std::string names_line(int line) const {
    return "control file " + quoted(names_file()) + ", line " + std::to_string(line);
  }

  // The file that line `line` of "NAMES.dat" names, `what` it is ("output file"): a blank name (a
  // blank line, or a missing one with no name from an earlier call) names none, a fatal input
  // error.
  std::filesystem::path named_file(std::string_view name, NamesLine line,
                                   std::string_view what) const {
    if (name.empty()) {
      fatal_input(names_line(line) + ": no name is given for the " + std::string(what));
    }
    return resolve(name);
  }
};

}  // namespace tobrin
