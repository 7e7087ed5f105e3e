// What the four clay models share: the depths of a node on each side of the wall, the slope
// reduction of the excavation side, the continuous-wall resistance, the net active shift, the
// default strain factor and subgrade modulus of stiff clay, and the lines every clay curve prints.
// Only the clay models and the equivalent depth of layered soil include this header.
#pragma once

#include <cstdint>
#include <string_view>

#include "soil/models.hpp"

namespace tobrin {

struct Engine;

namespace clay {

inline constexpr int kExcavationSide = 1;
inline constexpr int kBackfillSide = 2;
inline constexpr I32 kSidePoints = 17;  // points of one side of a generated curve

// The depths of one node on one side.
struct NodeDepths {
  double ds;  // look-up depth: below the excavation level (side 1), below the top of input layer 1 (side 2)
  double db;  // depth below the top of input layer 1, both sides: multipliers and pressure table
  double z0;  // depth below the ground surface of the side, printed as DEPTH BELOW GS
};
NodeDepths node_depths(const Engine& e, I32 node, int side);

// The depth of the resistance formulas: z0 in the first p-y layer; below it the depth under the
// top of the layer plus the layer's equivalent depth, so that the layers above count by the
// resistance they offer.
double formula_depth(const Engine& e, I32 L, const NodeDepths& d);

// The width of the element at the node in CRVWORK.ISIDE, refused as an input error when it is
// not positive, and kept in CRVWORK.DIAM for the equivalent depth.
double node_width(Engine& e);

// Reduction of the excavation-side resistance by the slope of the excavation ground,
// 1 / (1 + tan|slope|); 1 on the backfill side and for level ground.
double slope_factor(const Engine& e, int side);

// Resistance of a continuous wall, (effective vertical stress + 2 C) times the width, the stress
// of the excavation side reduced by the slope factor.
double continuous_wall_resistance(Engine& e, int side, double ds, double C, double b, double f);

// Active pressure at the node beyond what the clay's cohesion holds, per unit length of wall:
// taken off the excavation-side curve and added to the backfill-side curve; 0 when the cohesion
// holds it all.
double net_active_shift(const Engine& e, double db, double C, double b);

// Strain factor and subgrade modulus of a stiff clay whose input gives none, by its strength.
double stiff_clay_e50_default(I32 iunit, double C);
double stiff_clay_k_default(I32 iunit, double C);

// The width over which depth is made dimensionless in the charts: the width of the wall-width
// model in force (WWALL for a continuous wall with its width flag set, blended with WWALL under
// the transition option). The stepped equivalent depths of sand and silt take the same width.
double chart_width(const Engine& e);

// AS and AC of stiff clay below free water against depth over width: linear between the chart
// points, the first segment extended to negative ratios, the last one beyond the chart.
double as_chart(double ratio);
double ac_chart(double ratio);

// The coefficients of stiff clay below free water at a node depth below the excavation level:
// AS of the static curve and AC of the cyclic one, from their charts against depth over width.
double ASCHART(const Engine& e, double depth);
double ACCHART(const Engine& e, double depth);


// Number of cycles for the cyclic laws of stiff clay without free water: fewer than one cycle
// degrades nothing and counts as one (its logarithm would otherwise make the curve undefined).
double cycles_for_laws(double ncycle);

// z0 in the unit of the report: feet for English input, as it is otherwise.
double report_depth(const Engine& e, double z0);

// The side heading: two empty lines, then the side's name.
void write_side_heading(Engine& e, int side);

// The multipliers of one side of a node, both taken at the node's depth below input layer 1.
struct Multipliers {
  double p;
  double y;
};
Multipliers node_multipliers(const Engine& e, double db);

// A point after the multipliers and the side term: y' = y Y, p' = p P - shift (side 1) or
// + shift (side 2).
struct CurvePoint {
  double y;
  double p;
};
CurvePoint shifted_point(int side, double y, double p, const Multipliers& m, double shift);

// Refuses a point of layer L that is no pair of finite numbers (strengths, unit weights or moduli
// whose products pass the range of reals) before it is printed or written to the p-y curve file.
void require_finite(Engine& e, I32 L, const CurvePoint& pt);

// The rest of point i once its report line is written: the multiplier line after point 17, then
// the point record of the p-y curve file.
void finish_point(Engine& e, I32 i, const CurvePoint& pt, const Multipliers& m);

}  // namespace clay
}  // namespace tobrin
