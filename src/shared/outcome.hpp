// How a run ends. Every way out of an analysis (normal end, early end after an input error found by
// a phase, a stop with or without a code, a fatal input error, a file that could not be written,
// an internal fault) is one typed outcome, carried up to the inner entry point by the single
// exception type RunEnd. Only the inner entry point catches it; only ITOBRIN turns a stop into the
// end of the process.
#pragma once

#include <exception>
#include <string>

namespace tobrin {

enum class OutcomeKind {
  Normal,         // the input ended the sequence with a continuation code
  EarlyEnd,       // an input error ended the run as at its normal end ("END OF ANALYSIS" written)
  Stop,           // a check of the generators stopped the analysis; `code` is the stop code
  FatalInput,     // a value could not be read, or a file ended inside a record
  FatalFile,      // a write, cut or close of a file of the run failed (a full disk, a failing
                  // device): `message` names the file and gives the system's reason
  InternalError,  // a bug: an index outside a table and the like; `message` says what
};

struct Outcome {
  OutcomeKind kind = OutcomeKind::Normal;
  int code = 0;          // stop code; 0 for a stop without a code
  std::string message;   // the console report of a fatal or internal error, else empty
};

class RunEnd : public std::exception {
 public:
  explicit RunEnd(Outcome outcome) : outcome_(std::move(outcome)) {}
  const Outcome& outcome() const { return outcome_; }
  const char* what() const noexcept override { return outcome_.message.c_str(); }

 private:
  Outcome outcome_;
};

// The ways a phase leaves the run. The message of an early end is already in the output file.
[[noreturn]] void early_end();
[[noreturn]] void stop_run(int code);
[[noreturn]] void fatal_input(std::string message);
[[noreturn]] void fatal_file(std::string message);
[[noreturn]] void internal_error(std::string message);

}  // namespace tobrin
