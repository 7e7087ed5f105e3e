// Capacities of every table of the engine. Each is the size the wall analysis was laid out for and
// that its input decks and files agree on; input that needs more room is refused as an input error
// ("TOO MUCH DATA FOR AVAILABLE STORAGE"), never written past a table. Each capacity says what it
// bounds, who refuses a count beyond it, and what else depends on its size.
#pragma once

namespace tobrin {

// Station slots hold three imaginary stations beyond each end of the wall (stations -3 to n+3),
// which carry the end conditions of the five-point difference equations. The control records
// refuse a grid of more increments than the slots hold.
inline constexpr int kStationLo = -3;
inline constexpr int kStationHi = 412;
inline constexpr int kMaxIncrements = kStationHi - 3;  // NINC at most 409: station n+3 is the last slot

// Specified deflection and slope points of a problem. The point reader refuses more; each point
// marks the condition code of its own station slot.
inline constexpr int kMaxSpecPoints = 20;

// Wall sections down the wall, each a stretch of one cross section between two depths. The wall
// section reader refuses more; a problem without wall records keeps the rows of the last one.
inline constexpr int kMaxWallSections = 20;

// Cross sections the wall sections refer to. The cross-section reader refuses more. It is the
// first dimension of the moment-curvature tables as well, which is why those take storage only
// for the sections a deck uses.
inline constexpr int kMaxCrossSections = 100;

// User-defined nonlinear EI sets (program-control item 10) and the moment-curvature points of one
// set. The moment-curvature reader refuses more of either.
inline constexpr int kMaxUserEiSets = 20;
inline constexpr int kMaxUserEiPoints = 100;

// Thrust levels of one nonlinear cross section, and the moment-curvature points of one level: the
// stiffness of a station is the secant of the curve of its thrust level, so a finer curve needs
// more points than a user set. The moment-curvature reader refuses more of either.
inline constexpr int kMaxThrustLevels = 100;
inline constexpr int kMaxMphiPoints = 200;

// Point actions of a problem, each kept record by record for the result tables and the plot
// output file. The point-action reader refuses more of any kind.
inline constexpr int kMaxConcLoads = 20;  // concentrated loads
inline constexpr int kMaxSprings = 20;    // concentrated springs
// Tie backs and struts share one numbering (strut j is anchor NTIE + j), so their sum is bounded;
// the wale results are kept per anchor in the same numbering.
inline constexpr int kMaxAnchors = 20;
inline constexpr int kMaxWales = 20;  // wale records, read when the wale flag is positive

// P-y curves of the two-sided curve table: the user curves of a problem, the generated curves of
// the p-y curve file after them, or the pressure-movement curves of the soil-movement option. The
// user-curve reader, the read-back of the p-y curve file and the soil-movement hand-off each
// refuse a count beyond it.
inline constexpr int kMaxPyCurves = 400;
// Points of one side of a generated curve, numbered 1 to 17 in the p-y curve file: the generators
// write, and the read-back takes, two sides of this many.
inline constexpr int kSidePoints = 17;
// Points of one curve: a generated curve has kSidePoints on each side of the wall; the curve
// readers refuse a curve of more points.
inline constexpr int kMaxPyPoints = 2 * kSidePoints;

// Rows of the p-y modification factor table. The factor reader refuses more.
inline constexpr int kMaxPyFactors = 51;

// Listed surcharges on the backfill surface. The surcharge reader refuses more.
inline constexpr int kMaxSurcharges = 20;

// Input soil layers. The layer reader refuses more.
inline constexpr int kMaxSoilLayers = 20;
// Earth-pressure layers: the input layers split at the free height of the wall and at the
// backfill water table. A split that would need more is the report's stop with code 2; the layer
// columns of the wall-and-water record share this size, one entry more than the input layers.
inline constexpr int kMaxEpLayers = 21;
// Segments of the unit-weight profile of each side: one per input layer, one above the first
// layer and the cuts at the excavation and at the water table.
inline constexpr int kMaxProfileRows = 30;

// Per-layer entries of the p-y soil layer table.
inline constexpr int kMaxPyLayers = 15;
// Points of the point tables of the p-y soil set-up: two per layer (top and bottom) and two more
// where the water table cuts the last layer, so the set-up refuses a tenth p-y layer although the
// layer arrays would hold fifteen.
inline constexpr int kMaxPyPointRows = 20;
// The node depth table NODEX(column, node): twenty columns, of which the generation uses column 1
// only, each holding the depths of up to 107 curve nodes (five per p-y layer, 45 at the most
// that the point tables allow).
inline constexpr int kNodeColumns = 20;
inline constexpr int kMaxCurveNodes = 107;

// Station results kept for the plot output file: every station 0..NINC of the longest grid.
inline constexpr int kPlotStations = 2000;

// Rows allocated for a specified pressure table, whose reader refuses a longer table; a generated
// table gets at least as many.
inline constexpr int kSpecPressureRows = 2000;
// Rows of a generated pressure table, which counts them from the depths of the soil and the water
// rather than reading them: one row per inch (English) or twenty per metre (SI) from the top of
// the soil or water down to the bottom of the last layer. 50000 rows are 1270 m (4166 ft) of
// ground in English units and 2500 m in SI, far deeper than the ground under any retaining wall
// needs describing, even with the last layer's bottom written as a round "very deep" value; the
// table of 50000 rows (25 columns, 10 MB) is built, written and read back in about a third of a
// second. The earth-pressure driver refuses a deeper table before anything is allocated.
inline constexpr int kMaxPressureRows = 50000;
// Columns of the pressure table, numbered 1 to 25 as the pressure table file writes them.
inline constexpr int kPressureColumns = 25;

// File names of "NAMES.dat" (lines 7 to 13): the longest path that Linux takes
// (PATH_MAX, 4096 with its closing NUL; Windows takes fewer). A longer name of a file (lines 8 to
// 13) names no file that any system opens, and is refused rather than cut, which would write
// another file than the one named; the display path of line 7 is only shown, and is cut.
inline constexpr int kNameLength = 4096;
// Characters of one line of a file the run reads (the input data file, "NAMES.dat", a scratch file
// read back), before its line end. Deck records run to a few hundred characters and scratch records
// to 170; a title of 100000 characters, as a paste gone astray makes one, still reads (its first 70
// are the title). A longer line, and a file without line ends (a binary file, a device of endless
// zeros), is refused as soon as this much of the line is read, so that no read holds more.
inline constexpr int kMaxLineLength = 1 << 20;
// Problem title: the first 70 characters of the title line, read and shown in the heading, kept in
// a field of 80 whose last ten stay blank.
inline constexpr int kTitleChars = 70;
inline constexpr int kTitleLength = 80;

static_assert(kMaxIncrements + 3 == kStationHi, "station n+3 must be the last slot");
static_assert(kPlotStations >= kMaxIncrements + 1, "plot results hold every station 0..n");
static_assert(kMaxSpecPoints <= kMaxIncrements, "every specified point can have its own station");
static_assert(kTitleChars < kTitleLength, "the title field keeps blanks after the title");
static_assert(kMaxLineLength > kNameLength, "a line of \"NAMES.dat\" holds every name it may give");
static_assert(kMaxPressureRows >= kSpecPressureRows,
              "a generated table holds what a specified one holds");

}  // namespace tobrin
