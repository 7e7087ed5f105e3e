// The frame of a call: the control file "NAMES.dat", the opening of the input data file, output
// file, plot output file and iteration log file, and the end of the run. A name whose line is
// missing from "NAMES.dat" keeps the value of the previous call; a line that cannot be read stops
// the reading of the control file with two console lines, and the run goes on with the names it has.
// Names are used as the host wrote them; only the check that no two of them name one file makes
// them absolute and normal.
#include <iterator>
#include <string>
#include <system_error>

#include "io/reader.hpp"
#include "io/units.hpp"
#include "run/phases.hpp"

namespace tobrin {

namespace {

constexpr const char* kNamesFile = "NAMES.dat";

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

void open_output(Engine& e, TextUnit& unit, const Text<kNameLength>& name, const char* what) {
  if (name.blank()) fatal_input(std::string(what) + ": no name is given in NAMES.dat");
  std::filesystem::path p = e.io->resolve(name.trimmed());
  std::error_code ec;
  if (std::filesystem::is_directory(p, ec) || !unit.open_write(p, what)) {
    fatal_input(std::string(what) + " " + quoted(p) + ": cannot be opened for writing");
  }
}

// A file named by one of lines 8 to 13 of "NAMES.dat".
struct NamedFile {
  int line;
  const char* what;
  const Text<kNameLength>* name;
};

// Whether two names of "NAMES.dat" are one file: the same path once made absolute and normal, or
// the same existing file under another path (a hard link, a symbolic link).
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a == b) return true;
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

// Every file of the run is a file of its own: an output written over the input data file would
// destroy the deck before it is read, two outputs in one file would mix them. Two lines that name
// one file are refused before any file is opened, so nothing is created or overwritten. A blank
// name names no file (its own refusal comes when the file is opened).
void check_distinct_files(const Engine& e) {
  const NamesRecord& n = e.NAMES;
  const NamedFile files[] = {
      {8, "input data file", &n.INFILE},       {9, "output file", &n.OUTFILE},
      {10, "plot output file", &n.PLTFILE},    {11, "iteration log file", &n.LOGFILE},
      {12, "p-y curve file", &e.SCRNAME.PYFILE}, {13, "pressure table file", &e.SCRNAME.EPFILE},
  };
  std::filesystem::path paths[std::size(files)];
  for (size_t i = 0; i < std::size(files); ++i) {
    if (files[i].name->blank()) continue;
    paths[i] = e.io->resolve(files[i].name->trimmed()).lexically_normal();
    for (size_t j = 0; j < i; ++j) {
      if (paths[j].empty() || !same_file(paths[j], paths[i])) continue;
      fatal_input("control file " + quoted(e.io->dir / kNamesFile) + ", lines " +
                  std::to_string(files[j].line) + " and " + std::to_string(files[i].line) +
                  ": the " + files[j].what + " and the " + files[i].what + " are one file " +
                  quoted(paths[j]));
    }
  }
}

}  // namespace

void RDNAMES(Engine& e) {
  Channels& io = *e.io;
  std::filesystem::path path = io.dir / kNamesFile;
  if (!io.in2.open_read(path, "control file")) {
    fatal_input("control file " + quoted(path) + ": file not found");
  }
  NamesRecord& n = e.NAMES;
  n.VERSION.assign(names_line(io.in2));
  for (int i = 2; i <= 5; ++i) names_line(io.in2);
  n.PREPARER.assign(names_line(io.in2));
  Text<kNameLength>* targets[] = {&n.DISPLAY, &n.INFILE, &n.OUTFILE, &n.PLTFILE,
                                  &n.LOGFILE, &e.SCRNAME.PYFILE, &e.SCRNAME.EPFILE};
  std::string line;
  for (Text<kNameLength>* target : targets) {
    InputUnit::Status st = io.in2.next_line(line);
    if (st == InputUnit::Status::TooLong) {
      fatal_input("control file " + quoted(path) + ", line " + std::to_string(io.in2.line_number()) +
                  ": " + refused_line(st));
    }
    if (st == InputUnit::Status::Error) {
      io.console.line(" PLEASE CREATE AN INPUT DATA FILE AND SAVE IT");
      io.console.line(" BEFORE COMPUTATION.  TRY IT AGAIN!");
      return;  // unit 2 stays open until the end of the run
    }
    if (st == InputUnit::Status::Ok) target->assign(line);
  }
  io.in2.close();
}

void OPENRUN(Engine& e) {
  Channels& io = *e.io;
  const NamesRecord& n = e.NAMES;
  check_distinct_files(e);
  if (n.INFILE.blank()) fatal_input("input data file: no name is given in NAMES.dat");
  std::filesystem::path in = io.resolve(n.INFILE.trimmed());
  if (!io.in5.open_read(in, "input data file " + quoted(in))) {
    fatal_input("input data file " + quoted(in) + ": file not found");
  }
  open_output(e, io.out6, n.OUTFILE, "output file");
  open_output(e, io.out3, n.PLTFILE, "plot output file");
  open_output(e, io.out4, n.LOGFILE, "iteration log file");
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
