// What the four clay models share: the node-by-side driver that walks the nodes of a layer (each
// model supplies its hooks) and finishes every point, the formula depth of a node (its depths on
// each side come from models.hpp), the slope reduction of the excavation side, the continuous-wall
// resistance, the net active shift, the default strain factor and subgrade modulus of stiff clay,
// the charts and residual ratio of stiff clay with free water, and the multipliers of a node. Only
// the clay models and the equivalent depth of layered soil include this header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/constants.hpp"
#include "shared/limits.hpp"
#include "soil/models.hpp"

namespace tobrin {

struct Engine;

namespace clay {

inline constexpr int kExcavationSide = 1;
inline constexpr int kBackfillSide = 2;

// Constants that a clay model and the equivalent depth of its layer share, single-precision values.
inline constexpr double kSoftClayCyclic = sp(0.72f);  // soft clay: cyclic plateau over pu
inline constexpr double kFreeWaterWedge = sp(2.83f);  // stiff clay with free water: 2.83 ca z
// Of the laws of stiff clay with free water and of its residual ratio: the 0.411 of the static
// law and ratio, the 0.936 of the cyclic ones.
inline constexpr double kFreeWaterStaticB = sp(0.411f);
inline constexpr double kFreeWaterCyclicA = sp(0.936f);

using ::tobrin::NodeDepths;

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

// The unit words of a clay model's table of a node: the depth and the widths, the strengths,
// the unit weight and the subgrade modulus, and the force per length of the curve's P.
struct TableWords {
  std::string depth, length, stress, unit_weight, per_length;
};
TableWords table_words(const Engine& e);

// Strain factor and subgrade modulus of a stiff clay whose input gives none, by its strength.
double stiff_clay_e50_default(UnitSystem units, double C);
double stiff_clay_k_default(UnitSystem units, double C);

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


// Ratio of the residual to the ultimate resistance of stiff clay below free water: 1.225 sqrt(AS)
// - 0.411 - 0.75 AS under static loading, 0.936 AC - 0.418 AS under cyclic loading.
double free_water_residual_ratio(bool cyclic, double as, double ac);

// Number of cycles for the cyclic laws of stiff clay without free water: fewer than one cycle
// degrades nothing and counts as one (its logarithm would otherwise make the curve undefined).
double cycles_for_laws(double ncycle);

// The multipliers of one side of a node, both taken at the node's depth below input layer 1.
struct Multipliers {
  double p;
  double y;
};
Multipliers node_multipliers(const Engine& e, double db);

// The soil values of a node, looked up on its excavation side and kept for its backfill side.
struct NodeSoil {
  double b = 0;     // width of the element
  double C = 0;     // strength at the node
  double ca = 0;    // average strength above the node (stiff clays)
  double E50 = 0;   // strain factor, the default by strength when the input gives none
  double k = 0;     // subgrade modulus in use (stiff clays with a modulus; the default when none is given)
  double k_in = 0;  // subgrade modulus as the input gives it
};

// The values of one side that the driver hands to the model: the node's soil, the side's average
// effective unit weight, the net active shift and the depth of the resistance formulas. Each
// model's curve of a side starts from them.
struct SideSoil {
  double b = 0, C = 0, ca = 0, gam = 0, E50 = 0;
  double z0 = 0;     // depth below the side's ground surface, printed as DEPTH BELOW GS
  double z = 0;      // depth of the resistance formulas
  double shift = 0;  // net active shift
};

// What the driver needs of a side's curve once it is built.
struct SideCurve {
  WallWidth model;  // wall-width model, for the line that names it
};

// A default subgrade modulus (no input value) of a continuous wall is scaled from the element
// width b to the deflection width by, once per node: on the excavation side, where the node's
// soil is looked up.
void scale_default_modulus(const Engine& e, int side, NodeSoil& soil, double b, double by);

// One clay model as the node-by-side driver sees it. The driver walks the nodes of the layer, the
// excavation side and then the backfill side of each, and for every side: looks up the node's
// soil (excavation side; the backfill side keeps it and looks up only its own unit weight), asks
// for the equivalent depth of a lower layer at its first node, adds the excavation side of the
// node to the layer's integral of resistance, writes the curve header (excavation side), lets the
// model build the side's curve, and prints the side: its heading, the wall-width line, the
// model's table and points.
// The hooks are where the models differ; each says why.
class LayerModel {
 public:
  virtual ~LayerModel() = default;
  // The soil of the node on its excavation side, at look-up depth ds. Each model looks up the
  // values its laws need, in its own order (the order decides which stop a deck beyond a point
  // table meets first), and leaves the values the equivalent depth and the integral of the layer
  // read in CRVWORK.
  virtual NodeSoil excavation_side_soil(Engine& e, I32 L, I32 node, double ds) = 0;
  // The curve of one side of a node of layer L: the wall-width model, the ultimate resistance, the
  // deflection width (refused when not positive) and the constants of the points; a value of the
  // side's table line that is no finite number is refused before anything of the side is
  // printed. `soil` may be changed for the backfill side of the node (the scaled default modulus).
  virtual SideCurve build_side(Engine& e, I32 L, int side, const NodeDepths& d, const SideSoil& v,
                               NodeSoil& soil) = 0;
  // The table of the side and its 17 points, each point refused when it is no pair of finite
  // numbers.
  virtual void print_curve(Engine& e, I32 L, int side, const Multipliers& m) = 0;
};

// The curves of every node of p-y layer L by `model`.
void generate_layer(Engine& e, I32 L, LayerModel&& model);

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
