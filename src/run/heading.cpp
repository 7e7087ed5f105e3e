// The heading every problem opens with: banner, preparer, file names, date and time, problem line.
#include "run/phases.hpp"

namespace tobrin {

void HEADING(Engine& e, const DateTime& t) {
  (void)e;
  (void)t;
}

}  // namespace tobrin
