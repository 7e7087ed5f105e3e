// The p-y modification factors (a depth table of P-FACTOR and Y-FACTOR for closely spaced wall
// elements, applied by the curve generation) and the user's own table of active earth pressure
// against depth. The specified pressures are loads on the wall per unit of depth, already for the
// whole width of wall, so no width factor is applied to them; each becomes a force per station by
// the increment length.
#include <cmath>
#include <string>

#include "io/format.hpp"
#include "io/reader.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/pressure_loads/pressure_handoff.hpp"

namespace tobrin {

namespace {

[[noreturn]] void refuse_storage(Engine& e) {
  end_with_error(e.io->out6, kTooMuchData);
}

void echo_heading(Engine& e) {
  TextUnit& out = e.io->out6;
  box_heading(out, "SPECIFIED ACTIVE EARTH PRESSURE");
  pressure_echo_heading(out, e.UNITTXT, WordForm::AfterValue);
}

// Option 1: the table is allocated with its fixed 2000 rows, read and echoed row by row. Memory
// that cannot be had ends the run as any input that needs more room than there is.
void read_specified_table(Engine& e) {
  int status = 0;
  ALLOCW(e, kSpecPressureRows, status);
  if (status != 0) refuse_storage(e);
  echo_heading(e);
  CtlParRecord& c = e.CTLPAR;
  EpColsRecord& t = e.EPCOLS;
  input(e).read(c.NEPROW);
  if (c.NEPROW > kSpecPressureRows) refuse_storage(e);
  const double h = e.RUNCTL.HINC;
  for (int i = 1; i <= c.NEPROW; ++i) {
    input(e).read(t.EPDEP(i), t.EPPLEN(i));
    t.PACTW(i) = t.EPPLEN(i);
    double depth = report_depth(e, t.EPDEP(i));
    write_fmt(e.io->out6, "(5X,1PE12.5,8X,1PE12.5)", {depth, t.EPPLEN(i)});
    t.EPPLEN(i) = t.EPPLEN(i) * h;
    if (!shown_as_number(t.EPPLEN(i))) refuse_row(e, i);
  }
}

}  // namespace

// The count of the program-control record becomes the shared count that the curve set-up and
// the multipliers read; nothing is printed here (the curve set-up echoes the table).
void RDPYMOD(Engine& e) {
  CtlParRecord& c = e.CTLPAR;
  c.NPYF = e.CTRL.NPYF;
  if (c.NPYF <= 0) return;
  if (c.NPYF > kMaxPyFactors) refuse_storage(e);
  input(e).read(c.PYFMODE);
  for (int i = 1; i <= c.NPYF; ++i) input(e).read(c.PYFDEP(i), c.PYFP(i), c.PYFY(i));
}

void EPSPEC(Engine& e) {
  const PressureOption option = pressure_option(e.EPLAYER.EPOPT);
  if (option == PressureOption::None) {
    write_plot_record(e.io->out3, {std::int32_t{0}});
  } else if (option == PressureOption::Specified) {
    read_specified_table(e);
  }
}

}  // namespace tobrin
