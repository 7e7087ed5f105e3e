// The thrown forms of the outcomes; see outcome.hpp.
#include "shared/outcome.hpp"

namespace tobrin {

void early_end() { throw RunEnd(Outcome{OutcomeKind::EarlyEnd, 0, {}}); }
// With code 0 this differs from early_end only in its kind, since both carry an empty message.
void stop_run(int code) { throw RunEnd(Outcome{OutcomeKind::Stop, code, {}}); }
void fatal_input(std::string message) {
  throw RunEnd(Outcome{OutcomeKind::FatalInput, 0, std::move(message)});
}
void fatal_file(std::string message) {
  throw RunEnd(Outcome{OutcomeKind::FatalFile, 0, std::move(message)});
}
// Index 413 in a table of slots -3 to 412 arrives here from table_index_fault, before any entry is
// touched.
void internal_error(std::string message) {
  throw RunEnd(Outcome{OutcomeKind::InternalError, 0, std::move(message)});
}

}  // namespace tobrin
