// The stiffness and load table built from the wall sections, and the end check.
#include "run/phases.hpp"

namespace tobrin {

void RDSTIFF(Engine& e) {
  (void)e;
}

void ENDCHK(Engine& e) {
  (void)e;
}

}  // namespace tobrin
