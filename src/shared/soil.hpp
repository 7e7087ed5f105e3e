// Wall, water, surcharge and soil layer input, the unit-weight profiles, the earth-pressure layers and the pressure table.
#pragma once

#include <new>
#include <stdexcept>
#include <memory>
#include <vector>

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"
#include "shared/types.hpp"

namespace tobrin {

// Wall, water, surcharge-pressure and soil layer input, as read (no unit is converted: lengths
// and depths in inches with unit system 1, metres with unit system 2). A problem that does not
// read these records keeps the values of the last one that did.
struct SoilWallRecord {
  double FREEHT = 0;   // FREE HEIGHT OF WALL: depth of the excavation line below the wall top
  double WA = 0;       // width for earth pressure, length
  double DWBACK = 0;   // depth to the backfill water table below the wall top (DWB)
  double MODACTP = 0;  // MODIFICATION FOR ACTIVE EARTH PRESSURE, factor
  // UNIFORM SURFACE PRESSURE, UNIFORM LATERAL PRESSURE (force / length^2), then the single
  // surcharge: horizontal distance, point load, line load, strip load, strip width.
  FArray<double, 1, 7> SURREC{"SURREC"};
  I32 NL = 0;                                          // number of input soil layers, 0..20
  FArray<I32, 1, kMaxSoilLayers> ISOIL{"ISOIL"};       // soil code of each layer (SoilCode: 1..8, other: soft clay)
  FArray<double, 1, kMaxEpLayers> THKL{"THKL"};        // layer thickness: X bottom - X top
  double SLOPEB = 0;                                   // SLOPE OF THE BACKFILL, degrees
  // Six values at the top of each layer: unit weight (force / length^3), strength C
  // (force / length^2), friction angle (degrees), strain factor E50, subgrade modulus KPY
  // (force / length^3), sixth value (earth-pressure coefficient, or RQD in per cent for weak rock).
  FArray2<double, 1, kMaxEpLayers, 1, 6> TOPV{"TOPV"};
  double WP = 0;       // width for soil resistance, length
  double DWEXC = 0;    // depth to the excavation water table below the wall top (DWE)
  FArray2<double, 1, kMaxEpLayers, 1, 6> BOTV{"BOTV"}; // the same six values at the bottom
  FArray<double, 1, kMaxEpLayers> XTOPL{"XTOPL"};      // X top of each layer, below the wall top
  I32 IWWITEM7 = 0;    // integer item 7 of the wall-and-water record (copied to KWATER)
};

// Columns of the six layer values in TOPV and BOTV.
inline constexpr int kLayerGamma = 1;  // unit weight
inline constexpr int kLayerC = 2;      // strength C
inline constexpr int kLayerPhi = 3;    // friction angle
inline constexpr int kLayerE50 = 4;    // strain factor E50
inline constexpr int kLayerKpy = 5;    // subgrade modulus KPY
inline constexpr int kLayerSixth = 6;  // earth-pressure coefficient or RQD

// The listed surcharges on the backfill surface, as read: with unit system 1 the distances and
// the strip width are in feet, a line load per foot and a strip load per square foot; the lateral
// pressure routine converts them.
struct SurDatRecord {
  FArray<double, 1, kMaxSurcharges> SURQ{"SURQ"};    // load: point, line per length, strip per area
  FArray<double, 1, kMaxSurcharges> SURB{"SURB"};    // width of a strip
  FArray<double, 1, kMaxSurcharges> SURXD{"SURXD"};  // horizontal distance wall to load (strip middle)
  FArray<double, 1, kMaxSurcharges> SURZD{"SURZD"};  // vertical distance wall top to loaded surface
  FArray<double, 1, kMaxSurcharges> SURF{"SURF"};    // factor on the load
  FArray<I32, 1, kMaxSurcharges> ISUR{"ISUR"};       // 1 point, 2 line, 3 strip (other: point)
  I32 NSUR = 0;                                      // count, 0..20
};

// The effective unit-weight profiles of the two sides, rebuilt whenever the layers are read.
// A row is a depth segment: depth of its top and bottom, unit weight at top and bottom, unit
// weight of water at top and bottom (0 where the segment lies above its side's water table).
struct SoilPrfRecord {
  FArray2<double, 1, kMaxProfileRows, 1, 6> PRFB{"PRFB"};  // backfill side
  FArray2<double, 1, kMaxProfileRows, 1, 6> PRFE{"PRFE"};  // excavation side, zero above XEXC
  double XOFFB = 0;  // depth offset of the backfill side (X top of layer 1)
  I32 NPRFB = 0;     // backfill segments, 0..30
  I32 NPRFE = 0;     // excavation-side segments, 0..30
};

// The earth-pressure work area: the earth-pressure layers (the input layers split at the free
// height and at the backfill water table, numbered from the top, 1..NEL) with their soil values,
// coefficients and resultants, and the scalars of the generator. Depths are below the wall top in
// the length unit of the unit system; stresses are force / length^2; resultants are forces per
// unit width of wall. Entries beyond NEL keep the values of earlier problems.
struct EpLayerRecord {
  double HINCE = 0;   // copy of HINC
  I32 NSTAPL = 0;     // station rows of the plot results block: NINC + 1, or 1 after a failed solution
  FArray<double, 1, kMaxEpLayers> COH{"COH"};    // cohesive strength, force / length^2
  FArray<double, 1, kMaxEpLayers> MODF{"MODF"};  // modification factor of the active pressure
  FArray<double, 1, kMaxEpLayers> GAM{"GAM"};    // total unit weight, force / length^3
  FArray<double, 1, kMaxEpLayers> SQKA{"SQKA"};  // factor of the cohesion term: sqrt(KA), or 0/1 with an optional KA
  FArray<double, 1, kMaxEpLayers> KA{"KA"};      // active coefficient used for the analysis
  FArray<double, 1, kMaxEpLayers> SQKP{"SQKP"};  // tan(45 + phi/2)
  FArray<double, 1, kMaxEpLayers> THICK{"THICK"};  // thickness; the entry after the last layer is <= 0
  FArray<double, 1, kMaxEpLayers> KP{"KP"};      // passive coefficient
  // Resultants of the active pressure of a layer above the free height: uniform part (overburden
  // and surcharges) at Z1, own weight at Z2, cohesion term (<= 0) at Z1, positive part below a
  // tension crack at Z3.
  FArray<double, 1, kMaxEpLayers> PA1{"PA1"}, PA2{"PA2"}, PA3{"PA3"}, PA4{"PA4"};
  FArray<double, 1, kMaxEpLayers> PHI{"PHI"};    // friction angle, degrees
  // Z1 middle of the layer, Z2 two thirds down, Z3 depth of PA4; HPOS height above the layer
  // bottom of the part with positive net active pressure (tension case).
  FArray<double, 1, kMaxEpLayers> Z1{"Z1"}, Z2{"Z2"}, Z3{"Z3"}, HPOS{"HPOS"};
  FArray<double, 1, kMaxEpLayers + 1> SIGVP{"SIGVP"};  // effective vertical stress at the layer top
  // Water resultants of a drained layer below the water table, stored negative: uniform part at
  // Z1, triangular part at Z2.
  FArray<double, 1, kMaxEpLayers> PW1{"PW1"}, PW2{"PW2"};
  FArray<double, 1, 3> ZSPEC{"ZSPEC"};           // depths at which the layers are split, increasing
  FArray<double, 1, kMaxEpLayers + 1> ZTOP{"ZTOP"};  // depth of the layer top; NEL + 1: bottom of the last
  FArray<I32, 1, kMaxEpLayers> DRAINED{"DRAINED"};  // logical: the layer is treated as drained
  FArray<I32, 1, kMaxEpLayers> WET{"WET"};          // logical: the layer top is at or below the backfill water table
  FArray<I32, 1, kMaxEpLayers> ISOILEP{"ISOILEP"};  // soil code of the input layer the layer comes from
  double EPTOL = 0;   // depth tolerance of the split
  double FREEH = 0;   // free height: depth of the excavation line
  double GAMW = 0;    // unit weight of water, force / length^3
  double QU = 0;      // uniform surface pressure, force / length^2
  double QL = 0;      // uniform lateral pressure, force / length^2
  double DWB = 0;     // depth of the backfill water table
  double DWE = 0;     // depth of the excavation water table
  I32 IFH = 0;        // layer whose top lies at the free height; 0 when none
  I32 IWT = 0;        // layer whose top lies at the backfill water table; 0 when none
  I32 NEL = 0;        // earth-pressure layers, 0..21
  I32 KWATER = 0;     // wall-and-water item 7; 1 once a layer above the free height lies in water
  I32 LOVFL = 0;      // logical: the split needs more than 21 layers
  // The single surcharge: horizontal distance, point load, line load, strip load, strip width.
  double SURX = 0, SURPT = 0, SURLN = 0, SURST = 0, SURWD = 0;
  double PSUR = 0;    // lateral pressure of the listed surcharges at the last depth asked
  double WLEN = 0;    // length of the station grid, NINC * HINC
  // The supports that shape the apparent diagrams: the depths of the first and last spring, tie
  // back or strut (of the first and last concentrated load when there is none), below the wall
  // top, and the number of concentrated loads, springs, tie backs and struts together.
  double ZANCH1 = 0, ZANCHN = 0;
  I32 NANCH = 0;
  I32 EPOPT = 0;      // earth-pressure option (program-control item 6): PressureOption, 0..6
  FArray<double, 1, kMaxEpLayers> KOPT{"KOPT"};  // optional active coefficient; none when <= 1E-7
  I32 NCLOAD = 0;     // number of concentrated loads of the problem
  double QSLOPE = 0;  // equivalent surface pressure of the backfill slope, force / length^2
  FArray<double, 1, kMaxEpLayers> QS{"QS"};      // surface surcharge stress acting on the layer
  FArray<double, 1, kMaxEpLayers> K0{"K0"};      // at-rest coefficient
};

// One column of the pressure table: either allocated with its row count, every entry 0 when
// allocated, or not allocated. Rows are numbered from 1; reading a column that is not allocated,
// or a row beyond its count, is a bug and ends the run with an internal error naming the column
// (a column that is not allocated shows the bounds 1:0).
class PressureColumn {
 public:
  constexpr explicit PressureColumn(const char* name) : name_(name) {}
  PressureColumn(const PressureColumn&) = delete;
  PressureColumn& operator=(const PressureColumn&) = delete;

