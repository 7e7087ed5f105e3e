// Capacities of every table of the engine. Each is the size the wall analysis was laid out for;
// input that needs more room is refused as an input error, never written past a table.
#pragma once

namespace tobrin {

// Station slots hold three imaginary stations beyond each end of the wall (stations -3 to n+3),
// which carry the end conditions of the five-point difference equations.
inline constexpr int kStationLo = -3;
inline constexpr int kStationHi = 412;
inline constexpr int kMaxIncrements = kStationHi - 3;  // NINC at most 409: station n+3 is the last slot

inline constexpr int kMaxSpecPoints = 20;      // specified deflection and slope points
inline constexpr int kMaxWallSections = 20;    // wall sections down the wall
inline constexpr int kMaxCrossSections = 100;  // cross sections the wall sections refer to
inline constexpr int kMaxUserEiSets = 20;      // user-defined nonlinear EI sets
inline constexpr int kMaxUserEiPoints = 100;   // points of one user EI set
inline constexpr int kMaxThrustLevels = 100;   // thrust levels of one nonlinear section
inline constexpr int kMaxMphiPoints = 200;     // moment-curvature points of one thrust level
inline constexpr int kMaxConcLoads = 20;       // concentrated loads
inline constexpr int kMaxSprings = 20;         // concentrated springs
inline constexpr int kMaxAnchors = 20;         // tie backs and struts together
inline constexpr int kMaxWales = 20;           // wales
inline constexpr int kMaxPyCurves = 400;       // user and generated p-y curves
inline constexpr int kMaxPyPoints = 34;        // points of one p-y curve
inline constexpr int kMaxPyFactors = 51;       // p-y modification factor rows
inline constexpr int kMaxSurcharges = 20;      // listed surcharges
inline constexpr int kMaxSoilLayers = 20;      // input soil layers
inline constexpr int kMaxEpLayers = 21;        // earth-pressure layers after the splits
inline constexpr int kMaxProfileRows = 30;     // unit-weight profile segments per side
inline constexpr int kMaxPyLayers = 15;        // p-y soil layers
inline constexpr int kMaxPyPointRows = 20;     // point tables of the p-y soil set-up, two per layer
inline constexpr int kNodeRows = 20;           // node depth table: columns of the node table
inline constexpr int kNodeCols = 107;          // node depth table: rows
inline constexpr int kPlotStations = 2000;     // station results kept for the plot output file
inline constexpr int kSpecPressureRows = 2000; // rows allocated for a specified pressure table
// Rows of a generated pressure table, which counts them from the depths of the soil and the water
// rather than reading them: one row per inch (English) or twenty per metre (SI) from the top of
// the soil or water down to the bottom of the last layer. 50000 rows are 1270 m (4166 ft) of
// ground in English units and 2500 m in SI, far deeper than the ground under any retaining wall
// needs describing, even with the last layer's bottom written as a round "very deep" value; the
// table of 50000 rows (25 columns, 10 MB) is built, written and read back in about a third of a
// second. A deeper table is refused before anything is allocated.
inline constexpr int kMaxPressureRows = 50000;
inline constexpr int kPressureColumns = 25;    // columns of the pressure table
inline constexpr int kNameLength = 255;        // file names of "NAMES.dat"
inline constexpr int kTitleLength = 80;        // problem title, first 70 characters read

static_assert(kMaxIncrements + 3 == kStationHi, "station n+3 must be the last slot");
static_assert(kPlotStations >= kMaxIncrements + 1, "plot results hold every station 0..n");
static_assert(kMaxSpecPoints <= kMaxIncrements, "every specified point can have its own station");
static_assert(kMaxPressureRows >= kSpecPressureRows, "a generated table holds what a specified one holds");

}  // namespace tobrin
