// Wall sections: which cross section the wall has from one depth to the next.
#include "run/phases.hpp"

namespace tobrin {

void RDWALL(Engine& e) {
  (void)e;
}

}  // namespace tobrin
