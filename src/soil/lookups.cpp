// Soil profile look-ups of the soil models (being built).
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"

namespace tobrin {

namespace {
[[noreturn]] void not_built() { internal_error("soil profile look-ups are not built yet"); }
}  // namespace

double SIGVEXC(Engine&, double) { not_built(); }
double SIGVBACK(Engine&, double) { not_built(); }
double GAMAVGE(Engine&, double) { not_built(); }
double GAMAVGB(Engine&, double) { not_built(); }
double GAMAVG(Engine&, double) { not_built(); }
double STRCURVE(Engine&, double) { not_built(); }
double CAVGLAY(Engine&, double, I32) { not_built(); }
double E50CURVE(Engine&, double) { not_built(); }
double KCURVE(Engine&, double) { not_built(); }
double PHICURVE(Engine&, double) { not_built(); }
double PACTIVE(const Engine&, double) { not_built(); }

}  // namespace tobrin
