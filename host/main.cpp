// tobrin: the small host program that stands in for the host application. It runs the analysis of
// the "NAMES.dat" in a directory and exits with the run's status.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "tobrin.h"

namespace {

const char* const kUsage =
    "usage: tobrin [DIR]\n"
    "Runs the retaining-wall analysis of DIR/NAMES.dat (DIR defaults to the current directory)\n"
    "and the input data file it names, writing the report, the iteration log and the plot file.\n"
    "Exit status: 0 after a normal end (input errors are reported in the output file),\n"
    "1, 2 or 4 after a stop with that code, 5 after a stop without a code (a stop cuts the\n"
    "report short, without END OF ANALYSIS), 2 after a fatal input error or a file that cannot\n"
    "be written (reported on standard error) or a wrong command line, 3 after an internal error.\n";

bool is_help(const char* arg) { return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && is_help(argv[1])) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc > 2) {
    std::fputs(kUsage, stderr);
    return 2;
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
