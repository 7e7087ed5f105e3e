// The p-y curve generator proper (the p-y soil layer table and the eight soil models) is not part
// of this engine yet: a problem that asks for generated curves is refused with a stop and a
// message, rather than solved without soil resistance.
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "soil/soil.hpp"

namespace tobrin {

void SOILIN(Engine& e) {
  error_end_message(e.io->out6, "GENERATED P-Y CURVES ARE NOT AVAILABLE IN THIS ENGINE");
  stop_run(1);
}

}  // namespace tobrin
