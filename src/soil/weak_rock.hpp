// The look-up of the weak-rock model that no other model shares.
#pragma once

namespace tobrin {

struct Engine;

// Rock quality designation (per cent) of the strength point table at depth x below the
// excavation level, with the interpolation and layer-boundary rule of the strain factor.
double RKCURVE(const Engine& e, double x);

}  // namespace tobrin
