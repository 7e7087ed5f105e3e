// The earth-pressure hand-off and the loads of the pressure table at the stations.
#include "run/phases.hpp"

namespace tobrin {

void EPHAND(Engine& e) {
  (void)e;
}

}  // namespace tobrin
