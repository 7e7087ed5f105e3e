// The entry points. `run_analysis` runs the main routine and turns every way out of it into an
// outcome; `ITOBRIN`, the library's exported entry, checks the two values agreed with the host,
// runs the analysis on the library's one process-wide aggregate of records, and turns a stop or a
// fatal error into the end of the host process, as the host expects of this library.
#include <cstdlib>
#include <ctime>
#include <new>

#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "tobrin.h"

namespace tobrin {

namespace {

// The message of a fault ends the report, where the report can still take it. A report that
// fails to take it has nothing more to give: the run ends on the fault, as it would without a
// report.
void end_report_with(Channels& io, std::string_view message) {
  if (!io.out6.is_open() || !io.out6.failure().empty()) return;
  try {
    error_end_message(io.out6, message);
  } catch (const RunEnd&) {
  }
}

// A fault of the engine itself (InternalError), or a file that could not be written (FatalFile):
// its message ends the report and goes to the console.
Outcome fault(Channels& io, OutcomeKind kind, std::string message) {
  end_report_with(io, message);
  io.console.line(message);
  io.close_files();
  return Outcome{kind, 0, std::move(message)};
}

Outcome internal_fault(Channels& io, std::string message) {
  return fault(io, OutcomeKind::InternalError, std::move(message));
}

// A stop ends the run where it stands: its files are closed as they are, and a file that fails to
// take what was written to it makes the stop a fatal file error.
Outcome stop_end(Channels& io, const Outcome& stop) {
  std::string failure = io.close_all_but_report();
  if (!failure.empty()) return fault(io, OutcomeKind::FatalFile, std::move(failure));
  io.out6.close();
  if (!io.out6.failure().empty()) return fault(io, OutcomeKind::FatalFile, io.out6.failure());
  return stop;
}

}  // namespace

DateTime local_now() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &now);  // the Windows C library's reentrant form, its arguments swapped
#else
  localtime_r(&now, &tm);
#endif
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

Outcome run_analysis(Engine& e, const RunOptions& options) {
  if (!e.io) e.io = std::make_unique<Channels>();  // the library's instance, at its first run
  Channels& io = *e.io;
  io.dir = std::filesystem::absolute(options.dir).lexically_normal();
  io.console.open_console();
  Clock clock = options.clock ? options.clock : Clock(local_now);
  try {
    WALLMAIN(e, clock);
    return Outcome{};
  } catch (const RunEnd& end) {
    Outcome o = end.outcome();
    switch (o.kind) {
      case OutcomeKind::Normal:
      case OutcomeKind::EarlyEnd:
        break;  // the files are closed by the end of the run
      case OutcomeKind::FatalInput:
        io.console.line(o.message);
        io.close_files();
        break;
      case OutcomeKind::FatalFile:
      case OutcomeKind::InternalError:
        o = fault(io, o.kind, o.message);
        break;
      case OutcomeKind::Stop:
        o = stop_end(io, o);
        break;
    }
    io.console.flush();
    return o;
  } catch (const std::bad_alloc&) {
    return internal_fault(io, "INTERNAL ERROR -- OUT OF MEMORY");
  } catch (const std::exception& fault) {
    // Nothing but RunEnd should leave a phase; anything else is a fault of the engine, reported
    // as one rather than carried through the C entry point.
    return internal_fault(io, std::string("INTERNAL ERROR -- ") + fault.what());
  }
}

int exit_status(const Outcome& outcome) {
  switch (outcome.kind) {
    case OutcomeKind::Stop:
      return outcome.code == 0 ? kStopWithoutCodeStatus : outcome.code;
    case OutcomeKind::FatalInput:
    case OutcomeKind::FatalFile:
      return 2;
    case OutcomeKind::InternalError:
      return 3;
    case OutcomeKind::Normal:
    case OutcomeKind::EarlyEnd:
      break;
  }
  return 0;
}

bool ends_process(const Outcome& outcome) {
  return outcome.kind != OutcomeKind::Normal && outcome.kind != OutcomeKind::EarlyEnd;
}

constexpr Engine::Engine(ChannelsLater) {}

}  // namespace tobrin

namespace {
// The library's one aggregate of static records: laid out zero (and its texts blank) when the library
// is loaded, with no code run and no page touched until a run uses it; never cleared as a whole.
constinit tobrin::Engine g_engine{tobrin::Engine::ChannelsLater{}};
}  // namespace

extern "C" int32_t TOBRIN_CALL ITOBRIN(int32_t a, int32_t b) {
  if (a != TOBRIN_KEY_A || b != TOBRIN_KEY_B) return 1;
  const tobrin::Outcome o = tobrin::run_analysis(g_engine, {std::filesystem::current_path(), {}});
  if (tobrin::ends_process(o)) std::exit(tobrin::exit_status(o));
  return 0;
}
