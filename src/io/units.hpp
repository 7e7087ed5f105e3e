// The channels of one run, by the unit numbers of the analysis, and the directory against which
// relative file names are resolved (the host's current directory, or a test's own directory).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "io/channel.hpp"
#include "io/file_names.hpp"

namespace tobrin {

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
};

}  // namespace tobrin
