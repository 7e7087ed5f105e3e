// The refusals of widths that are not positive, shared by every soil model: a zero element width
// or a continuous wall without its reference width would make every curve a division by zero.
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"

namespace tobrin {

void require_positive_width(Engine& e, double b) {
  if (b > 0) return;
  end_with_error(e.io->out6, kWidthNotPositive);
}

void require_positive_deflection_width(Engine& e, double by) {
  if (by > 0) return;
  end_with_error(e.io->out6, kReferenceWidthNotPositive);
}

}  // namespace tobrin
