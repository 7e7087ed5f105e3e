// The two-sided p-y curve table that the solution evaluates at every iteration. Each curve is a
// piecewise-linear relation between the deflection of the wall at a station and the soil force on
// that station, its points in ascending order of deflection across both sides of the wall: the
// backfill side (negative deflections, positive forces) through the origin to the excavation side
// (positive deflections, negative forces). The table is rebuilt from its first entry whenever a
// problem reads curves; entries beyond NCRV keep values of earlier problems and are never read.
// Beyond its end points a curve goes on along its end segments, or, generated from the soil
// layers, at the force of its end points.
#pragma once

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"
#include "shared/types.hpp"

namespace tobrin {

struct CurveTableRecord {
  I32 NCRV = 0;  // number of curves in the table, 0..400
  // Soil force per station of each point: force per unit length times the increment length,
  // + toward the excavation (a force that pushes the wall toward the excavation side).
  LazyFArray2<double, 1, kMaxPyCurves, 1, kMaxPyPoints> CRVP{"CRVP"};
  // Deflection of each point: length unit, + toward the excavation side, ascending along a curve.
  LazyFArray2<double, 1, kMaxPyCurves, 1, kMaxPyPoints> CRVY{"CRVY"};
  FArray<I32, 1, kMaxPyCurves> CRVNPT{"CRVNPT"};  // points of each curve, 2..34
  // 1: the curve is interpolated linearly with the next curve over the stations between them;
  // 0: it acts at its own station only (a user curve above the excavation surface).
  FArray<I32, 1, kMaxPyCurves> CRVINT{"CRVINT"};
  FArray<I32, 1, kMaxPyCurves> CRVSTA{"CRVSTA"};  // station of each curve (depth / increment)
  // 1: a curve generated from the soil layers, whose force beyond its first and its last point
  // stays at that point's value: each soil model ends its curve where the resistance has reached
  // the value it keeps at any larger deflection. 0: a user or pressure-movement curve, extended
  // beyond its end points along its end segments.
  FArray<I32, 1, kMaxPyCurves> flat_ends{"flat_ends"};
};

}  // namespace tobrin
