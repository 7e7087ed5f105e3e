// Placeholders of the clay models until they are built: a layer of clay (or of an unknown soil
// code) is refused with a stop and a message, rather than given no soil resistance.
#include "report/report.hpp"
#include "io/units.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"

namespace tobrin {

namespace {

[[noreturn]] void not_built(Engine& e) {
  error_end_message(e.io->out6, "GENERATED P-Y CURVES ARE NOT AVAILABLE IN THIS ENGINE");
  stop_run(1);
}

}  // namespace

void SOFTCLAY(Engine& e, I32, I32) { not_built(e); }
void STCLAYW(Engine& e, I32, I32) { not_built(e); }
void STCLAY(Engine& e, I32, I32) { not_built(e); }
void STCLAYK(Engine& e, I32, I32) { not_built(e); }

}  // namespace tobrin
