// Bending stiffness of every station.
#include "run/phases.hpp"

namespace tobrin {

void EISTA(Engine& e) {
  (void)e;
}

}  // namespace tobrin
