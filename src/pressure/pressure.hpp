// What the wall run may call of the earth-pressure generator.
#pragma once

namespace tobrin {

struct Engine;

// Lateral pressure of the listed surcharges at depth z below the top of the wall; also kept in PSUR.
double SURCHG(Engine& e, double z);
// Generated earth pressure: coefficients, layer pressures, the report and the pressure table file.
void EPDRIVER(Engine& e);
// The wall information of the report, when only the p-y curves are generated.
void OUTPTW(Engine& e);

// ---- Pressure table --------------------------------------------------------------------------
// The generator's last step: the pressure table of the earth-pressure layers (layered rows, with
// the apparent diagram of options 3, 5 and 6) in EPCOLS, already allocated, and the pressure
// table file that the wall run reads back.
void EPTABLE(Engine& e);

}  // namespace tobrin
