// Equivalent depth of a lower p-y layer in layered soil. The ultimate resistance of a layer grows
// with depth below the ground surface; below other layers, the soil of a layer is taken to start
// at the depth where its own resistance, integrated from the surface, equals the resistance that
// the layers above actually offer. Soft clay and the stiff clays without free water integrate in
// closed form; stiff clay with free water, sand and silt step down in depth to the point where
// their ultimate resistance changes its law, and beyond it extend with the deep resistance.
// Divisions by a zero width, strength or unit weight would give an infinite or undefined depth;
// such a layer is given the equivalent depth 0, that is its own depth below its top.
#include <cmath>

#include "shared/records.hpp"
#include "soil/clay_common.hpp"
#include "soil/models.hpp"
#include "soil/sand_terms.hpp"

namespace tobrin {

namespace {

constexpr double kDeepSand = 0.8799999952316284;  // A of sand deep below the surface
// Steps of the stepped integrals down to the depth where the resistance changes its law.
constexpr int kStiffClaySteps = 40;
constexpr int kSandSteps = 100, kSiltSteps = 50;

// A of sand at the depth-over-width ratio q: the static column for static loading, the cyclic one
// otherwise.
double sand_a(const Engine& e, double q) {
  return ab_coefficient(e, q, e.PYCTRL.KSTAT == 1 ? AbColumn::AStatic : AbColumn::ACyclic);
}

// Closed form of a clay whose resistance 3Cb + (gamma b + C/2) z reaches its deep value at zr.
double clay_closed_form(double F, double A1, double B1, double zr, double Fr, double pmax) {
  if (F <= Fr) return (std::sqrt(A1 * A1 + 4 * F * B1) - A1) / 2 / B1;
  return zr + (F - Fr) / pmax;
}

double soft_clay(const Engine& e, double F) {
  const CrvWorkRecord& w = e.CRVWORK;
  const double b = w.DIAM, C = w.CZ, g = w.GAVG;
  const double A1 = 3 * b * C, B1 = b * g / 2 + C / 4;
  const double zr = 6 * b * C / (b * g + C / 2);
  if (e.PYCTRL.KSTAT != 0) return clay_closed_form(F, A1, B1, zr, (B1 * zr + A1) * zr, 9 * b * C);
  const double Fr = clay::kSoftClayCyclic * (b * zr * zr * g / 3 + 1.5 * zr * b * C + zr * zr * C / 6);
  return clay_closed_form(F, A1, B1, zr, Fr, clay::kSoftClayCyclic * 9 * b * C);
}

double stiff_clay(const Engine& e, double F) {
  const CrvWorkRecord& w = e.CRVWORK;
  const double b = w.DIAM, C = w.CZ, g = w.GAVG;
  const double A1 = 3 * b * C, B1 = b * g / 2 + C / 4;
  const double zr = (9 * C - 3 * w.CAVG) * b / (b * g + C / 2);
  return clay_closed_form(F, A1, B1, zr, (B1 * zr + A1) * zr, 9 * b * C);
}

// The stepped integral: at the first step whose running sum passes F, the depth interpolated
// within that step; nothing when the steps end first.
struct Steps {
  bool found = false;
  double depth = 0;
  double last = 0;  // the running sum after the last step
};

double stiff_clay_free_water(const Engine& e, double F) {
  const CrvWorkRecord& w = e.CRVWORK;
  const double b = w.DIAM, C = w.CZ, Ca = w.CAVG, g = w.GAVG;
  const double bw = clay::chart_width(e);
  const double zr = (11 * C - 2 * Ca) * b / (g * b + clay::kFreeWaterWedge * Ca);
  const double dz = zr / kStiffClaySteps;
  double sum = 0, f = 0;
  for (int i = 1; i <= kStiffClaySteps; ++i) {
    const double z = i * dz;
    const double as = clay::as_chart(z / bw), ac = clay::ac_chart(z / bw);
    f = clay::free_water_residual_ratio(e.PYCTRL.KSTAT, as, ac);
    const double next = sum + ((g * b + clay::kFreeWaterWedge * Ca) * z + 2 * Ca * b) * dz * f;
    if (F < next) return z - dz * (next - F) / (next - sum);
    sum = next;
  }
  return zr + (F - sum) / (11 * b * C * f);
}

// Sand (silt false) and silt: the wedge resistance until it meets the flow-around resistance.
double sand_or_silt(const Engine& e, double F, bool silt) {
  const CrvWorkRecord& w = e.CRVWORK;
  const double b = w.DIAM, C = w.CZ, g = w.GAVG;
  const double Kp = w.CKP, Ka = w.CKA, K0 = w.CK0;
  const double tphi = std::tan(w.PHIR), talpha = std::tan(w.PHIH), tbeta = std::tan(w.PIPH);
  const double T = tbeta * (Kp * talpha + K0 * (std::sin(w.PIPH) * (1 / std::cos(w.PHIH) + 1) * tphi - talpha));
  const double D1 = Kp * Kp * (Kp + K0 * tphi) - Ka;
  const double zt = (D1 - (Kp - Ka)) * b / T;
  const double G = g * b * b;
  const double bw = clay::chart_width(e);
  const int steps = silt ? kSiltSteps : kSandSteps;
  const double dz = zt / steps;
  double sum = 0;
  for (int i = 1; i <= steps; ++i) {
    const double z = i * dz;
    double p = sand_a(e, z / bw) * G * ((Kp - Ka) * z / b + T * (z / b) * (z / b));
    if (silt) p += (g * b + C / 2) * z + 3 * b * C;
    const double next = sum + p * dz;
    if (F < next) return z - dz * (next - F) / (next - sum);
    sum = next;
  }
  double deep = kDeepSand * w.X * D1 * G / b;
  if (silt) deep += 9 * b * C;
  return zt + (F - sum) / deep;
}

}  // namespace

void EQVDEPTH(Engine& e, I32 L) {
  CrvWorkRecord& w = e.CRVWORK;
  double F = 0;
  for (I32 j = 1; j < L; ++j) F += w.PUINT(j);
  double depth = 0;
  switch (e.PYSOIL.ISOILP(L)) {
    case 2: depth = stiff_clay_free_water(e, F); break;
    case 3:
    case 4: depth = stiff_clay(e, F); break;
    case 5: depth = sand_or_silt(e, F, false); break;
    case 6: depth = sand_or_silt(e, F, true); break;
    case 7:
    case 8: return;  // the rock models have no equivalent depth
    default: depth = soft_clay(e, F); break;
  }
  w.EQDEP(L) = std::isfinite(depth) ? depth : 0.0;
}

}  // namespace tobrin
