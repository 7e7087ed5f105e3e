// P-y modification factors and a specified active earth-pressure table.
#include "run/phases.hpp"

namespace tobrin {

void RDPYMOD(Engine& e) {
  (void)e;
}

void EPSPEC(Engine& e) {
  (void)e;
}

}  // namespace tobrin
