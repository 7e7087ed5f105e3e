// The results block of the plot output file.
#include "run/phases.hpp"

namespace tobrin {

void PLOTRES(Engine& e) {
  (void)e;
}

}  // namespace tobrin
