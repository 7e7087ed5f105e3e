// Wall, water, surcharge and soil layer input, the unit-weight profiles, the earth-pressure layers and the pressure table.
#pragma once

#include <cstdint>
#include <vector>

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"

namespace tobrin {

using I32 = std::int32_t;
using StationArray = FArray<double, kStationLo, kStationHi>;
using StationFlags = FArray<I32, kStationLo, kStationHi>;

// Wall, water, surcharge-pressure and soil layer input.
struct SoilWallRecord {
  double FREEHT = 0;   // FREE HEIGHT OF WALL: depth of the excavation line below the wall top
  double WA = 0;       // width for earth pressure
  double DWBACK = 0;   // depth to the backfill water table
  double MODACTP = 0;  // MODIFICATION FOR ACTIVE EARTH PRESSURE
  FArray<double, 1, 7> SURREC{"SURREC"};  // uniform surface, uniform lateral, x, point, line, strip, strip width
  I32 NL = 0;                              // number of input soil layers, 0..20
  FArray<I32, 1, kMaxSoilLayers> ISOIL{"ISOIL"};       // soil code of each layer
  FArray<double, 1, kMaxEpLayers> THKL{"THKL"};        // layer thickness: X bottom - X top
  double SLOPEB = 0;                                   // SLOPE OF THE BACKFILL, degrees
  FArray2<double, 1, kMaxEpLayers, 1, 6> TOPV{"TOPV"}; // unit weight, C, phi (deg), E50, KPY, sixth; at top
  double WP = 0;       // width for soil resistance
  double DWEXC = 0;    // depth to the excavation water table
  FArray2<double, 1, kMaxEpLayers, 1, 6> BOTV{"BOTV"}; // the same six values at the bottom
  FArray<double, 1, kMaxEpLayers> XTOPL{"XTOPL"};      // X top of each layer
  I32 IWWITEM7 = 0;    // integer item 7 of the wall-and-water record (copied to KWATER)
};

struct SurDatRecord {
  FArray<double, 1, kMaxSurcharges> SURQ{"SURQ"};    // load
  FArray<double, 1, kMaxSurcharges> SURB{"SURB"};    // width of a strip
  FArray<double, 1, kMaxSurcharges> SURXD{"SURXD"};  // horizontal distance wall to load
  FArray<double, 1, kMaxSurcharges> SURZD{"SURZD"};  // vertical distance wall top to loaded surface
  FArray<double, 1, kMaxSurcharges> SURF{"SURF"};    // factor on the load
  FArray<I32, 1, kMaxSurcharges> ISUR{"ISUR"};       // 1 point, 2 line, 3 strip
  I32 NSUR = 0;                                      // count, 0..20
};

struct SoilPrfRecord {
  FArray2<double, 1, kMaxProfileRows, 1, 6> PRFB{"PRFB"};  // backfill segments: ztop, zbot, g top, g bot, gw top, gw bot
  FArray2<double, 1, kMaxProfileRows, 1, 6> PRFE{"PRFE"};  // excavation-side segments, same columns
  double XOFFB = 0;  // depth offset of the backfill side (X top of layer 1)
  I32 NPRFB = 0;     // backfill segments
  I32 NPRFE = 0;     // excavation-side segments
};

struct EpLayerRecord {
  double HINCE = 0;   // copy of HINC
  I32 NSTAPL = 0;     // station count of the results block
  FArray<double, 1, kMaxEpLayers> COH{"COH"}, MODF{"MODF"}, GAM{"GAM"};
  FArray<double, 1, kMaxEpLayers> SQKA{"SQKA"}, KA{"KA"}, SQKP{"SQKP"};
  FArray<double, 1, kMaxEpLayers> THICK{"THICK"}, KP{"KP"};
  FArray<double, 1, kMaxEpLayers> PA1{"PA1"}, PA2{"PA2"}, PA3{"PA3"}, PA4{"PA4"};
  FArray<double, 1, kMaxEpLayers> PHI{"PHI"};
  FArray<double, 1, kMaxEpLayers> Z1{"Z1"}, Z2{"Z2"}, Z3{"Z3"}, HPOS{"HPOS"};
  FArray<double, 1, kMaxEpLayers + 1> SIGVP{"SIGVP"};
  FArray<double, 1, kMaxEpLayers> PW1{"PW1"}, PW2{"PW2"};
  FArray<double, 1, 3> ZSPEC{"ZSPEC"};
  FArray<double, 1, kMaxEpLayers + 1> ZTOP{"ZTOP"};
  FArray<I32, 1, kMaxEpLayers> DRAINED{"DRAINED"}, WET{"WET"};  // logicals
  double EPTOL = 0;
  double FREEH = 0, GAMW = 0, QU = 0, QL = 0, DWB = 0, DWE = 0;
  I32 IFH = 0, IWT = 0, NEL = 0;
  I32 KWATER = 0;
  I32 LOVFL = 0;      // logical: the split needs more than 21 layers
  double SURX = 0, SURPT = 0, SURLN = 0, SURST = 0, SURWD = 0;
  double PSUR = 0;    // lateral pressure of the listed surcharges at the last depth asked
  double WLEN = 0;    // length of the station grid, NINC * HINC
  double ZANCH1 = 0, ZANCHN = 0;
  I32 NANCH = 0;
  I32 EPOPT = 0;      // earth-pressure option
  FArray<double, 1, kMaxEpLayers> KOPT{"KOPT"};
  I32 NCLOAD = 0;
  double QSLOPE = 0;
  FArray<double, 1, kMaxEpLayers> QS{"QS"};
  FArray<double, 1, kMaxEpLayers> K0{"K0"};
};

// The pressure table: 25 columns allocated together for a problem with a pressure table.
struct EpColsRecord {
  std::vector<double> col[kPressureColumns + 1];  // col[1..25], each `rows` long (index from 1)
  I32 rows = 0;                                   // rows allocated; 0 when not allocated
  bool allocated() const { return rows > 0; }
};

}  // namespace tobrin
