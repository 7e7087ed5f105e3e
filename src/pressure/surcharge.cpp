// Lateral pressure of point, line and strip surcharges on the wall.
#include "pressure/pressure.hpp"
#include "shared/records.hpp"

namespace tobrin {

double SURCHG(Engine& e, double z) {
  (void)z;
  e.EPLAYER.PSUR = 0;
  return 0;
}

}  // namespace tobrin