  double& operator()(int row) {
    const size_t at = offset(row);
    std::unique_ptr<double[]>& block = blocks_[at / kBlock];
    if (!block) block = std::make_unique<double[]>(kBlock);
    return block[at % kBlock];
  }
  const double& operator()(int row) const {
    const size_t at = offset(row);
    const std::unique_ptr<double[]>& block = blocks_[at / kBlock];
    return block ? block[at % kBlock] : kZero;
  }
  bool allocated() const { return allocated_; }
  int rows() const { return rows_; }
  const char* name() const { return name_.c_str(); }

  // Allocates max(rows, 0) entries of 0; a column still allocated is replaced. False when the
  // memory cannot be had; the column is then not allocated. The entries take storage block by
  // block as rows are first written (a row never written reads as 0), so a table of 2000 rows of
  // which a problem uses a hundred costs a hundred; the row count and its checks are as allocated.
  bool allocate(int rows) {
    release();
    const size_t n = static_cast<size_t>(rows > 0 ? rows : 0);
    try {
      blocks_.resize((n + kBlock - 1) / kBlock);
    } catch (const std::bad_alloc&) {
      return false;
    } catch (const std::length_error&) {
      return false;
    }
    rows_ = static_cast<int>(n);
    allocated_ = true;
    return true;
  }
  void release() {
    std::vector<std::unique_ptr<double[]>>().swap(blocks_);
    rows_ = 0;
    allocated_ = false;
  }

