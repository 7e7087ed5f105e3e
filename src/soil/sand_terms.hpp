// What the sand and silt models share: the coefficients A and B of the ultimate resistance by
// depth over width (static and cyclic), the wedge and flow-around resistances of a cohesionless
// soil, and the passive coefficient of a continuous wall with wall friction. The silt model takes
// its frictional resistance from the sand model with a few changes, so both call these.
#pragma once

#include <functional>

#include "shared/records.hpp"
#include "soil/models.hpp"
#include "soil/side_points.hpp"

namespace tobrin {

// The four coefficient columns of ABCOEF, each with one value per point of the depth-over-width
// grid PYCTRL.ABGRID.
enum class AbColumn { AStatic = 1, BStatic = 2, ACyclic = 3, BCyclic = 4 };

// Writes the depth-over-width grid 0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6 into PYCTRL.ABGRID.
void set_ab_grid(Engine& e);

// A sand or silt layer: the depth-over-width grid of the coefficients and the pi of the model
// (kept in PIC) are set when the model starts, then every side of every node gets its curve.
void granular_layer(Engine& e, double pi, const std::function<void(I32, int)>& side_curve);

// The coefficient of `column` at depth x: linear in the ratio of x to the width of the wall-width
// model (WP, WWALL for a continuous wall, blended with WWALL under the transition option); the
// first interval is extended above the grid and the last (flat) one below it.
double ABCOEF(const Engine& e, double x, AbColumn column);
// The coefficient of `column` at the depth-over-width ratio q itself (the equivalent depth of a
// sand layer makes depth dimensionless with its own width).
double ab_coefficient(const Engine& e, double q, AbColumn column);

// The friction-angle terms of one node: phi in radians, pi as the model uses it.
struct FrictionTerms {
  double K0;      // at-rest coefficient, 0.4
  double phi;     // friction angle, radians
  double alpha;   // phi / 2
  double beta;    // pi / 4 + phi / 2
  double Ka0;     // Rankine active coefficient tan^2(pi / 4 - phi / 2)
  double tphi, talpha, tbeta, sbeta, calpha;
  double tbp;     // tan(beta - phi)
};
FrictionTerms friction_terms(double phi, double pi);
// The same from beta = pi / 4 + phi / 2 and the Rankine active coefficient as they are known.
FrictionTerms friction_terms_at(double phi, double beta, double ka0);

// The points of one side of node k of a sand or silt layer L after the multipliers at the node's
// depth below input layer 1 and the side's net active term `shift` (taken off on the excavation
// side, added on the backfill side: the caller gives its sign), written by `layout` under the
// heading of the point columns at the columns `heading` of the model's table.
struct PointColumns {
  int indent;    // blanks before "Y" and its unit
  int unit_gap;  // blanks between the unit of y and the unit of p
};
void write_final_points(Engine& e, I32 ISIDE, I32 L, I32 k, const SidePoints& pts, double shift,
                        PointColumns heading, const SideLayout& layout);

// Stores the node's width, unit weight and friction-angle terms in CRVWORK, where the equivalent
// depth of the layer reads them; `ka` is the active coefficient of the wedge.
void store_node_terms(CrvWorkRecord& cw, const FrictionTerms& f, double b, double gamma,
                      double ka);

// Wedge resistance of a pile of width b at depth z under level ground; `ka` is the active
// coefficient of the term - Ka b.
double wedge_level(const FrictionTerms& f, double ka, double gamma, double z, double b);
// The same under excavation ground sloping at theta (radians, > 0).
double wedge_sloping(const FrictionTerms& f, double ka, double gamma, double z, double b,
                     double theta);
// Flow-around resistance of a pile of width b at depth z.
double flow_around(const FrictionTerms& f, double ka, double gamma, double z, double b);

// What one side of a sand or silt node prints and plots in common; each model adds its own
// resistances and shift.
struct GranularSide {
  WallWidthModel wm{WallWidth::SinglePiles, 1};
  double X = 0;      // printed depth below the top of the first p-y layer, length
  double b = 0;      // width DIAM, length
  double bw = 0;     // width that scales the deflections (RDIAM), length
  double phi = 0;    // friction angle, radians
  double gamma = 0;  // average effective unit weight above the look-up depth
  double kpy = 0;    // subgrade modulus in use, as printed
  double A = 0, B = 0;    // coefficients of the ultimate resistance and of the peak
  double pu = 0, pm = 0;  // ultimate resistance and resistance at ym, force / length
  double esi = 0;    // initial modulus k z, force / length^2
  double z = 0;      // depth in the resistance formulas, length
};

// The start of one side of node k: its depths, and the average effective unit weight of the side
// at its look-up depth in `s`. Side 1 first looks up the width of the node into `b` (side 2
// reuses it), checks the depth against the unit-weight points and takes the excavation-side
// average; side 2 takes the backfill-side average.
NodeDepths start_side(Engine& e, I32 ISIDE, I32 k, int side, double& b, GranularSide& s);

// A continuous wall without an input subgrade modulus (k is the model's default): the printed
// modulus and the initial modulus k z of the side `s` scaled from the element width b to the
// deflection width bw.
void scale_default_modulus(const Engine& e, bool k_default, double k, GranularSide& s);

// The deflections at which a sand-type curve ends its parabola (ym = b/60) and reaches the
// ultimate resistance (yu = 3b/80), b the width that scales the deflections.
struct CurveDeflections {
  double ym, yu;
};
inline CurveDeflections curve_deflections(double bw) { return {bw / 60, 3 * bw / 80}; }

// The deflections of the 17 points of a curve with a parabola from yk to ym and a straight line
// to yu: 0, then y0 / 2 and y0 (y0 = yk, or ym / 10 where yk passes ym / 5), nine steps to ym,
// two to yu, and 1.2 yu for the constant tail.
void parabola_deflections(FArray<double, 1, kSidePoints>& y, double yk, double ym, double yu);

// The reference width of a continuous wall (program-control item 16). A curve that scales its
// deflections by it refuses a width that is not positive, as the clay curves do.
double reference_wall_width(const Engine& e);

// Passive coefficient of a wall with wall friction delta (cosdelta its cosine, as the model
// gives it) against ground rising at theta_c.
double passive_with_friction(double phi, double delta, double cosdelta, double theta_c);

}  // namespace tobrin
