// The main routine and the phases of one problem, in the order the main routine runs them. Every
// phase takes the records and shares the run state through them.
#pragma once

#include "run/entry.hpp"
#include "shared/records.hpp"

namespace tobrin {

class Reader;
class TextUnit;

void WALLMAIN(Engine& e, const Clock& clock);

// Control file and channels.
void RDNAMES(Engine& e);
void OPENRUN(Engine& e);
void ENDRUN(Engine& e, bool at_continuation);

// Phases of one problem.
void RDCTRL(Engine& e);                      // title and program-control record
void HEADING(Engine& e, const DateTime& t);  // banner, files, date and time, problem line
// The problem line of the heading, after its own empty line ("Stage No :", "Long Term :" or the
// title alone); the solution writes it once more before its iterations.
void write_problem_line(Engine& e, TextUnit& unit);
void ECHOCTRL(Engine& e);                    // unit system, unit words, control echo
void RDSOLVE(Engine& e);                     // solution-control record and its echo
void RDDEFL(Engine& e);                      // specified deflections and slopes
void RDWALL(Engine& e);                      // wall sections
void RDXSECT(Engine& e);                     // cross sections and their properties
void RDMPHI(Engine& e);                      // moment-curvature tables
void RDSTIFF(Engine& e);                     // stiffness and load table
void RDANCH(Engine& e);                      // concentrated loads, springs, tie backs, struts, wales
void RDPYMOD(Engine& e);                     // p-y modification factors
void EPSPEC(Engine& e);                      // specified earth-pressure table
void RDSOIL(Engine& e);                      // wall-and-water, surcharge and soil layer records
void EPHAND(Engine& e);                      // earth-pressure hand-off and station loads
void ENDCHK(Engine& e);                      // no load or stiffness data beyond the last station
void PYHAND(Engine& e);                      // p-y curves and the two-sided curve table
void EISTA(Engine& e);                       // bending stiffness per station
void SOLVE(Engine& e);                       // iterative beam-column solution
void PRTRES(Engine& e);                      // status messages and result tables
void PLOTRES(Engine& e);                     // results block of the plot output file

// Whether the problem's own concentrated loads, springs, tie backs and struts acted in its
// solution. Only a problem with wall sections reads them; one without starts from cleared station
// columns, so the loads and supports an earlier problem read do not act on its wall: its results
// report none, and no hinge of the hinge model stands at their stations.
inline bool point_actions_acted(const Engine& e) { return e.CTRL.NWSEC > 0; }

// The reader of the input data file.
Reader input(Engine& e);

}  // namespace tobrin
