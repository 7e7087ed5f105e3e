// Status messages and result tables.
#include "run/phases.hpp"

namespace tobrin {

void PRTRES(Engine& e) {
  (void)e;
}

}  // namespace tobrin
