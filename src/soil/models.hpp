// The call interface between the curve generation frame and the eight soil models, and the
// pieces every model shares: the soil profile look-ups, the equivalent depth of a lower layer, the
// p- and y-multipliers, the wall-width model and the records of the p-y curve file.
//
// What a soil model receives. CURVGEN calls the model of a p-y layer L that has nodes of its own
// with the column selector ISIDE (1) and L, after SOILIN has built everything below:
//   - PYSOIL: NODE1, NODE2 (the first and last node of layer L; a model returns at once when
//     NODE2 < NODE1), XLT, XLB, XEXC (the free height of the wall), XREF (top of input layer 1
//     below the wall top), XREFD = XLT(1) = 0, KPYLAY, ISOILP and the point tables;
//   - PYCTRL: NODEX(ISIDE, k), the depth of node k below the excavation level; KSTAT (1 static,
//     0 cyclic), NCYCLE (100 for cyclic loading without a count), KPYOP = 1, KPRINT = 1, and the
//     constants PIC = kPiFiveDecimals, EPS14 = 1e-14, DTOL = 1e-6;
//   - CRVWORK: ICODE = ISOILP(L); PUINT(j) and EQDEP(j) of the layers above, as their models left
//     them;
//   - CTLPAR: WAWP (at least 1), KTRANS, RTLOW, RTUP, WWALL, KWWALL, SLOPEE (degrees), the p-y
//     modification factors (through PMULT, YMULT, PMULTROW); PYWORK.PYWIDTH (WP), through CRVWIDTH;
//   - RUNCTL.IUNIT and the unit words UNITTXT as SOILIN set them (English words for any code but 2);
//   - e.io->out6, the report, with the section heading "P-Y CURVES DATA" already written, and
//     e.io->out9, the p-y curve file, open, with the count record and the user curves written.
//
// What a soil model must produce, for each node k = NODE1..NODE2 and for side 1 (excavation side,
// excavation-side look-ups) then side 2 (backfill side, backfill-side look-ups):
//   - in the p-y curve file: before side 1 the curve header write_curve_header(e, XEXC + NODEX(1, k)),
//     then the 17 point records of side 1 and the 17 of side 2, each by write_curve_point with the
//     layout of its soil and the point number 1..17 of its side, p and y after the multipliers and
//     the side terms (positive y; p positive for resistance);
//   - in the report, per side: its heading, the wall-width model line, its table, the heading of
//     the points and one line per point; after point 17 write_multiplier_line (not rock, weak rock);
//   - in CRVWORK: for layers with an equivalent depth (clays, sand, silt), the node values the
//     resistance law of the layer reads (LayerSoil below) on side 1 of every node, before
//     EQVDEPTH(e, L) at the layer's first node and add_node_resistance at every node, which
//     builds PUINT(L); the rock models clear PUINT(L).
// The frame sets KOSCIL after soft clay, both stiff clays without free water and unknown codes;
// a model does not touch it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/types.hpp"

