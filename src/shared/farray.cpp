// The one place a bad table index is reported.
#include "shared/farray.hpp"

#include <string>

#include "shared/outcome.hpp"

namespace tobrin {

void table_index_fault(const char* table, int index, int lo, int hi) {
  internal_error("INTERNAL ERROR -- INDEX " + std::to_string(index) + " OUTSIDE TABLE " + table +
                 "(" + std::to_string(lo) + ":" + std::to_string(hi) + ")");
}

}  // namespace tobrin
