// The iterative beam-column solution.
#include "run/phases.hpp"

namespace tobrin {

void SOLVE(Engine& e) {
  (void)e;
}

}  // namespace tobrin