 private:
  static constexpr size_t kBlock = 256;  // rows per block of storage
  static constexpr double kZero = 0.0;

  size_t offset(int row) const {
    if (row < 1 || row > rows()) table_index_fault(name_.c_str(), row, 1, rows());
    return static_cast<size_t>(row - 1);
  }

  TableName name_;
  std::vector<std::unique_ptr<double[]>> blocks_;
  int rows_ = 0;
  bool allocated_ = false;
};

// The pressure table: 25 columns of one row count, allocated together for a problem whose
// earth-pressure option is 1 or more and released at its end. Pressures are force / length^2 in
// a generated table as written; after the hand-off they are forces per unit length of wall
// (times the width), and EPPLEN a force per station. Columns 4 to 7, 18 and 24 receive no values.
struct EpColsRecord {
  PressureColumn EPAPLEN{"EPAPLEN"};  // 1: active pressure of the soil-resistance look-up; 0 after the hand-off
  PressureColumn EPPLEN{"EPPLEN"};    // 2: load on the wall per station (force), for the station loads
  PressureColumn EPDEP{"EPDEP"};      // 3: depth of the row below the wall top
  PressureColumn EPCOL4{"EPCOL4"};    // 4: unused
  PressureColumn EPCOL5{"EPCOL5"};    // 5: unused
  PressureColumn EPCOL6{"EPCOL6"};    // 6: unused
  PressureColumn EPCOL7{"EPCOL7"};    // 7: unused
  PressureColumn PWNET0{"PWNET0"};    // 8: net water pressure times MODF, before the tension adjustment
  PressureColumn PUNIF{"PUNIF"};      // 9: uniform part of the active pressure
  PressureColumn PACT0{"PACT0"};      // 10: active soil pressure without cohesion reduction, less PUNIF
  PressureColumn PCOHR{"PCOHR"};      // 11: cohesion reduction of the active pressure, <= 0
  PressureColumn PWALL{"PWALL"};      // 12: pressure on the wall, the sum of the components acting on it
  PressureColumn PAPPAR{"PAPPAR"};    // 13: pressure of the apparent diagram (0 in the layered table)
  PressureColumn PWNET{"PWNET"};      // 14: net water pressure carried in PWALL
  PressureColumn PACTE{"PACTE"};      // 15: effective active soil pressure carried in PWALL, less PUNIFC
  PressureColumn PSURC{"PSURC"};      // 16: lateral pressure of the listed surcharges
  PressureColumn PUNIFC{"PUNIFC"};    // 17: uniform part carried in PWALL
  PressureColumn EPCOL18{"EPCOL18"};  // 18: unused
  PressureColumn PREST{"PREST"};      // 19: at-rest pressure plus PSURC
  PressureColumn PPASS{"PPASS"};      // 20: passive pressure plus PSURC
  PressureColumn PSURX{"PSURX"};      // 21: PSURC plus the excess of the uniform part over the cohesion reduction
  PressureColumn PACTW{"PACTW"};      // 22: active pressure with drained water and uniform lateral pressure
  PressureColumn PTOTAL{"PTOTAL"};    // 23: total lateral pressure as generated
  PressureColumn EPCOL24{"EPCOL24"};  // 24: unused
  PressureColumn EPZ{"EPZ"};          // 25: depth of the row as generated

