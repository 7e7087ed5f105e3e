// The earth-pressure generator proper (coefficients, layer pressures, pressure diagrams and their
// report) is not part of this engine yet: a problem that asks for generated earth pressure is
// refused with a stop and a message, rather than solved without its loads.
#include <string>

#include "io/units.hpp"
#include "pressure/pressure.hpp"
#include "report/report.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"

namespace tobrin {

void EPDRIVER(Engine& e) {
  error_end_message(e.io->out6, "GENERATED EARTH PRESSURE IS NOT AVAILABLE IN THIS ENGINE");
  stop_run(1);
}

void OUTPTW(Engine& e) { (void)e; }

}  // namespace tobrin
