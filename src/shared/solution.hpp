// The solution state of the beam-column and the station results kept for the plot output file.
#pragma once

#include <cstdint>

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"

namespace tobrin {

using I32 = std::int32_t;
using StationArray = FArray<double, kStationLo, kStationHi>;
using StationFlags = FArray<I32, kStationLo, kStationHi>;

struct SolutionRecord {
  StationArray YSTA{"YSTA"}, YOLD1{"YOLD1"}, YOLD2{"YOLD2"}, YOLD3{"YOLD3"};
  StationArray QEFF{"QEFF"}, SEFF{"SEFF"}, SOILR{"SOILR"};
  StationFlags SOILFLG{"SOILFLG"};
  StationArray ECOF{"ECOF"}, BCOF{"BCOF"}, CCOF{"CCOF"};
};

// Station results for the plot output file: entry i for station i - 1.
struct PlotStaRecord {
  FArray<double, 1, kPlotStations> PSHEAR{"PSHEAR"}, PMOM{"PMOM"}, PDEPTH{"PDEPTH"};
  FArray<double, 1, kPlotStations> PDEFL{"PDEFL"}, PNETF{"PNETF"}, PEI{"PEI"};
  FArray<double, 1, kPlotStations> PSOILR{"PSOILR"};
};

}  // namespace tobrin
