// Specified deflections and slopes at chosen depths of the wall.
#include "run/phases.hpp"

namespace tobrin {

void RDDEFL(Engine& e) {
  (void)e;
}

}  // namespace tobrin
