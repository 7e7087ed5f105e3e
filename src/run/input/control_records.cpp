// The three records that open every problem: the title, the program-control record (unit system,
// counts and options) and the solution-control record (the station grid, tolerances and the
// iteration limit), with their echoes in the output file. Their values steer every later phase.
//
// The station grid is checked here, once, so that no later phase meets a grid it cannot hold: the
// per-station tables have slots for stations -3 to n+3, so more than 409 increments are refused as
// needing more storage than there is, and a grid without a positive number of increments or a
// positive, finite increment length is refused because every depth is turned into a station by
// dividing it by the increment length. Both end the run after the echo, with the message in the
// output file, as do a negative closure tolerance, which no iteration could ever meet, and an
// earth-pressure option that the p-y option leaves without effect.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "io/format.hpp"
#include "io/reader.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"

namespace tobrin {

namespace {

// Lower bound of the NUMBER OF INCREMENTS: the beam-column needs at least one increment.
constexpr int kMinIncrements = 1;

void read_program_control(Engine& e) {
  ControlRecord& c = e.CTRL;
  CtlParRecord& p = e.CTLPAR;
  input(e).read(c.IUNIT, c.NDEFL, c.NWSEC, c.NXSEC, c.NPYF, e.EPLAYER.EPOPT, c.KPYGEN, p.NUPY,
                c.ISTAGE, e.MCTAB.NUSET, c.NTIE, c.KHINGE, c.KWALE, c.KWSUP, c.NSTRUT,
                p.WWALLIN, p.KTRANS, p.RTLOW, p.RTUP, p.KMAX, p.DFAIL, p.IQAPP);
  // The soil-movement option may replace the shared count during the problem; the p-y hand-off
  // restores it from this copy.
  c.NUPYIN = p.NUPY;
}

struct CountLine {
  std::string_view label;
  int value;
};

void echo_program_control(Engine& e) {
  const ControlRecord& c = e.CTRL;
  TextUnit& out = e.io->out6;
  const bool generated_pressure = generates_pressure(pressure_option(e.EPLAYER.EPOPT));
  const bool generated_curves = py_option(c.KPYGEN) == PyOption::Generated;
  box_heading(out, "PROGRAM CONTROL PARAMETERS");
  out.empty_lines(1);
  const std::array<CountLine, 9> lines{{
      {"NO OF POINTS FOR SPECIFIED DEFLECTIONS AND SLOPES  = ", c.NDEFL},
      {"NO OF WALL SECTIONS                                = ", c.NWSEC},
      {"NO OF CROSS SECTIONS                               = ", c.NXSEC},
      {"GENERATE EARTH PRESSURE INTERNALLY                 = ", generated_pressure ? 1 : 0},
      {"GENERATE SOIL RESISTANCE (P-Y) CURVES INTERNALLY   = ", generated_curves ? 1 : 0},
      {"NO OF P-Y MODIFICATION FACTORS FOR GEN. P-Y CURVES = ", c.NPYF},
      {"NO OF USER-SPECIFIED SOIL RESISTANCE (P-Y) CURVES  = ", c.NUPYIN},
      {"NO OF TIE BACKS                                    = ", c.NTIE},
      {"NO OF STRUTS/RAKERS                                = ", c.NSTRUT},
  }};
  for (const CountLine& l : lines) write_fmt(out, "(6X,A,I2)", {l.label, l.value});
  if (c.NTIE <= 0 && c.NSTRUT <= 0) {
    out.empty_lines(1);
  } else if (c.KHINGE == 1) {
    write_fmt(out, "(6X,'CONSIDER ZERO MOMENT (AASHTO HINGE MODEL) IN WALL'/"
                   "6X,'AT TIE BACK LOCATIONS EXCEPT TOP ONE'/)");
  }
}

void read_solution_control(Engine& e) {
  ControlRecord& c = e.CTRL;
  input(e).read(c.NINC, e.RUNCTL.HINC, c.DEFMAX, c.TOLER, e.PYSOIL.XEXC, c.ANCHW, c.WALLEN,
                c.MAXIT, c.ISOL9, c.ISOL10, e.MCTAB.KADJ);
  const double h = e.RUNCTL.HINC;
  e.EPLAYER.HINCE = h;
  e.CTLPAR.HINCC = h;
  e.PYCTRL.NINC = c.NINC;
  e.EPLAYER.WLEN = c.NINC * h;
}

// The first block of the solution-control echo: wall length, increments, increment length.
void echo_grid(Engine& e) {
  const ControlRecord& c = e.CTRL;
  const UnitWords& u = e.UNITTXT;
  TextUnit& out = e.io->out6;
  out.empty_lines(1);
  // The total wall length is kept in inches with English units and printed in feet.
  const bool feet = unit_system(e.RUNCTL.IUNIT) == UnitSystem::English;
  const std::string length = unit_word(u, Quantity::Length, WordForm::AfterValue);
  const std::string word = feet ? unit_word(u, Quantity::Depth, WordForm::AfterValue) : length;
  write_fmt(out, "(6X,'TOTAL WALL LENGTH                                  = ',F10.3,A3)",
            {report_depth(e, c.WALLEN), word});
  write_fmt(out, "(6X,'NUMBER OF INCREMENTS                               = ',I10)", {c.NINC});
  write_fmt(out, "(6X,'INCREMENT LENGTH                                   = ',F10.3,A3)",
            {e.RUNCTL.HINC, length});
}

void echo_iteration_limits(Engine& e) {
  const ControlRecord& c = e.CTRL;
  const std::string length = unit_word(e.UNITTXT, Quantity::Length, WordForm::AfterValue);
  TextUnit& out = e.io->out6;
  write_fmt(out, "(6X,'MAXIMUM ALLOWABLE DEFLECTION                       = ',F10.3,A3)",
            {c.DEFMAX, length});
  write_fmt(out, "(6X,'DEFLECTION CLOSURE TOLERANCE                       = ',1PE10.3,A3)",
            {c.TOLER, length});
  write_fmt(out, "(6X,'MAXIMUM NUMBER OF ITERATIONS                       = ',I10)", {c.MAXIT});
}

// Refuses a station grid that the station tables cannot hold or that no depth can be placed on.
void check_grid(Engine& e) {
  const int n = e.CTRL.NINC;
  const double h = e.RUNCTL.HINC;
  std::string_view message;
  if (n > kMaxIncrements) {
    message = "TOO MUCH DATA FOR AVAILABLE STORAGE -- MORE THAN 409 INCREMENTS";
  } else if (n < kMinIncrements) {
    message = "ERROR -- NUMBER OF INCREMENTS NOT POSITIVE";
  } else if (!(h > 0.0) || !std::isfinite(h)) {
    message = "ERROR -- INCREMENT LENGTH NOT A POSITIVE NUMBER";
  } else {
    return;
  }
  end_with_error(e.io->out6, message);
}

// The iteration closes when no station's deflection changed by more than the tolerance; below 0
// no change can ever be that small, and the run would iterate to its limit. A tolerance that the
// solution does not use (no iteration) is not refused.
void check_tolerance(Engine& e) {
  const ControlRecord& c = e.CTRL;
  if (c.MAXIT > 0 && c.TOLER < 0) {
    end_with_error(e.io->out6, "ERROR STOP -- DEFLECTION CLOSURE TOLERANCE IS NEGATIVE");
  }
}

// Tie-back and strut forces are referred to the anchor width and shared out again by it in the
// results: without a width no anchor force is a number.
void check_anchor_width(Engine& e) {
  const ControlRecord& c = e.CTRL;
  if (c.ANCHW != 0.0 || (c.NTIE == 0 && c.NSTRUT == 0)) return;
  end_with_error(e.io->out6, "ERROR STOP -- ANCHOR WIDTH IS ZERO");
}

// The soil-movement option loads the retained height through pressure-movement curves, which only
// the curve generation takes into the curve table: with user curves (or the curves of an earlier
// problem) they would never reach the solution, and the wall would stand unloaded above the
// excavation. A problem without wall sections has no earth pressure of its own to lose.
void check_soil_movement_curves(Engine& e) {
  const ControlRecord& c = e.CTRL;
  if (pressure_option(e.EPLAYER.EPOPT) != PressureOption::SoilMovement) return;
  if (py_option(c.KPYGEN) == PyOption::Generated || c.NWSEC <= 0) return;
  end_with_error(e.io->out6, "ERROR STOP -- EARTH-PRESSURE OPTION 4 NEEDS GENERATED P-Y CURVES");
}

static_assert(kMaxIncrements == 409, "the refusal message names the largest number of increments");

}  // namespace

void RDCTRL(Engine& e) {
  ControlRecord& c = e.CTRL;
  c.TITLE.assign(input(e).read_line(kTitleChars));
  ++c.NPROB;
  c.KCONT = 0;
  read_program_control(e);
}

void ECHOCTRL(Engine& e) {
  const int iunit = e.CTRL.IUNIT;
  e.RUNCTL.IUNIT = iunit;
  e.PYCTRL.IUNITL = iunit;
  SETUNITS(e.UNITTXT, units_selector(iunit));
  e.CTRL.KSTAGE = e.CTRL.ISTAGE;
  echo_program_control(e);
  // A negative number of tie backs or struts reads no records: once echoed it counts as none, so
  // that the struts, numbered after the tie backs, are numbered from 1.
  e.CTRL.NTIE = std::max(e.CTRL.NTIE, 0);
  e.CTRL.NSTRUT = std::max(e.CTRL.NSTRUT, 0);
}

void RDSOLVE(Engine& e) {
  read_solution_control(e);
  echo_grid(e);
  if (e.CTRL.MAXIT < 0) early_end();
  if (e.CTRL.MAXIT > 0) echo_iteration_limits(e);
  check_grid(e);
  check_tolerance(e);
  check_anchor_width(e);
  check_soil_movement_curves(e);
}

}  // namespace tobrin
