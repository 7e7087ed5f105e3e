// Wall sections, cross sections and moment-curvature tables: what the bending stiffness of every
// station is built from. A wall section is a stretch of the wall between two depths made of one
// cross section; a cross section is elastic (moment of inertia times modulus, constant or tapered
// from top to bottom) or nonlinear (its stiffness is the secant of its moment-curvature curve at
// the station's curvature). Most cross-section values only describe the section for the report;
// they are read, kept and echoed. Tables are indexed by cross section first.
#pragma once

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"
#include "shared/types.hpp"

namespace tobrin {

// The section stiffness table holds the moment of inertia and modulus of this many elastic cross
// sections (cross sections 1 to 20); an elastic cross section numbered above it is refused.
inline constexpr int kMaxElasticSections = 20;
static_assert(kMaxElasticSections <= kMaxCrossSections, "elastic rows are cross-section rows");

// Capacities of the descriptive parts of a nonlinear cross section: read, kept and echoed, never
// used by the stiffness. The cross-section reader refuses more records than a table holds.
inline constexpr int kMaxBars = 100;       // longitudinal bar records
inline constexpr int kMaxStrands = 100;    // prestressing strand records
inline constexpr int kMaxListValues = 100; // values of each of the two list records
static_assert(kMaxBars == kMaxStrands, "bar and strand records share one table shape");
// Values of the top (or bottom) records of an elastic section: items 1 to 8 of the first record
// and 9 to 18 of the second, a fixed record layout.
inline constexpr int kTopBottomValues = 18;
// Five values per bar or strand record of each cross section; the values of a list record.
using SectionRecordTable = LazyFArray3<double, kMaxCrossSections, kMaxBars, 5>;
using SectionListTable = LazyFArray2<double, 1, kMaxCrossSections, 1, kMaxListValues>;
// Real items of the nonlinear section records N2 to N13, numbered in the order the records hold
// them: 40 in all.
inline constexpr int kNonlinearValues = 40;

struct WallSectionRecord {
  FArray<double, 1, kMaxWallSections> WTOP{"WTOP"};  // depth of the top: feet (English), metres (SI)
  FArray<double, 1, kMaxWallSections> WBOT{"WBOT"};  // depth of the bottom, same unit; as read, unsorted
  FArray<I32, 1, kMaxWallSections> WSEC{"WSEC"};     // cross section of the stretch, 1..kMaxCrossSections
  // Rows of the table in force: the last positive wall-section count read. A problem without wall
  // sections keeps the rows of the problem before it; 0 until a problem has read any.
  I32 NWROWS = 0;
};

struct McTabRecord {
  LazyFArray2<double, 1, kMaxUserEiPoints, 1, kMaxUserEiSets> UEIM{"UEIM"};      // moment: force * length
  LazyFArray2<double, 1, kMaxUserEiPoints, 1, kMaxUserEiSets> UEIPHI{"UEIPHI"};  // curvature: radian / length
  LazyFArray2<double, 1, kMaxCrossSections, 1, kMaxThrustLevels> THRUST{"THRUST"};    // axial thrust: force
  LazyFArray2<double, 1, kMaxCrossSections, 1, kMaxThrustLevels> THRUST2{"THRUST2"};  // read, not used
  FArray<I32, 1, kMaxCrossSections> NLEV{"NLEV"};  // thrust levels of each cross section, 0..100
  LazyFArray2<I32, 1, kMaxCrossSections, 1, kMaxThrustLevels> NMPT{"NMPT"};  // points of a level, 0..200
  LazyFArray3<double, kMaxCrossSections, kMaxThrustLevels, kMaxMphiPoints> AMOM{"AMOM"};  // force * length
  LazyFArray3<double, kMaxCrossSections, kMaxThrustLevels, kMaxMphiPoints> APHI{"APHI"};  // radian / length
  FArray<double, 1, kMaxUserEiSets> UTHR{"UTHR"};  // axial thrust of each user set: force
  FArray<I32, 1, kMaxUserEiSets> NUPT{"NUPT"};     // points of each user set, 0..100
  I32 NUSET = 0;      // program-control item 10: user-defined EI sets, 0..20
  I32 NNLSEC = 0;     // number of nonlinear cross sections of the problem
  I32 KADJ = 0;       // solution-control item 11: 1 rescales the stiffness to WA while iterating
};

// The cross-section table: the cross-section record values, the section stiffness table and
// the count. Dimensions are in the section-dimension unit (inches English, millimetres SI),
// moduli and strengths in force per that unit squared.
struct SecTabRecord {
  I32 NXSEC = 0;     // cross sections of the problem, 0..kMaxCrossSections
  FArray<Text<80>, 1, kMaxCrossSections> XSNAME{"XSNAME"};  // section name; the echo shows 32 characters
  FArray2<I32, 1, kMaxCrossSections, 1, 2> XSIDS{"XSIDS"};  // items 1 and 2 of record 1, not used
  FArray<I32, 1, kMaxCrossSections> XSSHAPE{"XSSHAPE"};  // elastic shape code 0..6
  FArray<I32, 1, kMaxCrossSections> XSNL{"XSNL"};        // 0 elastic, other nonlinear
  FArray<I32, 1, kMaxCrossSections> XSTAPER{"XSTAPER"};  // > 0: elastic section tapered
  // Values at the top and the bottom of a wall section: 1 equivalent diameter, 2 internal
  // diameter, 3 external width, 4 external depth, 5 internal width, 6 internal depth, 7 flange
  // thickness, 8 web thickness, 12 moment of inertia (length^4), 17 Young's modulus.
  FArray2<double, 1, kMaxCrossSections, 1, kTopBottomValues> XSTOP{"XSTOP"};
  FArray2<double, 1, kMaxCrossSections, 1, kTopBottomValues> XSBOT{"XSBOT"};
  FArray<double, 1, kMaxCrossSections> XSTSPR{"XSTSPR"};  // spare value at the top, not used
  FArray<double, 1, kMaxCrossSections> XSBSPR{"XSBSPR"};  // spare value at the bottom, not used
  FArray<double, 1, kMaxCrossSections> XSPIPT{"XSPIPT"};  // wall thickness of a steel-table pipe
  FArray<double, 1, kMaxCrossSections> XSWIDTH{"XSWIDTH"};  // width for the stiffness adjustment
  FArray<Text<80>, 1, kMaxCrossSections> XSLIB{"XSLIB"};    // steel-table or sheet-piling name
  // Integers of the elastic code record: 1 steel-table series (0 W, 1 M, 2 S, 3 HP, 11 HSS,
  // 12 PIPE), 4 diameter label (0 equivalent, other external), 7 sheet-piling source (0 USS,
  // 1 NUCOR, other user defined), 8 sheet-piling type; 2, 5, 6 and 9 not used; position 3 is the
  // real pipe thickness, kept in XSPIPT.
  FArray2<I32, 1, kMaxCrossSections, 1, 9> XSCODE{"XSCODE"};
  // Nonlinear sections only.
  FArray<I32, 1, kMaxCrossSections> XSTYPE{"XSTYPE"};  // 1..10, names in the echo
  // The real items of records N2 to N13 (dimensions, strengths, reinforcement data), echoed only.
  LazyFArray2<double, 1, kMaxCrossSections, 1, kNonlinearValues> XSNLV{"XSNLV"};
  FArray2<I32, 1, kMaxCrossSections, 1, 4> XSINT3{"XSINT3"};  // embedded steel code, I/H selector, series, -
  FArray2<I32, 1, kMaxCrossSections, 1, 6> XSINT5{"XSINT5"};  // -, bar layout, -, -, bar count; 6 confinement
  FArray2<I32, 1, kMaxCrossSections, 1, 6> XSINT6{"XSINT6"};  // transverse type, -, -, count, legs Y, legs Z
  FArray2<I32, 1, kMaxCrossSections, 1, 5> XSINT8{"XSINT8"};  // -, -, strand layout, -, strand count
  FArray2<I32, 1, kMaxCrossSections, 1, 3> XSINT10{"XSINT10"};  // list count, -, -
  FArray2<I32, 1, kMaxCrossSections, 1, 7> XSINT12{"XSINT12"};  // -, -, -, user EI set, diameter flag, -, -
  FArray2<I32, 1, kMaxCrossSections, 1, 4> XSINT13{"XSINT13"};  // strain hardening, -, list count, list flag
  FArray<Text<80>, 1, kMaxCrossSections> XSNLLIB{"XSNLLIB"};    // steel-table name of the steel section
  SectionRecordTable XSBAR{"XSBAR"};        // bar records, five values
  SectionRecordTable XSSTRAND{"XSSTRAND"};  // strand records
  SectionListTable XSLIST11{"XSLIST11"};  // list record N11
  SectionListTable XSLIST14{"XSLIST14"};  // list record N14
  // The section stiffness table of the elastic cross sections. The moment of inertia is in
  // length^4 of the stiffness (inches English; metres SI, the input millimetres divided by 1E12).
  FArray<double, 1, kMaxElasticSections> XSIT{"XSIT"};  // moment of inertia at the top
  FArray<double, 1, kMaxElasticSections> XSET{"XSET"};  // modulus at the top
  FArray<double, 1, kMaxElasticSections> XSIB{"XSIB"};  // moment of inertia at the bottom
  FArray<double, 1, kMaxElasticSections> XSEB{"XSEB"};  // modulus at the bottom
};

}  // namespace tobrin
