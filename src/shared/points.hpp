// Specified deflections and slopes, and the point actions on the wall (concentrated loads, springs, tie backs, struts, wales).
#pragma once

#include <cstdint>

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"

namespace tobrin {

using I32 = std::int32_t;
using StationArray = FArray<double, kStationLo, kStationHi>;
using StationFlags = FArray<I32, kStationLo, kStationHi>;

struct SpecPointRecord {
  FArray<double, 1, kMaxSpecPoints> SPDEF{"SPDEF"};
  FArray<double, 1, kMaxSpecPoints> SPSLP{"SPSLP"};
  FArray<I32, 1, kMaxSpecPoints> DEFLSTA{"DEFLSTA"};
  FArray<I32, 1, kMaxSpecPoints> SLOPSTA{"SLOPSTA"};
  StationFlags KSPEC{"KSPEC"};      // condition code of each slot
  StationFlags SLOPFLG{"SLOPFLG"};  // a slope is specified at the slot
  StationFlags DEFLFLG{"DEFLFLG"};  // a deflection is specified at the slot
  StationArray SPMREAC{"SPMREAC"};  // moment reaction at the slot
};

// Concentrated loads, springs, tie backs, struts and wales as read, and the anchor results that
// the result tables and the plot output file use.
struct AnchorRecord {
  I32 NLOAD = 0;     // concentrated loads of the problem
  I32 NSPRING = 0;   // concentrated springs
};

}  // namespace tobrin
