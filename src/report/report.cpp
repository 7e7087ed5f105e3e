// The conventions every writer of the report shares: the boxed headings of the report's sections
// (each title with its own indent in the box and its own spacing before the box), sub-headings,
// result headings, status lines of the solution, the warning blocks after which the run goes on,
// and the message of an error that ends the run.
#include "report/report.hpp"

#include <array>
#include <cmath>
#include <string>

#include "io/channel.hpp"
#include "io/format.hpp"
#include "shared/outcome.hpp"

namespace tobrin {
namespace {

constexpr int kBoxIndent = 6;       // the box begins in column 7
constexpr int kBoxWidth = 50;       // asterisks of the top and bottom lines
constexpr int kBoxTitleField = 48;  // the field between the two asterisks of the title line

struct BoxTitle {
  std::string_view title;
  int blanks;        // blanks before the title inside its field
  int lines_before;  // empty lines before the box
};

constexpr std::array<BoxTitle, 19> kBoxTitles{{
    {"PROGRAM CONTROL PARAMETERS", 8, 2},
    {"SPECIFIED DEFLECTIONS AND SLOPES", 8, 2},
    {"SECTION PROPERTIES", 15, 3},
    {"STIFFNESS AND LOAD DATA", 8, 3},
    {"CONCENTRATED LOAD DATA", 13, 3},
    {"CONCENTRATED SPRINGS DATA", 11, 3},
    {"TIE BACK DATA", 18, 3},
    {"STRUT/RAKER DATA", 15, 3},
    {"SPECIFIED ACTIVE EARTH PRESSURE", 8, 2},
    {"GENERATED ACTIVE EARTH PRESSURE", 8, 2},
    {"INPUTTED  SOIL RESISTANCE (P-Y) CURVES", 5, 2},
    {"WALL INFORMATION", 16, 3},
    {"SURCHARGE INFORMATION", 14, 2},
    {"SOIL INFORMATION", 16, 2},
    {"ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT", 1, 2},
    {"EFFECTIVE OVERBURDEN STRESS", 12, 2},
    {"ACTIVE EARTH PRESSURE OF EACH LAYER", 6, 2},
    {"ACTIVE WATER PRESSURE OF EACH LAYER", 6, 2},
    {"SOIL LAYERS AND STRENGTH DATA", 8, 2},
}};

// One line: `indent` blanks, then the pieces one after the other.
void line_of(TextUnit& unit, int indent, std::initializer_list<std::string_view> pieces) {
  unit.write_lines([&](std::string& line) {
    line.append(static_cast<size_t>(indent > 0 ? indent : 0), ' ');
    for (const std::string_view piece : pieces) line.append(piece);
  });
}

void text_lines(TextUnit& unit, int indent, std::initializer_list<std::string_view> lines) {
  for (const std::string_view l : lines) line_of(unit, indent, {l});
}

}  // namespace

void box_heading(TextUnit& unit, std::string_view title) {
  for (const BoxTitle& box : kBoxTitles) {
    if (box.title != title) continue;
    const auto rule = [&unit] {
      unit.write_lines([](std::string& line) {
        line.append(kBoxIndent, ' ');
        line.append(kBoxWidth, '*');
      });
    };
    unit.empty_lines(box.lines_before);
    rule();
    unit.write_lines([&](std::string& line) {
      line.append(kBoxIndent, ' ');
      line.push_back('*');
      const size_t field = line.size();
      line.append(static_cast<size_t>(box.blanks), ' ');
      line.append(title);
      line.resize(field + kBoxTitleField, ' ');
      line.push_back('*');
    });
    rule();
    if (title != "SECTION PROPERTIES") unit.empty_lines(1);
    return;
  }
  internal_error("no boxed heading is titled " + std::string(title));
}

void sub_heading(TextUnit& unit, std::string_view title) {
  unit.empty_lines(1);
  line_of(unit, 5, {"* ", title, " *"});
}

void result_heading(TextUnit& unit, std::string_view title) {
  unit.empty_lines(2);
  line_of(unit, 5, {title});
  unit.write_lines([&](std::string& line) {
    line.append(5, ' ');
    line.append(title.size(), '-');
  });
}

void status_line(TextUnit& unit, std::string_view message) {
  unit.empty_lines(1);
  line_of(unit, 5, {"***** ", message, " *****"});
}

void warning_standard(TextUnit& unit, std::initializer_list<std::string_view> lines) {
  unit.empty_lines(1);
  line_of(unit, 29, {"**** WARNING ****"});
  text_lines(unit, 5, lines);
}

void warning_notice(TextUnit& unit, std::initializer_list<std::string_view> lines) {
  unit.empty_lines(1);
  unit.line("       * WARNING *");
  text_lines(unit, 5, lines);
}

void warning_framed(TextUnit& unit, std::initializer_list<std::string_view> lines) {
  unit.empty_lines(1);
  line_of(unit, 7, {"--------------------WARNING----------------------"});
  text_lines(unit, 7, lines);
}

void warning_log(TextUnit& unit, std::initializer_list<std::string_view> lines) {
  unit.empty_lines(2);
  unit.line("**** WARNING ******");
  text_lines(unit, 0, lines);
}

void error_end_message(TextUnit& unit, std::string_view message) {
  unit.empty_lines(2);
  line_of(unit, 5, {message});
}

std::string_view first_non_finite(std::span<const ShownValue> values) {
  for (const ShownValue& v : values) {
    if (!shown_as_number(v.value)) return v.name;
  }
  return {};
}

std::string non_finite_message(std::string_view name, std::string_view where) {
  return "ERROR STOP -- " + std::string(name) + " NOT A FINITE NUMBER" + std::string(where);
}

void end_with_error(TextUnit& unit, std::string_view message) {
  error_end_message(unit, message);
  early_end();
}

void refuse_too_much_data(TextUnit& unit) {
  error_end_message(unit, kTooMuchData);
  unit.empty_lines(2);
  early_end();
}

void require_shown_point(TextUnit& unit, double y, double p) {
  if (shown_as_number(y) && shown_as_number(p)) return;
  end_with_error(unit, kPointNotFinite);
}

std::string in_layer(int layer) { return " IN LAYER" + fmt_i(5, layer); }

std::string out_of_range_soil(int layer, double phi_degrees, double strength) {
  // The tolerance lets a right angle that went through radians and back count as one.
  if (!(phi_degrees >= 0 && phi_degrees <= 90 + 1e-9)) {
    return "ERROR STOP -- FRICTION ANGLE OUTSIDE 0 TO 90 DEGREES" + in_layer(layer);
  }
  if (strength < 0) return "ERROR STOP -- NEGATIVE STRENGTH" + in_layer(layer);
  return {};
}

void append_echo_label(std::string& line, std::string_view label, int width) {
  line.append(6, ' ');
  line.append(label);
  if (static_cast<int>(label.size()) < width) line.append(static_cast<size_t>(width) - label.size(), ' ');
  line.append("= ");
}

}  // namespace tobrin
