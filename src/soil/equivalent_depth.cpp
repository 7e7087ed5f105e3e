// Equivalent depth of a lower p-y layer (being built).
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"

namespace tobrin {

void EQVDEPTH(Engine&, I32) { internal_error("equivalent depth is not built yet"); }

}  // namespace tobrin
