// SOILIN, the entry of the p-y curve generator: for a problem whose soil resistance is generated,
// it builds the p-y soil layer table from the input soil layers, prints the soil data, writes the
// user curves (or the pressure-movement curves of the soil-movement option) and then every
// generated curve into the p-y curve file, which the wall run reads back into its curve table.
// Each call rewrites the file from its start. The unit words are set again because the curve
// report always uses SI words for SI input and English words otherwise.
#include <cmath>
#include <filesystem>
#include <string>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "shared/constants.hpp"
#include "shared/outcome.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"
#include "soil/setup.hpp"
#include "soil/soil.hpp"

namespace tobrin {

namespace {

constexpr double kDefaultCycles = 100;  // cycles of a cyclic loading given without a count

void open_curve_file(Engine& e) {
  std::filesystem::path p = e.io->resolve(e.SCRNAME.PYFILE.trimmed());
  std::error_code ec;
  if (e.SCRNAME.PYFILE.blank() || std::filesystem::is_directory(p, ec) || !e.io->out9.open_rewrite(p)) {
    fatal_input("p-y curve file '" + p.string() + "': cannot be opened for writing");
  }
}

// Appended, not added to a literal: g++ 12 at -O3 warns of an overlap there that cannot occur.
std::string free_int(I32 v) {
  std::string field = " ";
  field += std::to_string(v);
  return field;
}

}  // namespace

void start_generation(Engine& e) {
  PyCtrlRecord& c = e.PYCTRL;
  c.PIC = kPiFiveDecimals;
  c.EPS14 = 1e-14;
  c.DTOL = 1e-6;
  SETUNITS(e.UNITTXT, c.IUNITL == 2 ? -1 : 1);
  if (c.KSTAT == 0 && c.NCYCLE < 1e-6) c.NCYCLE = kDefaultCycles;
  c.WLENC(1) = e.RUNCTL.HINC * c.NINC;
  e.PYSOIL.XEXC = e.SOILWALL.FREEHT;
  e.PYSOIL.XREF = e.SOILWALL.XTOPL(1);
  e.PYWORK.PYWIDTH = e.SOILWALL.WP;
  c.KPYOP = 1;
}

// Appended, as free_int.
std::string free_real(double v) {
  std::string field = " ";
  field += fmt_e(21, 14, v, 1);
  return field;
}

void write_user_curves(Engine& e) {
  TextUnit& file = e.io->out9;
  const CtlParRecord& c = e.CTLPAR;
  file.line(free_int(e.PYCTRL.NNODE + c.NUPY));
  for (I32 k = 1; k <= c.NUPY; ++k) {
    file.line(free_int(c.UPYSTA(k)) + free_int(c.UPYNP(k)));
    for (I32 j = 1; j <= c.UPYNP(k); ++j) {
      if (!shown_as_number(c.UPYP(k, j)) || !shown_as_number(c.UPYY(k, j))) {
        error_end_message(e.io->out6, "ERROR STOP -- P-Y CURVE POINT NOT A FINITE NUMBER");
        early_end();
      }
      file.line(free_int(j) + free_real(c.UPYP(k, j)) + free_real(c.UPYY(k, j)));
    }
  }
}

void SOILIN(Engine& e) {
  open_curve_file(e);
  e.io->console.line(" READ SOIL DATA....");
  start_generation(e);
  build_py_layers(e);
  print_soil_data(e);
  write_user_curves(e);
  print_factors_and_curve_heading(e);
  set_wall_width_ratio(e);
  e.PYCTRL.KPYOP = 1;
  e.PYCTRL.KPRINT = 1;
  assign_nodes(e);
  CURVGEN(e, 1);
  e.PYCTRL.KPYOP = 0;
  e.io->out9.close();
}

}  // namespace tobrin
