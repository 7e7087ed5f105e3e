// The iteration log file: for every solution its monitoring heading and one line per iteration
// with the number of stations not yet closed, the largest change of deflection and the deflections
// of the stations 1 to 4 below the top, as that iteration computed them (before any averaging or
// relaxation). A wall of fewer than four increments has no station for some of these columns;
// their fields are left blank rather than showing a value that belongs to no station of the wall.
// An iteration number or a count of stations wider than its field widens the field of that line,
// and the columns after it move right on that line alone. The status lines that close a solution
// are written with the result tables.
#include <string>

#include "io/format.hpp"
#include "io/units.hpp"
#include "run/solution/solve.hpp"

namespace tobrin {

void log_monitoring_heading(Engine& e) {
  TextUnit& log = e.io->out4;
  log.empty_lines(2);
  log.line("     ITERATION MONITORING");
  log.line("     --------------------");
  log.empty_lines(1);
  log.line("    ITER     NODES      MAX. CHANGE     DEF.        DEF.        DEF.        DEF. ");
  log.line("            EXC. TOL.    DEFLECTION    NODE 0      NODE 1      NODE 2      NODE 3");
  log.line("    ----    ---------   -----------    ------      ------      ------      ------");
}

void log_no_iteration(Engine& e) {
  TextUnit& log = e.io->out4;
  log.empty_lines(1);
  log.line(std::string(20, ' '));
}

// Laid out field by field into the unit's line buffer, so that an iteration line allocates
// nothing once the first has been written.
void log_iteration_line(Engine& e) {
  const SolutionRecord& sol = e.SOL;
  e.io->out4.write_lines([&](std::string& line) {
    line.append("   ");
    append_count(line, 4, sol.ITER);
    line.append("      ");
    append_count(line, 4, sol.NEXC);
    line.append("      ");
    append_e(line, 12, 3, 0, sol.DMAX, 1, 'E');
    for (int s = 1; s <= 4; ++s) {
      if (s <= e.CTRL.NINC) {
        append_e(line, 12, 3, 0, sol.YSTA(s), 1, 'E');
      } else {
        line.append(12, ' ');
      }
    }
  });
}

}  // namespace tobrin
