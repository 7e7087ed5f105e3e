// The main routine: the problem loop over the input data file. Each problem runs its phases in a
// fixed order (a problem without wall sections skips everything from the cross sections to the
// end check) and ends with its continuation code, which either starts the next problem or ends the
// run. An input error found by a phase ends the run as at its normal end.
#include "io/reader.hpp"
#include "io/units.hpp"
#include "run/phases.hpp"

namespace tobrin {

namespace {

void run_wall_phases(Engine& e) {
  RDXSECT(e);
  RDMPHI(e);
  RDSTIFF(e);
  RDANCH(e);
  RDPYMOD(e);
  EPSPEC(e);
  const bool generated_pressure = generates_pressure(pressure_option(e.EPLAYER.EPOPT));
  if (generated_pressure || py_option(e.CTRL.KPYGEN) == PyOption::Generated) RDSOIL(e);
  EPHAND(e);
  ENDCHK(e);
}

void run_problem(Engine& e, const Clock& clock) {
  RDCTRL(e);
  HEADING(e, clock());
  ECHOCTRL(e);
  RDSOLVE(e);
  RDDEFL(e);
  RDWALL(e);
  if (e.CTRL.NWSEC > 0) run_wall_phases(e);
  PYHAND(e);
  EISTA(e);
  SOLVE(e);
  PRTRES(e);
}

}  // namespace

Reader input(Engine& e) { return Reader(e.io->in5); }

void WALLMAIN(Engine& e, const Clock& clock) {
  RDNAMES(e);
  OPENRUN(e);
  e.CTRL.NPROB = 0;
  e.CTRL.KERR = 0;
  try {
    for (;;) {
      run_problem(e, clock);
      input(e).read(e.CTRL.KCONT);
      // The test for the end comes first: with a stage option of 9, a code of 9 ends the run.
      if (e.CTRL.KCONT == e.CTRL.ISTAGE || e.CTRL.KCONT == 0) {
        e.CTRL.KCONT = 0;
        ENDRUN(e, true);
        return;
      }
      if (e.CTRL.KCONT == 9) e.CTRL.KSTAGE = 2;
      PLOTRES(e);
      // A failed release would end the run here, but a release cannot fail: each column hands its
      // storage back, which reports no error (shared/work_arrays.cpp), so FREEW's status is
      // always 0 and there is nothing to act on. The status stays in the call for its interface.
      int status = 0;
      FREEW(e, status);
    }
  } catch (const RunEnd& end) {
    if (end.outcome().kind != OutcomeKind::EarlyEnd) throw;
    ENDRUN(e, false);
    throw;
  }
}

}  // namespace tobrin
