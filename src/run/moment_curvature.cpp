// Moment-curvature tables of nonlinear sections.
#include "run/phases.hpp"

namespace tobrin {

void RDMPHI(Engine& e) {
  (void)e;
}

}  // namespace tobrin
