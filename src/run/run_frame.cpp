// The frame of a call: the control file "NAMES.dat", the opening of the input data file, output
// file, plot output file and iteration log file, and the end of the run. A name whose line is
// missing from "NAMES.dat" keeps the value of the previous call; a line that cannot be read stops
// the reading of the control file with two console lines, and the run goes on with the names it has.
// Names are used as the host wrote them; only the checks made before any file is opened resolve
// them as the file system does.
#include <iterator>
#include <string>
#include <system_error>

#include "io/reader.hpp"
#include "io/units.hpp"
#include "run/phases.hpp"

namespace tobrin {

namespace {

namespace fs = std::filesystem;

// Lines 1 to 6 have no error handling of their own: an end of file there is an end of file where a
// record is expected.
std::string names_line(InputUnit& in) {
  std::string line;
  InputUnit::Status st = in.next_line(line);
  if (st == InputUnit::Status::End) {
    fatal_input("control file " + quoted(in.path()) + ", line " +
                std::to_string(in.line_number() + 1) + ": end of file");
  }
  if (st != InputUnit::Status::Ok) {
    fatal_input("control file " + quoted(in.path()) + ", line " +
                std::to_string(in.line_number()) + ": " + refused_line(st));
  }
  return line;
}

// A file named by one of lines 8 to 13 of "NAMES.dat".
struct NamedFile {
  NamesLine line;
  const char* what;
};

constexpr NamedFile kNamedFiles[] = {
    {kInputLine, "input data file"},   {kOutputLine, "output file"},
    {kPlotLine, "plot output file"},   {kLogLine, "iteration log file"},
    {kCurveFileLine, "p-y curve file"}, {kPressureFileLine, "pressure table file"},
};

const NamedFile& named(int line) { return kNamedFiles[line - kInputLine]; }

Text<kNameLength>& name_of(Engine& e, NamesLine line) {
  switch (line) {
    case kInputLine:
      return e.NAMES.INFILE;
    case kOutputLine:
      return e.NAMES.OUTFILE;
    case kPlotLine:
      return e.NAMES.PLTFILE;
    case kLogLine:
      return e.NAMES.LOGFILE;
    case kCurveFileLine:
      return e.SCRNAME.PYFILE;
    case kPressureFileLine:
      break;
  }
  return e.SCRNAME.EPFILE;
}

[[noreturn]] void name_too_long(const Channels& io, const NamedFile& f) {
  fatal_input(io.names_line(f.line) + ": the name of the " + f.what +
              " is longer than the system takes");
}

void open_output(Engine& e, TextUnit& unit, NamesLine line) {
  const NamedFile& f = named(line);
  const fs::path p = e.io->named_file(name_of(e, line).trimmed(), line, f.what);
  std::error_code ec;
  if (fs::is_directory(p, ec) || !unit.open_write(p, f.what)) {
    fatal_input(std::string(f.what) + " " + quoted(p) + ": cannot be opened for writing");
  }
}

// Whether two names of "NAMES.dat" are one file: they reach one file as the file system resolves
// them, or name one existing file under two paths (a hard link).
bool same_file(const fs::path& a, const fs::path& b) {
  if (reached_file(a) == reached_file(b)) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

// A name that exists must be a regular file or the null device: opening a FIFO blocks until
// another program opens its other end, a device or a socket is no file to write a report into or
// read a deck from (a device of zeros never ends), and a folder cannot be written.
bool takes_a_file(const fs::path& p) {
  std::error_code ec;
  const fs::file_status st = fs::status(p, ec);
  return !fs::exists(st) || fs::is_regular_file(st) || is_null_device(p);
}

// Every file of the run is a file of its own and one that the run can use, checked before any
// file is opened, so that nothing is created, overwritten or waited for: an output written over
// the input data file or over "NAMES.dat" would destroy them before they are read, two outputs in
// one file would mix them. A blank name names no file (its own refusal comes when the file is
// opened).
void check_named_files(Engine& e) {
  const Channels& io = *e.io;
  const fs::path names = io.names_file();
  fs::path paths[std::size(kNamedFiles)];
  for (size_t i = 0; i < std::size(kNamedFiles); ++i) {
    const NamedFile& f = kNamedFiles[i];
    const Text<kNameLength>& name = name_of(e, f.line);
    if (name.blank()) continue;
    paths[i] = io.resolve(name.trimmed());
    // Refused here, before the run opens anything, rather than when the file is opened, after
    // others have been written.
    if (too_long_for_the_system(paths[i])) name_too_long(io, f);
    if (!takes_a_file(paths[i])) {
      fatal_input(io.names_line(f.line) + ": the " + f.what + " " +
                  quoted(paths[i].lexically_normal()) + " is not a regular file");
    }
    if (same_file(names, paths[i])) {
      fatal_input(io.names_line(f.line) + ": the " + f.what +
                  " and the control file are one file " + quoted(names));
    }
    for (size_t j = 0; j < i; ++j) {
      if (paths[j].empty() || !same_file(paths[j], paths[i])) continue;
      fatal_input("control file " + quoted(names) + ", lines " +
                  std::to_string(kNamedFiles[j].line) + " and " + std::to_string(f.line) +
                  ": the " + kNamedFiles[j].what + " and the " + f.what + " are one file " +
                  quoted(paths[j].lexically_normal()));
    }
  }
}

// The name of line `line` (7 to 13) of "NAMES.dat": the display path of line 7 is cut to its
// field, a name of a file that the field cannot hold is refused.
void take_name(Engine& e, int line, std::string_view text) {
  if (line == 7) {
    e.NAMES.DISPLAY.assign(text);
    return;
  }
  const NamedFile& f = named(line);
  const size_t end = text.find_last_not_of(' ');
  const size_t length = end == std::string_view::npos ? 0 : end + 1;
  if (length > static_cast<size_t>(kNameLength)) name_too_long(*e.io, f);
  name_of(e, f.line).assign(text);
}

}  // namespace

void RDNAMES(Engine& e) {
  Channels& io = *e.io;
  const fs::path path = io.names_file();
  if (!takes_a_file(path)) fatal_input("control file " + quoted(path) + ": not a regular file");
  if (!io.in2.open_read(path, "control file")) {
    fatal_input("control file " + quoted(path) + ": file not found");
  }
  NamesRecord& n = e.NAMES;
  n.VERSION.assign(names_line(io.in2));
  for (int i = 2; i <= 5; ++i) names_line(io.in2);
  n.PREPARER.assign(names_line(io.in2));
  std::string line;
  for (int number = 7; number <= kPressureFileLine; ++number) {
    InputUnit::Status st = io.in2.next_line(line);
    if (st == InputUnit::Status::Error) {
      io.console.line(" PLEASE CREATE AN INPUT DATA FILE AND SAVE IT");
      io.console.line(" BEFORE COMPUTATION.  TRY IT AGAIN!");
      return;  // unit 2 stays open until the end of the run
    }
    if (st == InputUnit::Status::TooLong) {
      if (number == 7) fatal_input(io.names_line(number) + ": " + refused_line(st));
      name_too_long(io, named(number));
    }
    if (st == InputUnit::Status::Ok) take_name(e, number, line);
  }
  io.in2.close();
}

void OPENRUN(Engine& e) {
  Channels& io = *e.io;
  const NamesRecord& n = e.NAMES;
  check_named_files(e);
  const fs::path in = io.named_file(n.INFILE.trimmed(), kInputLine, "input data file");
  if (!io.in5.open_read(in, "input data file " + quoted(in))) {
    fatal_input("input data file " + quoted(in) + ": file not found");
  }
  open_output(e, io.out6, kOutputLine);
  open_output(e, io.out3, kPlotLine);
  open_output(e, io.out4, kLogLine);
}

void ENDRUN(Engine& e, bool at_continuation) {
  Channels& io = *e.io;
  for (TextUnit* u : {&io.out6, &io.out4}) {
    u->empty_lines(2);
    u->line("     END OF ANALYSIS                             ");
  }
  // After an early end the problem has no results of its own, so no results block is written:
  // the station results still held are those of an earlier problem.
  if (at_continuation) PLOTRES(e);
  // A scratch file is closed right after its pass; an input error found during the pass ends the
  // run with the file still open. The report is closed last, so that it can still report a file
  // that failed to take what was written to it.
  const std::string failure = io.close_all_but_report();
  int status = 0;
  FREEW(e, status);
  if (!failure.empty()) fatal_file(failure);
  io.out6.close_checked();
}

}  // namespace tobrin
