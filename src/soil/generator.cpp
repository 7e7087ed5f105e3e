// SOILIN, the entry of the p-y curve generator: for a problem whose soil resistance is generated,
// it builds the p-y soil layer table from the input soil layers, prints the soil data, writes the
// user curves (or the pressure-movement curves of the soil-movement option) and then every
// generated curve into the p-y curve file, which the wall run reads back into its curve table.
// Each call rewrites the file from its start. The unit words are set again because the curve
// report always uses SI words for SI input and English words otherwise.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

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
  const std::filesystem::path p =
      e.io->named_file(e.SCRNAME.PYFILE.trimmed(), kCurveFileLine, "p-y curve file");
  std::error_code ec;
  if (std::filesystem::is_directory(p, ec) || !e.io->out9.open_rewrite(p, "p-y curve file")) {
    fatal_input("p-y curve file '" + p.string() + "': cannot be opened for writing");
  }
}

// An integer of a free-format record of the p-y curve file: its digits as they stand, written
// through an A field after its blank.
class FreeInt {
 public:
  explicit FreeInt(I32 v) : size_(static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, v).ptr - digits_)) {}
  std::string_view view() const { return {digits_, size_}; }

 private:
  char digits_[12];
  std::size_t size_;
};

}  // namespace

void start_generation(Engine& e) {
  PyCtrlRecord& c = e.PYCTRL;
  c.PIC = kPiFiveDecimals;
  c.EPS14 = 1e-14;
  c.DTOL = 1e-6;
  SETUNITS(e.UNITTXT, unit_system(c.IUNITL) == UnitSystem::Si ? -1 : 1);
  if (c.KSTAT == 0 && c.NCYCLE < 1e-6) c.NCYCLE = kDefaultCycles;
  c.WLENC(1) = e.RUNCTL.HINC * c.NINC;
  e.PYSOIL.XEXC = e.SOILWALL.FREEHT;
  e.PYSOIL.XREF = e.SOILWALL.XTOPL(1);
  e.PYWORK.PYWIDTH = e.SOILWALL.WP;
  c.KPYOP = 1;
}

void write_user_curves(Engine& e) {
  TextUnit& file = e.io->out9;
  const CtlParRecord& c = e.CTLPAR;
  write_fmt(file, "(1X,A)", {FreeInt(e.PYCTRL.NNODE + c.NUPY).view()});
  for (I32 k = 1; k <= c.NUPY; ++k) {
    write_fmt(file, "(1X,A,1X,A)", {FreeInt(c.UPYSTA(k)).view(), FreeInt(c.UPYNP(k)).view()});
    for (I32 j = 1; j <= c.UPYNP(k); ++j) {
      require_shown_point(e.io->out6, c.UPYY(k, j), c.UPYP(k, j));
      write_fmt(file, "(1X,A,1X,1PE21.14,1X,1PE21.14)", {FreeInt(j).view(), c.UPYP(k, j), c.UPYY(k, j)});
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
  e.io->out9.close_checked();
}

}  // namespace tobrin
