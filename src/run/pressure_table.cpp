// The work arrays of the pressure table.
#include "run/phases.hpp"

namespace tobrin {

void ALLOCW(Engine& e, int rows, int& status) {
  (void)e;
  (void)rows;
  (void)status;
}

void FREEW(Engine& e, int& status) {
  (void)e;
  (void)status;
}

}  // namespace tobrin
