// The p-y hand-off: user curves, generated curves read back, and the two-sided curve table.
#include "run/phases.hpp"

namespace tobrin {

void PYHAND(Engine& e) {
  (void)e;
}

}  // namespace tobrin
