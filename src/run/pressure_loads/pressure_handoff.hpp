// The part of the earth-pressure hand-off that follows the generator: the table it wrote to the
// pressure table file becomes the problem's pressure table, its report, its plot section and its
// station loads.
#pragma once

#include "report/report.hpp"

namespace tobrin {

struct Engine;

// Report heading, read-back of the pressure table file, echo, plot section, station loads and,
// with the soil-movement option, the pressure-movement curves.
void generated_table_handoff(Engine& e);

// The heading of the echo of a pressure table: DEPTH and ACTIVE EARTH PRESSURE, their unit
// words and the rules under them. The depth word stands in a field of three columns, as a word
// after a value in the echo of a specified table (" FT") and as a heading's word in the echo of a
// generated one ("FT ").
void pressure_echo_heading(TextUnit& out, const UnitWords& words, WordForm depth_form);

// The refusal of row `row` of a specified pressure table whose load passes the range of reals:
// "ERROR STOP -- ACTIVE EARTH PRESSURE NOT A FINITE NUMBER IN ROW" and the row, then the early end.
[[noreturn]] void refuse_row(Engine& e, int row);

}  // namespace tobrin
