// The work arrays of the pressure table. Their length follows the number of table rows, so they
// are the one storage of the run that is allocated per problem: ALLOCW allocates the 25 columns
// together (from column 25 down to column 1), FREEW releases those that are allocated. The wall
// run allocates them for a specified table and the earth-pressure generator for a generated one;
// the end of every problem and the end of the run release them, so a problem without a table
// frees nothing.
#include "shared/records.hpp"

namespace tobrin {

// Status 0 when every column is allocated; at the first column whose memory cannot be had the
// allocation stops with status 1, and the columns allocated before it stay allocated.
void ALLOCW(Engine& e, int rows, int& status) {
  for (int k = kPressureColumns; k >= 1; --k) {
    if (!e.EPCOLS.column(k).allocate(rows)) {
      status = 1;
      return;
    }
  }
  status = 0;
}

// Releasing a column cannot fail here, so the status is always 0.
void FREEW(Engine& e, int& status) {
  for (int k = kPressureColumns; k >= 1; --k) {
    PressureColumn& c = e.EPCOLS.column(k);
    if (c.allocated()) c.release();
  }
  status = 0;
}

}  // namespace tobrin
