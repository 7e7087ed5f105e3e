// The solution state of the beam-column, the values the result tables derive from it, and the
// station results kept for the plot output file. Station arrays use the station slots -3 to 412;
// the solution itself works on the stations -1 to n+1 (n the number of increments), the two
// imaginary stations beyond them at each end staying zero.
#pragma once

#include <span>

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"
#include "shared/types.hpp"

namespace tobrin {

// How the last solution ended; decides the status messages and whether the result tables follow.
enum class SolveOutcome : I32 {
  NoIteration = 0,         // maximum number of iterations 0: one solution, no closure test
  Closed = 1,              // no station changed by more than the tolerance, from iteration 3 on
  LimitReached = 2,        // the iteration limit passed; NEXC of the last iteration decides
  DeflectionExceeded = 3,  // some station beyond the maximum allowable deflection
};

// The curve table as the iterations of one problem evaluate it, prepared by the solution from the
// table before its first iteration. Every segment's slope and intercept are computed once here,
// by the very expressions the evaluation of a curve gives them, so they are the same numbers.
struct CurveSegments {
  struct Curve {
    // Points taking part: CRVNPT when it lies in 2..kMaxPyPoints; 0 for a curve of fewer than two
    // points or of more than a curve row holds, which is evaluated point by point from the table.
    I32 points = 0;
    // The deflections never descend along the curve (no NaN either): the first point at or beyond
    // a deflection can be found by starting from any point, such as the one used last.
    bool ascending = false;
    // Every deflection, force and slope of the curve is at most 2^500 in magnitude, so that at any
    // deflection within 2^500 its stiffness, intercept and force are finite numbers.
    bool bounded = false;
    // A generated curve: beyond its first and its last point the force stays at that point's.
    bool flat_ends = false;
    I32 last = 2;  // the point that ended the segment used last, 2..points
    // The curve's rows of the curve table and of the segments below: their storage never moves
    // once taken, so the views stay good while the table is rebuilt in the same place.
    std::span<const double> y, p, slope, intercept;
  };
  FArray<Curve, 1, kMaxPyCurves> curves{"SEGCURVE"};
  I32 ncrv = 0;  // curves prepared: the NCRV of the table they were prepared from
  // Per segment, by the point that ends it (2..points): slope and intercept of its line, zero for
  // a segment of zero length in deflection.
  LazyFArray2<double, 1, kMaxPyCurves, 1, kMaxPyPoints> slope{"SEGSLOPE"};
  LazyFArray2<double, 1, kMaxPyCurves, 1, kMaxPyPoints> intercept{"SEGINTERCEPT"};
};

struct SolutionRecord {
  // Deflections, length unit, + toward the excavation side.
  StationArray YSTA{"YSTA"};    // current solution, stations -3..n+3 (-3, -2, n+2, n+3 stay 0)
  StationArray YOLD1{"YOLD1"};  // previous iteration, stations 0..n
  StationArray YOLD2{"YOLD2"};  // second previous iteration, stations 0..n
  StationArray YOLD3{"YOLD3"};  // third previous iteration, stations 0..n
  StationArray QEFF{"QEFF"};    // load of the iteration: Q plus soil intercepts, force, -1..n+1
  StationArray SEFF{"SEFF"};    // spring of the iteration: S plus soil springs, force/length, -1..n+1
  StationArray SOILR{"SOILR"};  // soil reaction, force per unit length, + toward excavation, -1..n+1
  StationFlags SOILFLG{"SOILFLG"};  // 1 once the station's soil reaction is in, this iteration
  // Recursion y(i) = ECOF(i) + BCOF(i) y(i+1) + CCOF(i) y(i+2); zero at stations -3 and -2.
  StationArray ECOF{"ECOF"}, BCOF{"BCOF"}, CCOF{"CCOF"};

  I32 ITER = 0;     // iteration number, 1 for the first solution
  I32 ITLIM = 0;    // iteration limit: MAXIT, or 1 when MAXIT is 0
  I32 NEXC = 0;     // stations 0..n whose deflection changed by more than the tolerance
  I32 NOVER = 0;    // stations 0..n beyond the maximum allowable deflection
  double DMAX = 0;  // largest absolute change of deflection over 0..n, length unit
  I32 NRELAX = 0;   // relaxation steps taken in this solution
  // The last row of kind 3 (the row above a specified slope), before its replacement; all zero
  // until such a row is met in an elimination.
  double ESAVE = 0, BSAVE = 0, CSAVE = 0, DSAVE = 0;
  CurveSegments segments;  // the curve table prepared for the iterations of the problem
  SolveOutcome OUTCOME = SolveOutcome::NoIteration;
  I32 NITPRT = 0;   // NUMBER OF ITERATIONS printed under RESULTS, >= 0

  // Station values of the result tables, stations 0..n unless stated.
  StationFlags SLOPEST{"SLOPEST"};  // 1 at a station whose slope is specified (with or without deflection)
  StationArray YEXT{"YEXT"};    // deflections -2..n+3 with -2 and n+2 extrapolated, length unit
  StationArray SLOPE{"SLOPE"};  // slope, radians
  StationArray MOM{"MOM"};      // bending moment, force * length, stations -1..n+2
  StationArray SHEAR{"SHEAR"};  // shear, force
  StationArray NETF{"NETF"};    // net force per station, force
};

// Station results for the plot output file: entry i for station i - 1, entries 1..NINC+1. They are
// replaced only when the result tables are printed.
struct PlotStaRecord {
  LazyFArray<double, 1, kPlotStations> PSHEAR{"PSHEAR"};  // shear, force
  LazyFArray<double, 1, kPlotStations> PMOM{"PMOM"};      // moment, force * length
  LazyFArray<double, 1, kPlotStations> PDEPTH{"PDEPTH"};  // station times HINC, length unit (not feet)
  LazyFArray<double, 1, kPlotStations> PDEFL{"PDEFL"};    // deflection, length unit
  LazyFArray<double, 1, kPlotStations> PNETF{"PNETF"};    // net force per station, force
  LazyFArray<double, 1, kPlotStations> PEI{"PEI"};        // bending stiffness, force * length^2
  LazyFArray<double, 1, kPlotStations> PSOILR{"PSOILR"};  // soil reaction, force per unit length
};

}  // namespace tobrin
