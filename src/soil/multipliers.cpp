// P- and y-multipliers of the generated curves. Closely spaced piles in a row shadow one another,
// so each resists less than a single pile: an internal row factor of the wall-width ratio WA/WP
// scales the resistance below the excavation level, and the user's table of p-y modification
// factors by depth either replaces that factor or multiplies it. Two table rows at one depth make
// a step; the row below the step holds from that depth on.
//
// Under the transition option a model blends the continuous-wall and the pile resistance and the
// row factor belongs to the pile share alone: the model divides the blend by PMULTROW, the factor
// that PMULT carries for the piles, before PMULT multiplies the curve. That factor is the row
// factor whenever it acts, without a table and with a table combined with it; only a table that
// overwrites it leaves the piles the table's own factor, and PMULTROW is then 1. So the row factor
// acts on the same share of the resistance with or without a combined table, and a combined table
// of factors 1 changes no curve.
//
// The depth of a node (the excavation depth less the top of the soil plus the node's depth, a
// quarter or a half of a layer down) meets the excavation depth and the depths of the table as
// the decimals they stand for: a node that misses a step of the table by binary noise lies at the
// step and takes the factors below it, and two rows that differ by noise make a step.
#include <cmath>

#include "shared/constants.hpp"
#include "shared/decimal.hpp"
#include "shared/records.hpp"
#include "soil/models.hpp"

namespace tobrin {

namespace {

constexpr double kRowFactorEnd = 3.75;                 // from this ratio on the piles act alone
constexpr double kRowFactorScale = sp(0.64f);  // 0.64 x r^0.34
constexpr double kRowFactorPower = sp(0.34f);

using FactorColumn = FArray<double, 1, kMaxPyFactors>;

double row_factor(const Engine& e, double z) {
  const double r = e.CTLPAR.WAWP;
  if (r < kSinglePileRatio || r >= kRowFactorEnd || decimal_less(z, e.PYSOIL.XEXC)) return 1.0;
  return kRowFactorScale * std::pow(r, kRowFactorPower);
}

// The factor of a table column at depth z: 1 above the first row, below the last and for a table
// of one row; linear between rows.
double table_factor(const CtlParRecord& c, const FactorColumn& column, double z) {
  const I32 n = c.NPYF;
  if (n < 2 || decimal_less(z, c.PYFDEP(1))) return 1.0;
  I32 j = 2;
  while (j <= n && decimal_less(c.PYFDEP(j), z)) ++j;
  if (j > n) return 1.0;
  if (decimal_equal(z, c.PYFDEP(n))) return column(j);
  if (decimal_equal(z, c.PYFDEP(j))) {
    return j < n && decimal_equal(c.PYFDEP(j + 1), c.PYFDEP(j)) ? column(j + 1) : column(j);
  }
  const double t = (z - c.PYFDEP(j - 1)) / (c.PYFDEP(j) - c.PYFDEP(j - 1));
  return column(j - 1) + (column(j) - column(j - 1)) * t;
}

}  // namespace

double PMULTROW(const Engine& e, double z) {
  const CtlParRecord& c = e.CTLPAR;
  return c.NPYF != 0 && c.PYFMODE == 1 ? 1.0 : row_factor(e, z);
}

double PMULT(const Engine& e, double z) {
  const CtlParRecord& c = e.CTLPAR;
  if (c.NPYF == 0) return row_factor(e, z);
  const double table = table_factor(c, c.PYFP, z);
  return c.PYFMODE == 1 ? table : row_factor(e, z) * table;
}

double YMULT(const Engine& e, double z) {
  const CtlParRecord& c = e.CTLPAR;
  return c.NPYF == 0 ? 1.0 : table_factor(c, c.PYFY, z);
}

}  // namespace tobrin
