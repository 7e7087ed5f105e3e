// The pieces of the generated pressure table that its three files share: the depth grid, the row
// record of the pressure table file, the layered rows and the apparent diagrams. Only the files of
// the pressure table include this header; the rest of the engine calls EPTABLE.
#pragma once

#include "shared/constants.hpp"
#include "shared/decimal.hpp"
#include "shared/records.hpp"

namespace tobrin {

// Pressures below this single-precision 1e-5 are taken as no pressure at all.
inline constexpr double kLeastPressure = sp(1e-5f);

// The depth grid: f rows per length unit within a layer, and the exact step above the soil. One
// row per inch with unit system 1; twenty rows per metre (a step of 0.05 m, the single-precision
// value) with unit system 2 and with any other code, as the table's allocation counts them.
struct TableGrid {
  double f;     // rows per length unit
  double step;  // depth step of the rows above the soil
};
TableGrid table_grid(const Engine& e);

// nint(x): the nearest whole number, halves away from zero, as a double (so that a count can be
// checked against the table before it becomes an integer). A layer 0.725 m thick has 14.5 rows'
// worth of thickness, however its thickness came out of the sums of the layer split.
inline double nint_value(double x) { return nearest_whole(x); }

// Rows of earth-pressure layer L: nint(f * THICK(L)), spaced THICK(L) / n apart; none for a layer
// thinner than half a row.
int layer_row_count(const Engine& e, int L);

// The five file columns that differ by the kind of row: the soil, water and uniform parts of the
// pressure, the apparent pressure and the cohesion reduction.
struct FileParts {
  double soil, water, uniform, apparent, cohesion;
};
// The file columns of a layered row as computed.
FileParts layered_parts(const EpColsRecord& t, int i);
// Writes the record of row i to the pressure table file.
void write_table_row(Engine& e, int i, const FileParts& parts);

// What the layered rows hand to the apparent diagrams: the integrals of the total (F1) and of the
// effective active pressure (F2) over the rows above the excavation level, and the number of the
// last of those rows (0 when there is none).
struct LayerSums {
  double F1 = 0;
  double F2 = 0;
  int iexc = 0;
};

// The layered rows of every layer from row `first` on; `write` writes each row record as it is
// completed. Returns the sums and leaves the number of the last row in `last`.
LayerSums layered_rows(Engine& e, int first, bool write, int& last);

// The apparent diagram of options 3, 5 and 6 over rows 1..last, with every row record.
void apparent_diagram(Engine& e, const LayerSums& sums, int last);

}  // namespace tobrin
