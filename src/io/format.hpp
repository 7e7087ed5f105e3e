// The field formatter of the report: the Fortran-style edit descriptors in which every report line
// is laid out (nX, 'text', Iw, Iw.m, Fw.d, Ew.d, kPEw.d, Dw.d, Aw, A, repeat counts, groups and
// "/"), and the free-format records of the plot output file (I12 integers, 1PG24.15E3 reals).
// A value too wide for its field fills the field with asterisks, except a count of the solution,
// whose field widens to hold it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "io/edit_list.hpp"

namespace tobrin {

class TextUnit;

// One output item of a formatted statement.
using FValue = std::variant<std::int32_t, double, std::string_view>;

// Formats a whole statement: `format` is an edit list with or without its outer parentheses,
// such as "(6X,'NUMBER OF INCREMENTS',I10)". The result holds one string per line ("/" starts a
// new line; when the items outlast the list, the list is reused from its last top-level group on
// a new line, as a Fortran statement does). Output stops at the first data descriptor for which no
// item is left. A malformed list, or an item whose type does not fit its descriptor, is an
// internal error.
std::vector<std::string> format_lines(std::string_view format, std::span<const FValue> items);

// A format string of the report, checked when the program is compiled: its constructor runs the
// edit-list parser of the formatter in a constant expression, so a malformed literal does not
// compile (the error names the parser's complaint, through edit_list_fault). Every statement of
// the report is written through one.
class FormatString {
 public:
  consteval FormatString(const char* text) : text_(text) { edit_list::parse_format(text_); }
  constexpr std::string_view view() const { return text_; }

 private:
  std::string_view text_;
};

// Writes a statement to a unit: the first line continues the unit's pending line (if any), and
// every line is ended.
void write_fmt(TextUnit& unit, FormatString format, std::initializer_list<FValue> items = {});
void write_fmt(TextUnit& unit, FormatString format, std::span<const FValue> items);

// Single fields, appended to a line being built.
void append_i(std::string& out, int w, std::int64_t v, int m);                   // Iw.m
// A count of the solution (an iteration number, a number of stations) in Iw, or, when it has more
// digits than w, in as many columns as it needs: the field widens for that value alone, so that a
// count is never shown as asterisks, and every count that fits is laid out as Iw lays it out.
void append_count(std::string& out, int w, std::int64_t v);
void append_f(std::string& out, int w, int d, double v, int scale);               // Fw.d under kP
void append_e(std::string& out, int w, int d, int e, double v, int scale, char letter);  // kPEw.dEe
void append_a(std::string& out, std::string_view text, int w);                    // Aw (w < 0: A)
void append_plot_real(std::string& out, double v);                                // 1PG24.15E3

// Single fields as strings: for messages, and for the tests that hold the fields against gfortran
// (the report's lines are written by the statements and the appending forms above).
std::string fmt_i(int w, std::int64_t v, int m = 1);                    // Iw.m (Iw is Iw.1)
std::string fmt_count(int w, std::int64_t v);                           // Iw, widened to fit
std::string fmt_f(int w, int d, double v);                              // Fw.d
std::string fmt_e(int w, int d, double v, int scale = 0, char letter = 'E');  // kPEw.d, Dw.d
std::string fmt_a(std::string_view text, int w = -1);                   // Aw (w < 0: A)
// Fw.d under a scale factor k (the value times 10 to the k; d + k must not be negative), and
// kPEw.dEe (e = 0: two exponent digits after the letter, or three without it).
std::string fmt_f_scaled(int w, int d, double v, int scale);
std::string fmt_e_exp(int w, int d, int e, double v, int scale = 0, char letter = 'E');

// Free-format record of the plot output file: integers as I12, reals as 1PG24.15E3, one after the
// other with no separator and no leading blank.
std::string plot_int(std::int32_t v);
std::string plot_real(double v);
void write_plot_record(TextUnit& unit, std::initializer_list<FValue> items);

}  // namespace tobrin
