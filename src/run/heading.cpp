// The heading every problem opens with: in the output file the banner with the version, who
// prepared the model, the input and output file names, the date and time of the analysis and the
// problem line; in the iteration log file the problem line alone.
//
// File names are shown as the file system of the build resolves them: the name is made absolute
// against the directory of the run and normalised, then cut into drive (empty on a file system
// without drives), directory with its trailing separator, base name, and extension from the last
// point of the file's name (io/file_names.hpp). Each piece is kept to the width the heading has
// room for (drive 3, directory and base name 256, extension 5 characters with its point) and shown
// without trailing blanks.
#include <array>
#include <string>
#include <string_view>

#include "io/file_names.hpp"
#include "io/format.hpp"
#include "io/units.hpp"
#include "run/phases.hpp"

namespace tobrin {

namespace {

constexpr size_t kDriveWidth = 3;
constexpr size_t kDirectoryWidth = 256;
constexpr size_t kBaseWidth = 256;
constexpr size_t kExtensionWidth = 5;

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

std::string rule(char c) { return blanks(5) + std::string(73, c); }

std::string kept(std::string_view piece, size_t width) {
  std::string s(piece.substr(0, width));
  size_t end = s.find_last_not_of(' ');
  s.erase(end == std::string::npos ? 0 : end + 1);
  return s;
}

// A name as the heading shows it: split as the file system of the build splits names, each piece
// kept to its width.
SplitName shown_name(const Channels& io, std::string_view name) {
  SplitName s = split_file_name(io.dir.string(), name, kNativeNameForm);
  s.drive = kept(s.drive, kDriveWidth);
  s.directory = kept(s.directory, kDirectoryWidth);
  s.base = kept(s.base, kBaseWidth);
  s.extension = kept(s.extension, kExtensionWidth);
  return s;
}

void write_banner(Engine& e, TextUnit& out) {
  out.empty_lines(2);
  out.line(rule('='));
  out.empty_lines(1);
  out.line(blanks(20) + "  TOBRIN Version " + e.NAMES.VERSION.str());
  out.empty_lines(1);
  out.line(blanks(20) + "   A Program for the Analysis of ");
  out.line(blanks(20) + "     Flexible Retaining Walls ");
  out.empty_lines(1);
  out.line(rule('='));
  out.empty_lines(2);
  out.line(blanks(5) + "This model was prepared by:");
  out.line(blanks(5) + std::string(e.NAMES.PREPARER.trimmed()));
  out.empty_lines(3);
}

void write_file_lines(Engine& e, TextUnit& out) {
  const NamesRecord& n = e.NAMES;
  const SplitName display = shown_name(*e.io, n.DISPLAY.trimmed());
  const SplitName output = shown_name(*e.io, n.OUTFILE.trimmed());
  const SplitName plot = shown_name(*e.io, n.PLTFILE.trimmed());
  const std::string indent = blanks(5);
  out.line(indent + "Path to file locations      : " + display.drive + display.directory);
  out.line(indent + "Name of input data file     : " + display.base + display.extension);
  out.line(indent + "Name of output file         : " + output.base + output.extension);
  out.line(indent + "Name of plot output file    : " + plot.base + plot.extension);
}

void write_date(TextUnit& out, const DateTime& t) {
  if (t.month < 1 || t.month > 12) {
    internal_error("INTERNAL ERROR -- MONTH " + std::to_string(t.month) + " OF THE CLOCK");
  }
  out.empty_lines(1);
  out.line(rule('-'));
  out.line(blanks(26) + "Time and Date of Analysis");
  out.line(rule('-'));
  out.empty_lines(1);
  write_fmt(out, "(15X,'Date:  ',A,1X,I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
            {kMonths[static_cast<size_t>(t.month - 1)], t.day, t.year, t.hour, t.minute, t.second});
}

}  // namespace

void write_problem_line(Engine& e, TextUnit& unit) {
  const ControlRecord& c = e.CTRL;
  const std::string_view title = c.TITLE.view().substr(0, kTitleChars);
  unit.empty_lines(1);
  // Laid out piece by piece: the iteration log has no other statement to compile an edit list for.
  unit.write_lines([&](std::string& line) {
    line.append(6, ' ');
    if (c.ISTAGE >= 2) {
      line.append("Stage No :");
      append_i(line, 2, c.NPROB, 1);
      line.append(2, ' ');
    } else if (c.NPROB != 1) {
      line.append("Long Term :  ");
    }
    line.append(title);
  });
}

void HEADING(Engine& e, const DateTime& t) {
  TextUnit& out = e.io->out6;
  write_banner(e, out);
  write_file_lines(e, out);
  write_date(out, t);
  out.empty_lines(1);
  write_problem_line(e, out);
  TextUnit& log = e.io->out4;
  log.empty_lines(1);
  write_problem_line(e, log);
}

}  // namespace tobrin
