// Lateral pressure on the wall of the listed point, line and strip surcharges on the backfill.
// Point and line loads follow the elastic-theory charts as modified by experiment, with a separate
// form for loads close to the wall (horizontal distance not above 0.4 times the free height); the
// strip load follows the angle formula of elastic theory. The pressure is taken at the deepest
// depth of a fixed grid of 200 slices of the wall length that lies above the asked depth (measured
// from the loaded surface) and above the foot of the free height, so it steps with the grid and
// stays constant below the free height.
#include <cmath>

#include "pressure/pressure.hpp"
#include "shared/constants.hpp"
#include "shared/records.hpp"

namespace tobrin {

namespace {

constexpr double kSlices = 200.0;
// Below this free height the charts have no height to scale by; the surcharges then add nothing.
constexpr double kLeastHeight = sp(1e-6f);

// The deepest slice depth J * dz (J = 1..200) above both ze and zl; 0 when there is none.
double slice_depth(double dz, double ze, double zl) {
  if (!(dz > 0)) return 0;
  for (int j = static_cast<int>(kSlices); j >= 1; --j) {
    double zs = j * dz;
    if (zs < ze && zs < zl) return zs;
  }
  return 0;
}

double sq(double x) { return x * x; }
double cube(double x) { return x * x * x; }

double pressure_of(const ListedSurcharge& l, double H, double zs) {
  const double m = l.x / H;
  const double n = zs / H;
  const double m2 = m * m, n2 = n * n;
  switch (l.type) {
    case 2:
      if (m > kNearLimit) return 4.0 * l.q * m2 * n / (kPiFourDecimals * H * sq(n2 + m2));
      return kLineNear * l.q * n / (H * sq(kNearTerm + n2));
    case 3: {
      const double a1 = std::atan((l.x + l.b / 2) / zs);
      const double a2 = std::atan((l.x - l.b / 2) / zs);
      const double beta = a1 - a2;
      return 2.0 * l.q * (beta - std::sin(beta) * std::cos(a1 + a2)) / kPiFourDecimals;
    }
    default:
      if (m > kNearLimit) return kPointFar * l.q * m2 * n2 / (H * H * cube(m2 + n2));
      return kPointNear * l.q * n2 / (H * H * cube(kNearTerm + n2));
  }
}

}  // namespace

ListedSurcharge listed_surcharge(const Engine& e, int k) {
  const SurDatRecord& s = e.SURDAT;
  ListedSurcharge l{s.ISUR(k), s.SURXD(k), s.SURZD(k), s.SURQ(k) * s.SURF(k), s.SURB(k)};
  if (unit_system(e.RUNCTL.IUNIT) == UnitSystem::English) {
    l.x *= kInchesPerFoot;
    l.v *= kInchesPerFoot;
    l.b *= kInchesPerFoot;
    if (l.type == 2) l.q /= kInchesPerFoot;
    if (l.type == 3) l.q /= kInchesPerFoot * kInchesPerFoot;
  }
  return l;
}

double SURCHG(Engine& e, double z) { return SURCHG(e, z, e.EPLAYER.FREEH); }

double SURCHG(Engine& e, double z, double H) {
  EpLayerRecord& ep = e.EPLAYER;
  double sum = 0;
  if (e.SURDAT.NSUR > 0 && H >= kLeastHeight) {
    const double dz = ep.WLEN / kSlices;
    for (int k = 1; k <= e.SURDAT.NSUR; ++k) {
      const ListedSurcharge l = listed_surcharge(e, k);
      const double zs = slice_depth(dz, z + l.v, l.v + H);
      if (zs > 0) sum += pressure_of(l, H, zs);
    }
  }
  ep.PSUR = sum;
  return sum;
}

}  // namespace tobrin
