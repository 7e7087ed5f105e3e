// The inner entry point of an analysis: runs the main routine over one aggregate of records in a
// given directory with a given clock, and returns how the run ended. It never ends the process.
#pragma once

#include <filesystem>
#include <functional>

#include "shared/outcome.hpp"

namespace tobrin {

struct Engine;

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
using Clock = std::function<DateTime()>;

struct RunOptions {
  std::filesystem::path dir;  // where "NAMES.dat" is and relative names are resolved
  Clock clock;                // date and time of the problem heading
};

// The local date and time of the machine.
DateTime local_now();

Outcome run_analysis(Engine& e, const RunOptions& options);

// The exit status of the host process after a stop without a stop code. The analysis ended
// without results, so it must not read as the 0 of a complete run; the stops with a code use 1,
// 2 and 4, a fatal input error 2 and an internal error 3, so 5 is this outcome's alone.
inline constexpr int kStopWithoutCodeStatus = 5;

// The exit status of the host process after a run that ended so: 0 after a normal or an early
// end, the stop code after a stop with a code (1, 2 or 4), 5 after a stop without one, 2 after a
// fatal input error or a file that could not be written, 3 after an internal error.
int exit_status(const Outcome& outcome);

// Whether a run that ended so ends the host process (a stop or a fatal error) rather than
// returning to it.
bool ends_process(const Outcome& outcome);

}  // namespace tobrin
