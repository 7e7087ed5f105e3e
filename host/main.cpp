// tobrin: the small host program that stands in for the host application. It runs the analysis of
// the "NAMES.dat" in a directory and exits with the run's status.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "tobrin.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))) {
    std::printf(
        "usage: tobrin [DIR]\n"
        "Runs the retaining-wall analysis of DIR/NAMES.dat (DIR defaults to the current directory)\n"
        "and the input data file it names, writing the report, the iteration log and the plot file.\n"
        "Exit status: 0 after a normal end (input errors are reported in the output file),\n"
        "the stop code after a stop, 2 after a fatal input error (reported on standard error).\n");
    return argc == 2 ? 0 : 2;
  }
  if (argc == 2) {
    std::error_code ec;
    std::filesystem::current_path(argv[1], ec);
    if (ec) {
      std::fprintf(stderr, "tobrin: cannot enter directory '%s': %s\n", argv[1], ec.message().c_str());
      return 2;
    }
  }
  return ITOBRIN(TOBRIN_KEY_A, TOBRIN_KEY_B) == 0 ? 0 : 1;
}
