// The conventions every writer of the report shares: boxed headings, sub-headings, result
// headings, status lines, the warning blocks, the message of an error that ends the run, and the
// value writers with which the cross-section echo builds a line piece by piece.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tobrin {

class TextUnit;
struct UnitWords;
struct Engine;

// A depth, or a length along the wall, as the report prints it: lengths are kept in inches with
// English units and every depth is printed in feet; with any other unit system as it is kept.
double report_depth(const Engine& e, double depth);
// The other way: a depth as a record gives it (in feet with English units) as a length.
double record_length(const Engine& e, double depth);

// Boxed heading: the empty lines before it, 50 asterisks at column 7, the framed title in its
// 48-character field, 50 asterisks, and one empty line after (none after "SECTION PROPERTIES").
// The title must be one of the system's boxed titles; the blanks before it and the empty lines are
// looked up from it. An unknown title is an internal error.
void box_heading(TextUnit& unit, std::string_view title);

// An empty line, then "     * TITLE *".
void sub_heading(TextUnit& unit, std::string_view title);

// Two empty lines, five blanks and the title, five blanks and as many hyphens.
void result_heading(TextUnit& unit, std::string_view title);

// An empty line, then "     ***** MESSAGE *****".
void status_line(TextUnit& unit, std::string_view message);

// Warnings after which the run goes on. Each text line is written as given after its indent.
void warning_standard(TextUnit& unit, std::initializer_list<std::string_view> lines);  // 29X "**** WARNING ****", text at 5X
void warning_notice(TextUnit& unit, std::initializer_list<std::string_view> lines);    // 5X "  * WARNING *", text at 5X
void warning_framed(TextUnit& unit, std::initializer_list<std::string_view> lines);    // 7X dashes-WARNING-dashes, text at 7X
void warning_log(TextUnit& unit, std::initializer_list<std::string_view> lines);       // "**** WARNING ******", from column 1

// The message of an error that ends the run: two empty lines, five blanks, the message.
void error_end_message(TextUnit& unit, std::string_view message);
// The message, then the early end of the run.
[[noreturn]] void end_with_error(TextUnit& unit, std::string_view message);

// The refusal of input that needs more room than a table has.
inline constexpr std::string_view kTooMuchData = "TOO MUCH DATA FOR AVAILABLE STORAGE";
// The refusal of a count beyond its table: the message between empty lines, then the end of the
// run as at its normal end.
[[noreturn]] void refuse_too_much_data(TextUnit& unit);

// The largest magnitude of a value that the report and the files show as a number. The printed
// forms round their last digit, and a value within that rounding of the largest real would be
// written as a number beyond it, which the run could not read back from its scratch files; such a
// value counts as no finite number, as an overflow does.
inline constexpr double kLargestShown = 1.797e308;
inline bool shown_as_number(double v) { return std::fabs(v) <= kLargestShown; }

// A p-y curve point whose deflection or force is no number the report and the p-y curve file can
// show: the message, then the early end. The soil generators name the layer as well (soil/).
inline constexpr std::string_view kPointNotFinite =
    "ERROR STOP -- P-Y CURVE POINT NOT A FINITE NUMBER";
void require_shown_point(TextUnit& unit, double y, double p);

// A value that a report line or a file record is about to show, under the name its heading gives
// it. The generators check every such value before the line is written, so that a value that is
// no number is refused with its name instead of being printed.
struct ShownValue {
  std::string_view name;
  double value;
};
// The name of the first of `values` that is no finite number (or one beyond kLargestShown); empty
// when every one is shown as a number.
std::string_view first_non_finite(std::span<const ShownValue> values);
inline std::string_view first_non_finite(std::initializer_list<ShownValue> values) {
  return first_non_finite(std::span<const ShownValue>(values.begin(), values.size()));
}
// "ERROR STOP -- NAME NOT A FINITE NUMBER", then `where` (such as in_layer(2)).
std::string non_finite_message(std::string_view name, std::string_view where = {});
// " IN LAYER" and the layer number (I5), the layer as the report section of the value numbers it.
std::string in_layer(int layer);
// The refusal of a soil layer's input that lies outside its physical range, where a formula of
// the earth pressure or of the curves has no value: a friction angle (degrees) outside 0 to 90,
// or a negative strength. Empty when both lie inside their ranges.
std::string out_of_range_soil(int layer, double phi_degrees, double strength);

// Appends the front of an echo line: six blanks, the label padded with blanks to `width`
// characters, "= ". The value and its unit words follow it on the same line.
void append_echo_label(std::string& line, std::string_view label, int width);

// Value writers: each appends one field to the unit's current line without ending it.
void WREAL(TextUnit& unit, int w, int n, double x);
void WINT(TextUnit& unit, int w, std::int32_t v);
void WBLANK(TextUnit& unit, int n);
void WCHAR1(TextUnit& unit, std::string_view text);
void WCHAR2(TextUnit& unit, std::string_view text);
void WCHAR3(TextUnit& unit, std::string_view text);
void WEOL(TextUnit& unit);  // one blank, then ends the line

// The unit words for a selector: -1 (or any negative) SI, any positive English, 0 generic.
void SETUNITS(UnitWords& words, int selector);

// The selector of SETUNITS for a unit system code of the program-control record: SI words for 2,
// English for 1, the generic words for any other code.
int units_selector(int iunit);

// ---- Unit words of the report lines ------------------------------------------------------------
// What a value measures, for the unit word printed after it or in its column heading. The words
// below are the English ones; the SI and generic ones follow from the pieces that SETUNITS set
// (" KN/ M**3", "  F/ L**3"), and so does a word printed after the curve set-up has set the
// English pieces for a generic unit system.
enum class Quantity {
  Length,                // IN
  Force,                 // LBS
  Depth,                 // FT: a depth or a length along the wall, in feet with English units
  Area,                  // IN**2
  ForcePerLength,        // LBS/IN: soil resistance, pressure per unit length of wall, a spring
  Stress,                // LBS/IN**2: pressure, strength, modulus
  UnitWeight,            // LBS/IN**3: unit weight, subgrade modulus
  ForcePerDepth,         // LBS/FT: a line load, the equivalent distributed load of a wale
  ForcePerDepthSquared,  // LBS/FT**2: a strip load
  Moment,                // LBS-IN
  DepthMoment,           // LBS-FT: the moment of a wale
  Torque,                // IN-LBS: a couple, a rotational restraint or spring
  BendingStiffness,      // LBS-IN**2
  Curvature,             // RAD/IN
  SectionLength,         // IN (MM in SI): the lengths of the cross-section echo
  SectionStress,         // LBS/IN**2 with the force piece of the cross-section echo
  SectionInertia,        // IN**4 (MM**4 in SI)
};

// How a word stands on its line.
enum class WordForm {
  Bare,        // as in a column heading: LBS/IN**2
  AfterValue,  // after a value: the first piece with the blank that parts it from the value
  Spaced,      // the pieces after the first with that blank: "LBS- IN", in some result headings
};

// The word of a quantity in the unit system the words were last set for.
std::string unit_word(const UnitWords& words, Quantity quantity, WordForm form = WordForm::Bare);

}  // namespace tobrin