  // Column k, 1..25, in the numbering of the table.
  PressureColumn& column(int k);
  const PressureColumn& column(int k) const;
};

// Rows to allocate for a generated table of `table_rows` rows: ten more for the rows above the soil
// and the end rows, and never fewer than a specified table has.
constexpr int generated_table_length(int table_rows) {
  return table_rows + 10 > kSpecPressureRows ? table_rows + 10 : kSpecPressureRows;
}

inline constexpr PressureColumn EpColsRecord::*kEpColumns[kPressureColumns] = {
    &EpColsRecord::EPAPLEN, &EpColsRecord::EPPLEN,  &EpColsRecord::EPDEP,  &EpColsRecord::EPCOL4,
    &EpColsRecord::EPCOL5,  &EpColsRecord::EPCOL6,  &EpColsRecord::EPCOL7, &EpColsRecord::PWNET0,
    &EpColsRecord::PUNIF,   &EpColsRecord::PACT0,   &EpColsRecord::PCOHR,  &EpColsRecord::PWALL,
    &EpColsRecord::PAPPAR,  &EpColsRecord::PWNET,   &EpColsRecord::PACTE,  &EpColsRecord::PSURC,
    &EpColsRecord::PUNIFC,  &EpColsRecord::EPCOL18, &EpColsRecord::PREST,  &EpColsRecord::PPASS,
    &EpColsRecord::PSURX,   &EpColsRecord::PACTW,   &EpColsRecord::PTOTAL, &EpColsRecord::EPCOL24,
    &EpColsRecord::EPZ};

inline PressureColumn& EpColsRecord::column(int k) {
  if (k < 1 || k > kPressureColumns) table_index_fault("EPCOLS", k, 1, kPressureColumns);
  return this->*kEpColumns[k - 1];
}
inline const PressureColumn& EpColsRecord::column(int k) const {
  if (k < 1 || k > kPressureColumns) table_index_fault("EPCOLS", k, 1, kPressureColumns);
  return this->*kEpColumns[k - 1];
}

}  // namespace tobrin
