// Wall-and-water, surcharge-pressure, surcharge and soil layer records.
#include "run/phases.hpp"

namespace tobrin {

void RDSOIL(Engine& e) {
  (void)e;
}

}  // namespace tobrin
