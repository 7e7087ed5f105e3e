// Report conventions (first stub; replaced by the report writer).
#include "report/report.hpp"

#include <string>

#include "io/channel.hpp"

namespace tobrin {

void error_end_message(TextUnit& unit, std::string_view message) {
  unit.empty_lines(2);
  unit.line("     " + std::string(message));
}

}  // namespace tobrin
