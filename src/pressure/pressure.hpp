// What the wall run may call of the earth-pressure generator, and the steps of the generator.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "report/report.hpp"
#include "shared/soil.hpp"

namespace tobrin {

struct Engine;

// ---- Values that are no numbers ---------------------------------------------------------------
// Each refuses, before its line is written, a value of a report line or pressure table record
// that is no finite number: the run ends with "ERROR STOP -- NAME NOT A FINITE NUMBER" (and the
// layer), or, when the layer's friction angle or strength lies outside its physical range, with
// the refusal of that input; then the early end.
void require_finite_in_layer(Engine& e, int L, std::span<const ShownValue> values);
inline void require_finite_in_layer(Engine& e, int L, std::initializer_list<ShownValue> values) {
  require_finite_in_layer(e, L, std::span<const ShownValue>(values.begin(), values.size()));
}
// A row of the pressure table at depth z: the layer is the earth-pressure layer that holds z.
void require_finite_at_depth(Engine& e, double z, std::span<const ShownValue> values);
inline void require_finite_at_depth(Engine& e, double z, std::initializer_list<ShownValue> values) {
  require_finite_at_depth(e, z, std::span<const ShownValue>(values.begin(), values.size()));
}
// A value of no single layer.
void require_finite(Engine& e, std::initializer_list<ShownValue> values);

// Lateral pressure of the listed surcharges at depth z below the top of the wall; also kept in PSUR.
// The charts scale by the free height H, the one the earth-pressure driver copied unless given.
double SURCHG(Engine& e, double z);
double SURCHG(Engine& e, double z, double H);

// Listed surcharge k as it acts on the wall: in the length and force units of the work area (with
// unit system 1 the list gives feet, pounds per foot and pounds per square foot, the work area
// inches and pounds), its load times its factor.
struct ListedSurcharge {
  int type;  // 1 point (and any other code), 2 line, 3 strip
  double x;  // horizontal distance from the wall (strip middle)
  double v;  // height of the loaded surface above the wall top
  double q;  // load times its factor
  double b;  // strip width
};
ListedSurcharge listed_surcharge(const Engine& e, int k);

// ---- Steps of the driver, in the order it runs them (each is also run on its own by the tests) --
void EPSETUP(Engine& e);  // the earth-pressure layers: the input layers split at the free height and the water table
void OUTPT(Engine& e);    // wall, surcharge and soil information; stops the run when the split failed
void EPRESET(Engine& e);  // per-layer resultants to their start values
void START(Engine& e);    // overburden and coefficients of every layer, with their report
void FORCES(Engine& e);   // active earth and water resultants of the layers above the free height

// Generated earth pressure: coefficients, layer pressures, the report and the pressure table file.
void EPDRIVER(Engine& e);
// The wall information of the report, when only the p-y curves are generated.
void OUTPTW(Engine& e);

// ---- Pressure table --------------------------------------------------------------------------
// The rows of the generated table, counted from the depths of the layers and of the water, f rows
// per length unit (one per inch, twenty per metre): the rows above the soil, nint(f * the height
// of the water above it) and at least one when water stands above it, none otherwise; the rows of
// the table, those and one at the top of the soil and nint(f * THICK) for each layer; the length
// the table is allocated with, the rows of the water and the layers plus ten and at least 2000, so
// that it holds every row; and whether a layer above the excavation level has rows. False when
// the table would need more than kMaxPressureRows rows; the shape is then left as it was.
struct TableShape {
  int above = 0;
  int rows = 0;
  int length = 0;
  bool rows_above_excavation = false;
};
bool pressure_table_shape(const Engine& e, TableShape& shape);

// The record of one row in the pressure table file: thirteen values, each a blank and an E12.5
// field, in this order, under the names a value that is no number is refused by. The generator
// writes the records (EPTABLE) and the wall run reads them back into the table's columns
// (`read_into`), to load the wall with them.
struct TableFileColumn {
  std::string_view name;
  PressureColumn EpColsRecord::*read_into;
};
inline constexpr int kTableFileValues = 13;
inline constexpr std::array<TableFileColumn, kTableFileValues> kTableFileColumns{{
    {"DEPTH", &EpColsRecord::EPDEP},                    // depth of the row below the wall top
    {"TOTAL PRESSURE", &EpColsRecord::EPPLEN},          // read back as the load, replaced
    {"ACTIVE PRESSURE", &EpColsRecord::PACTW},
    {"SURCHARGE PRESSURE", &EpColsRecord::PSURX},       // with the excess of the uniform part
    {"PASSIVE PRESSURE", &EpColsRecord::PPASS},
    {"AT-REST PRESSURE", &EpColsRecord::PREST},
    {"SOIL PRESSURE", &EpColsRecord::PACTE},
    {"WATER PRESSURE", &EpColsRecord::PWNET},
    {"UNIFORM PRESSURE", &EpColsRecord::PUNIFC},
    {"SURCHARGE PRESSURE", &EpColsRecord::PSURC},       // of the listed surcharges alone
    {"APPARENT PRESSURE", &EpColsRecord::PAPPAR},
    {"PRESSURE ON THE WALL", &EpColsRecord::PWALL},
    {"COHESION REDUCTION", &EpColsRecord::PCOHR},
}};
// The record's values from this index on (the ones after the depth and the total) are pressures.
inline constexpr int kFirstFilePressure = 2;

// The generator's last step: the pressure table of the earth-pressure layers (layered rows, with
// the apparent diagram of options 3, 5 and 6) in EPCOLS, already allocated, and the pressure
// table file that the wall run reads back.
void EPTABLE(Engine& e);

// The refusal of an apparent diagram that takes its shape or ordinate from the supports, in a
// problem without any spring, tie back, strut or concentrated load; the early end follows.
inline constexpr std::string_view kNoSupportForDiagram =
    "ERROR STOP -- NO SUPPORT FOR THE APPARENT PRESSURE DIAGRAM";

}  // namespace tobrin
