// The records of the p-y curve generator: the p-y soil layer table built from the input soil
// layers below the excavation level, the control of the curve generation (curve node depths,
// loading type, generation constants), the values of the curve under generation that the soil
// models hand to the equivalent-depth routine, and the generator's own work values.
//
// Depths of the p-y layers, nodes and point tables are measured down from the excavation level,
// which lies at XEXC below the top of the wall. Lengths are in the length unit of the unit system
// (inches English, metres SI); unit weights are force / length^3, strengths force / length^2.
#pragma once

#include "shared/farray.hpp"
#include "shared/limits.hpp"
#include "shared/types.hpp"

namespace tobrin {

// Points of the depth-over-width grid of the sand and silt coefficients.
inline constexpr int kAbGridPoints = 10;

struct PySoilRecord {
  double XEXC = 0;   // depth of the excavation surface below the wall top; the free height of the wall once curves are generated
  double XREF = 0;   // depth of the top of input layer 1 below the wall top
  FArray<double, 1, kMaxPyLayers> KPYLAY{"KPYLAY"};  // KPY at the top of each p-y layer, force / length^3
  FArray<double, 1, kMaxPyLayers> XLT{"XLT"};        // top of each p-y layer, below the excavation level; XLT(1) = 0
  FArray<double, 1, kMaxPyLayers> XLB{"XLB"};        // bottom of each p-y layer (the cut depth for a cut layer)
  double XREFD = 0;  // reference depth of the soil models: XLT(1) during generation
  I32 NLP = 0;       // number of p-y layers, 0..9
  FArray<I32, 1, kMaxPyLayers> NFIRST{"NFIRST"};  // first curve node of each layer; 0: no nodes
  FArray<I32, 1, kMaxPyLayers> NLAST{"NLAST"};    // last curve node of each layer
  // Effective unit-weight point table: two points per layer built (top, bottom), a layer boundary
  // showing as two points at one depth, and two more when the water table cuts the last layer.
  FArray<double, 1, kMaxPyPointRows> GAMV{"GAMV"};  // effective unit weight, force / length^3
  FArray<double, 1, kMaxPyPointRows> XGAM{"XGAM"};  // depth of each point, below the excavation level
  I32 NGAM = 0;                                     // number of points, 0..20
  // Strength point table: points 2L-1 and 2L are the top and bottom of p-y layer L.
  FArray<double, 1, kMaxPyPointRows> XSTR{"XSTR"};      // depth below the excavation level
  FArray<double, 1, kMaxPyPointRows> CSTR{"CSTR"};      // strength C, force / length^2
  FArray<double, 1, kMaxPyPointRows> PHSTR{"PHSTR"};    // friction angle, radians
  FArray<double, 1, kMaxPyPointRows> E50STR{"E50STR"};  // strain factor E50
  FArray<double, 1, kMaxPyPointRows> KSTR{"KSTR"};      // subgrade modulus KPY (the layer's top value at both points), force / length^3
  FArray<double, 1, kMaxPyPointRows> RQDSTR{"RQDSTR"};  // sixth layer value: rock quality designation, per cent
  I32 NSTR = 0;                                         // number of points, 2 x NLP
  FArray<I32, 1, kMaxPyLayers> ISOILP{"ISOILP"};        // soil code of each p-y layer (SoilCode: 1..8, other: soft clay)
  I32 NODE1 = 0;     // first node of the layer under generation
  I32 NODE2 = 0;     // last node of the layer under generation
};

struct PyCtrlRecord {
  // Node depth table: NODEX(ISIDE, k) is the depth of curve node k below the excavation level in
  // column ISIDE; the generation uses column 1 only.
  FArray2<double, 1, kNodeColumns, 1, kMaxCurveNodes> NODEX{"NODEX"};
  FArray<double, 1, kNodeColumns> WLENC{"WLENC"};  // wall length per column: column 1 is HINC x NINC
  // Pi as last set: kPiFiveDecimals by the set-up, kPiFourDecimals when a sand layer starts,
  // kPiDouble when a silt layer starts (shared/constants.hpp). Kept for the record only: every
  // formula takes the named constant of its own precision, so no model reads it.
  double PIC = 0;
  double EPS14 = 0;   // smallest deflection of a curve point, 1e-14
  double DTOL = 0;    // depth tolerance of the look-ups, 1e-6
  I32 NNODE = 0;      // number of curve nodes: five per p-y layer
  double NCYCLE = 0;  // number of load cycles; 100 for cyclic loading when none is given
  I32 KPRINT = 0;     // 1: the soil models print and write their curves (always, during generation)
  I32 KSTAT = 0;      // loading type: 1 static, 0 cyclic
  I32 KPYOP = 0;      // p-y mode word: 1 during generation, 0 after it
  I32 NINC = 0;       // copy of the number of increments
  I32 IUNITL = 0;     // copy of the unit system code
  // Depth-over-width grid of the sand and silt coefficients (0, 0.5, 1, ..., 3, 4, 5, 6), written
  // by those models when they start and read by the equivalent depth of their layers.
  FArray<double, 1, kAbGridPoints> ABGRID{"ABGRID"};
};

// The values of the curve under generation. A soil model stores its node's values here before it
// asks for the equivalent depth of its layer; the oscillation flag tells the solution to damp.
struct CrvWorkRecord {
  I32 ISIDE = 0;      // column of the node table in use (1)
  double DIAM = 0;    // width of the wall element resisting the soil, length
  double CZ = 0;      // undrained strength C at the node, force / length^2
  double CAVG = 0;    // average strength above the node (stiff clays; C at a layer top), force / length^2
  double GAVG = 0;    // average effective unit weight above the node, force / length^3
  double PHIR = 0;    // friction angle phi, radians
  double PHIH = 0;    // alpha = phi / 2, radians
  double PIPH = 0;    // beta = pi / 4 + phi / 2, radians
  double CK0 = 0;     // at-rest coefficient K0
  double CKA = 0;     // active coefficient Ka
  double CKP = 0;     // passive coefficient Kp = tan^2 beta
  double X = 0;       // node depth below the top of the first p-y layer, length
  // Integral over the depth of each layer of the resistance law of its soil, force.
  FArray<double, 1, kMaxPyLayers> PUINT{"PUINT"};
  FArray<double, 1, kMaxPyLayers> EQDEP{"EQDEP"};  // equivalent depth of the top of each layer in its own soil, length
  I32 ICODE = 0;      // soil code of the layer under generation
  I32 KOSCIL = 0;     // 1 once a layer whose soil damps the solution (damps_solution) was generated
};

// The generator's own work values.
struct PyWorkRecord {
  double PYWIDTH = 0;  // width for soil resistance (a copy of WP), length
};

}  // namespace tobrin
