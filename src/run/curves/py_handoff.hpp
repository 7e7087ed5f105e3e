// The pieces of the p-y hand-off that its phase strings together: the user curves read straight
// into the curve table, the user curves kept for the curve generation, and the read-back of the
// p-y curve file that the generation writes. Each reads the records of its own path; the phase
// (PYHAND) chooses the path by the p-y option and the number of user curves.
#pragma once

#include "shared/records.hpp"

namespace tobrin {

class TextUnit;

// The user curves of a problem without generated curves, read into the curve table from its
// first entry: echo heading, count check, plot header and the curves with their plot records.
void read_user_curves(Engine& e);

// The user curves of a problem whose curves are generated: echo heading, NUPY set to the count
// as read, and the curves (when there are any) echoed and kept in the user-curve records for the
// generation, their points also in the curve table (forces not yet multiplied by the increment).
void keep_user_curves(Engine& e);

// Reads the p-y curve file back into the curve table: the count, the user (or pressure-movement)
// curves as already stored, then the generated curves mapped onto both sides of the wall; writes
// the count on the console and the p-y section of the plot output file.
void read_back_curve_file(Engine& e);

// A curve needs 2 to 34 points: fewer give no segment to evaluate, more do not fit the table.
// Anything else is refused with its message and the end of the run as at its normal end.
void check_curve_points(TextUnit& out, I32 points);

// The station of a curve at `increments` increments below the top of the wall: the nearest whole
// number, halves away from zero; a quotient within binary noise of a half is the half (a node a
// quarter of the way down a layer often lies half-way between two stations). The solution applies
// a curve at its station, and an interpolated curve over every station to the next curve, so a
// station outside the slots -3 to 412 of the station columns is refused (its message, then the
// end of the run as at its normal end).
I32 curve_station(TextUnit& out, double increments);

}  // namespace tobrin
