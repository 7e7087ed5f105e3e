// What the sand and silt models share: the coefficients A and B of the ultimate resistance by
// depth over width (static and cyclic), the wedge and flow-around resistances of a cohesionless
// soil, and the passive coefficient of a continuous wall with wall friction. The silt model takes
// its frictional resistance from the sand model with a few changes, so both call these.
#pragma once

#include "shared/records.hpp"
#include "soil/models.hpp"
#include "soil/side_points.hpp"

namespace tobrin {

// The four coefficient columns of ABCOEF, each with one value per point of the depth-over-width
// grid PYCTRL.ABGRID.
enum class AbColumn { AStatic = 1, BStatic = 2, ACyclic = 3, BCyclic = 4 };

// Writes the depth-over-width grid 0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6 into PYCTRL.ABGRID.
void set_ab_grid(Engine& e);

// The coefficient of `column` at depth x: linear in the ratio of x to the width of the wall-width
// model (WP, WWALL for a continuous wall, blended with WWALL under the transition option); the
// first interval is extended above the grid and the last (flat) one below it.
double ABCOEF(const Engine& e, double x, AbColumn column);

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

// Stores the node's width, unit weight and friction-angle terms in CRVWORK, where the equivalent
// depth of the layer reads them; `ka` is the active coefficient of the wedge.
void store_node_terms(CrvWorkRecord& cw, const FrictionTerms& f, double b, double gamma,
                      double ka);

// The excavation-side integral over depth of the ultimate resistance of layer L, read by the
// equivalent depth of the layers below: the trapezoids between its nodes and, from the last node,
// the last resistance down to the layer bottom (the stretch above the first node is not counted).
struct IntegralCarry {
  double prev_pu = 0;    // ultimate resistance of the previous node
  double prev_node = 0;  // its depth
};
void add_to_integral(Engine& e, I32 L, int k, double node, double pu, IntegralCarry& carry);

// Wedge resistance of a pile of width b at depth z under level ground; `ka` is the active
// coefficient of the term - Ka b.
double wedge_level(const FrictionTerms& f, double ka, double gamma, double z, double b);
// The same under excavation ground sloping at theta (radians, > 0).
double wedge_sloping(const FrictionTerms& f, double ka, double gamma, double z, double b,
                     double theta);
// Flow-around resistance of a pile of width b at depth z.
double flow_around(const FrictionTerms& f, double ka, double gamma, double z, double b);

// The average effective unit weight of one side of a node at look-up depth x: side 1 first looks
// up the width of the node into `b` (side 2 reuses it), checks x against the unit-weight points
// and takes the excavation-side average; side 2 takes the backfill-side average.
double side_unit_weight(Engine& e, I32 ISIDE, int side, double x, double& b);

// A continuous wall without an input subgrade modulus (k is the model's default): the printed
// modulus and the initial modulus k z of the side `s` scaled from the element width b to the
// deflection width bw.
template <class Side>
void scale_default_modulus(const Engine& e, bool k_default, double k, Side& s) {
  if (e.CTLPAR.WAWP < kSinglePileRatio && k_default) {
    s.esi = k * s.z * s.b / s.bw;
    s.kpy = k * s.b / s.bw;
  }
}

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

// Text pieces of the unit words as the model tables print them.
std::string length_word(const Engine& e);      // "IN" or " M"
std::string depth_word(const Engine& e);       // "FT" or " M"
std::string force_per_length(const Engine& e); // "LBS/IN" or " KN/ M"
std::string force_per_power(const Engine& e, char power);  // "LBS/IN**3" and the like

}  // namespace tobrin
