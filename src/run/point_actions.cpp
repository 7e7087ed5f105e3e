// Concentrated loads, springs, tie backs, struts and wales.
#include "run/phases.hpp"

namespace tobrin {

void RDANCH(Engine& e) {
  (void)e;
}

}  // namespace tobrin
