// The pieces of the beam-column solution that its phase, the iteration log, its tests and its
// benchmark share: the soil springs of the curve table, the elimination and back substitution of
// the five-point difference equations, the relaxation weights, and the lines of the iteration log.
#pragma once

#include "shared/records.hpp"

namespace tobrin {

// The rows of the equations run from station -1 to n + 1.
inline constexpr int kFirstRow = -1;

// One segment of a p-y curve evaluated at a deflection: the spring (minus the slope of the
// segment), the intercept of its straight line at zero deflection, and the soil force per station
// at the deflection. A segment of zero length, or a curve of fewer than two points, gives zeros;
// beyond an end point of a generated curve the piece is flat at that point's force.
// curve_at evaluates a curve straight from the table; the solution evaluates it from the prepared
// segments (prepare_curves), which give the same numbers.
struct CurvePiece {
  double stiffness = 0;
  double intercept = 0;
  double force = 0;
};
CurvePiece curve_at(const CurveTableRecord& crv, int c, double y);

// Prepares the curve table for the iterations of a problem (the slope and intercept of every
// segment, which curves ascend and which are bounded); the solution does it before its first
// iteration, and whoever changes the table afterwards must prepare it again. The soil springs
// refuse, as an internal error, a table whose curve count is not the one prepared.
void prepare_curves(Engine& e);

// Steps 1 to 4 of one iteration: loads and springs of the stations, the soil springs at the current
// deflections, the forward elimination and the back substitution with its counts.
void start_rows(Engine& e);
void add_soil_springs(Engine& e);
void eliminate(Engine& e);
void back_substitute(Engine& e);
void solve_rows(Engine& e);

// Step 9 of an iteration that has not closed, from the fifth on: the averaging of a swing of
// station 1 (with the oscillation flag set) or, after the fortieth, the relaxation of a wall that
// alternates between two states.
void oscillation_control(Engine& e);

// Weight of the m-th relaxation (m from 0): the midpoints of the halvings of 0..1.
double SUBDIVT(int m);

// The iteration log file.
void log_monitoring_heading(Engine& e);
void log_no_iteration(Engine& e);
void log_iteration_line(Engine& e);

}  // namespace tobrin
