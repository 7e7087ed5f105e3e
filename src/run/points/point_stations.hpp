// Stations of the point records (specified points, concentrated loads, springs, tie backs and
// struts), and the refusals shared by their readers. A record depth is in feet with unit system 1
// and in the length unit otherwise; its station is the nearest whole number of increments, halves
// away from zero (a quotient within binary noise of a half is the half). A station must lie in the
// slots -3 to n+3 of the station columns: a depth far above or below the wall is refused as the
// input error it is, never written outside a table.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "report/report.hpp"
#include "shared/decimal.hpp"
#include "shared/records.hpp"

namespace tobrin {

class TextUnit;

// A quotient beyond this many increments is far outside every slot; it is kept there, as a
// station no slot check accepts, instead of overflowing the conversion to an integer.
inline constexpr double kFarStation = 1.0e9;

inline std::int32_t record_station(const Engine& e, double depth) {
  double x = record_length(e, depth) / e.RUNCTL.HINC;
  if (std::isnan(x) || x > kFarStation) return static_cast<std::int32_t>(kFarStation);
  if (x < -kFarStation) return static_cast<std::int32_t>(-kFarStation);
  return static_cast<std::int32_t>(nearest_whole(x));
}

// Whether stations lo..hi all lie in the slots of the problem's grid (and of the tables).
inline bool stations_in_slots(const Engine& e, std::int32_t lo, std::int32_t hi) {
  std::int64_t last = std::min<std::int64_t>(std::int64_t{e.CTRL.NINC} + 3, kStationHi);
  return lo >= kStationLo && hi <= last;
}

// Whether the slope of station s is held by a specified point, alone or with a deflection (the
// same fixity entered either way takes the same reaction couple).
bool slope_held(const Engine& e, std::int32_t s);

inline constexpr std::string_view kStationOutOfRange = "ERROR STOP -- STATION OUT OF RANGE";

// The refusal of a record whose station (or the neighbour a slope needs) lies outside the slots.
[[noreturn]] void refuse_station(TextUnit& out);

}  // namespace tobrin
