// The title, the program-control record and the solution-control record, with their echoes.
#include "run/phases.hpp"

namespace tobrin {

void RDCTRL(Engine& e) {
  (void)e;
}

void ECHOCTRL(Engine& e) {
  (void)e;
}

void RDSOLVE(Engine& e) {
  (void)e;
}

}  // namespace tobrin
