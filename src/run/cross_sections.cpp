// Cross-section records and their elastic properties.
#include "run/phases.hpp"

namespace tobrin {

void RDXSECT(Engine& e) {
  (void)e;
}

}  // namespace tobrin
