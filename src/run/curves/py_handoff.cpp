// The p-y hand-off (PYHAND): the soil resistance of a problem. A problem either reads its user
// curves straight into the two-sided curve table, or keeps them for the curve generation, which
// writes them with the generated curves into the p-y curve file that is then read back into the
// table; a problem that reads no curve keeps the table and count of the previous problem (none in
// the first problem of a call). The oscillation flag is cleared for every problem, so that only
// a generation of this problem can set it.
#include <string>

#include "io/format.hpp"
#include "io/units.hpp"
#include "report/report.hpp"
#include "run/phases.hpp"
#include "run/points/point_stations.hpp"
#include "run/curves/py_handoff.hpp"
#include "shared/decimal.hpp"
#include "soil/soil.hpp"

namespace tobrin {

namespace {


// With the soil-movement option the pressure-movement curves of the earth-pressure hand-off stand
// in the places of the user curves, and the input holds no user-curve records for them.
void generated_problem(Engine& e) {
  if (e.CTLPAR.NUPY < 0) return;
  const bool movement = pressure_option(e.EPLAYER.EPOPT) == PressureOption::SoilMovement;
  if (e.CTLPAR.NUPY > 0 && !movement) keep_user_curves(e);
  SOILIN(e);
  read_back_curve_file(e);
}

}  // namespace

void check_curve_points(TextUnit& out, I32 points) {
  if (points > kMaxPyPoints) refuse_too_much_data(out);
  if (points < 2) {
    end_with_error(out, "ERROR STOP -- P-Y CURVE WITH LESS THAN 2 POINTS");
  }
}

I32 curve_station(TextUnit& out, double increments) {
  double s = nearest_whole(increments);  // also NaN for a zero increment length and a zero depth
  if (!(s >= kStationLo && s <= kStationHi)) refuse_station(out);
  return static_cast<I32>(s);
}

void PYHAND(Engine& e) {
  Channels& io = *e.io;
  if (e.CTRL.NWSEC == 0) {
    io.out6.empty_lines(1);
    io.out6.line(std::string(20, ' '));
  }
  e.CRVWORK.KOSCIL = 0;
  const PyOption option = py_option(e.CTRL.KPYGEN);
  if (option == PyOption::UserCurves && e.CTLPAR.NUPY == 0) {
    write_plot_record(io.out3, {e.RUNCTL.IUNIT, 0});
  }
  if (option == PyOption::Generated) {
    generated_problem(e);
    return;
  }
  e.CTLPAR.NUPY = e.CTRL.NUPYIN;
  if (option == PyOption::NoCurves || e.CTLPAR.NUPY <= 0) return;
  read_user_curves(e);
}

}  // namespace tobrin
