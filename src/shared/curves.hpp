// The two-sided p-y curve table that the solution evaluates.
#pragma once

#include <cstdint>

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"

namespace tobrin {

using I32 = std::int32_t;
using StationArray = FArray<double, kStationLo, kStationHi>;
using StationFlags = FArray<I32, kStationLo, kStationHi>;

struct CurveTableRecord {
  I32 NCRV = 0;
  FArray2<double, 1, kMaxPyCurves, 1, kMaxPyPoints> CRVP{"CRVP"};  // p per station (times h)
  FArray2<double, 1, kMaxPyCurves, 1, kMaxPyPoints> CRVY{"CRVY"};
  FArray<I32, 1, kMaxPyCurves> CRVNPT{"CRVNPT"};
  FArray<I32, 1, kMaxPyCurves> CRVINT{"CRVINT"};
  FArray<I32, 1, kMaxPyCurves> CRVSTA{"CRVSTA"};
};

}  // namespace tobrin
