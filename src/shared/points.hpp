// Specified deflections and slopes, and the point actions on the wall (concentrated loads, springs,
// tie backs, struts, wales). The specified-point reader marks the station slots for the solution,
// which imposes the conditions row by row and reports the reactions they take; the point actions
// are added into the station columns and kept here, record by record, for the result tables and
// the plot output file. Tie backs and struts share one numbering: the tie backs first, then the
// struts, so strut j is anchor entry NTIE + j. Per-record tables hold entries 1 to the record
// count of the problem that last read them; entries beyond the count are stale.
#pragma once

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/text.hpp"
#include "shared/types.hpp"

namespace tobrin {

struct SpecPointRecord {
  // Per point 1..NDEFL, in input order (which is the order of their stations).
  FArray<double, 1, kMaxSpecPoints> SPDEF{"SPDEF"};  // specified deflection: in or m, + toward the excavation
  FArray<double, 1, kMaxSpecPoints> SPSLP{"SPSLP"};  // specified slope: radians
  FArray<I32, 1, kMaxSpecPoints> DEFLSTA{"DEFLSTA"};  // station of the deflection, -1 for a slope-only point
  // Station of the slope, -1 for a deflection-only point. A point with both deflection and slope
  // has its slope at its own station too, so the node-reaction table reports its moment reaction
  // (SPMREAC of that station) on a row of its own after the force row.
  FArray<I32, 1, kMaxSpecPoints> SLOPSTA{"SLOPSTA"};
  // Per station slot -3..412, set anew for every problem.
  StationFlags KSPEC{"KSPEC"};      // condition code (StationCondition) 1..5; 1 on every free slot
  StationFlags SLOPFLG{"SLOPFLG"};  // 1 at the station of a slope-only point, else 0
  StationFlags DEFLFLG{"DEFLFLG"};  // 1 at the station of a deflection-only point, else 0 (kept, not consulted)
  StationArray SPMREAC{"SPMREAC"};  // moment reaction at a specified-slope station: force * length; 0 elsewhere
};

// Concentrated loads, springs, tie backs, struts and wales as read, and the anchor results that
// the result tables compute and the plot output file writes. Depths are as read: feet with unit
// system 1, the length unit otherwise. Forces in lbs or kN, lengths in inches or metres.
struct AnchorRecord {
  // Concentrated loads, 1..NLOAD.
  I32 NLOAD = 0;  // concentrated loads of the problem, as read (also NCLOAD of EPLAYER)
  FArray<double, 1, kMaxConcLoads> CLDEPTH{"CLDEPTH"};  // DEPTH as read
  FArray<double, 1, kMaxConcLoads> CLLAT{"CLLAT"};      // LATERAL LOAD: force, + toward the excavation
  FArray<double, 1, kMaxConcLoads> CLMOM{"CLMOM"};      // MOMENT: force * length
  FArray<double, 1, kMaxConcLoads> CLAXIAL{"CLAXIAL"};  // AXIAL LOAD as read: force, + compression
  // The loads that carry a moment (MOMENT not 0), 1..NCMOM, in input order: the result tables
  // spread their couples over the shear and net force of the neighbouring stations.
  I32 NCMOM = 0;                                          // loads with a moment, 0..NLOAD
  FArray<I32, 1, kMaxConcLoads> CMSTA{"CMSTA"};           // station of the load
  FArray<double, 1, kMaxConcLoads> CMCOUPLE{"CMCOUPLE"};  // couple MOMENT / (2 HINC): force

  // Concentrated springs, 1..NSPRING. A spring acts at its one station, which is both the first
  // and the last station of its rows in the restraint table.
  I32 NSPRING = 0;  // concentrated springs of the problem, as read
  FArray<I32, 1, kMaxSprings> SPRSTA{"SPRSTA"};       // station of the spring
  FArray<double, 1, kMaxSprings> SPRDEPTH{"SPRDEPTH"};  // DEPTH as read
  FArray<double, 1, kMaxSprings> SPRLAT{"SPRLAT"};    // LATERAL SPRING: force / length, per station
  FArray<double, 1, kMaxSprings> SPRROT{"SPRROT"};    // ROTATIONAL SPRING: force * length / radian

  // Tie backs 1..NTIE, then struts NTIE+1..NTIE+NSTRUT (NTIE, NSTRUT of the control record).
  I32 NANCREAD = 0;  // tie backs and struts read by the last problem with wall records
  FArray<I32, 1, kMaxAnchors> ANCSTA{"ANCSTA"};        // station of the anchor
  FArray<double, 1, kMaxAnchors> ANCDEPTH{"ANCDEPTH"};  // DEPTH as read
  FArray<double, 1, kMaxAnchors> ANCAREA{"ANCAREA"};   // AREA: in**2 or m**2
  FArray<double, 1, kMaxAnchors> ANCMOD{"ANCMOD"};     // ELASTIC MODULUS: force / length**2
  FArray<double, 1, kMaxAnchors> ANCLEN{"ANCLEN"};     // UNBONDED LENGTH: ft (unit system 1) or m
  FArray<double, 1, kMaxAnchors> ANCANG{"ANCANG"};     // HORIZ. ANGLE: degrees from the horizontal
  FArray<double, 1, kMaxAnchors> ANCSPA{"ANCSPA"};     // ANCHOR SPACING: ft (unit system 1) or m
  FArray<double, 1, kMaxAnchors> ANCPRE{"ANCPRE"};     // PRESTRESS FORCE per anchor: force; 0 for a strut
  FArray<double, 1, kMaxAnchors> ANCQA{"ANCQA"};       // Qa, horizontal prestress per width ANCHW: force, <= 0
  FArray<double, 1, kMaxAnchors> ANCKA{"ANCKA"};       // Ka, horizontal stiffness per width ANCHW: force / length

  // Anchor results of the last printed result tables, per tie back and strut.
  FArray<double, 1, kMaxAnchors> ANCHFS{"ANCHFS"};  // horizontal force per station: force
  FArray<double, 1, kMaxAnchors> ANCFS{"ANCFS"};    // force per station along the anchor: force
  FArray<double, 1, kMaxAnchors> ANCFA{"ANCFA"};    // force per anchor: force
  // Wale results, one wale per tie back and strut, numbered as the anchors.
  FArray<I32, 1, kMaxAnchors> WALTYPE{"WALTYPE"};     // support type: KWSUP (1 simply supported, else continuous)
  FArray<double, 1, kMaxAnchors> WALREAC{"WALREAC"};  // horizontal reaction: force
  FArray<double, 1, kMaxAnchors> WALEQDL{"WALEQDL"};  // equivalent distributed load: force / depth unit
  FArray<double, 1, kMaxAnchors> WALMMAX{"WALMMAX"};  // maximum moment: force * depth unit

  // Wale records, 1..NWALE, read when the wale flag is positive; stored and used nowhere.
  I32 NWALE = 0;                                  // wale records as read
  FArray<I32, 1, kMaxWales> IWALE{"IWALE"};       // the integer item of each wale record
  FArray2<double, 1, kMaxWales, 1, 3> WALEV{"WALEV"};  // the three real items of each wale record
};

}  // namespace tobrin
