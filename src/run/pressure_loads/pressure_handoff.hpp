// The part of the earth-pressure hand-off that follows the generator: the table it wrote to the
// pressure table file becomes the problem's pressure table, its report, its plot section and its
// station loads.
#pragma once

namespace tobrin {

struct Engine;

// Report heading, read-back of the pressure table file, echo, plot section, station loads and,
// with the soil-movement option, the pressure-movement curves.
void generated_table_handoff(Engine& e);

// The refusal of row `row` of a specified pressure table whose load passes the range of reals:
// "ERROR STOP -- ACTIVE EARTH PRESSURE NOT A FINITE NUMBER IN ROW" and the row, then the early end.
[[noreturn]] void refuse_row(Engine& e, int row);

}  // namespace tobrin
