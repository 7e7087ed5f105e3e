// The 17 points of one side of a generated curve, numbered 1 to 17 as the curve file numbers them,
// and the one writer of the points of a side that the sand, silt, rock and weak-rock models share.
#pragma once

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "soil/models.hpp"

namespace tobrin {

struct SidePoints {
  FArray<double, 1, kSidePoints> y{"SIDE Y"};  // deflections, increasing with the point number
  FArray<double, 1, kSidePoints> p{"SIDE P"};  // resistance per unit length of wall at y
};

// The points of a side times the multipliers: y' = y Y and p' = p P.
SidePoints multiplied(const SidePoints& pts, double pmult, double ymult);

// How a model prints the points of a side: the two numbers of each report line after 21 blanks,
// the record of the p-y curve file, and whether the line of the multipliers follows the last
// point (the rock models print none: their multipliers vary within a curve or do not apply).
enum class PointPrint {
  Fixed,      // F20.3 (sand)
  Exponent,   // E20.3 (silt, weak rock)
  ExponentD,  // E20.3 with the exponent letter D (rock)
};
struct SideLayout {
  PointPrint print;
  PointLayout file;
  bool multiplier_line;
};

// The final points of a side of p-y layer L, in order: each refused when it is no pair of finite
// numbers, printed, followed after the last by the multiplier line when the layout has one, and
// written to the p-y curve file.
void write_side_points(Engine& e, I32 L, const SidePoints& pts, const SideLayout& layout,
                       double pmult = 1, double ymult = 1);

}  // namespace tobrin
