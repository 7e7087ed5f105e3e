// The two types every record is built from: the 32-bit integer of the counts, codes and flags,
// and the tables of the station slots. A station table holds the stations -3 to 412: three
// imaginary stations beyond each end of the longest wall, which carry the end conditions of the
// five-point difference equations.
#pragma once

#include <cstdint>

#include "shared/farray.hpp"
#include "shared/limits.hpp"

namespace tobrin {

using I32 = std::int32_t;

using StationArray = FArray<double, kStationLo, kStationHi>;  // a value per station slot
using StationFlags = FArray<I32, kStationLo, kStationHi>;     // a code or flag per station slot

}  // namespace tobrin
