// The channels of one run, by the unit numbers of the analysis, and the directory against which
// relative file names are resolved (the host's current directory, or a test's own directory).
#pragma once

#include <filesystem>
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

  // Closes every file of the run (the console stays): the report first, the scratch files last.
  void close_files() {
    out6.close();
    in5.close();
    out3.close();
    in2.close();
    out4.close();
    out9.close();
    out2.close();
    in8.close();
  }

  // A name of "NAMES.dat" as a path: relative names are taken against `dir`.
  std::filesystem::path resolve(std::string_view name) const {
    std::filesystem::path p = path_of_name(name);
    return p.is_absolute() ? p : dir / p;
  }
};

}  // namespace tobrin
