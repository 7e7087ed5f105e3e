// Placeholders of the sand, silt, rock and weak-rock models until they are built: such a layer is
// refused with a stop and a message, rather than given no soil resistance.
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

void SANDCRV(Engine& e, I32, I32) { not_built(e); }
void SILTCRV(Engine& e, I32, I32) { not_built(e); }
void STRGROCK(Engine& e, I32, I32) { not_built(e); }
void WEAKROCK(Engine& e, I32, I32) { not_built(e); }

}  // namespace tobrin