namespace tobrin {

struct Engine;

// The soil models, one p-y layer L per call (codes 1 soft clay, 2 stiff clay with free water,
// 3 stiff clay without free water, 4 modified stiff clay without free water, 5 sand, 6 silt,
// 7 rock, 8 weak rock; any other code is generated as soft clay).
void SOFTCLAY(Engine& e, I32 ISIDE, I32 L);
void STCLAYW(Engine& e, I32 ISIDE, I32 L);
void STCLAY(Engine& e, I32 ISIDE, I32 L);
void STCLAYK(Engine& e, I32 ISIDE, I32 L);
void SANDCRV(Engine& e, I32 ISIDE, I32 L);
void SILTCRV(Engine& e, I32 ISIDE, I32 L);
void STRGROCK(Engine& e, I32 ISIDE, I32 L);
void WEAKROCK(Engine& e, I32 ISIDE, I32 L);

// The frame: every layer with nodes of its own to its model; the oscillation flag.
void CURVGEN(Engine& e, I32 ISIDE);

// The depths of curve node `node` (column `iside` of the node table) on one side of the wall.
struct NodeDepths {
  double ds;  // look-up depth: below the excavation level (side 1), below the top of input layer 1 (side 2)
  double db;  // depth below the top of input layer 1, both sides: multipliers and pressure table
  double z0;  // depth below the ground surface of the side, printed as DEPTH BELOW GS
};
NodeDepths node_depths(const Engine& e, I32 iside, I32 node, int side);

// Calls `side_curve(k, side)` for every node k of the layer under generation (NODE1 to NODE2),
// the excavation side (1) before the backfill side (2) of each; nothing when the layer has none.
void for_each_node_side(const Engine& e, const std::function<void(I32, int)>& side_curve);
// Width of the wall element resisting the soil: PYWIDTH, whatever the deflection.
double CRVWIDTH(const Engine& e, I32 ISIDE, double y);

// Soil profile look-ups. x below the excavation level for the excavation side and the point
// tables; below the top of input layer 1 for the backfill side and the pressure table.
// Beyond their tables the unit-weight look-ups stop the run with code 4 after their warning in the
// report, the strength look-up with code 1, the friction-angle and modulus look-ups without a code.
double SIGVEXC(Engine& e, double x);   // effective vertical stress, excavation side
double SIGVBACK(Engine& e, double x);  // effective vertical stress, backfill side, with the surface pressure
double GAMAVGE(Engine& e, double x);   // average effective unit weight above x, excavation side
double GAMAVGB(Engine& e, double x);   // average effective unit weight above x, backfill side
double GAMAVG(Engine& e, double x);    // average of the unit-weight point table above x: an extent check
double STRCURVE(Engine& e, double x);  // strength C
double CAVGLAY(Engine& e, double x, I32 L);  // average strength of layer L from its top to x
double E50CURVE(Engine& e, double x);  // strain factor E50 (the last point's beyond the table)
double KCURVE(Engine& e, double x);    // subgrade modulus KPY
double PHICURVE(Engine& e, double x);  // friction angle, radians
double PACTIVE(const Engine& e, double z);  // active pressure of the pressure table per increment length

// Equivalent depth of the top of layer L in its own soil, from the resistance integrals of the
// layers above and the node values in CRVWORK; sets EQDEP(L).
void EQVDEPTH(Engine& e, I32 L);

// The soil values of a node that the resistance law of its layer reads (equivalent_depth.cpp), as
// the model leaves them in CRVWORK: DIAM, CZ, CAVG (the average strength of a stiff clay, the
// strength itself at the layer's first node), GAVG, PHIR, PIPH and CKA (the active coefficient
// of the wedge of sand and silt).
struct LayerSoil {
  double b = 0, C = 0, ca = 0, gam = 0, phi = 0, beta = 0, Ka = 0;
};
// The node above, as the integral of a layer carries it from node to node.
struct LayerIntegral {
  LayerSoil soil;
  double z = 0;  // its depth in the resistance formulas
};
// Adds node `node` of layer L, at depth x below the excavation level and at depth z in the
// resistance formulas, to the layer's excavation-side integral PUINT(L) of the resistance law of
// its soil: the stretch from the node above (the mean of the laws of both nodes over it), from the
// layer top at its first node and to the layer bottom at its last. Called on the excavation side of
// every node, with the node's values in CRVWORK.
void add_node_resistance(Engine& e, I32 L, I32 node, double x, double z, LayerIntegral& carry);

// The multipliers at z, the depth below the top of input layer 1 (XEXC - XREF + node depth).
double PMULT(const Engine& e, double z);     // p-multiplier: row factor and/or P-FACTOR table
double YMULT(const Engine& e, double z);     // y-multiplier: Y-FACTOR table, else 1
double PMULTROW(const Engine& e, double z);  // row factor in PMULT: 1 when a table overwrites it

// The wall-width models. With the transition option (KTRANS = 1) the ratio WA/WP selects the
// continuous wall (w = 0) below RTLOW, the transition from RTLOW, the group pile (w = 1) from
// RTUP; without it a continuous wall below kSinglePileRatio and single piles in a row from it on
// (w is then 0 and 1). w weights the pile resistance against the continuous-wall resistance.
enum class WallWidth { SinglePiles, ContinuousWall, Transition, GroupPile };
struct WallWidthModel {
  WallWidth model;
  double w;
};
WallWidthModel wall_width_model(const Engine& e);
// The models of a continuous wall, whose tables show the deflection width as well.
constexpr bool shows_deflection_width(WallWidth model) {
  return model == WallWidth::ContinuousWall || model == WallWidth::Transition;
}
// The model line before a model's table: an empty line, then 11 blanks, the model's text and
// WA/WP (F7.2); for single piles in a row two empty lines instead.
void write_wall_width_line(Engine& e, WallWidth model);
// After point 17 of a side: an empty line, then 21 blanks, " P-Multiplier = " and " Y-Multiplier
// = " with their values (1PE10.3).
void write_multiplier_line(Engine& e, double pmult, double ymult);
// The heading of one side of a node (1 the excavation side, 2 the backfill side): two empty lines,
// then the side's name after nine blanks.
void write_side_heading(Engine& e, int side);

// Records of the p-y curve file.
enum class PointLayout {
  Standard,   // codes 1 to 5 and unknown codes: (I5,1X,1PE10.3,1X,1PE10.3)
  ZeroPoint,  // silt and weak rock: (I5,2X,E10.3,2X,E10.3)
  Rock,       // rock: (I5,1X,1P2E10.3), with a blank before a deflection that fills its field
};
// Header of a generated curve: the node depth below the top of the wall and 34 points.
void write_curve_header(Engine& e, double depth);
// Point i (1..17 on each side) of a generated curve: p, then y.
void write_curve_point(Engine& e, PointLayout layout, I32 i, double p, double y);

// Refuses a point of p-y layer L that is no pair of finite numbers (soil values whose products
// pass the range of reals, or a degenerate curve that divides by zero) before it is printed or
// written to the p-y curve file: the run ends with its message in the output file. The message
// names an input of the layer, or of a layer above it, that lies outside its physical range.
void require_finite_point(Engine& e, I32 L, double p, double y);
// Refuses, in the same way, a value of a table line of p-y layer L that is no finite number,
// before the line is printed; the message names the value under its column heading.
void require_finite_values(Engine& e, I32 L, std::initializer_list<ShownValue> values);

// Refuse a curve whose widths are not positive: its deflections and resistances would be
// divisions by zero. The element width is WP; the deflection width of a continuous wall comes
// from its reference width (program-control item 16), which a deck may leave at zero. Every soil
// model refuses the same input the same way, so that no curve is built on a substituted width.
void require_positive_width(Engine& e, double b);
inline constexpr std::string_view kWidthNotPositive =
    "ERROR STOP -- WIDTH FOR SOIL RESISTANCE NOT POSITIVE";
inline constexpr std::string_view kReferenceWidthNotPositive =
    "ERROR STOP -- REFERENCE WIDTH OF CONTINUOUS WALL NOT POSITIVE";
void require_positive_deflection_width(Engine& e, double by);

}  // namespace tobrin
