// What the wall run may call of the earth-pressure generator, and the steps of the generator.
#pragma once

namespace tobrin {

struct Engine;

// Lateral pressure of the listed surcharges at depth z below the top of the wall; also kept in PSUR.
double SURCHG(Engine& e, double z);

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
// The generator's last step: the pressure table of the earth-pressure layers (layered rows, with
// the apparent diagram of options 3, 5 and 6) in EPCOLS, already allocated, and the pressure
// table file that the wall run reads back.
void EPTABLE(Engine& e);

}  // namespace tobrin
