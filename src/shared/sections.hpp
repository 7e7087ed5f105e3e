// Wall sections, cross sections and moment-curvature tables: what the bending stiffness of every station is built from.
#pragma once

#include <cstdint>

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"

namespace tobrin {

using I32 = std::int32_t;
using StationArray = FArray<double, kStationLo, kStationHi>;
using StationFlags = FArray<I32, kStationLo, kStationHi>;

struct WallSectionRecord {
  FArray<double, 1, kMaxWallSections> WTOP{"WTOP"};
  FArray<double, 1, kMaxWallSections> WBOT{"WBOT"};
  FArray<I32, 1, kMaxWallSections> WSEC{"WSEC"};
};

struct McTabRecord {
  FArray2<double, 1, kMaxUserEiPoints, 1, kMaxUserEiSets> UEIM{"UEIM"};
  FArray2<double, 1, kMaxUserEiPoints, 1, kMaxUserEiSets> UEIPHI{"UEIPHI"};
  FArray2<double, 1, kMaxCrossSections, 1, kMaxThrustLevels> THRUST{"THRUST"};
  FArray2<double, 1, kMaxCrossSections, 1, kMaxThrustLevels> THRUST2{"THRUST2"};
  FArray<I32, 1, kMaxCrossSections> NLEV{"NLEV"};
  FArray2<I32, 1, kMaxCrossSections, 1, kMaxThrustLevels> NMPT{"NMPT"};
  FArray3<double, kMaxCrossSections, kMaxThrustLevels, kMaxMphiPoints> AMOM{"AMOM"};
  FArray3<double, kMaxCrossSections, kMaxThrustLevels, kMaxMphiPoints> APHI{"APHI"};
  FArray<double, 1, kMaxUserEiSets> UTHR{"UTHR"};
  FArray<I32, 1, kMaxUserEiSets> NUPT{"NUPT"};
  I32 NUSET = 0;      // program-control item 10
  I32 NNLSEC = 0;     // number of nonlinear cross sections
  I32 KADJ = 0;       // solution-control item 11
};

// The cross-section table: the cross-section record values, the section stiffness table and
// the count.
struct SecTabRecord {
  I32 NXSEC = 0;     // cross sections of the problem
  FArray<double, 1, kMaxCrossSections> XSIT{"XSIT"};  // moment of inertia at the top
  FArray<double, 1, kMaxCrossSections> XSET{"XSET"};  // modulus at the top
  FArray<double, 1, kMaxCrossSections> XSIB{"XSIB"};  // moment of inertia at the bottom
  FArray<double, 1, kMaxCrossSections> XSEB{"XSEB"};  // modulus at the bottom
};

}  // namespace tobrin
