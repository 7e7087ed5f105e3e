// The 17 points of one side of a generated curve, numbered 1 to 17 as the curve file numbers them.
#pragma once

#include "shared/farray.hpp"

namespace tobrin {

inline constexpr int kSidePoints = 17;

struct SidePoints {
  FArray<double, 1, kSidePoints> y{"SIDE Y"};  // deflections, increasing with the point number
  FArray<double, 1, kSidePoints> p{"SIDE P"};  // resistance per unit length of wall at y
};

}  // namespace tobrin
